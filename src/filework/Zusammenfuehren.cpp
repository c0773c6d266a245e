/*
 * Runs the merge from the first check to the final message: the target is chosen and its table
 * found or opened, the layouts are compared, the options and range are asked, both tables are
 * locked and MergeRecords does the copying. Each step before the locks can end the command with
 * nothing copied. From the locks on, the order matters: the progress window closes first, then the
 * keyword catalogues are merged, then both tables are unlocked, and after that the result is
 * reported and the windows are brought up to date.
 */
#include "filework/Zusammenfuehren.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/MarkedRecords.h"
#include "addresswindow/mask/MaskLoader.h"
#include "filework/MergeRun.h"
#include "filework/Nacharbeit.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Sentences.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LFileDialog.h"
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
#include "resources/texts/Table.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zusammenfuehren {
namespace {

const QString kLastFolder = QStringLiteral("LastFilesDirOpen");
constexpr qint64 kLeastFreeBytes = 12400;

LEllipsisLabel* PathLabel(const QString& path, QWidget* parent)
{
    auto* label = new LEllipsisLabel(true, parent);
    label->SetText(QDir::toNativeSeparators(path));
    return label;
}

struct Options
{
    Datenbereich range = Datenbereich::Alle;
    bool duplicateCheck = false;
    Nummernvergabe numbers = Nummernvergabe::Hochzaehlen;
};

// Builds on the general range dialog: the two paths go above its range choice, the duplicate check
// and the number options below it. Returns nullopt if the dialog is not accepted. The range comes
// back as a choice, which the caller still has to resolve into records.
std::optional<Options> AskOptions(FensterDoc& doc, const QString& target, bool targetHasDefinition)
{
    const DatenbereichLage lage = RangeLageOf(doc);
    DatenbereichDialog dialog(lage, &doc.Frame(), text::MergeFilesTitle);
    dialog.SetChoice(FirstRangeOf(lage));
    auto* files = new QWidget(&dialog);
    auto* form = new QFormLayout(files);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(text::MergeFrom.Str(), PathLabel(doc.Path(), files));
    form->addRow(text::MergeInto.Str(), PathLabel(target, files));
    dialog.AddAbove(files);

    auto* check = new QCheckBox(text::MergeDuplicateCheck, &dialog);
    // The check needs a duplicate definition in the target's mask. Without one the box is both
    // disabled and unchecked, so the result reads false whatever the program setting says.
    check->setEnabled(targetHasDefinition);
    check->setChecked(targetHasDefinition && ProgramSettings::Current().duplicateCheck);
    dialog.AddBelow(check);

    auto* group = new QGroupBox(text::MergeNumberGroup, &dialog);
    auto* numbers = new QButtonGroup(group);
    auto* column = new QVBoxLayout(group);
    // The ids 0, 1 and 2 follow the order of the labels and are cast to Nummernvergabe when the
    // options are returned. A change to the order here or to the values there must be made in both
    // places.
    int id = 0;
    for (const Text* label :
         {&text::MergeNumberCount, &text::MergeNumberTake, &text::MergeNumberEmpty}) {
        auto* button = new QRadioButton(*label, group);
        numbers->addButton(button, id++);
        column->addWidget(button);
    }
    numbers->button(0)->setChecked(true);
    dialog.AddBelow(group);
    // Without address-number fields the group is hidden, but its first button stays checked, so
    // checkedId still gives a valid id.
    group->setVisible(!AddressNumberFieldNames(doc.Mask()).empty());
    dialog.setMinimumWidth(460);
    // The target's room is asked on OK: refused, the dialog stays open with what was chosen.
    dialog.SetAcceptCheck(
        [&] { return RoomOnDrive(target, QFileInfo(target).size(), text::MergeTargetNotChanged); });

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Options{dialog.Choice(), check->isChecked(), Nummernvergabe(numbers->checkedId())};
}

} // namespace

