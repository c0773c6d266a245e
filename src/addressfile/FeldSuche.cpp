#include "addressfile/FeldSuche.h"

#include "addressfile/AdressTabelle.h"
#include "dbase/Cores.h"
#include "dbase/DateCalc.h"
#include "dbase/SideBySide.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "platform/Windows1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

using Art = FeldSuchErgebnis::Art;

// The index and the records one search reads, and whether an entry that its record contradicts
// (or a record met twice) has shown the tag damaged.
struct Lesen
{
    dbase::ProductionIndex& index;
    const dbase::RecordSource& records;
    int tag;
    bool damaged = false;

    // False, with damaged set, when the record of the entry does not give its key.
    bool Agrees(const dbase::IndexEntry& entry, dbase::Error& error)
    {
        bool agrees = true;
        error = index.Agrees(tag, records, entry, agrees);
        damaged = damaged || (!error && !agrees);
        return !error && agrees;
    }
};

// The key of an entry as the walk keeps it for the check against its record: a hash of it,
// eight bytes at a time, since a walk over a whole tag takes one for every entry.
std::uint64_t Fingerprint(std::string_view key)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ key.size();
    const auto mix = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    };
    std::size_t at = 0;
    for (; at + 8 <= key.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + at, sizeof word);
        mix(word);
    }
    if (at < key.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, key.data() + at, key.size() - at);
        mix(word);
    }
    return hash * 0xC4CEB9FE1A85EC53ull;
}

// An entry the walk passed: its record, and its key's fingerprint for the check against the
// record.
struct Treffer
{
    std::uint32_t recNo;
    std::uint64_t key;
};

// Sorts the entries by their records, eleven bits at a time: for a million entries far quicker
// than comparing them, since each pass reads and writes them in runs.
void SortByRecord(std::vector<Treffer>& treffer, std::uint32_t highest)
{
    constexpr int kBits = 11;
    std::vector<Treffer> sorted(treffer.size());
    for (int shift = 0; shift < 32 && (highest >> shift) != 0; shift += kBits) {
        std::array<std::size_t, std::size_t(1) << kBits> start{};
        const auto digit = [&](const Treffer& t) {
            return (t.recNo >> shift) & (start.size() - 1);
        };
        for (const Treffer& t : treffer)
            ++start[digit(t)];
        std::size_t sum = 0;
        for (std::size_t& at : start)
            sum += std::exchange(at, sum);
        for (const Treffer& t : treffer)
            sorted[start[digit(t)]++] = t;
        treffer.swap(sorted);
    }
}

// Checks the entries of a large part of the file against their records: each entry's key put at
// its record's place, then the file read in stretches side by side, each record of an entry
// checked as it passes. A record met twice or beyond the file shows the trees damaged.
dbase::Error CheckMany(Lesen& lesen, const std::vector<Treffer>& treffer, std::uint32_t count)
{
    std::vector<std::uint64_t> keys(std::size_t(count) + 1);
    std::vector<bool> listed(std::size_t(count) + 1);
    for (const Treffer& t : treffer) {
        if (t.recNo == 0 || t.recNo > count || listed[t.recNo]) {
            lesen.damaged = true;
            return {};
        }
        listed[t.recNo] = true;
        keys[t.recNo] = t.key;
    }
    constexpr std::uint32_t kStretch = 16384;
    const std::uint32_t stretches = (count + kStretch - 1) / kStretch;
    std::atomic<std::uint32_t> next{0};
    std::atomic<bool> agree{true};
    std::vector<dbase::Error> errors(stretches);
    const auto job = [&] {
        std::string key;
        for (std::uint32_t s; agree && (s = next++) < stretches;) {
            const std::uint32_t first = s * kStretch + 1;
            const std::uint32_t last = std::min(count, first + kStretch - 1);
            errors[s] = lesen.records.Scan(first, last, [&](const dbase::RecordAccess& record) {
                const std::uint32_t recNo = record.RecNo();
                if (!listed[recNo])
                    return true;
                if (!lesen.index.KeyOf(lesen.tag, record, key) || Fingerprint(key) != keys[recNo])
                    agree = false;
                return agree.load(std::memory_order_relaxed);
            });
        }
    };
    dbase::SideBySide threads;
    threads.Share(lesen.records.ConcurrentScans() ? dbase::UsableCores(8) - 1 : 0, job);
    for (const dbase::Error& error : errors)
        if (error)
            return error;
    lesen.damaged = !agree;
    return {};
}

