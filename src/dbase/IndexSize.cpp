/*
 * Estimates the size of an index file before it is built, by compiling each tag for its key
 * format, choosing one page size for the whole file from the longest key, and adding up header,
 * leaf and branch pages per tag as if every page were full.
 */
#include "dbase/IndexSize.h"

#include "dbase/IndexLayout.h"
#include "dbase/IndexTag.h"
#include "dbase/TagTree.h"

#include <algorithm>

namespace dbase {

std::uint64_t EstimatedIndexBytes(const std::vector<TagDefinition>& tags,
                                  const std::vector<Field>& fields, std::uint64_t records)
{
    std::vector<KeyFormat> formats;
    int longest = 0;
    for (const TagDefinition& definition : tags) {
        IndexTag tag;
        KeyFormat format;
        format.length = kStandardMaxKeyLength;
        // An expression that does not compile still counts, with the longest standard key.
        if (!IndexTag::Compile(definition, fields, tag))
            format = tag.format;
        longest = std::max(longest, format.length);
        formats.push_back(format);
    }
    // Pages grow only for keys too long for the standard page to hold enough of them.
    KeyFormat widest;
    widest.length = longest;
    int pageSize = kStandardPageSize;
    while (pageSize < kMaxPageSize &&
           TreeShape::For(widest, false, pageSize).maxKeys < kMinKeysPerPage)
        pageSize *= 2;
    const std::uint64_t page = std::uint64_t(pageSize);
    const std::uint64_t head = kTagTableStart + std::uint64_t(kStandardTagSlots) * kSlotLength;
    std::uint64_t bytes = (head + page - 1) / page * page;
    for (const KeyFormat& format : formats) {
        // At least 1, since the divisions below need a nonzero divisor.
        const std::uint64_t perPage =
            std::uint64_t(std::max(1, TreeShape::For(format, false, pageSize).maxKeys));
        std::uint64_t pages = 1; // the tag's header
        // A tag without records still takes one leaf.
        std::uint64_t level = std::max<std::uint64_t>(1, (records + perPage - 1) / perPage);
        pages += level;
        while (level > 1) {
            // A branch leads to one page more than it has keys, rounded up here: with 10 keys per
            // page, 1000 records give 100 leaves, then 10 branches, then 1 root.
            level = (level + perPage) / (perPage + 1);
            pages += level;
        }
        bytes += pages * page;
    }
    return bytes;
}

} // namespace dbase
