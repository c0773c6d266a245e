// Deleting many address records in one run, as deleting one does: each is stamped with who
// deleted it and when, marked deleted and its secondary addresses deleted with it. The records
// reach the disk a few thousand at a time, each group synced once with its index, so that no
// record waits for a sync of its own and other users get the index between the groups.
#pragma once

#include "dbase/Error.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class AdressTabelle;
class NebenadressTabelle;

struct RecordDeletion
{
    enum class Stop
    {
        None,        // every record was handled
        Cancelled,   // step said to stop
        Positioning, // a record could not be read (error says why)
        Writing,     // a record could not be written (error says why)
    };
    Stop stop = Stop::None;
    dbase::Error error;
    // The records deleted by the run, in the run's order; others deleted before it are skipped.
    std::vector<std::uint32_t> deleted;
    // The last record the run reached.
    std::uint32_t last = 0;
    // The first record whose index found no room; the records are stored all the same.
    dbase::Error indexUnwritten;
    // Secondary addresses of some record were kept (their table locked or full).
    bool secondaryKept = false;
};

// Records written to the disk together by a run over many (deleting, restoring).
inline constexpr std::size_t kRecordGroup = 2000;

// Deletes the records (record numbers) in order; step(done) comes before each one, false stops
// the run. The caller holds the table's lock.
RecordDeletion DeleteRecords(AdressTabelle& table, NebenadressTabelle* secondary,
                             const std::vector<std::uint32_t>& recNos, const QString& user,
                             const std::function<bool(qint64)>& step);

// Tells why the run stopped before its end, and once of secondary addresses kept.
void ReportDeletionFaults(const RecordDeletion& run);