// Checks the entries a walk passed against their records once the walk is done. Read in record
// order, the records of many entries cost a read of the stretches of the file they lie in, not a
// read and a lock each. A record met twice (it has one key in a tag) or beyond the file shows
// the trees damaged.
dbase::Error CheckAll(Lesen& lesen, std::vector<Treffer> treffer, std::uint32_t count)
{
    if (treffer.size() > count / 8)
        return CheckMany(lesen, treffer, count);
    SortByRecord(treffer, count);
    // Records between two entries' records are read with them while that costs less than a
    // read of their own.
    constexpr std::uint32_t kGap = 32;
    for (std::size_t first = 0; first < treffer.size();) {
        std::size_t end = first + 1;
        while (end < treffer.size() && treffer[end].recNo - treffer[end - 1].recNo <= kGap)
            ++end;
        for (std::size_t i = first; i < end; ++i)
            if (treffer[i].recNo == 0 || treffer[i].recNo > count ||
                (i > 0 && treffer[i].recNo == treffer[i - 1].recNo)) {
                lesen.damaged = true;
                return {};
            }
        std::size_t next = first;
        bool agrees = true;
        std::string key;
        if (dbase::Error error =
                lesen.records.Scan(treffer[first].recNo, treffer[end - 1].recNo,
                                   [&](const dbase::RecordAccess& record) {
                                       if (record.RecNo() != treffer[next].recNo)
                                           return true;
                                       agrees = lesen.index.KeyOf(lesen.tag, record, key) &&
                                                Fingerprint(key) == treffer[next++].key;
                                       return agrees && next < end;
                                   }))
            return error;
        if (!agrees || next < end) {
            lesen.damaged = true;
            return {};
        }
        first = end;
    }
    return {};
}

// Every entry from the first one at or after the prefix on whose key begins with it, each
// checked against its record; the walk reads them under one lock.
dbase::Error Collect(Lesen& lesen, const std::string& prefix, std::vector<std::uint32_t>& recNos)
{
    const dbase::KeyFormat& format = lesen.index.Format(lesen.tag);
    const bool ascending = !lesen.index.Definition(lesen.tag).descending;
    const std::uint32_t count = lesen.records.RecordCount();
    // Room for every record at once (up to a bound): a list of all of them is not copied as it
    // grows, and room never used costs nothing.
    const std::size_t room = std::min<std::size_t>(count, std::size_t(1) << 24) + 2;
    std::vector<Treffer> treffer;
    treffer.reserve(room);
    recNos.reserve(recNos.size() + room);
    std::optional<dbase::IndexEntry> first;
    // The first entry after the prefix's entries.
    std::optional<dbase::IndexEntry> after;
    dbase::Error error =
        lesen.index.WalkFrom(lesen.tag, prefix, [&](std::string_view key, std::uint32_t recNo) {
            if (after) {
                // The key after that one does not come before it: a key overwritten in the
                // midst of the prefix's entries would otherwise cut the list short without a
                // word.
                lesen.damaged = format.Compare(key.data(), after->key.data(), format.length) < 0;
                return false;
            }
            if (key.substr(0, prefix.size()) != prefix) {
                after = dbase::IndexEntry{std::string(key), recNo};
                lesen.damaged =
                    ascending && format.Compare(key.data(), prefix.data(), int(prefix.size())) < 0;
                return ascending && !lesen.damaged;
            }
            if (!first)
                first = dbase::IndexEntry{std::string(key), recNo};
            treffer.push_back({recNo, Fingerprint(key)});
            recNos.push_back(recNo);
            return true;
        });
    if (error.kind == dbase::ErrorKind::Damaged) {
        lesen.damaged = true;
        return {};
    }
    if (error || lesen.damaged)
        return error;
    // The entries just before the first hit and just after the last one are checked with them:
    // a hit's key overwritten with one that still keeps the tag's order (or a record changed by
    // a program that left the index as it was) stands there, and would drop out of the list
    // without a word.
    std::optional<dbase::IndexEntry> before;
    if (first && (error = lesen.index.Step(lesen.tag, first, -1, before)))
        return error;
    for (const std::optional<dbase::IndexEntry>& beside : {before, after})
        if (beside)
            treffer.push_back({beside->recNo, Fingerprint(beside->key)});
    if (recNos.size() < recNos.capacity() / 2)
        recNos.shrink_to_fit();
    return CheckAll(lesen, std::move(treffer), count);
}

