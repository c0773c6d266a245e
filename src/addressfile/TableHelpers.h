// The small table operations every part of the program uses instead of calling the engine itself:
// each reports its failure to the user and returns a plain result, so the caller only decides
// whether to go on.
#pragma once

#include "dbase/Table.h"

#include <QString>

#include <functional>
#include <memory>

class StatusPanes;

enum class OpenResult
{
    Opened = 1,
    Failed = 9,
    Missing = 3,
};

struct TableIndex
{
    dbase::IndexOpener open;                          // opens the production index
    std::function<dbase::Error(dbase::Table&)> build; // builds it for the exclusive table
};

// Opens the table at path into table. A non-zero expectedFields checks the field count; with an
// index, a missing or broken one is built again (status panes tell of it when given).
OpenResult OpenTable(std::unique_ptr<dbase::Table>& table, const QString& path,
                     std::size_t expectedFields, const TableIndex& index = {},
                     StatusPanes* panes = nullptr);

// lock: all records of the table; otherwise every lock is released.
bool LockTable(dbase::Table& table, bool lock);
// Writes the record buffer over the current record and everything to the disk.
bool FlushTable(dbase::Table& table, bool unlock);
// Prepares the buffer for a new record: free space on path's drive (when given), the append lock,
// the buffer kept but without memos.
bool BeginAppendRecord(dbase::Table& table, const QString& path, bool unlock);
bool FinishAppendRecord(dbase::Table& table, bool unlock);

// The file name rule for new address files, with its messages.
bool CheckAddressFileName(const QString& path);
