/*
 * Appends the records of one address file to another and adds missing keywords to the target's
 * catalogue. MergeRecords works through the range one record at a time: copy into the target's
 * buffer, look for duplicates, renumber, append, then bring the secondary addresses along under
 * the new number. The next free numbers are found once before the loop and counted on in memory,
 * which relies on the caller's lock on both tables. A failure or a cancellation ends the run but
 * leaves what was already appended in the target.
 */
#include "filework/MergeRun.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "filework/RecordBytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Null stands for an address file without a secondary table; the callers treat that as an ordinary
// case, not as an error.
std::unique_ptr<NebenadressTabelle> SecondaryOf(const QString& addressFile)
{
    if (!QFileInfo::exists(NebenadressTabelle::PathFor(addressFile)))
        return nullptr;
    return NebenadressTabelle::Open(addressFile);
}

// Reads the whole table in record order, leaving out deleted records: live numbers 4 and 9 beside
// a deleted 12 give 9. An empty table, or one without the field NUMER, gives 0, so that numbering
// starts at 1.
dbase::Error HighestSecondaryNumber(dbase::Table& table, int& highest)
{
    highest = 0;
    const auto number = table.FieldIndex("NUMER");
    for (std::uint32_t r = 1, count = table.RecCount(); number && r <= count; ++r) {
        if (dbase::Error error = table.Go(r))
            return error;
        if (!table.Record().Deleted())
            highest = std::max(highest, std::atoi(table.Record().Text(*number).c_str()));
    }
    return {};
}

} // namespace

bool MergeLayoutsMatch(AdressTabelle& source, AdressTabelle& target)
{
    if (!SameLayout(source.Table(), target.Table()))
        return false;
    // Secondary tables are compared only if both files have one. With one missing the files still
    // match, as MergeRecords then copies no secondary addresses.
    const auto from = SecondaryOf(source.Path());
    const auto to = SecondaryOf(target.Path());
    return !from || !to || SameLayout(from->Table(), to->Table());
}

