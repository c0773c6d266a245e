/*
 * Connects the backup, restore and reorganise commands to the program and runs the checks that
 * come before each. Restoring belongs to the command table passed in and needs no open document,
 * while the other two are added to the commands of each FensterDoc and share MayStart. The
 * handlers go from check to question to work and return at the first refusal or cancelled dialog.
 * The work itself is done by the dialogs and by ReorganiseNow.
 */
#include "backup/BackupCommands.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/passwords/DateiPasswortDialog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "backup/ReorganiseNow.h"
#include "backup/RestaurierenDialog.h"
#include "backup/SicherungDialog.h"
#include "backup/Wiederherstellung.h"
#include "foundation/FileHelpers.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/ProgramSettings.h"
#include "shell/RightRefusal.h"
#include "shell/commands/CommandTable.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Has side effects even when it refuses: the window is restored and criteria entry is ended before
// the busy test, so a refused command still leaves that mode.
bool MayStart(FensterDoc& doc)
{
    doc.Frame().RestoreIfMinimised();
    if (doc.OperationMode() == FensterDoc::Mode::Criteria)
        doc.EndCriteriaEntry(true);
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    return true;
}

void OnBackupFile(FensterDoc& doc)
{
    if (!MayStart(doc))
        return;
    // Comes before the dialog, so the question of an unsaved record is settled before a backup can
    // begin.
    if (!doc.QuerySaveRecord())
        return;
    SicherungDialog dialog(doc, doc.Window());
    dialog.exec();
}

void OnReorganize(FensterDoc& doc)
{
    if (!MayStart(doc))
        return;
    // Asked here as well as in the command's registration, so the handler does not depend on its
    // caller for this.
    if (!MayUse(Right::Administrator))
        return;
    if (doc.RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return;
    }
    // Each table is rebuilt beside itself, and its index after it.
    const qint64 length = QFileInfo(doc.Path()).size();
    // Three times the size of the file at doc.Path() must be free: a file of 10 MB needs 30 MB.
    // When the free space cannot be found out, the check is skipped and the command goes on.
    if (const auto free = disk::FreeBytes(doc.Path()); free && *free < 3 * length) {
        ShowMessage(
            {text::NotEnoughSpace.id,
             NotEnoughSpaceText(doc.Path(), {IndexRoomText(text::ReorganiseNeedsRoom,
                                                           std::uint64_t(3 * length), *free),
                                             text::FileNotChanged}),
             Buttons::Ok, Icon::Warning});
        return;
    }
    // The user says what becomes of the input. A new record that the file, cut short, cannot
    // take is kept through the reorganisation and stored once the file is whole.
    bool storeAfterwards = false;
    // Yes keeps the new record for later, No reverts it now, and Cancel leaves it as it is and
    // ends the command. Only files that cannot take the record yet come this way; the others go
    // through the usual save query.
    if (doc.NewRecordWaitsForWholeFile()) {
        const Answer answer = ShowMessageById(text::CreateNewRecord, Buttons::YesNoCancel,
                                              Icon::Question, Answer::Yes);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::No)
            doc.OnRevertRecord();
        storeAfterwards = answer == Answer::Yes;
    } else if (!doc.QuerySaveRecord(true)) {
        return;
    }
    // Whether another user has the file open is known before the user is asked anything.
    if (!MayReorganiseNow(doc))
        return;
    // Several files may be open: the question names the one it reorganises.
    if (ShowMessage(
            {.id = text::ReorganiseQuestion.id,
             .text = text::ReorganiseQuestion.Str() + u'\n' + QDir::toNativeSeparators(doc.Path()),
             .buttons = Buttons::YesNo,
             .icon = Icon::Question,
             .preferred = Answer::Yes}) != Answer::Yes)
        return;

    // The record is stored only if the reorganisation succeeded and the document no longer reports
    // it as waiting for a whole file. The order matters, as the second question has its new answer
    // only after ReorganiseNow.
    if (ReorganiseNow(doc, ReorganiseReport::Everything) && storeAfterwards &&
        !doc.NewRecordWaitsForWholeFile())
        doc.OnSaveRecord();
}