// Values of a number or date tag are found whole: the key of the typed value, every record
// that has it.
FeldSuchErgebnis SearchWhole(Lesen& lesen, const QString& text)
{
    FeldSuchErgebnis result;
    dbase::ProductionIndex& index = lesen.index;
    const dbase::KeyFormat& format = index.Format(lesen.tag);
    dbase::Value value;
    if (format.type == dbase::KeyType::Date) {
        const QDate date = LLocale::ParseDate(text);
        if (!date.isValid()) {
            result.art = Art::Keiner;
            return result;
        }
        value = dbase::Value::Date(dbase::DayNumberFromDate(date.year(), date.month(), date.day()));
    } else {
        // A text that is no number is held by no record; read loosely it would find the zeros.
        static const QRegularExpression number(
            QStringLiteral("^[+-]?(?=[.,]*[0-9])[0-9.]*,?[0-9]*$"));
        if (!number.match(text.trimmed()).hasMatch()) {
            result.art = Art::Keiner;
            return result;
        }
        value = dbase::Value::Number(ParseLocalizedNumber(text));
    }
    const std::string key = index.SearchKey(lesen.tag, value);
    dbase::SeekResult found{};
    std::optional<dbase::IndexEntry> entry;
    dbase::IndexPlace place;
    if (index.Seek(lesen.tag, key, found, entry, &place))
        return result;
    if (found == dbase::SeekResult::Found && Collect(lesen, entry->key, result.recNos))
        return {};
    result.matched = int(text.size());
    result.art = result.recNos.empty()       ? Art::Keiner
                 : result.recNos.size() == 1 ? Art::Eindeutig
                                             : Art::Mehrere;
    return result;
}

// The padded text of an address number, as its field stores it.
QString PaddedAddressNumber(qint64 number)
{
    return QStringLiteral("%1").arg(number, 9, 10, QChar(u'0'));
}

FeldSuchErgebnis SearchText(Lesen& lesen, const QString& text)
{
    FeldSuchErgebnis result;
    dbase::ProductionIndex& index = lesen.index;
    const int tag = lesen.tag;
    const int keyLength = index.Format(tag).length;
    QString typed = MakeUpperGerman(text);
    std::string key = cp1252::Encode(typed.left(keyLength));

    // The whole value: the key followed by blanks, held by no second record.
    {
        std::string whole = key;
        whole.resize(std::min<std::size_t>(size_t(keyLength), key.size() + 2), ' ');
        dbase::SeekResult found{};
        std::optional<dbase::IndexEntry> entry;
        dbase::IndexPlace place;
        if (index.Seek(tag, whole, found, entry, &place))
            return result;
        if (found == dbase::SeekResult::Found && entry) {
            std::optional<dbase::IndexEntry> next;
            if (index.Step(tag, entry, 1, next, &place))
                return result;
            if (!next || next->key != entry->key) {
                // The entries beside it agree with their records too, as beside a list.
                std::optional<dbase::IndexEntry> before;
                if (index.Step(tag, entry, -1, before))
                    return result;
                dbase::Error error;
                for (const std::optional<dbase::IndexEntry>& checked : {before, entry, next})
                    if (checked && !lesen.Agrees(*checked, error))
                        return {};
                result.art = Art::Eindeutig;
                result.recNos = {entry->recNo};
                result.matched = int(typed.size());
                return result;
            }
        }
    }

    // The values that begin with the text, shortened from its end until there are some.
    std::optional<dbase::IndexEntry> first;
    dbase::IndexPlace place;
    while (!key.empty()) {
        dbase::SeekResult found{};
        if (index.Seek(tag, key, found, first, &place))
            return result;
        if (found == dbase::SeekResult::Found)
            break;
        key.pop_back();
    }
    if (key.empty()) {
        result.art = Art::Keiner;
        return result;
    }
    if (Collect(lesen, key, result.recNos))
        return {};
    result.matched = int(key.size());
    result.art = result.recNos.size() == 1 ? Art::Einer : Art::Mehrere;
    return result;
}

} // namespace

FeldSuchErgebnis SucheNachFeldwert(const AdressTabelle& table, const QString& field,
                                   const QString& text)
{
    dbase::ProductionIndex* index = table.Index();
    const std::optional<int> tag = table.FindTag(field + u'_');
    if (!index || !tag)
        return {};
    // A tag found damaged is built anew from the records (the index tells the window) and the
    // search made once more, as any read in tag order does.
    for (bool repaired = false;; repaired = true) {
        Lesen lesen{*index, table.Records(), *tag};
        FeldSuchErgebnis result;
        {
            // One shared lock over the whole search: its seeks and steps see one state of the
            // tag and of the records, and none of the many steps over a long list pays for
            // taking a lock of its own.
            std::optional<dbase::ProductionIndex::ReadHold> hold;
            if (dbase::Error error = index->HoldForReading(hold)) {
                result.fehler = error;
                return result;
            }
            result = index->Format(*tag).type != dbase::KeyType::Character
                         ? SearchWhole(lesen, text)
                         : SearchText(lesen, text);
        }
        if (!lesen.damaged)
            return result;
        if (repaired || index->Repair())
            return {};
    }
}

QString AdressNummerAnfang(qint64 number, int matched, bool leadingZeros)
{
    const QString begun = PaddedAddressNumber(number).left(matched);
    // Zeros alone begin every shorter number: they are named as they stand.
    const qint64 digits = begun.toLongLong();
    return leadingZeros || digits == 0 ? begun : QString::number(digits);
}
