// When a side bar that keeps a share of the record (keywords, documents) may change it: while a
// new record or a duplicate is entered its share goes with the record when it is saved; otherwise
// only a shown record can take a change, and never while criteria are typed or a long run works.
#pragma once

#include "addresswindow/FensterDoc.h"
#include "foundation/progress/BusyState.h"

inline bool EnteringRecord(const FensterDoc& doc)
{
    const FensterDoc::Mode mode = doc.OperationMode();
    return mode == FensterDoc::Mode::New || mode == FensterDoc::Mode::Duplicate;
}

inline bool RecordBarMayWrite(const FensterDoc& doc)
{
    return !BusyState::Instance().IsBusy() && doc.OperationMode() != FensterDoc::Mode::Criteria &&
           (EnteringRecord(doc) || doc.CurrentNumber() != 0);
}
