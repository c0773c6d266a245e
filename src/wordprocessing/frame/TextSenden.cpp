#include "wordprocessing/frame/TextSenden.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/FieldRoles.h"
#include "communication/SendEMail.h"
#include "foundation/Messages.h"
#include "platform/TempFolder.h"
#include "resources/commands/Application.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Communication.h"
#include "resources/texts/WordProcessor.h"
#include "shell/Right.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The e-mail address of the record the text is for: a letter's own record, found by its address
// number wherever the address window has gone since, else the record the window shows.
QString Recipient(const TextverarbeitungDoc& doc)
{
    FensterDoc* adressen = doc.Adressen();
    if (!adressen || !adressen->Table())
        return {};
    const int letter = doc.Mode() == TextverarbeitungDoc::Modus::Brief ? doc.LetterRecord() : 0;
    if (letter <= 0 || letter == adressen->CurrentNumber())
        return adressen->View().GetRoleFieldText(role::EMail);
    // A record being typed keeps the table where it is; the user adds the recipient then.
    if (adressen->EditState() != FensterDoc::State::Browse || adressen->CurrentNumber() <= 0)
        return {};
    AdressTabelle& table = *adressen->Table();
    // The view reads its values from the table's record, so for a moment that is the letter's.
    const QString recipient =
        table.GoToNumber(letter) ? adressen->View().GetRoleFieldText(role::EMail) : QString();
    table.GoToNumber(adressen->CurrentNumber());
    return recipient;
}

void Send(TextverarbeitungDoc& doc, bool zip)
{
    // A changed template is offered for saving first; a letter is sent as the window shows it
    // and loses nothing by that, so it does not ask.
    if (doc.Mode() != TextverarbeitungDoc::Modus::Brief && !doc.SaveModified())
        return;
    // A letter goes as a Word document named after its template. A template or document goes
    // under its own name in the format it is in, so that the recipient gets the file the user
    // edits; one never saved goes as a new template does.
    QString name;
    int format = doc.Text().Format();
    if (doc.Mode() == TextverarbeitungDoc::Modus::Brief) {
        name = (doc.TemplatePath().isEmpty() ? QStringLiteral("Brief")
                                             : QFileInfo(doc.TemplatePath()).completeBaseName()) +
               QStringLiteral(".doc");
        format = static_cast<int>(FileFormat::Word);
    } else {
        name =
            doc.Path().isEmpty() ? text::SentTemplateName.Str() : QFileInfo(doc.Path()).fileName();
    }
    QTemporaryDir folder(TempFolder::Path() + QStringLiteral("/send-XXXXXX"));
    const QString path = folder.filePath(name);
    QString fehler;
    if (!folder.isValid() || !doc.Text().Save(path, format, fehler)) {
        ShowMessageText(fehler.isEmpty() ? text::NoTempFolder.Str() : fehler, Buttons::Ok,
                        Icon::Error);
        return;
    }
    // The mail program reads the file after this returns; the folder goes when the program ends.
    // A file it did not take goes as soon as that is known, and the messages name it as the user
    // knows it, by its name, not by the folder it was made in.
    folder.setAutoRemove(false);
    SendEMail(Recipient(doc), {}, {}, path, zip,
              {.shown = {name}, .remove = [path] { TempFolder::RemoveMade(path); }});
}

} // namespace

void InstallSendCommands(TextverarbeitungDoc& doc)
{
    // E-Mail opens a message for the record the address window shows, as that window's own
    // command does; a text without an address window opens a new, empty mail.
    doc.Commands().Add(command::EMail, {.run = [&doc] {
                           if (FensterDoc* adressen = doc.Adressen())
                               if (const CommandHandler* mail =
                                       adressen->Commands().Find(command::EMail.id);
                                   mail && mail->run) {
                                   mail->run();
                                   return;
                               }
                           QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:")));
                       }});
    doc.Commands().Add(command::SendText,
                       {.run = [&doc] { Send(doc, false); }, .needs = Right::Export});
    doc.Commands().Add(command::SendTextZip,
                       {.run = [&doc] { Send(doc, true); }, .needs = Right::Export});
}
