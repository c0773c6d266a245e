// Saving records into a new address file, and moving them there, without a window: the new file
// gets the source's fields, every record of the range with its memo texts and secondary addresses
// (numbered from 1), and copies of the source's mask, keywords, layouts, print formats and
// document catalogue. The new tables are built beside the target and put in place only when they
// are complete, so an older file of the name stays whole until then; a move deletes the source
// records only after the new file is complete with its mask.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/range/RecordRange.h"
#include "filework/RecordPaste.h"

#include <QString>

#include <functional>

struct NewFileSetup
{
    QString target;    // the new address file
    bool move = false; // delete the records from the source once the new file is complete
    QString user;      // who deleted them, for their stamp
    RunStep step;      // progress of the writing; false stops it
    // A move: called as the deletion from the source begins, with the number of records to
    // delete; gives the progress of the deletion, whose answer is not taken.
    std::function<RunStep(qint64)> deleting;
    dbase::FileSystem* fileSystem = nullptr; // the new files' file layer; the real one when null
};

// done counts the records in the new file (for a move: those deleted from the source). A cancel
// keeps the records written so far in the new file (and, for a move, deletes exactly those from
// the source); a failure keeps the source whole and puts no new file in place. The source table
// is to be locked by the caller. Messages: the create, write, close and rename messages, 20212 a
// companion cannot be copied.
RunOutcome WriteRecordsToNewFile(AdressTabelle& source, const RecordRange& range,
                                 const NewFileSetup& setup);
