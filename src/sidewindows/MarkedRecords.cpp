#include "sidewindows/MarkedRecords.h"

namespace {

MarkedRecordsSource& Source()
{
    static MarkedRecordsSource source;
    return source;
}

} // namespace

void SetMarkedRecordsSource(MarkedRecordsSource source)
{
    Source() = std::move(source);
}

std::vector<std::uint32_t> MarkedRecords(FensterDoc& doc)
{
    return Source() ? Source()(doc) : std::vector<std::uint32_t>();
}
