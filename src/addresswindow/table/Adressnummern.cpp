#include "addresswindow/table/Adressnummern.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"

// Walks the number index once and files each key's number under its record number; records without
// an entry keep 0.
dbase::Error NumbersByRecord(AdressTabelle& table, std::vector<std::uint32_t>& numberOf,
                             const std::function<bool(qint64)>& step)
{
    const std::uint32_t count = table.RecordCount();
    numberOf.assign(size_t(count) + 1, 0);
    dbase::ProductionIndex* index = table.Index();
    const auto tag = table.FindTag(QString::fromLatin1(SystemFields::kNumberTag));
    if (!index || !tag)
        return {dbase::ErrorKind::NotFound, {}, "no index of the address numbers"};
    qint64 done = 0;
    return index->Walk(*tag, false, [&](std::string_view key, std::uint32_t recNo) {
        std::uint32_t number = 0;
        // Only digits count, so blanks padding a key do no harm: "  123" gives 123.
        for (const char c : key) {
            if (c >= '0' && c <= '9')
                number = number * 10 + std::uint32_t(c - '0');
        }
        if (recNo <= count)
            numberOf[recNo] = number;
        // Asks step at every 4096th entry only; its false ends the walk.
        return (++done & 0xFFF) != 0 || step(done);
    });
}
