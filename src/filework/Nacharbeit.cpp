/*
 * Holds the steps that the file commands share before, during and after a run. BeginFileWork
 * decides whether a run may start, ChooseAddressFile asks for the other file, and the RoomOnDrive
 * functions check the space. StepsOf ties a run's progress to the LongRun the user sees, and the
 * text functions word its result. ShowChangedRecords then brings the address window up to date
 * with the file.
 */
#include "filework/Nacharbeit.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Table.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QDir>
#include <QFileInfo>

// Stops at the first refusal, so the order of the rights decides which message appears. The
// question about saving the current record comes last: it is not put when a right, the network or
// the space already forbids the work.
bool BeginFileWork(FensterDoc& doc, std::initializer_list<NeededRight> rights, qint64 leastFree)
{
    doc.Frame().RestoreIfMinimised();
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    for (const NeededRight& needed : rights)
        if (!Session::Current().Has(needed.right)) {
            ShowMessageById(needed.refusal);
            return false;
        }
    if (doc.RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return false;
    }
    return RoomOnDrive(doc.Path(), leastFree) && doc.QuerySaveRecord();
}

QString ChooseAddressFile(FensterDoc& doc, bool open, const Text& title, const QString& setting,
                          const QString& okCaption, std::function<bool(const QString&)> check)
{
    const QString user = Session::Current().UserName();
    Settings settings;
    QString folder = settings.String(user, setting);
    // The remembered folder may have been removed or renamed since; the program's folder then
    // takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = ProgramFolder::Path();
    LFileDialog dialog(open, PreviewKind::None, folder, QStringLiteral("tvn"), {},
                       QStringList{filefilter::QtFilter(text::TvnFiles, u"*.tvn"),
                                   filefilter::QtFilter(text::AllFiles, u"*.*")},
                       &doc.Frame());
    dialog.setDirectory(folder);
    dialog.setWindowTitle(title);
    if (!okCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, okCaption);
    dialog.SetChoiceCheck(std::move(check));
    // An empty path tells the caller that the user cancelled; the remembered folder stays as it
    // was.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString path = dialog.SelectedPath();
    // A folder on a network or removable drive is not remembered, so the setting keeps the
    // previous one. It is stored with a separator at its end: for a file a.tvn in C:\Daten the
    // setting becomes C:\Daten\.
    if (!path.isEmpty() && !disk::IsNetworkPath(path) && !disk::IsRemovablePath(path))
        settings.SetValue(user, setting,
                          QDir::toNativeSeparators(QFileInfo(path).absolutePath()) +
                              QDir::separator());
    return path;
}

bool RoomOnDrive(const QString& path, qint64 bytes, const Text& kept)
{
    // Only a drive that cannot tell its room passes unasked: 0 free is a full disk.
    return RoomOnDrive(path, bytes, kept.Str(), {});
}

bool RoomOnDrive(const QString& path, qint64 bytes, const QString& kept, const QString& then)
{
    return CheckRoomForRecord({.path = path, .kept = kept, .then = then}, bytes);
}

// With 3 inserted and 2 duplicates, the text gives the 3 records, then the sentence in kept, and
// the 2 duplicates on a line of their own. With none inserted, kept is left out, as there is
// nothing it could refer to.
QString InsertedText(int inserted, int duplicates, const Text* kept)
{
    QString text = inserted > 0
                       ? CountText(inserted, text::RecordsInserted, text::OneRecordInserted)
                       : text::RecordsNotCopied.Str();
    if (inserted > 0 && kept)
        text += u' ' + kept->Str();
    if (duplicates > 0)
        text += u'\n' + CountText(duplicates, text::DuplicatesSkipped, text::OneDuplicateSkipped);
    return text;
}

void ShowChangedRecords(FensterDoc& doc)
{
    // In the table or under a filter several records are on view, so the whole set is refreshed
    // instead of the single record.
    if (doc.InTableMode() || doc.FilterOn()) {
        doc.RefreshRecords(true);
        return;
    }
    // The record is redrawn only if it is found again, but the pane, the status and the sort menu
    // are updated in either case.
    if (doc.RefindCurrentRecord(false))
        doc.ShowRecord(true);
    doc.UpdateRecordInfoPane();
    doc.RefreshStatusAndSortMenu();
}

// A count of 0 gives the text none if there is one, otherwise the plural with 0 in it; 1 has its
// own wording, and 5 is put into many.
QString CountText(int count, const Text& many, const Text& one, const Text* none)
{
    if (count == 0 && none)
        return none->Str();
    return count == 1 ? one.Str() : WithCount(many, count);
}

void ReportStopped(const QString& counted)
{
    // A run that did not finish leaves the user something to see to.
    ShowMessageText(JoinedSentences(text::ActionCancelled.Str() + counted), Buttons::Ok,
                    Icon::Warning);
}

RunStep StepsOf(LongRun& run)
{
    // Keeps a reference to run, so the LongRun must outlive the returned function. The result of
    // Step goes back to the working loop, where false means cancel, as in MergeRecords.
    return [&run](qint64 done) {
        run.SetCounter(GroupedNumber(done));
        return run.Step(done);
    };
}
