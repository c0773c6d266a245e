#include "filework/DeletedRecords.h"

#include "addressfile/RecordDeletion.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/TableIndex.h"
#include "dbase/TagScan.h"
#include "filework/RecordBytes.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "platform/Windows1252.h"
#include "resources/texts/FileWork.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace {

QString Trimmed(const dbase::RecordBuffer& record, int field)
{
    if (field < 0)
        return {};
    QString text = cp1252::Decode(record.Text(field));
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString Joined(const QString& a, const QString& b)
{
    QString text = a;
    if (!text.isEmpty() && !b.isEmpty())
        text += u' ';
    text += b;
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString Stamp(const dbase::RecordBuffer& record, const dbase::Table& table, const char* name,
              const char* date)
{
    const auto nameField = table.FieldIndex(name);
    const auto dateField = table.FieldIndex(date);
    QString text = nameField ? Trimmed(record, *nameField) : QString();
    const QString day = dateField ? LLocale::FormatDateField(record.Bytes(*dateField)) : QString();
    if (!day.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + text::StampOn.Str().trimmed() +
                u' ' + day;
    return text.trimmed();
}

// Brings back the deleted secondary addresses of an address, which now has the number `now`; one
// whose own number a live one holds meanwhile gets the highest plus one.
dbase::Error RestoreSecondaryOf(NebenadressTabelle& secondary, int old, int now)
{
    dbase::Table& engine = secondary.Table();
    const auto number = engine.FieldIndex("NUMER");
    const auto owner = engine.FieldIndex("A_NUMER");
    if (!number || !owner)
        return {};
    std::vector<std::uint32_t> deleted;
    if (dbase::Error error = secondary.DeletedOf(unsigned(old), deleted))
        return error;
    if (deleted.empty())
        return {};
    unsigned highest = 0;
    if (dbase::Error error = secondary.HighestNumber(highest))
        return error;
    for (const std::uint32_t r : deleted) {
        if (dbase::Error error = engine.Go(r))
            return error;
        const int own = std::atoi(engine.Record().Text(*number).c_str());
        const bool taken = secondary.SeekNumber(unsigned(own));
        if (dbase::Error error = engine.Go(r))
            return error;
        if (taken)
            engine.Record().SetText(*number, NumberText(int(++highest)));
        if (now != old)
            engine.Record().SetText(*owner, NumberText(now));
        if (dbase::Error error = engine.Recall())
            return error;
    }
    return {};
}

// The address numbers live records hold, for a run that restores records under the table's
// lock. The index answers number by number; while it waits for room on the disk, the records are
// read once for every number, and each record restored adds its own.
class HeldNumbers
{
public:
    explicit HeldNumbers(AdressTabelle& table)
        : m_table(table)
    {}

    // Whether a live record holds the number.
    dbase::Error Holds(int number, bool& held)
    {
        const dbase::ProductionIndex* index = m_table.Index();
        if (!m_held && index && index->WaitsForRoom())
            if (dbase::Error error = ReadRecords())
                return error;
        if (!m_held) {
            dbase::Error error;
            held = m_table.GoToNumber(number, &error);
            return error;
        }
        held = number > 0 && std::size_t(number) < m_held->size() && (*m_held)[size_t(number)];
        return {};
    }

    // A number beyond every one in the file, for a record whose own is held.
    dbase::Error Next(int& number)
    {
        if (!m_highest) {
            int highest = 0;
            if (dbase::Error error = HighestNumber(m_table, highest))
                return error;
            m_highest = highest;
        }
        number = ++*m_highest;
        return {};
    }

    // The record restored holds its number now.
    void Restored(int number)
    {
        if (m_highest)
            m_highest = std::max(*m_highest, number);
        if (m_held && number > 0) {
            if (std::size_t(number) >= m_held->size())
                m_held->resize(std::size_t(number) + 1);
            (*m_held)[size_t(number)] = true;
        }
    }

private:
    dbase::Error ReadRecords()
    {
        const dbase::Table& engine = m_table.Table();
        const auto field = engine.FieldIndex(SystemFields::kNumber);
        if (!field)
            return {dbase::ErrorKind::NotFound, {}, "no number field"};
        std::vector<bool> held;
        int live = 0, deleted = 0;
        const dbase::RecordSource& records = m_table.Records();
        const dbase::Error error =
            records.Scan(1, records.RecordCount(), [&](const dbase::RecordAccess& record) {
                // The number as the number tag's key holds it: eight digits.
                const std::string_view bytes = record.Bytes(*field);
                int number = 0;
                for (const char c : bytes) {
                    if (c < '0' || c > '9')
                        return true;
                    number = number * 10 + (c - '0');
                }
                if (record.Deleted()) {
                    deleted = std::max(deleted, number);
                    return true;
                }
                live = std::max(live, number);
                if (std::size_t(number) >= held.size())
                    held.resize(std::min<std::size_t>(std::size_t(number) * 3 / 2 + 1, 100000000));
                held[size_t(number)] = true;
                return true;
            });
        if (error)
            return error;
        m_held = std::move(held);
        int highest = m_table.BeyondLost(live, deleted);
        if (dbase::Error beyond = m_table.BeyondLinked(highest))
            return beyond;
        m_highest = highest;
        return {};
    }

    AdressTabelle& m_table;
    std::optional<std::vector<bool>> m_held; // by number, read from the records
    std::optional<int> m_highest;
};

// The numbers of the form's address-number fields that restored records hold, for a run under
// the table's lock: one that a live record holds (or one restored before it in the run) gives way
// to the field's next free number, which stays above those given out in the run.
class HeldFieldNumbers
{
public:
    HeldFieldNumbers(AdressTabelle& table, const std::vector<QString>& fields, bool leadingZeros)
        : m_table(table)
        , m_leadingZeros(leadingZeros)
    {
        for (const QString& field : fields)
            if (const auto column = table.Table().FieldIndex(field.toUpper().toStdString()))
                m_fields.push_back({field, *column});
    }

    // The numbers the record at recNo (the current one) is to get in place of those held.
    dbase::Error Check(std::uint32_t recNo, std::vector<NeueNummer>& changes)
    {
        changes.clear();
        dbase::Table& engine = m_table.Table();
        for (Feld& field : m_fields) {
            if (dbase::Error error = engine.Go(recNo))
                return error;
            const QString text = QString::fromStdString(engine.Record().Text(field.column));
            const std::optional<qint64> number = CleanAddressNumber(text);
            if (!number)
                continue;
            bool taken = field.restored.contains(*number);
            if (!taken)
                if (dbase::Error error =
                        AddressNumberTaken(engine, field.name, *number, recNo, taken))
                    return error;
            if (!taken) {
                field.restored.insert(*number);
                continue;
            }
            dbase::Error error;
            std::optional<qint64> next = m_table.NextFieldNumber(field.name, error);
            if (!next)
                return error ? error : dbase::Error{dbase::ErrorKind::Invalid, {}, "no number"};
            next = std::max(*next, field.highest + 1);
            if (*next > HighestAddressNumber)
                return {dbase::ErrorKind::Invalid, {}, "address numbers exhausted"};
            field.highest = *next;
            field.restored.insert(*next);
            changes.push_back({recNo, field.name, AddressNumberText(*number, m_leadingZeros),
                               AddressNumberText(*next, m_leadingZeros)});
        }
        return engine.Go(recNo);
    }

    // Writes the changes into the current record.
    void Apply(const std::vector<NeueNummer>& changes)
    {
        dbase::RecordBuffer& record = m_table.Table().Record();
        for (const NeueNummer& change : changes)
            for (const Feld& field : m_fields)
                if (field.name == change.field)
                    record.SetText(field.column, change.after.toStdString());
    }

private:
    struct Feld
    {
        QString name;
        int column;
        qint64 highest = 0;        // the highest number given out in the run
        std::set<qint64> restored; // the numbers restored records hold
    };
    AdressTabelle& m_table;
    bool m_leadingZeros;
    std::vector<Feld> m_fields;
};

} // namespace

std::vector<QString> AddressNumberFieldsOf(const std::vector<MaskObject>& mask)
{
    std::vector<QString> fields;
    for (const MaskObject& object : mask) {
        if (object.kind != MaskKind::AddressNumber || object.InSecondaryDialog())
            continue;
        const QString name = object.field.trimmed().toUpper();
        if (!name.isEmpty() && std::find(fields.begin(), fields.end(), name) == fields.end())
            fields.push_back(name);
    }
    return fields;
}

NamensFelder NameFieldsOf(const std::vector<MaskObject>& mask, const AdressTabelle& table)
{
    NamensFelder names;
    std::vector<int> formFields;
    for (const MaskObject& object : mask) {
        if (!object.IsFieldObject() || object.InSecondaryDialog())
            continue;
        const auto field = table.FieldIndex(object.field);
        if (!field)
            continue;
        formFields.push_back(*field);
        int* slot = object.role == 1   ? &names.first
                    : object.role == 2 ? &names.second
                    : object.role == 4 ? &names.given
                    : object.role == 3 ? &names.family
                                       : nullptr;
        if (slot && *slot < 0)
            *slot = *field;
    }
    if (names.first >= 0 || names.second >= 0 || names.given >= 0 || names.family >= 0)
        return names;
    names.byRole = false;
    if (formFields.empty())
        formFields.push_back(0);
    const auto& fields = table.Fields();
    names.first = formFields[0];
    names.heading = FieldNameToGermanName(QString::fromStdString(fields[size_t(names.first)].name));
    if (formFields.size() > 1) {
        names.second = formFields[1];
        names.heading +=
            QStringLiteral(" / ") +
            FieldNameToGermanName(QString::fromStdString(fields[size_t(names.second)].name));
    }
    return names;
}

dbase::Error ReadDeletedRecords(AdressTabelle& table, const NamensFelder& names,
                                std::vector<GeloeschterDatensatz>& records)
{
    records.clear();
    dbase::Table& engine = table.Table();
    std::vector<std::uint32_t> recNos;
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(engine);
    const auto tag = table.FindTag(QString::fromLatin1(SystemFields::kDeletedTag));
    if (index && tag) {
        const auto walk = [&] {
            recNos.clear();
            return index->Walk(*tag, false, [&](std::string_view, std::uint32_t r) {
                recNos.push_back(r);
                return true;
            });
        };
        dbase::Error error = ReadOnceMoreIfDamaged(walk);
        // While the index waits for room to be built anew, the records tell the tag's order.
        if (dbase::AnswerFromRecords(error))
            error = dbase::AllInTag(table.Records(), *index, *tag, recNos);
        if (error)
            return error;
    } else {
        for (std::uint32_t r = 1, count = engine.RecCount(); r <= count; ++r)
            recNos.push_back(r);
    }
    for (const std::uint32_t recNo : recNos) {
        if (dbase::Error error = engine.Go(recNo))
            return error;
        const dbase::RecordBuffer& record = engine.Record();
        if (!record.Deleted())
            continue;
        GeloeschterDatensatz row;
        row.recNo = recNo;
        row.number = table.CurrentNumber();
        row.name = Joined(Trimmed(record, names.first), Trimmed(record, names.second));
        if (row.name.isEmpty())
            row.name = Joined(Trimmed(record, names.given), Trimmed(record, names.family));
        row.created = Stamp(record, engine, SystemFields::kCreatedBy, SystemFields::kCreatedOn);
        row.deleted = Stamp(record, engine, SystemFields::kChangedBy, SystemFields::kChangedOn);
        records.push_back(std::move(row));
    }
    return {};
}

RunOutcome RestoreDeletedRecords(AdressTabelle& table, const std::vector<std::uint32_t>& recNos,
                                 bool withSecondary, const RunStep& step,
                                 const std::vector<QString>& numberFields, bool leadingZeros,
                                 std::vector<NeueNummer>* renumbered)
{
    RunOutcome outcome;
    dbase::Table& engine = table.Table();
    std::unique_ptr<NebenadressTabelle> secondary;
    if (withSecondary && QFileInfo::exists(NebenadressTabelle::PathFor(table.Path())))
        secondary = NebenadressTabelle::Open(table.Path());
    const auto numberField = engine.FieldIndex(SystemFields::kNumber);
    if (!numberField) {
        outcome.kind = RunOutcome::Kind::Failed;
        return outcome;
    }
    // The records reach the disk a group at a time, each group synced once with its index. An
    // index that could not take a group (one that waits for room, say) leaves the records
    // restored, its rebuild to come; that is told once, not as a failed write.
    const auto endBatch = [](dbase::Table& batch) {
        if (!batch.InBatch())
            return dbase::Error{};
        dbase::Error unwritten;
        const dbase::Error error = batch.EndBatch(&unwritten);
        ReportIndexUnwritten(unwritten, batch);
        return error;
    };
    const auto endGroups = [&] {
        dbase::Error error = endBatch(engine);
        if (secondary)
            if (dbase::Error other = endBatch(secondary->Table()); other && !error)
                error = other;
        return error;
    };
    const auto fail = [&](const dbase::Error& error) {
        const dbase::Error end = endGroups();
        // Each record is written as it is restored: those counted stay restored.
        ReportWriteError(error ? error : end,
                         {.kept = outcome.done > 0 ? text::RestoredSoFarKept.Str() : QString(),
                          .then = text::RestoreTheRest.Str()});
        outcome.kind = RunOutcome::Kind::Failed;
        return outcome;
    };
    HeldNumbers numbers(table);
    HeldFieldNumbers fieldNumbers(table, numberFields, leadingZeros);
    std::vector<NeueNummer> changes;
    std::size_t inGroup = 0;
    for (const std::uint32_t recNo : recNos) {
        if (step && !step(outcome.done)) {
            if (const dbase::Error error = endGroups())
                return fail(error);
            outcome.kind = RunOutcome::Kind::Cancelled;
            return outcome;
        }
        if (!engine.InBatch()) {
            if (dbase::Error error = engine.BeginBatch())
                return fail(error);
            if (secondary)
                if (dbase::Error error = secondary->Table().BeginBatch())
                    return fail(error);
        }
        dbase::Error error = engine.Go(recNo);
        if (!error && !engine.Record().Deleted()) {
            // Restored by someone else since the list was read: the list is out of date.
            endGroups();
            outcome.kind = RunOutcome::Kind::Failed;
            return outcome;
        }
        // The number as the record holds it, wherever the file's order stands (at its end, say,
        // where every record is deleted).
        const int old =
            error ? 0 : QString::fromStdString(engine.Record().Text(*numberField)).toInt();
        int number = old;
        bool held = false;
        if (!error)
            error = numbers.Holds(old, held);
        if (!error && held)
            error = numbers.Next(number);
        if (!error)
            error = fieldNumbers.Check(recNo, changes);
        if (!error) {
            if (number != old)
                engine.Record().SetText(*numberField, NumberText(number));
            fieldNumbers.Apply(changes);
            error = engine.Recall();
        }
        if (error)
            return fail(error);
        if (renumbered)
            renumbered->insert(renumbered->end(), changes.begin(), changes.end());
        numbers.Restored(number);
        ++outcome.done;
        if (secondary && (error = RestoreSecondaryOf(*secondary, old, number)))
            return fail(error);
        if (++inGroup == kRecordGroup) {
            inGroup = 0;
            if ((error = endGroups()))
                return fail(error);
        }
    }
    if (const dbase::Error error = endGroups())
        return fail(error);
    if (step)
        step(outcome.done);
    return outcome;
}
