// A side window's share of the record shown: it is filled when the form shows a record or is
// emptied, and writes its share into the record buffer when the form is saved.
#pragma once

class AdressTabelle;

class RecordPart
{
public:
    virtual ~RecordPart() = default;

    // The table is on the record being shown.
    virtual void ShowRecordPart(AdressTabelle& table) = 0;
    virtual void ClearRecordPart() = 0;
    // Writes the share into the buffer of a record about to be saved; false after a message,
    // and the save does not happen.
    virtual bool StoreRecordPart(AdressTabelle& table) = 0;
    // The record about to be stored is whole in the buffer, a change with what another user
    // stored meanwhile in the fields this user left: what the part derives from other fields is
    // derived from it again.
    virtual void DeriveFromRecord(AdressTabelle&) {}
    // The file's tables are to be held alone for a while (a reorganisation): the part closes what
    // it has open of them, and opens it again afterwards (false after saying why it could not).
    virtual void ReleaseTables() {}
    virtual bool ReopenTables() { return true; }
};
