/*
 * Writes the records of a chosen range into the e-mail address book as contacts.
 * OnAddToAddressBook settles right, name field and range first, finds the table column of each
 * mask object once, and then walks the range with the table locked. For each live record
 * FillValues loads the book's value slots, which CreateContact then takes without arguments. The
 * writes are held back until one Save after the loop, so the number added is final only there, and
 * Summary words the result.
 */
#include "communication/addressbook/AdressbuchZufuegen.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/MaskObject.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/MarkedRecords.h"
#include "addresswindow/NameFieldMissing.h"
#include "addresswindow/fields/FieldRoles.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Directory.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "shell/Session.h"

namespace AdressbuchZufuegen {
namespace {

// Summary calls this only with a count above 0, so the singular stands for exactly one.
QString Ignored(int count)
{
    return count < 2 ? text::OneDuplicateIgnored.Str() : WithCount(text::DuplicatesIgnored, count);
}

// A name field that sits only in a secondary dialog does not count, in line with the fields that
// later give values.
bool HasNameRole(const std::vector<MaskObject>& mask)
{
    return std::any_of(mask.begin(), mask.end(), [](const MaskObject& object) {
        return object.IsFieldObject() && !object.InSecondaryDialog() &&
               (object.role == role::Name1 || object.role == role::Name2 ||
                object.role == role::Surname);
    });
}

} // namespace

QString Summary(const Ergebnis& result)
{
    // The records a cancel left unreached were not passed over as duplicates.
    const int ignored = result.cancelled ? 0 : result.count - result.added;
    // Of 10 records with 7 added, a completed run reports 3 ignored; a cancelled one reports none,
    // whatever the difference.
    if (result.added == 0)
        return (result.cancelled ? text::ActionCancelled.Str() : QString()) +
               text::NoRecordAdded.Str() + (ignored > 0 ? u' ' + Ignored(ignored) : QString());
    QString message = result.cancelled ? text::ActionCancelled.Str() : text::ActionSucceeded.Str();
    message += result.added < 2 ? text::OneRecordInserted.Str()
                                : WithCount(text::RecordsInserted, result.added);
    if (ignored > 0)
        message += u'\n' + Ignored(ignored);
    return JoinedSentences(message);
}

// The list of fields runs parallel to the mask, with the same length and order; a negative entry
// marks an object that gives no value.
void FillValues(WindowsAdressbuch& book, const std::vector<MaskObject>& mask,
                const std::vector<int>& fields, const dbase::RecordBuffer& record)
{
    // Without this, a field that the next record does not fill would keep the value of the record
    // before.
    book.ClearValues();
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const MaskObject& object = mask[i];
        if (fields[i] < 0 || (object.roleSet != 0 && object.roleSet != 1))
            continue;
        QString value = cp1252::Decode(record.Text(fields[i]));
        while (value.endsWith(u' '))
            value.chop(1);
        book.SetValueByProperty(value, object.role, object.roleSet == 0);
    }
    book.KeepCompanyAtWork();
    // Composed last, because it can draw only on what the book holds by then.
    book.SetValue(vcard::DisplayName, book.ComposedDisplayName());
}

void OnAddToAddressBook(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    // The right is asked for here as well as at the command, so a direct call is held to it too.
    if (!Session::Current().Has(Right::Export)) {
        ShowMessageById(text::NoRightToExport);
        return;
    }
    if (!HasNameRole(doc.Mask())) {
        ReportNoNameField(doc);
        return;
    }
    const DatenbereichLage lage = RangeLageOf(doc);
    // The dialog's own choice: the current record unless rows are marked or a filter is on.
    DatenbereichDialog dialog(lage, &doc.Frame(), text::AddToAddressBookTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<RecordRange> range = RangeOf(doc, dialog.Choice());
    if (!range)
        return;
    if (range->Empty()) {
        ShowMessageById(text::FileIsEmpty);
        return;
    }
    AdressTabelle& table = *doc.Table();
    // The fields that give values, found once.
    std::vector<int> fields;
    // Every mask object gets an entry, -1 where it has no usable field, since FillValues reads
    // both lists by the same index.
    for (const MaskObject& object : doc.Mask()) {
        const auto index = object.IsFieldObject() && !object.InSecondaryDialog() && object.role > 0
                               ? table.FieldIndex(object.field)
                               : std::nullopt;
        fields.push_back(index ? *index : -1);
    }
    WindowsAdressbuch book(&doc.Frame(), {});
    // The book is opened before the table is locked, so that this return has nothing to unlock.
    if (!book.IsOpen() || book.OpenContents() != WindowsAdressbuch::kOk)
        return;
    // Past this point there must be no early return: the loop leaves by break, so that the
    // operation mode is restored and the table unlocked below.
    if (!LockTable(table.Table()))
        return;
    book.HoldWrites();
    Ergebnis result;
    bool failed = false;
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    {
        // The inner block ends the long run before the book is saved and the summary is shown.
        LongRun run({.kind = ProgressKind::Copy,
                     .title = text::AddingToAddressBook,
                     .label = text::WrittenSoFar,
                     .barText = text::StatusWriting,
                     .total = qint64(range->Count()),
                     .windowFrom = 500,
                     .parent = &doc.Frame()});
        qint64 done = 0;
        for (std::uint32_t recNo : *range) {
            // Asked before the record is touched, so after a cancel the counter holds just the
            // records dealt with.
            if (!run.Step(done)) {
                result.cancelled = true;
                break;
            }
            // Counted at once, so that deleted and passed-over records move the progress on as
            // well.
            ++done;
            if (table.Table().Go(recNo)) {
                ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
                failed = true;
                break;
            }
            // A record deleted since the range was fixed is no part of it.
            if (table.Record().Deleted())
                continue;
            ++result.count;
            FillValues(book, doc.Mask(), fields, table.Record());
            if (book.Value(vcard::DisplayName).isEmpty())
                continue;
            const int created = book.CreateContact();
            // A collision is no failure: the record stays counted but not added, which is how
            // Summary arrives at the ignored ones. Another error code ends the run.
            if (created == WindowsAdressbuch::kOk) {
                ++result.added;
                run.SetCounter(GroupedNumber(result.added));
            } else if (created != WindowsAdressbuch::kCollision) {
                WindowsAdressbuch::ReportError(created);
                failed = true;
                break;
            }
        }
        // Within the loop the progress is reported before counting, so a range of 10 gets no
        // further than 9 there; this step completes it.
        if (!result.cancelled && !failed)
            run.Step(done);
        // The records not reached still count as part of the range.
        if (result.cancelled || failed)
            result.count += int(range->Count() - std::size_t(done));
    }
    // The contacts were only held until now, so when saving fails none of them may be reported as
    // added.
    if (book.Save() != WindowsAdressbuch::kOk) {
        failed = true;
        result.added = 0;
    }
    doc.SetOperationMode(FensterDoc::Mode::Browse);
    table.Table().Unlock();
    // The loop has moved the table to other records, so the window's own record must be found
    // again, after the lock is gone.
    doc.RefindCurrentRecord(false);
    // A failure has had its message; the summary says what got in, with the information icon
    // as after a completed or a cancelled run.
    result.cancelled = result.cancelled || failed;
    ShowMessageText(Summary(result), Buttons::Ok, failed ? Icon::Warning : Icon::Information);
}

} // namespace AdressbuchZufuegen
