#include "addressfile/FeldSuche.h"

#include "addressfile/AdressTabelle.h"
#include "dbase/DateCalc.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "platform/Windows1252.h"

#include <QRegularExpression>

#include <algorithm>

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

// Checks the entries a walk passed against their records once the walk is done. Read in record
// order, the records of many entries cost a read of the stretches of the file they lie in, not a
// read and a lock each; a record met twice (it has one key in a tag) shows the trees damaged.
dbase::Error CheckAll(Lesen& lesen, const std::vector<std::uint32_t>& recNos,
                      const std::string& keys)
{
    if (recNos.empty())
        return {};
    const std::size_t length = keys.size() / recNos.size();
    const std::uint32_t count = lesen.records.RecordCount();
    // For each record, its entry's place in the list, counted from 1.
    std::vector<std::uint32_t> entryOf(std::size_t(count) + 1, 0);
    for (std::size_t i = 0; i < recNos.size(); ++i) {
        const std::uint32_t recNo = recNos[i];
        if (recNo == 0 || recNo > count || entryOf[recNo] != 0) {
            lesen.damaged = true;
            return {};
        }
        entryOf[recNo] = std::uint32_t(i + 1);
    }
    // Records between two entries' records are read with them while that costs less than a
    // read of their own.
    constexpr std::uint32_t kGap = 32;
    for (std::uint32_t first = 1; first <= count; ++first) {
        if (entryOf[first] == 0)
            continue;
        std::uint32_t last = first;
        for (std::uint32_t next = first + 1; next <= count && next - last <= kGap; ++next)
            if (entryOf[next] != 0)
                last = next;
        bool agrees = true;
        if (dbase::Error error =
                lesen.records.Scan(first, last, [&](const dbase::RecordAccess& record) {
                    const std::uint32_t i = entryOf[record.RecNo()];
                    if (i == 0)
                        return true;
                    const std::optional<std::string> key = lesen.index.KeyOf(lesen.tag, record);
                    agrees = key && std::string_view(*key) ==
                                        std::string_view(keys).substr((i - 1) * length, length);
                    return agrees;
                }))
            return error;
        if (!agrees) {
            lesen.damaged = true;
            return {};
        }
        first = last;
    }
    return {};
}

// Every entry from the first one found on whose key begins with the prefix, each checked against
// its record. The place goes on from entry to entry: among many equal keys a step that searched
// for its entry again would cost more the further the walk has come.
dbase::Error Collect(Lesen& lesen, std::optional<dbase::IndexEntry> at, dbase::IndexPlace& place,
                     const std::string& prefix, std::vector<std::uint32_t>& recNos)
{
    std::string keys;
    const std::size_t length = std::size_t(lesen.index.Format(lesen.tag).length);
    while (at && at->key.compare(0, prefix.size(), prefix) == 0) {
        // A key of another length than the tag's is no entry of it.
        if (at->key.size() != length) {
            lesen.damaged = true;
            return {};
        }
        recNos.push_back(at->recNo);
        keys += at->key;
        std::optional<dbase::IndexEntry> next;
        if (dbase::Error error = lesen.index.Step(lesen.tag, at, 1, next, &place))
            return error;
        at = std::move(next);
    }
    // The walk ends on the first key after the prefix, and the key after that one does not come
    // before it: a key overwritten in the midst of the prefix's entries would otherwise cut the
    // list short without a word.
    if (at && !lesen.index.Definition(lesen.tag).descending) {
        const dbase::KeyFormat& format = lesen.index.Format(lesen.tag);
        std::optional<dbase::IndexEntry> next;
        if (dbase::Error error = lesen.index.Step(lesen.tag, at, 1, next, &place))
            return error;
        lesen.damaged =
            format.Compare(at->key.data(), prefix.data(), int(prefix.size())) < 0 ||
            (next && format.Compare(next->key.data(), at->key.data(), format.length) < 0);
    }
    if (lesen.damaged)
        return {};
    return CheckAll(lesen, recNos, keys);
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
    if (found == dbase::SeekResult::Found &&
        Collect(lesen, entry, place, entry->key, result.recNos))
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
                dbase::Error error;
                if (!lesen.Agrees(*entry, error))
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
    if (Collect(lesen, first, place, key, result.recNos))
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
            if (index->HoldForReading(hold))
                return {};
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
