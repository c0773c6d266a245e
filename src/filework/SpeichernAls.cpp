#include "filework/SpeichernAls.h"

#include "addressfile/AddressFileName.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addressfile/rebuild/ErsetzbareDatei.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/MarkedRecords.h"
#include "backup/ReorganiseNow.h"
#include "filework/Nacharbeit.h"
#include "filework/NewFileFromRecords.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/progress/LongRun.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/SideWindows.h"
#include "shell/Documents.h"
#include "shell/FileRights.h"
#include "shell/Session.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include <optional>

namespace SpeichernAls {
namespace {

// The target may be neither an open address file nor this one, and needs a good name.
bool TargetAllowed(FensterDoc& doc, const QString& target)
{
    const QString upper = MakeUpperGerman(QFileInfo(target).absoluteFilePath());
    for (Document* open : Documents::OfKind(DocumentKind::Address))
        if (MakeUpperGerman(QFileInfo(open->Path()).absoluteFilePath()) == upper ||
            paths::SameFile(open->Path(), target)) {
            ShowMessageText(OpenHereText(target), Buttons::Ok, Icon::Warning);
            return false;
        }
    Q_UNUSED(doc);
    if (!CheckAddressFileName(target))
        return false;
    // An older file of the name loses its records to the new one.
    return !QFileInfo::exists(target) || MayReplaceFile();
}

// The target's drive needs room for as much as the open file holds; what stays names an older
// file of the name where there is one.
bool RoomForTarget(const QString& target, qint64 needed, const QString& kept, const QString& button)
{
    QString stays = kept;
    if (QFileInfo::exists(target))
        stays += u' ' + text::OlderFileKept.Str();
    return RoomOnDrive(target, needed, stays,
                       text::ClickAgainOn.Str().arg(QString(button).remove(u'&')));
}

std::optional<RecordRange> AskRange(FensterDoc& doc, const QString& target, bool move)
{
    const DatenbereichLage lage = RangeLageOf(doc);
    DatenbereichDialog dialog(lage, &doc.Frame(),
                              move ? text::MoveRangeTitle : text::SaveAsRangeTitle);
    dialog.SetChoice(FirstRangeOf(lage));
    auto* file = new QWidget(&dialog);
    auto* form = new QFormLayout(file);
    form->setContentsMargins(0, 0, 0, 0);
    auto* path = new LEllipsisLabel(true, file);
    path->SetText(QDir::toNativeSeparators(target));
    form->addRow(text::TargetFileLabel.Str(), path);
    dialog.AddAbove(file);
    dialog.setMinimumWidth(420);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        auto range = RangeOf(doc, dialog.Choice());
        if (!range)
            continue;
        if (range->Empty()) {
            ShowMessageById(text::FileIsEmpty);
            continue;
        }
        return range;
    }
}

void Run(FensterDoc& doc, bool move)
{
    const Text& refusal = move ? text::NotAllowedToCut : text::NoRightToExport;
    // The records are written to the target's drive, which is asked once it is chosen: a full
    // drive under the open file is no reason to refuse saving its records elsewhere.
    if (!BeginFileWork(
            doc, {{Right::Export, refusal}, {move ? Right::Delete : Right::Export, refusal}}, 0))
        return;
    if (doc.Table()->RecordCount() == 0 || doc.CurrentNumber() == 0) {
        ShowMessageById(text::SaveAsFileEmpty);
        return;
    }
    // A folder that takes no file, or a drive without room for the records, is told while the
    // file dialog is open, with what stays.
    const QString kept = (move ? text::NothingMovedSourceKept : text::NothingSavedSourceKept).Str();
    const qint64 needed = QFileInfo(doc.Path()).size();
    const QString button = (move ? text::MoveRecordsButton : text::SaveRecordsButton).Str();
    const QString target = ChooseAddressFile(
        doc, false, move ? text::MoveRecordsTitle : text::SaveRecordsAsTitle,
        QStringLiteral("LastFilesDirSave"), button, [&](const QString& path) {
            return MayReplaceAddressFile(path, kept) && RoomForTarget(path, needed, kept, button);
        });
    if (target.isEmpty() || !TargetAllowed(doc, target))
        return;
    const auto range = AskRange(doc, target, move);
    if (!range)
        return;

    AdressTabelle& table = *doc.Table();
    if (!LockTable(table.Table()))
        return;
    RunOutcome outcome;
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    {
        const QString title =
            (move ? text::MovingInto : text::SavingAs).Str() + QFileInfo(target).fileName();
        std::optional<LongRun> run;
        run.emplace(LongRun::Setup{.kind = ProgressKind::Save,
                                   .title = title,
                                   .label = text::WrittenSoFar,
                                   .barText = text::StatusWriting,
                                   .total = qint64(range->Count()),
                                   .windowFrom = 500,
                                   .parent = &doc.Frame()});
        // The records copied then leave the source, all of them: that part takes no cancel.
        const auto deleting = [&](qint64 total) {
            run.reset();
            run.emplace(LongRun::Setup{.kind = ProgressKind::Delete,
                                       .title = text::DeletingTitle,
                                       .label = text::DeletedSoFar,
                                       .total = total,
                                       .windowFrom = 500,
                                       .parent = &doc.Frame(),
                                       .cancellable = false});
            return StepsOf(*run);
        };
        outcome = WriteRecordsToNewFile(table, *range,
                                        {.target = target,
                                         .move = move,
                                         .user = Session::Current().UserName(),
                                         .step = StepsOf(*run),
                                         .deleting = deleting});
    }
    doc.SetOperationMode(FensterDoc::Mode::Browse);
    table.Table().Unlock();

    const QString counted = move ? CountText(outcome.done, text::RecordsMoved, text::OneRecordMoved,
                                             &text::NoRecordMoved)
                                 : CountText(outcome.done, text::RecordsSaved, text::OneRecordSaved,
                                             &text::NoRecordSaved);
    if (!move)
        doc.RefindCurrentRecord(false);
    if (!outcome.Complete()) {
        if (move)
            ShowChangedRecords(doc);
        // A refusal before the first record has said all there is to say.
        if (outcome.kind != RunOutcome::Kind::Refused)
            ReportStopped(counted);
        return;
    }
    if (!move) {
        ShowMessageText(JoinedSentences(text::FileCreated.Str() + counted), Buttons::Ok,
                        Icon::Information);
        return;
    }
    // Packing the source removes every record marked deleted for good, as reorganising does: it
    // is offered only to whom reorganising is open.
    if (!Session::Current().Has(Right::Administrator)) {
        ShowMessageText(JoinedSentences(text::FileCreated.Str() + counted), Buttons::Ok,
                        Icon::Information);
        ShowChangedRecords(doc);
        return;
    }
    // The question comes before the window shows what is left; once the user has agreed to pack,
    // the source is packed without a further question, and the window shows it reopened.
    const QString question = JoinedSentences(
        text::FileCreated.Str() +
        CountText(outcome.done, text::RecordsMovedReorganise, text::OneRecordMovedReorganise));
    if (ShowMessageText(question, Buttons::OkCancel, Icon::Question) == Answer::Ok)
        ReorganiseNow(doc, ReorganiseReport::FailuresOnly);
    else
        ShowChangedRecords(doc);
}

} // namespace

void OnSaveRecordsAs(FensterDoc& doc)
{
    Run(doc, false);
}

void OnMoveRecords(FensterDoc& doc)
{
    Run(doc, true);
}

} // namespace SpeichernAls
