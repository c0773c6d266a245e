/*
 * Answers questions about a tag by scanning the table and computing keys with the index's KeyOf;
 * of the index it uses only the definition, the key format and that computation. Records without a
 * key are passed over. The functions share no state, and each resets its outputs before it reads.
 * AllInTag gathers the keys and sorts them, while the others decide record by record during the
 * scan.
 */
#include "dbase/TagScan.h"

#include <algorithm>

namespace dbase {

Error LastInTag(const RecordSource& records, const ProductionIndex& index, int tag,
                std::uint32_t& recNo)
{
    recNo = 0;
    const KeyFormat& format = index.Format(tag);
    const bool descending = index.Definition(tag).descending;
    std::string last;
    // Equal keys stand in record order: the last record of the highest key is the last entry.
    return records.Scan(1, records.RecordCount(), [&](const RecordAccess& record) {
        std::optional<std::string> key = index.KeyOf(tag, record);
        if (!key)
            return true;
        const int order = recNo == 0 ? 1 : format.Compare(key->data(), last.data(), format.length);
        if (descending ? order <= 0 : order >= 0) {
            last = std::move(*key);
            recNo = record.RecNo();
        }
        return true;
    });
}

Error AllInTag(const RecordSource& records, const ProductionIndex& index, int tag,
               std::vector<std::uint32_t>& recNos)
{
    recNos.clear();
    // The keys are kept beside their record numbers because the order is known only when the whole
    // table has been read.
    std::vector<std::pair<std::string, std::uint32_t>> entries;
    const Error error = records.Scan(1, records.RecordCount(), [&](const RecordAccess& record) {
        if (std::optional<std::string> key = index.KeyOf(tag, record))
            entries.emplace_back(std::move(*key), record.RecNo());
        return true;
    });
    // On a failed read recNos stays empty and does not hold a part of the tag.
    if (error)
        return error;
    const KeyFormat& format = index.Format(tag);
    const bool descending = index.Definition(tag).descending;
    // The scan gathers entries by rising record number, and the stable sort keeps that among equal
    // keys. Keys B, A, B in records 1, 2, 3 give 2, 1, 3 ascending and 1, 3, 2 descending;
    // reversing an ascending result would turn the equal keys around as well.
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
        const int order = format.Compare(a.first.data(), b.first.data(), format.length);
        return descending ? order > 0 : order < 0;
    });
    recNos.reserve(entries.size());
    for (const auto& entry : entries)
        recNos.push_back(entry.second);
    return {};
}

Error KeyInTag(const RecordSource& records, const ProductionIndex& index, int tag,
               const std::string& key, std::vector<std::uint32_t>& recNos)
{
    recNos.clear();
    return records.Scan(1, records.RecordCount(), [&](const RecordAccess& record) {
        // Whole strings are compared, not through the key format, so key must have the form and
        // length that KeyOf gives. A record without a key never matches, as an empty optional
        // differs from any string.
        if (index.KeyOf(tag, record) == key)
            recNos.push_back(record.RecNo());
        return true;
    });
}

Error SeekInTag(const RecordSource& records, const ProductionIndex& index, int tag,
                const std::string& key, SeekResult& result, std::uint32_t& recNo,
                std::uint32_t likely)
{
    recNo = 0;
    result = SeekResult::End;
    const KeyFormat& format = index.Format(tag);
    const bool descending = index.Definition(tag).descending;
    // A longer key is cut, a shorter one is a prefix: with a format length of 10, "SMI" is
    // compared over 3 bytes and agrees with the key of SMITH.
    const int length = std::min(int(key.size()), format.length);
    // The shortcut needs a full-length key: a prefix could agree with the likely record although a
    // different key with that prefix comes first.
    if (likely != 0 && length == format.length && likely <= records.RecordCount()) {
        bool same = false;
        if (Error error = records.Scan(likely, likely, [&](const RecordAccess& record) {
                const std::optional<std::string> found = index.KeyOf(tag, record);
                same = found && format.Compare(found->data(), key.data(), length) == 0;
                return false;
            }))
            return error;
        if (same) {
            recNo = likely;
            result = SeekResult::Found;
            return {};
        }
    }
    std::string best;
    Error error = records.Scan(1, records.RecordCount(), [&](const RecordAccess& record) {
        std::optional<std::string> found = index.KeyOf(tag, record);
        if (!found)
            return true;
        // Compared over the sought key's length, as a seek compares: a key that begins with it
        // is found.
        const int toKey = format.Compare(found->data(), key.data(), length);
        if (descending ? toKey > 0 : toKey < 0)
            return true;
        // Equal keys stand in record order: the first record of the lowest key is the entry.
        const int order =
            recNo == 0 ? -1 : format.Compare(found->data(), best.data(), format.length);
        if (descending ? order > 0 : order < 0) {
            best = std::move(*found);
            recNo = record.RecNo();
        }
        return true;
    });
    if (!error && recNo != 0)
        result = format.Compare(best.data(), key.data(), length) == 0 ? SeekResult::Found
                                                                      : SeekResult::After;
    return error;
}

} // namespace dbase
