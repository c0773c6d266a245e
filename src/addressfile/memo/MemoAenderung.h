// Changing a list kept in a memo of one stored record without losing another user's change: the
// record is locked, read again, edited and written back, and unlocked on every way out.
#pragma once

#include "dbase/Table.h"

#include <QString>

#include <cstdint>
#include <functional>

enum class MemoAenderung
{
    Changed,
    Unchanged, // the edit found nothing to do; the record was not written
    Failed,    // the user was told why
};

// edit receives the memo's current text and returns true when it changed it; beforeWrite, when
// given, adds to a changed record what is to be written with it (a change stamp).
MemoAenderung
ChangeMemoUnderLock(dbase::Table& table, std::uint32_t recNo, int memoField,
                    const std::function<bool(QString&)>& edit,
                    const std::function<void(dbase::RecordBuffer&)>& beforeWrite = {});