RunOutcome MergeRecords(AdressTabelle& source, const RecordRange& range, AdressTabelle& target,
                        const MergeSetup& setup)
{
    RunOutcome outcome;
    // A record that could not be written into a table says which, what is kept and what to do.
    const auto fail = [&](const dbase::Error& error, const QString& written = {}) {
        if (written.isEmpty())
            ReportWriteError(error);
        else
            ReportWriteError(error, {written, setup.written.kept, setup.written.then});
        outcome.kind = RunOutcome::Kind::Failed;
        return outcome;
    };
    dbase::Table& to = target.Table();
    std::unique_ptr<NebenadressTabelle> fromSecondary, toSecondary;
    if (setup.withSecondary) {
        fromSecondary = SecondaryOf(source.Path());
        toSecondary = SecondaryOf(target.Path());
        // Both or neither: the loop below tests only fromSecondary before it uses toSecondary.
        if (!fromSecondary || !toSecondary)
            fromSecondary.reset(), toSecondary.reset();
    }

    // While another user holds the index of the target's secondary addresses, a copy could not
    // take its secondary addresses along: the run ends before it writes a record, not after the
    // first, which would stay in the target without them. Asked first, so that it waits once.
    if (toSecondary) {
        std::vector<std::uint32_t> none;
        if (dbase::Error error = toSecondary->RecordsOf(0, none))
            return fail(error);
    }
    int next = 0;
    if (dbase::Error error = HighestNumber(target, next))
        return fail(error);
    // From the highest number to the first free one: 120 becomes 121.
    ++next;
    int nextSecondary = 0;
    if (toSecondary) {
        if (dbase::Error error = HighestSecondaryNumber(toSecondary->Table(), nextSecondary))
            return fail(error);
        ++nextSecondary;
    }
    std::vector<std::pair<int, std::optional<qint64>>> numbers;
    for (const QString& name : setup.numberFields) {
        const auto field = to.FieldIndex(name.toStdString());
        if (!field)
            continue;
        dbase::Error ignored;
        // Asked once per field and then counted on in memory. Without a value the field is left
        // empty when numbering on; the other two ways of numbering never look at it.
        numbers.emplace_back(*field, setup.numbers == Nummernvergabe::Hochzaehlen
                                         ? target.NextFieldNumber(name, ignored)
                                         : std::nullopt);
    }

    std::optional<NebenadressenJeAdresse> entriesOf;
    if (fromSecondary)
        entriesOf.emplace(*fromSecondary);
    qint64 processed = 0;
    for (const std::uint32_t recNo : range) {
        // Asked between records, so that a cancellation never falls between a record and its
        // secondary addresses. The count includes deleted records and duplicates, and so can be
        // higher than outcome.done.
        if (setup.step && !setup.step(processed)) {
            outcome.kind = RunOutcome::Kind::Cancelled;
            return outcome;
        }
        ++processed;
        if (dbase::Error error = source.GoToRecNo(recNo))
            return fail(error);
        if (source.Record().Deleted())
            continue;
        // The secondary addresses are looked up by this number further down, as the copy gets a
        // new one.
        const int oldNumber = source.CurrentNumber();
        // Fills only the target's record buffer. The record joins the table with Append, so a
        // duplicate is dropped by simply going on to the next one.
        if (dbase::Error error = CopyRecordBytes(source.Record(), to))
            return fail(error);
        dbase::RecordBuffer& record = to.Record();
        // Comes before any numbering, so a skipped record uses up no number, and a key that
        // contains an address-number field is compared with the source's value.
        if (!setup.duplicates.empty()) {
            std::vector<std::uint32_t> found;
            if (dbase::Error error =
                    FindDuplicates(to, record, setup.duplicates, 0, setup.ignoreBlankKeys, found))
                return fail(error);
            if (!found.empty()) {
                ++outcome.duplicates;
                continue;
            }
        }
        for (auto& [field, value] : numbers) {
            if (setup.numbers == Nummernvergabe::Leer)
                record.SetBytes(field, "");
            else if (setup.numbers == Nummernvergabe::Hochzaehlen) {
                // The numbers are nine digits wide with leading zeros: 42 is written as 000000042
                // and the next record gets 43. After 999999998 has been given out, the value fails
                // this test and the field stays empty in the records that follow. Under
                // Uebernehmen neither branch applies and the copied bytes stay.
                if (value && *value >= 1 && *value <= 999999998)
                    record.SetBytes(
                        field, QString::number((*value)++).rightJustified(9, u'0').toStdString());
                else
                    record.SetBytes(field, "");
            }
        }
        // The record's own number is always new, whatever setup.numbers says about the form's
        // fields.
        SetText(to, SystemFields::kNumber, NumberText(next));
        record.SetDeleted(false);
        if (dbase::Error error = to.Append())
            return fail(error, target.Path());
        ++outcome.done;
        if (fromSecondary) {
            std::vector<std::uint32_t> entries;
            // Finds the entries by the old number and stores them under the new one. If address 17
            // becomes 121, its entries get A_NUMER 121, while their own NUMER runs on through the
            // whole target table.
            if (dbase::Error error = entriesOf->RecordsOf(unsigned(oldNumber), entries))
                return fail(error);
            dbase::Table& into = toSecondary->Table();
            for (const std::uint32_t entry : entries) {
                if (dbase::Error error = fromSecondary->Table().Go(entry))
                    return fail(error);
                if (dbase::Error error = CopyRecordBytes(fromSecondary->Table().Record(), into))
                    return fail(error);
                SetText(into, "NUMER", NumberText(nextSecondary++));
                SetText(into, "A_NUMER", NumberText(next));
                if (dbase::Error error = into.Append())
                    return fail(error, QFile::decodeName(QByteArray::fromStdString(into.Path())));
            }
        }
        // Only now, because the secondary addresses above still needed the number of their record.
        ++next;
    }
    // Reports the final count; the answer is not used, as nothing is left to cancel.
    if (setup.step)
        setup.step(processed);
    return outcome;
}

// A source without a catalogue, or with an empty one, is a success, and the target's catalogue is
// then not opened at all.
bool MergeKeywordCatalogues(const QString& source, const QString& target, RecordWriteFailure room)
{
    if (!QFileInfo::exists(StichwortKatalog::PathFor(source)))
        return true;
    auto from = StichwortKatalog::Open(source);
    if (!from)
        return false;
    const QStringList keywords = from->Entries();
    // The keywords are held in the list by now, so the source's catalogue can be closed before the
    // target's is opened.
    from.reset();
    if (keywords.isEmpty())
        return true;
    auto to = StichwortKatalog::Open(target, room.kept);
    if (!to)
        return false;
    // The room is a copy of the caller's, completed here with the path that a failed Add is to
    // name.
    room.path = StichwortKatalog::PathFor(target);
    for (const QString& keyword : keywords)
        if (!to->Contains(keyword) && !to->Add(keyword, room))
            return false;
    // Closing can fail too, and then the merge of the keywords counts as failed.
    return to->Close();
}