void OnRestoreFile()
{
    // Makes its own busy test, because MayStart needs a document and here there may be none. An
    // open mask designer also blocks restoring.
    if (!Documents::OfKind(DocumentKind::MaskDesigner).empty() || BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QString start = Settings().String(u"Backup", u"BackupPfad", ProgramFolder::Path());
    // Catches a stored folder that has since been removed or renamed; the default above only
    // covers a missing setting.
    if (!QFileInfo(start).isDir())
        start = ProgramFolder::Path();
    QString archive;
    {
        // The block destroys the file dialog before any message or further dialog appears, so the
        // path is copied out first.
        LFileDialog dialog(true, PreviewKind::None, start, QStringLiteral("sav"), {},
                           {text::ArchiveFilter.Str(), text::AllFiles.Str()},
                           CMainFrame::Instance());
        dialog.setWindowTitle(text::RestoreOpenTitle);
        if (dialog.exec() != QDialog::Accepted)
            return;
        archive = dialog.SelectedPath();
    }
    if (archive.isEmpty())
        return;
    // A coarse guard: the files may need many times the archive's size.
    if (const auto free = disk::FreeBytes(archive);
        free && double(*free) < double(QFileInfo(archive).size()) * 22.0) {
        // The same product as in the test, so the message names the limit that was applied: an
        // archive of 5 MB asks for 110 MB. Space is measured where the archive lies.
        const auto needed = std::uint64_t(double(QFileInfo(archive).size()) * 22.0);
        ShowMessage(
            {text::NotEnoughSpace.id,
             NotEnoughSpaceText(archive, {IndexRoomText(text::RestoreNeedsRoom, needed, *free)}),
             Buttons::Ok, Icon::Warning});
        return;
    }
    GelesenerKopf read;
    {
        // Lives only while the header is read, so that the wait cursor object is gone before a
        // message or the password prompt opens.
        LWaitCursor wait;
        read = ReadBackupHeader(archive);
    }
    // Without a header, read.message says why; everything below may rely on the header being
    // there.
    if (!read.header) {
        ShowMessageText(read.message, Buttons::Ok, Icon::Error);
        return;
    }
    // An empty password in the header means no prompt. If the prompt ends with Keiner, the command
    // stops without a further message.
    if (!read.header->password.isEmpty()) {
        DateiPasswortDialog prompt(QDir::toNativeSeparators(archive), {}, read.header->password,
                                   CMainFrame::Instance());
        if (prompt.Ask() == DateiPasswortDialog::Treffer::Keiner)
            return;
    }
    RestaurierenDialog dialog(archive, *read.header, CMainFrame::Instance());
    // Accepting the dialog is not enough: the file is opened only if the restore succeeded and
    // left a path.
    if (dialog.exec() == QDialog::Accepted && dialog.Succeeded() &&
        !dialog.RestoredPath().isEmpty())
        Openers::Open(DocumentKind::Address, dialog.RestoredPath());
}

} // namespace

void InstallBackup(CommandTable& commands)
{
    commands.Add(command::RestoreFile, {.run = [] { OnRestoreFile(); }});
    // The restore command goes into every table passed in, but the feature must be registered once
    // only, or each document would get its commands repeatedly.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
        // The lambdas run long after this function has returned, so they hold a copied pointer to
        // the document and must not outlive it.
        FensterDoc* d = &doc;
        // Evaluated each time the state of the command is asked for, not fixed at registration.
        const auto idle = [d] { return d->OperationMode() != FensterDoc::Mode::LongRun; };
        doc.Commands().Add(
            command::BackUpFile,
            {.run = [d] { OnBackupFile(*d); }, .enabled = idle, .needs = Right::Export});
        doc.Commands().Add(command::Reorganise, {.run = [d] { OnReorganize(*d); },
                                                 .enabled =
                                                     [d] {
                                                         return d->OperationMode() !=
                                                                    FensterDoc::Mode::LongRun &&
                                                                d->Flags().reorganise;
                                                     },
                                                 .needs = Right::Administrator});
    });
}
