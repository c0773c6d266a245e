#include "dbase/TagScan.h"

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

Error KeyInTag(const RecordSource& records, const ProductionIndex& index, int tag,
               const std::string& key, std::vector<std::uint32_t>& recNos)
{
    recNos.clear();
    return records.Scan(1, records.RecordCount(), [&](const RecordAccess& record) {
        if (index.KeyOf(tag, record) == key)
            recNos.push_back(record.RecNo());
        return true;
    });
}

} // namespace dbase
