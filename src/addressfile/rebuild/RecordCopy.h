// The copy of every live record of an old table into a rebuilt one, streamed with progress: each
// field of the new table takes the value of the old field of the same name and type. Text is cut
// to the new width; numbers are carried by value, rounded to the new decimals, and a number the
// new field cannot hold stays blank and is counted. Memo texts go over whole.
#pragma once

#include "dbase/Field.h"
#include "dbase/Table.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The stored text of a number for a numeric field of the given width and decimals, rounded half
// away from zero; nothing when it does not fit. Blank text is blank.
std::optional<std::string> ConvertNumber(std::string_view stored, const dbase::Field& field);

struct RecordCopyResult
{
    enum class Outcome
    {
        Done,
        Cancelled, // the user stopped the run; the user was told
        Failed,    // a record could not be read or written; the user was told
    };
    Outcome outcome = Outcome::Failed;
    std::uint32_t copied = 0;
    std::uint32_t droppedValues = 0; // numbers the new fields could not hold

    bool Ok() const { return outcome == Outcome::Done; }
};

// Copies the records that are not marked deleted, in physical order. The new table is written in
// one batch; the old one is only read.
RecordCopyResult CopyRecords(dbase::Table& from, dbase::Table& to, const QString& title);
