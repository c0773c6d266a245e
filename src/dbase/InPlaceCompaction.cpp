/*
 * Slides the records that stay towards the front of the table, then lowers the count and cuts the
 * file. Run keeps its position in the header: a kind byte that says a run is under way and twelve
 * progress bytes. Unfinished turns these back into a Progress to hand to Run. The old record count
 * stays in the header until the last record has moved, so a resumed run still sees the whole
 * table.
 */
#include "dbase/InPlaceCompaction.h"

#include "dbase/TableLocks.h"

#include <algorithm>
#include <string>

namespace dbase {
namespace {

constexpr std::uint64_t KindByte = 14;
constexpr std::uint64_t ProgressBytes = 16; // 16 to 27, unused by dBASE IV
constexpr std::size_t ChunkBytes = 4 << 20;

std::uint32_t Get32(const char* bytes)
{
    return std::uint32_t(std::uint8_t(bytes[0])) | std::uint32_t(std::uint8_t(bytes[1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[3])) << 24;
}

void Put32(std::string& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += char(value >> (8 * i) & 0xFF);
}

// A range stores no source, since Unfinished works it out from the slot; a pack must store it,
// because its gap depends on how many marked records were passed.
Error Note(File& file, const InPlaceCompaction::Progress& progress)
{
    std::string bytes;
    if (progress.kind == InPlaceCompaction::Kind::Range) {
        Put32(bytes, progress.first);
        Put32(bytes, progress.last);
        Put32(bytes, progress.slot);
    } else {
        Put32(bytes, progress.slot);
        Put32(bytes, progress.source);
        Put32(bytes, 0);
    }
    return file.WriteAt(ProgressBytes, bytes);
}

} // namespace

std::optional<InPlaceCompaction::Progress> InPlaceCompaction::Unfinished(File& file,
                                                                         const TableHeader& header)
{
    char bytes[14];
    auto read = file.ReadAt(KindByte, bytes, sizeof bytes);
    if (!read || *read < sizeof bytes)
        return std::nullopt;
    const auto kind = std::uint8_t(bytes[0]);
    const std::uint32_t a = Get32(bytes + 2), b = Get32(bytes + 6), c = Get32(bytes + 10);
    const std::uint64_t end = std::uint64_t(header.recordCount) + 1;
    Progress progress;
    if (kind == std::uint8_t(Kind::Range) && a >= 1 && a <= b && c >= 1 && c <= end) {
        progress.kind = Kind::Range;
        progress.first = a;
        progress.last = b;
        progress.slot = c;
        // Before the range nothing moves, so the source is the slot itself; from its start on, the
        // source lies the range's length further. With records 5 to 7 going, slot 3 gives source 3
        // and slot 9 gives 9 + 3 = 12.
        progress.source =
            std::uint32_t(std::min<std::uint64_t>(c < a ? c : std::uint64_t(c) + (b - a + 1), end));
        return progress;
    }
    if (kind == std::uint8_t(Kind::Pack) && a >= 1 && a <= b && b <= end) {
        progress.kind = Kind::Pack;
        progress.slot = a;
        progress.source = b;
        return progress;
    }
    return std::nullopt;
}

Error InPlaceCompaction::Run(File& file, TableLocks& locks, TableHeader& header, Progress progress)
{
    const std::uint32_t total = header.recordCount;
    const std::uint32_t length = header.recordLength;
    const auto keep = [&](std::uint32_t recNo, const char* record) {
        if (progress.kind == Kind::Range)
            return recNo < progress.first || recNo > progress.last;
        return record[0] != '*';
    };
    const char kind = char(progress.kind);
    // The kind and the first note are written before any record moves. A kind byte over zeroed
    // progress bytes is not taken for a run, as Unfinished wants slots from 1 on.
    if (Error error = file.WriteAt(KindByte, std::string_view(&kind, 1)))
        return error;
    if (Error error = Note(file, progress))
        return error;

    const std::uint32_t perChunk = std::max<std::uint32_t>(1, ChunkBytes / length);
    std::string chunk;
    std::string kept;
    std::uint64_t slot = progress.slot, source = progress.source;
    while (source <= total) {
        const auto n = std::uint32_t(std::min<std::uint64_t>(perChunk, total - source + 1));
        chunk.resize(std::size_t(n) * length);
        auto read = file.ReadAt(header.RecordOffset(source), chunk.data(), chunk.size());
        if (!read)
            return read.GetError();
        if (*read < chunk.size())
            return {ErrorKind::Damaged, file.Path(), "records beyond the end of the file"};
        std::uint32_t at = 0;
        while (at < n) {
            const char* record = chunk.data() + std::size_t(at) * length;
            // The free slots between the next one to fill and the record at hand. If records 5 to
            // 7 go, room is 1 at record 6, so only record 8 is moved, to slot 5; at record 9 room
            // is 3, and 9 to 11 go to slots 6 to 8.
            const std::uint64_t room = source + at - slot;
            if (room == 0) {
                // Up to the first record that goes, every record stays where it is.
                if (keep(std::uint32_t(source + at), record))
                    ++slot;
                ++at;
                continue;
            }
            // A step fills at most as many slots as lie between them and its first source, so
            // it never overwrites a record that a resumed run would still have to read.
            const std::uint32_t first = at;
            kept.clear();
            for (; at < n && kept.size() / length < room; ++at) {
                const char* next = chunk.data() + std::size_t(at) * length;
                if (keep(std::uint32_t(source + at), next))
                    kept.append(next, length);
            }
            if (kept.empty())
                continue;
            // The note names the first record this step looked at and precedes the write, so a
            // resumed run repeats the step and puts the same records in the same slots.
            progress.slot = std::uint32_t(slot);
            progress.source = std::uint32_t(source + first);
            if (Error error = Note(file, progress))
                return error;
            const auto moved = std::uint32_t(kept.size() / length);
            if (Error error = locks.BeginWrite(std::uint32_t(slot), moved))
                return error;
            Error error = file.WriteAt(header.RecordOffset(slot), kept);
            // The slots are released before the error is looked at, so a failed write does not
            // keep them locked.
            locks.EndAccess(std::uint32_t(slot), moved);
            if (error)
                return error;
            slot += moved;
        }
        source += n;
    }
    progress.slot = std::uint32_t(slot);
    progress.source = total + 1;
    if (Error error = Note(file, progress))
        return error;

    // The slot is the next free one: 10 records less 3 end with slot 8 and a count of 7. The count
    // goes down before the file is cut, so it does not cover records that are gone.
    header.recordCount = std::uint32_t(slot - 1);
    if (Error error = file.WriteAt(1, header.DateAndCount()))
        return error;
    const std::uint64_t end = header.RecordOffset(slot);
    if (Error error = file.WriteAt(end, "\x1A"))
        return error;
    if (Error error = file.Truncate(end + 1))
        return error;
    // The length is given because the zero byte would otherwise end the text and nothing would be
    // written.
    if (Error error = file.WriteAt(KindByte, std::string_view("\0", 1)))
        return error;
    if (Error error = file.WriteAt(ProgressBytes, std::string(12, '\0')))
        return error;
    return file.Sync();
}

} // namespace dbase
