/*
 * Runs the fax commands over an address document: one fax, a picture as a fax, and the serial fax.
 * Each entry point checks the line first, then gathers numbers through the field roles of the
 * document's view and ends in a FaxSendenDialog. SerialFax puts FaxnummernDialog in between, which
 * calls back into CollectFaxRecipients for the walk. The functions share the document's table and
 * its current position, so whatever may have moved that position is followed by
 * RefindCurrentRecord before the window's record is used again.
 */
#include "communication/fax/Telefax.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "communication/fax/FaxSendenDialog.h"
#include "communication/fax/FaxnummernDialog.h"
#include "communication/telephony/Rollenfelder.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "platform/FaxDatei.h"
#include "platform/TelefonLeitung.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Telephony.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QPainter>

namespace telefax {

namespace {

constexpr int kFax = 21;
// Roles 17 and 18 are read together with the fax field because Composed builds a number from the
// whole set of values. They do not stand for a fax number themselves: a record with only these two
// yields none.
const std::vector<int> kFaxRoles = {17, 18, kFax};
const std::vector<int> kNameRoles = {1, 2, 3, 4};

// True means go on without a fax field. With the designer available, Yes opens it and returns
// false, No returns true and Cancel returns false; without it, Yes is the answer that goes on.
bool AskForFaxField(FensterDoc& doc)
{
    if (Session::Current().Has(Right::Masks) && doc.MaskUnlocked() &&
        CommandRouter::Instance().IsEnabled(command::MaskDesigner.id)) {
        const Answer answer =
            ShowMessageById(text::NoFaxField, Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Yes)
            CommandRouter::Instance().Trigger(command::MaskDesigner.id);
        return answer == Answer::No;
    }
    return ShowMessageById(text::NoFaxFieldGoOn, Buttons::YesNo, Icon::Question) == Answer::Yes;
}

} // namespace

bool FaxLineOpen()
{
    return ProgramSettings::Current().faxLine == 1 && TelefonLeitung::Instance().IsOpen();
}

bool FaxLineReady()
{
    if (FaxLineOpen())
        return true;
    ErrorFeedback(Refusal::NotPossible);
    return false;
}

// Reads whatever record the table stands on, so the caller positions it first. The first fax field
// decides, even when it is empty: a second one is not looked at.
QString RecordFaxNumber(FensterDoc& doc)
{
    const std::vector<rufnummer::Feld> values =
        ReadRoleFields(RoleFields(doc.View(), *doc.Table(), kFaxRoles), *doc.Table());
    for (const rufnummer::Feld& value : values) {
        if (value.role == kFax)
            return rufnummer::Composed(values, value).trimmed();
    }
    return {};
}

QString RecordName(FensterDoc& doc)
{
    const std::vector<rufnummer::Feld> values =
        ReadRoleFields(RoleFields(doc.View(), *doc.Table(), kNameRoles), *doc.Table());
    // The trim removes the joining space when one part is empty: "Nord" and "" give "Nord", and
    // two empty parts give an empty string, which is what the company test below relies on.
    const auto pair = [&](int a, int b) {
        return (FirstOfRole(values, a) + u' ' + FirstOfRole(values, b)).trimmed();
    };
    const QString company = pair(1, 2);
    return company.isEmpty() ? pair(4, 3) : company;
}

void OpenFaxWindow(FensterDoc* doc, const QString& number, int group)
{
    if (!FaxLineReady())
        return;
    rufnummer::Auswahl numbers{{}, number};
    if (doc && doc->IsOpen() && doc->OperationMode() != FensterDoc::Mode::Criteria) {
        // Only a call without a number takes it from the record, so only then must pending edits
        // be settled; a number passed in skips this question and the one about the missing field.
        if (number.isEmpty() && !doc->QuerySaveRecord())
            return;
        const std::vector<Rollenfeld> fields = RoleFields(doc->View(), *doc->Table(), kFaxRoles);
        const bool hasFax = std::any_of(fields.begin(), fields.end(),
                                        [](const Rollenfeld& f) { return f.role == kFax; });
        if (number.isEmpty() && !hasFax && !AskForFaxField(*doc))
            return;
        // The fields are read from the table, not from the window, so the table has to stand on
        // the record shown before ReadRoleFields runs.
        doc->RefindCurrentRecord(false);
        numbers =
            rufnummer::Numbers(ReadRoleFields(fields, *doc->Table()), {kFax}, number, kFax, group);
        for (const QString& secondary : SecondaryNumbers(*doc, {kFax})) {
            // A secondary number already in the list is not added again, but it can still become
            // the current one, which happens only while no number is preselected.
            if (!numbers.entries.contains(secondary))
                numbers.entries << secondary;
            if (numbers.current.isEmpty())
                numbers.current = secondary;
        }
    } else if (!number.isEmpty()) {
        numbers.current = rufnummer::RewriteSlash(number);
        numbers.entries << numbers.current;
    }
    // Without a document the dialog hangs on the main frame; an empty number then leaves the list
    // empty as well.
    FaxSendenDialog dialog(doc, numbers, {}, doc ? doc->Window() : CMainFrame::Instance());
    dialog.exec();
}

void FaxPicture(const QImage& picture, QWidget* parent)
{
    if (!FaxLineReady())
        return;
    FaxSendenDialog dialog(nullptr, {}, picture, parent);
    dialog.exec();
}

void SerialFax(FensterDoc& doc)
{
    // The line is checked first, so nobody is asked to save a record for a fax that cannot be
    // sent.
    if (!FaxLineReady() || !doc.QuerySaveRecord())
        return;
    // Only the fax role is asked for here: with kFaxRoles, a form holding just role 17 or 18 would
    // pass the empty test below. Unlike in OpenFaxWindow there is no going on without the field,
    // since the records are its only source of numbers.
    const std::vector<Rollenfeld> fields = RoleFields(doc.View(), *doc.Table(), {kFax});
    if (fields.empty()) {
        if (Session::Current().Has(Right::Masks) && doc.MaskUnlocked() &&
            CommandRouter::Instance().IsEnabled(command::MaskDesigner.id)) {
            if (ShowMessageById(text::NoFaxField, Buttons::YesNo, Icon::Question) == Answer::Yes)
                CommandRouter::Instance().Trigger(command::MaskDesigner.id);
        } else {
            ShowMessageById(text::NoFaxFieldRepeat);
        }
        return;
    }
    FaxnummernDialog collect(doc, doc.Window());
    if (collect.exec() != QDialog::Accepted)
        return;
    if (collect.Recipients().empty()) {
        ShowMessageById(text::NoFaxNumberFound);
        return;
    }
    FaxSendenDialog dialog(&doc, {}, {}, doc.Window());
    dialog.SetRecipients(collect.Recipients());
    dialog.exec();
}

bool CollectFaxRecipients(FensterDoc& doc, const RecordRange& range, std::vector<int>& recipients)
{
    // The dialog may call this again after a cancelled walk, so the list starts empty and the
    // partial result of the earlier try is dropped.
    recipients.clear();
    AdressTabelle& table = *doc.Table();
    const std::vector<Rollenfeld> fields = RoleFields(doc.View(), table, kFaxRoles);
    QStringList seen;
    bool complete = true;
    {
        // The run lives in its own block, so it has ended before the table is put back on the
        // window's record.
        LongRun run({.title = text::CollectFaxTitle,
                     .label = text::CollectFaxWaiting,
                     .total = qint64(range.Count()),
                     .parent = doc.Window()});
        qint64 done = 0;
        for (std::uint32_t recNo : range) {
            // Step gets the count of records finished before this one, 0 for the first, and
            // skipped records count too, which keeps it in line with the total.
            if (!run.Step(done++)) {
                complete = false;
                break;
            }
            // A true result from GoToRecNo means the record was not reached; such records and
            // deleted ones are passed over without ending the walk.
            if (table.GoToRecNo(recNo) || table.Record().Deleted())
                continue;
            const std::vector<rufnummer::Feld> values = ReadRoleFields(fields, table);
            for (const rufnummer::Feld& value : values) {
                if (value.role != kFax)
                    continue;
                // The first fax field is the source.
                const QString composed = rufnummer::Composed(values, value).trimmed();
                // Duplicates are found by the digits to dial, so two spellings that reduce to the
                // same digits count once. The first record in the range's order supplies the
                // address number; later ones are left out.
                const QString digits = rufnummer::DialDigits(composed);
                if (!digits.isEmpty() && !seen.contains(digits)) {
                    seen << digits;
                    recipients.push_back(table.CurrentNumber());
                    run.SetCounter(GroupedNumber(recipients.size()));
                }
                break;
            }
        }
    }
    // Done after a cancelled walk as well, because the walk has moved the table away from the
    // record the window shows.
    doc.RefindCurrentRecord(false);
    return complete;
}

QImage FitPictureToFaxWidth(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const int width = FaxDatei::kWidth;
    if (picture.width() == width)
        return picture.convertToFormat(QImage::Format_RGB32);
    // The height shrinks in proportion: at 1728 dots, a picture of 3456 x 2000 becomes 1728 x
    // 1000. The product is formed in 64 bits, as height times width can exceed an int.
    if (picture.width() > width)
        return picture
            .scaled(width, int(qint64(picture.height()) * width / picture.width()),
                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // Painted onto a white page directly: nothing passes through the clipboard.
    QImage page(width, picture.height(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the page is filled before the picture covers part of
    // it.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, picture);
    return page;
}

} // namespace telefax
