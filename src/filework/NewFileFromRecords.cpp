#include "filework/NewFileFromRecords.h"

#include "addressfile/RecordDeletion.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/ErsetzbareDatei.h"
#include "addressfile/rebuild/ExclusiveHold.h"
#include "addressfile/rebuild/TableReplacement.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "filework/RecordBytes.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Rebuild.h"
#include "shell/AddressFileCompanions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Writes a copy of the file under the name, replacing an older one only when it is complete.
bool CopyWhole(const QString& from, const QString& to)
{
    QFile in(from);
    QSaveFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return CommitSaveFile(out);
}

// The companions of the new file: copies of the source's, and none left over from an older file
// of the name.
bool CopyCompanions(const QString& source, const QString& target, bool secondary)
{
    for (const char16_t* extension : companions::kContent) {
        const QString from = paths::Companion(source, QStringView(extension));
        const QString to = paths::Companion(target, QStringView(extension));
        if (QFileInfo::exists(from)) {
            if (!CopyWhole(from, to)) {
                ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
                return false;
            }
        } else if (QFileInfo::exists(to) && !QFile::remove(to)) {
            ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
            return false;
        }
    }
    if (!secondary) {
        const QString table = NebenadressTabelle::PathFor(target);
        for (const QString& stale : {table, paths::Companion(table, u"mdx")})
            if (QFileInfo::exists(stale) && !QFile::remove(stale)) {
                ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
                return false;
            }
    }
    return true;
}

} // namespace

RunOutcome WriteRecordsToNewFile(AdressTabelle& source, const RecordRange& range,
                                 const NewFileSetup& setup)
{
    RunOutcome outcome;
    outcome.kind = RunOutcome::Kind::Failed;
    const QString sourcePath = source.Path();
    std::unique_ptr<NebenadressTabelle> secondary;
    if (QFileInfo::exists(NebenadressTabelle::PathFor(sourcePath))) {
        secondary = NebenadressTabelle::Open(sourcePath);
        if (!secondary)
            return outcome;
    }

    // An older file of the name that another user has open is not replaced under them.
    ExclusiveHold held;
    if (!held.Take(paths::Resolve(setup.target)) ||
        !held.Take(paths::Resolve(NebenadressTabelle::PathFor(setup.target)))) {
        ShowMessageText(OpenElsewhereText(setup.target), Buttons::Ok, Icon::Warning);
        outcome.kind = RunOutcome::Kind::Refused;
        return outcome;
    }

    // A target that cannot be made for a reason of its folder has said why and that nothing was
    // written: the run ends as refused, with no closing count. A full disk gets its count.
    const bool olderFile = QFileInfo::exists(paths::Resolve(setup.target));
    const QString notBuilt =
        (setup.move ? text::NothingMovedSourceKept : text::NothingSavedSourceKept).Str() +
        (olderFile ? u' ' + text::OlderFileKept.Str() : QString());
    TableReplacement main(setup.target);
    main.TellNotBuiltAs(notBuilt, text::ChooseOtherFolder.Str());
    std::unique_ptr<dbase::Table> table = main.Create(source.Fields(), setup.fileSystem);
    if (!table) {
        if (main.ToldNotBuilt())
            outcome.kind = RunOutcome::Kind::Refused;
        return outcome;
    }
    std::optional<TableReplacement> extra;
    std::unique_ptr<dbase::Table> secondaryTable;
    if (secondary) {
        extra.emplace(NebenadressTabelle::PathFor(setup.target));
        extra->TellNotBuiltAs(notBuilt, text::ChooseOtherFolder.Str());
        secondaryTable = extra->Create(secondary->Table().Fields(), setup.fileSystem);
        if (!secondaryTable) {
            if (extra->ToldNotBuilt())
                outcome.kind = RunOutcome::Kind::Refused;
            return outcome;
        }
    }

    std::optional<NebenadressenJeAdresse> entriesOf;
    if (secondary)
        entriesOf.emplace(*secondary);
    // The records, each whole with its secondary addresses.
    std::vector<std::uint32_t> written; // the source records in the new file
    int secondaryNumber = 1;
    bool cancelled = false;
    dbase::Error error = table->BeginBatch();
    if (!error && secondaryTable)
        error = secondaryTable->BeginBatch();
    for (const std::uint32_t recNo : range) {
        if (error)
            break;
        if (setup.step && !setup.step(qint64(written.size()))) {
            cancelled = true;
            break;
        }
        if ((error = source.GoToRecNo(recNo)))
            break;
        if (source.Record().Deleted())
            continue; // deleted by another user since the range was fixed
        const int oldNumber = source.CurrentNumber();
        const int newNumber = int(written.size()) + 1;
        if ((error = CopyRecordBytes(source.Record(), *table)))
            break;
        SetText(*table, SystemFields::kNumber, NumberText(newNumber));
        if ((error = table->Append()))
            break;
        if (secondary) {
            std::vector<std::uint32_t> entries;
            if ((error = entriesOf->RecordsOf(unsigned(oldNumber), entries)))
                break;
            for (const std::uint32_t entry : entries) {
                if ((error = secondary->Table().Go(entry)) ||
                    (error = CopyRecordBytes(secondary->Table().Record(), *secondaryTable)))
                    break;
                SetText(*secondaryTable, "NUMER", NumberText(secondaryNumber++));
                SetText(*secondaryTable, "A_NUMER", NumberText(newNumber));
                if ((error = secondaryTable->Append()))
                    break;
            }
            if (error)
                break;
        }
        written.push_back(recNo);
    }
    if (!error)
        error = table->EndBatch();
    if (!error && secondaryTable)
        error = secondaryTable->EndBatch();
    if (error) {
        // Nothing of a failed run is put in place: the source and any older file stay whole, and
        // the file named is the one the user chose, not the one built beside it.
        QString kept = text::NewFileRemovedSourceKept.Str();
        if (olderFile)
            kept += u' ' + text::OlderFileKept.Str();
        ReportWriteError(error, {.path = setup.target, .kept = kept});
        return outcome;
    }
    if (written.empty()) {
        outcome.kind = cancelled ? RunOutcome::Kind::Cancelled : RunOutcome::Kind::Done;
        return outcome;
    }
    if (!main.Commit(table) || (extra && !extra->Commit(secondaryTable)) ||
        !CopyCompanions(sourcePath, setup.target, secondary != nullptr))
        return outcome;

    outcome.kind = cancelled ? RunOutcome::Kind::Cancelled : RunOutcome::Kind::Done;
    if (!setup.move) {
        outcome.done = int(written.size());
        return outcome;
    }
    // The new file is complete: only now do the records leave the source, all that it holds, so
    // that none is left in both files; this part of the run takes no cancel.
    const RunStep step = setup.deleting ? setup.deleting(qint64(written.size())) : RunStep();
    const RecordDeletion deletion =
        DeleteRecords(source, secondary.get(), written, setup.user, [&](qint64 done) {
            if (step)
                step(done);
            return true;
        });
    outcome.done = int(deletion.deleted.size());
    if (deletion.stop != RecordDeletion::Stop::None) {
        ReportWriteError(deletion.error);
        outcome.kind = RunOutcome::Kind::Failed;
    } else if (deletion.secondaryKept) {
        ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
        outcome.kind = RunOutcome::Kind::Failed;
    }
    return outcome;
}