void OnMerge(FensterDoc& doc)
{
    // The records are added to the target and copied out of this file.
    if (!BeginFileWork(
            doc, {{Right::Add, text::NotAllowedToAdd}, {Right::Export, text::NoRightToExport}},
            kLeastFreeBytes))
        return;
    const QString target = ChooseAddressFile(doc, true, text::MergeTargetTitle, kLastFolder);
    if (target.isEmpty())
        return;
    if (!QFileInfo::exists(target)) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + target, Buttons::Ok, Icon::Error);
        return;
    }
    // Compared as files and not as strings, so a different spelling of the same path can be caught
    // too. Reading from and appending to one table at once is ruled out here.
    if (paths::SameFile(target, doc.Path())) {
        ShowMessageById(text::MergeSourceIsTarget);
        return;
    }

    // The target: the table of the window that has it open, else opened as opening it would.
    auto* other = dynamic_cast<FensterDoc*>(Documents::FindByPath(DocumentKind::Address, target));
    // Owns the table if it is opened here, while the pointer below merely refers to the table in
    // use, whether this one or that of the other window. It has to live until the unlocking at the
    // end.
    std::unique_ptr<AdressTabelle> opened;
    std::vector<MaskObject> mask;
    AdressTabelle* into = nullptr;
    if (other && other->IsOpen()) {
        into = other->Table();
        mask = other->Mask();
    } else {
        // A window that was found but has no open file counts as no window: the file is opened
        // here, and the refresh at the end is skipped.
        other = nullptr;
        MaskLoader::Result loaded = MaskLoader::Load(target);
        if (!loaded.ok)
            return;
        mask = std::move(loaded.objects);
        AdressTabelle::Problem problem = AdressTabelle::Problem::None;
        dbase::Damage damage = dbase::Damage::None;
        std::uint64_t roomNeeded = 0;
        {
            const LWaitCursor wait;
            opened = AdressTabelle::Open(target, mask, problem, nullptr, &damage, &roomNeeded);
        }
        if (!opened) {
            ShowMessage(OpenProblemMessage(problem, target, damage, roomNeeded));
            return;
        }
        into = opened.get();
    }
    AdressTabelle& source = *doc.Table();
    if (!MergeLayoutsMatch(source, *into)) {
        ShowMessageById(text::MergeLayoutDiffers);
        return;
    }
    // Taken from the target's mask, because new records are compared with those in the target. An
    // empty definition switches off the check box in the dialog.
    const std::vector<DublettenEintrag> definition = DuplicateDefinition(mask);
    const auto options = AskOptions(doc, target, !definition.empty());
    if (!options)
        return;
    // No value means that the range was not settled, and the command ends without a message of its
    // own; an empty range is a separate case and is reported.
    const auto range = RangeOf(doc, options->range);
    if (!range)
        return;
    if (range->Empty()) {
        ShowMessageById(text::FileIsEmpty);
        return;
    }
    if (!LockTable(source.Table())) {
        ShowMessageById(text::RecordsNotCopied, Buttons::Ok, Icon::Information);
        return;
    }
    // The source is already locked at this point, so a failure here has to release it before
    // returning.
    if (!LockTable(into->Table())) {
        source.Table().Unlock();
        ShowMessageById(text::RecordsNotCopied, Buttons::Ok, Icon::Information);
        return;
    }

    RunOutcome outcome;
    // The window stays in this mode while records are copied. There is no return between here and
    // the switch back to Browse, so the mode cannot be left behind.
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    {
        // The inner scope ends the run, and with it the progress display, before the catalogues
        // are merged and the messages appear.
        LongRun run({.kind = ProgressKind::Copy,
                     .title = text::MergingTitle,
                     .label = text::MergedSoFar,
                     .barText = text::StatusWriting,
                     .total = qint64(range->Count()),
                     .windowFrom = 100,
                     .parent = &doc.Frame()});
        const ProgramSettings& settings = ProgramSettings::Current();
        // An empty duplicate list stands for no check, so the definition is passed on just when
        // the box was checked. Secondary addresses are taken along if the source has them and the
        // target's mask has a dialog for them.
        outcome = MergeRecords(
            source, *range, *into,
            {.duplicates = options->duplicateCheck ? definition : std::vector<DublettenEintrag>(),
             .ignoreBlankKeys = settings.duplicateCheckEmpty,
             .numberFields = AddressNumberFieldNames(doc.Mask()),
             .numbers = options->numbers,
             .withSecondary = doc.HasSecondaryAddresses() && HasSecondaryDialog(mask),
             .step = StepsOf(run),
             .written = {.kept = text::MergedSoFarKept,
                         .then = definition.empty() ? text::MergeOnlyTheRest
                                                    : text::MergeAgainWithDuplicateCheck}});
    }
    doc.SetOperationMode(FensterDoc::Mode::Browse);
    // Also done after a stopped run, since the records copied up to then remain in the target and
    // may use keywords of the source. With no record added, the target's catalogue is left alone.
    if (outcome.done > 0)
        MergeKeywordCatalogues(
            doc.Path(), target,
            {.kept = text::MergeKeywordsNotTaken, .then = text::MergeAddKeywordsLater});
    // Unlocked before the messages, so that the tables do not stay locked while a message waits
    // for an answer.
    into->Table().Unlock();
    source.Table().Unlock();

    // Both branches give the numbers of added and duplicate records; the sentence about success is
    // put in front if at least one record was added.
    if (!outcome.Complete())
        ReportStopped(InsertedText(outcome.done, outcome.duplicates, &text::MergeStoppedKept));
    else
        ShowMessageText(
            JoinedSentences((outcome.done > 0 ? text::MergeSucceeded.Str() : QString()) +
                            InsertedText(outcome.done, outcome.duplicates)),
            Buttons::Ok, Icon::Information);
    // Copying moved the source table from record to record, so the window has to find its own
    // again.
    doc.RefindCurrentRecord(false);
    if (other)
        ShowChangedRecords(*other);
}

} // namespace Zusammenfuehren
