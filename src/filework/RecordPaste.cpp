/*
 * Appends transferred records to an address table one at a time, building each in the table's
 * single record buffer. For every record the order is fixed: blank the buffer, fill in the values,
 * test for duplicates, number the address-number fields, append. The field names gathered from the
 * mask decide which values are taken over and which fields are numbered on. A stop or an error
 * ends the run at once, and the records appended before it stay in the table and in the counts.
 */
#include "filework/RecordPaste.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "platform/Windows1252.h"
#include "resources/texts/FileWork.h"
#include "sidewindows/secondary/NebenadressTransfer.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

void AddOnce(std::vector<QString>& names, const QString& name)
{
    if (!name.isEmpty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

// The stamps and the number are the new record's own, never the copied ones.
bool Stamp(const std::string& name)
{
    return name == SystemFields::kNumber || name == SystemFields::kCreatedBy ||
           name == SystemFields::kCreatedOn || name == SystemFields::kChangedBy ||
           name == SystemFields::kChangedOn;
}

// The memo fields that take pasted text whether or not the form shows them; they also never raise
// the question about another layout.
bool Memo(const std::string& name)
{
    return name == SystemFields::kNotes || name == SystemFields::kKeywords ||
           name == SystemFields::kEntries;
}

} // namespace

std::vector<QString> FormFieldNames(const std::vector<MaskObject>& mask)
{
    std::vector<QString> names;
    // Names go in upper case, as the transfer file's reader gives them, so that both sides compare
    // equal and two spellings of one field count once.
    for (const MaskObject& object : mask)
        if (object.IsFieldObject() && !object.InSecondaryDialog())
            AddOnce(names, object.field.toUpper());
    return names;
}

std::vector<QString> AddressNumberFieldNames(const std::vector<MaskObject>& mask)
{
    std::vector<QString> names;
    for (const MaskObject& object : mask)
        if (object.kind == MaskKind::AddressNumber && !object.InSecondaryDialog())
            AddOnce(names, object.field.toUpper());
    return names;
}

PasteOutcome PasteRecords(AdressTabelle& table, const std::vector<TransferRecord>& records,
                          const PasteSetup& setup)
{
    PasteOutcome outcome;
    dbase::Table& engine = table.Table();
    std::set<std::string> shown;
    for (const QString& name : setup.formFields)
        shown.insert(name.toStdString());

    // The next value of each address-number field; none where its tag cannot tell.
    std::vector<std::pair<int, std::optional<qint64>>> numbers;
    // The tags are read once before the loop; from then on the run counts up in memory.
    for (const QString& name : setup.numberFields) {
        const auto field = engine.FieldIndex(name.toStdString());
        if (!field)
            continue;
        dbase::Error error;
        numbers.emplace_back(*field, table.NextFieldNumber(name, error));
    }

    bool layoutAsked = false;
    bool indexTold = false;
    int processed = 0;
    for (const TransferRecord& entries : records) {
        // Asked before the record is touched, so a stop never leaves one half pasted.
        if (setup.step && !setup.step(processed)) {
            outcome.kind = RunOutcome::Kind::Cancelled;
            return outcome;
        }
        // Set on the first record whether or not a question follows, so only that record's names
        // are examined. A refusal therefore comes before anything is appended.
        if (!layoutAsked) {
            layoutAsked = true;
            for (const auto& [name, value] : entries) {
                if (name.empty() || Memo(name) || engine.FieldIndex(name))
                    continue;
                if (setup.acceptOtherLayout && !setup.acceptOtherLayout()) {
                    outcome.kind = RunOutcome::Kind::Cancelled;
                    return outcome;
                }
                break;
            }
        }
        // Counts duplicates as well, unlike outcome.done: with 10 records of which 3 are
        // duplicates, the step ends at 10 and done at 7.
        ++processed;

        engine.Blank();
        dbase::RecordBuffer& record = engine.Record();
        for (const auto& [name, value] : entries) {
            const auto field = engine.FieldIndex(name);
            if (name.empty() || Stamp(name) || !field)
                continue;
            const dbase::Field& definition = engine.Fields()[size_t(*field)];
            if (definition.type == dbase::FieldType::Memo) {
                // A memo field of another name stays empty, and no memo gets as far as the form
                // check below.
                if (Memo(name))
                    record.SetMemo(*field, value);
                continue;
            }
            if (!shown.count(name))
                continue; // no form element shows it: it stays empty
            // A value that has no stored form for this field leaves it blank; the record is pasted
            // all the same.
            if (auto stored = StoredFromTransfer(definition, cp1252::Decode(value)))
                record.SetBytes(*field, *stored);
        }
        // The key comes from the buffer, so this must follow the filling in of the values and
        // precede the append.
        if (!setup.duplicates.empty()) {
            std::vector<std::uint32_t> found;
            if (dbase::Error error = FindDuplicates(engine, record, setup.duplicates, 0,
                                                    setup.ignoreBlankKeys, found)) {
                ReportWriteError(error);
                outcome.kind = RunOutcome::Kind::Failed;
                return outcome;
            }
            if (!found.empty()) {
                ++outcome.duplicates;
                continue;
            }
        }
        // Numbering waits until the duplicate check has passed, so a skipped record uses up no
        // number.
        for (auto& [field, next] : numbers) {
            // Outside this range the field stays blank: 999999998 is the last number given, and
            // after it the counter stands at 999999999 and is passed over for the rest of the run.
            if (!next || *next < 1 || *next > 999999998)
                continue;
            // Nine digits with leading zeros: 42 is stored as 000000042.
            record.SetBytes(field, QString::number(*next).rightJustified(9, u'0').toStdString());
            ++*next;
        }

        int number = 0;
        dbase::Error index;
        // An index that could not be written comes back apart from the error: the record then
        // counts as pasted and the run goes on.
        if (dbase::Error error = table.AppendRecord(setup.user, number, &index)) {
            // Those pasted before stay, and the user is told so and how to paste the rest.
            if (outcome.done > 0)
                ReportWriteError(error, {.path = table.Path(),
                                         .kept = text::PastedSoFarKept,
                                         .then = setup.duplicates.empty()
                                                     ? text::PasteOnlyTheRest
                                                     : text::PasteAgainWithDuplicateCheck});
            else
                ReportWriteError(error);
            outcome.kind = RunOutcome::Kind::Failed;
            return outcome;
        }
        // Told for the first record only: the next one builds the index anew or finds no room.
        if (!indexTold && index) {
            indexTold = true;
            ReportIndexUnwritten(index, engine);
        }
        if (outcome.firstNumber == 0)
            outcome.firstNumber = number;
        ++outcome.done;
    }
    // The loop reports before each record, so the full count is reported here; the answer no
    // longer matters.
    if (setup.step)
        setup.step(processed);
    return outcome;
}
