/*
 * Connects the telephone with the rest of the program: it registers the telephone and fax
 * commands, gathers the numbers for the telephone dialog and announces incoming calls. Install
 * adds the commands to the application's table and, through a document feature, to the address
 * windows. A command run in an address window finds the field or cell whose menu it came from and
 * passes that number to OpenTelephoneDialog, which adds the numbers of the record. In the other
 * direction the line's Ringing signal leads to AnnounceCall, whose box may go on to a search for
 * the caller.
 */
#include "communication/telephony/Telefonie.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "communication/fax/Telefax.h"
#include "communication/telephony/AnruferSuche.h"
#include "communication/telephony/Rollenfelder.h"
#include "communication/telephony/TelefonDialog.h"
#include "communication/telephony/ZeitMeldung.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "platform/TelefonLeitung.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/texts/Telephony.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"

#include <QFileInfo>
#include <QPointer>

namespace telefonie {

namespace {

// The two roles that count as telephone numbers: they decide whether the record has a telephone
// field and which numbers are offered.
constexpr int kPhone = 19, kMobile = 20;

// The number of the field or table cell whose menu runs the command; none from elsewhere.
struct Herkunft
{
    QString number;
    int role = -1;
    int group = -1;
};

// A form field comes before a table cell. A cell gives only its text, so role and group stay -1;
// with neither, the number is empty and the dialog works from the record alone.
Herkunft MenuOrigin(FensterDoc& doc)
{
    if (EingabeFeld* field = EingabeFeld::MenuField())
        return {field->Text().trimmed(), field->Role(), field->Group()};
    if (doc.InTableMode() && doc.Grid() && doc.Grid()->MenuCell().isValid())
        return {doc.Grid()->MenuCell().data().toString().trimmed(), -1, -1};
    return {};
}

// Asked before the mask designer is offered, so that a Yes leads to a command that can run.
bool MayDesignMask(FensterDoc& doc)
{
    return Session::Current().Has(Right::Masks) && doc.MaskUnlocked() &&
           CommandRouter::Instance().IsEnabled(command::MaskDesigner.id);
}

// Asked through the command tables for the enabled state, so it must stay silent; TelephoneOn
// makes the same test but gives the refusal.
bool TelephoneAvailable()
{
    return ProgramSettings::Current().telephoneLine != 0;
}

bool TelephoneOn()
{
    if (ProgramSettings::Current().telephoneLine == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    return true;
}

} // namespace

// An empty number means that no particular one was chosen. The record's numbers are gathered only
// from an open document outside criteria mode; otherwise the dialog offers just the number passed
// in, or an empty list. Each early return leaves without opening the dialog.
void OpenTelephoneDialog(FensterDoc* doc, const QString& number, int role, int group)
{
    if (!TelephoneOn())
        return;
    rufnummer::Auswahl numbers{{}, number};
    if (doc && doc->IsOpen() && doc->OperationMode() != FensterDoc::Mode::Criteria) {
        // Unsaved changes are asked about only when the record itself must supply the number; a
        // number passed in is already at hand.
        if (number.isEmpty() && !doc->QuerySaveRecord())
            return;
        // Roles 17 and 18 are read along and handed to rufnummer::Numbers, but a record with only
        // these still counts as having no telephone field.
        std::vector<Rollenfeld> fields =
            RoleFields(doc->View(), *doc->Table(), {17, 18, kPhone, kMobile});
        const bool hasPhone = std::any_of(fields.begin(), fields.end(), [](const Rollenfeld& f) {
            return f.role == kPhone || f.role == kMobile;
        });
        if (number.isEmpty() && !hasPhone) {
            if (MayDesignMask(*doc)) {
                const Answer answer =
                    ShowMessageById(text::NoPhoneField, Buttons::YesNoCancel, Icon::Question);
                // Yes opens the designer and leaves, Cancel just leaves, and only No goes on to
                // the dialog without a telephone field.
                if (answer == Answer::Yes)
                    CommandRouter::Instance().Trigger(command::MaskDesigner.id);
                if (answer != Answer::No)
                    return;
            } else if (ShowMessageById(text::NoPhoneFieldGoOn, Buttons::YesNo, Icon::Question) !=
                       Answer::Yes) {
                return;
            }
        }
        doc->RefindCurrentRecord(false);
        numbers = rufnummer::Numbers(ReadRoleFields(fields, *doc->Table()), {kPhone, kMobile},
                                     number, role, group);
        for (const QString& secondary : SecondaryNumbers(*doc, {kPhone, kMobile})) {
            // Compared as text, so the same number written with other blanks stays as a second
            // entry.
            if (!numbers.entries.contains(secondary))
                numbers.entries << secondary;
            // A secondary number comes up first only if neither the caller nor the record gave
            // one; of several, the first is taken and the later ones find the place filled.
            if (numbers.current.isEmpty())
                numbers.current = secondary;
        }
    } else if (!number.isEmpty()) {
        numbers.entries << rufnummer::RewriteSlash(number);
        numbers.current = numbers.entries.first();
    }
    // Without a document, as from the application's own command, the main window is the parent.
    QWidget* parent = doc ? doc->Window() : CMainFrame::Instance();
    TelefonDialog dialog(numbers, TelefonDialog::TariffFolder(), parent);
    dialog.exec();
}

// Shows the call in a box that does not block the program, and returns at once.
void AnnounceCall(const QString& caller)
{
    const ProgramSettings& settings = ProgramSettings::Current();
    // The line delivers the number with or without its trunk zero; the box shows it with one.
    QString national = rufnummer::NationalDigits(caller);
    // Brings both forms to one: 0301234 and 301234 both go on as 301234. The search below puts the
    // zero back.
    if (national.startsWith(u'0'))
        national.remove(0, 1);
    // A call without a usable number is not announced, neither by box nor by sound.
    if (national.isEmpty())
        return;
    // The search among the open files is offered only when the user asked for it
    // ("Suchen in Aktiv-Datei nach Rufnummernidentifikation").
    bool offer = false;
    for (Document* document : Documents::OfKind(DocumentKind::Address)) {
        // The cast is unchecked, so a document of the address kind must always be a FensterDoc.
        auto* doc = static_cast<FensterDoc*>(document);
        const auto mode = doc->OperationMode();
        // One suitable document is enough. New, duplicate and criteria modes rule a document out,
        // and so does a record being edited in the form; in table mode the edit state does not
        // matter.
        if (settings.telephoneSearch && doc->IsOpen() && mode != FensterDoc::Mode::New &&
            mode != FensterDoc::Mode::Duplicate && mode != FensterDoc::Mode::Criteria &&
            (doc->InTableMode() || doc->EditState() != FensterDoc::State::Edit))
            offer = true;
    }
    const QString ring = paths::Resolve(Session::Current().ProgramFolder() +
                                        QStringLiteral("/MULTIMEDIA/TELEFON.WAV"));
    if (settings.callSound && QFileInfo::exists(ring))
        sound::PlayFile(ring);
    auto* box = new ZeitMeldung(QMessageBox::Information, text::CallCaption,
                                (offer ? text::CallFromSearch : text::CallFrom).Str().arg(national),
                                offer ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                                15000, 3000, CMainFrame::Instance());
    box->setObjectName(QStringLiteral("Anruf"));
    // The box lives on after this function and has no other owner that closes it, so it is created
    // on the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Set before show(), since Qt does not apply a change of modality to a window already visible.
    box->setWindowModality(Qt::NonModal);
    if (offer) {
        // The number is captured by value because the local string is gone when the user answers.
        // Without the offer nothing is connected, and OK merely closes the box.
        QObject::connect(box, &QMessageBox::finished, box, [national](int result) {
            if (result == QMessageBox::Ok)
                FindCaller(u'0' + national);
        });
    }
    box->show();
}

// Can be called again with another command table: that table gets its two commands each time,
// while everything below the guard is done once.
void Install(CommandTable& applicationCommands)
{
    applicationCommands.Add(
        command::Telephone,
        {.run = [] { OpenTelephoneDialog(nullptr, {}, -1, -1); }, .enabled = TelephoneAvailable});
    applicationCommands.Add(command::Fax, {.run = [] { telefax::OpenFaxWindow(nullptr, {}, -1); },
                                           .enabled = telefax::FaxLineOpen});
    static bool installed = false;
    // A second pass would register the document feature again and connect Ringing twice, so that
    // each call would be announced by two boxes.
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
        doc.Commands().Add(command::Telephone, {.run =
                                                    [&doc] {
                                                        // Looked up when the command runs, not when it is
                                                        // registered, because the origin depends on the menu
                                                        // just used.
                                                        const Herkunft origin = MenuOrigin(doc);
                                                        OpenTelephoneDialog(&doc, origin.number,
                                                                            origin.role,
                                                                            origin.group);
                                                    },
                                                .enabled = TelephoneAvailable});
        doc.Commands().Add(command::Fax, {.run =
                                              [&doc] {
                                                  const Herkunft origin = MenuOrigin(doc);
                                                  telefax::OpenFaxWindow(&doc, origin.number,
                                                                         origin.group);
                                              },
                                          .enabled = telefax::FaxLineOpen});
        // Unlike the single fax this needs an open document, and the export right besides.
        doc.Commands().Add(command::SerialFax,
                           {.run = [&doc] { telefax::SerialFax(doc); },
                            .enabled = [&doc] { return doc.IsOpen() && telefax::FaxLineOpen(); },
                            .needs = Right::Export});
    });
    // Tied to the application object, which must therefore exist before Install runs; the
    // connection then lasts as long as it does.
    QObject::connect(&TelefonLeitung::Instance(), &TelefonLeitung::Ringing, qApp,
                     [](const QString& caller) {
                         // Read at each ring, so switching the setting takes effect with the next
                         // call.
                         if (ProgramSettings::Current().telephoneManager)
                             AnnounceCall(caller);
                     });
}

} // namespace telefonie
