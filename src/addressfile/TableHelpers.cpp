#include "addressfile/TableHelpers.h"

#include "dbase/AddressLayout.h"
#include "dbase/CheckedOpen.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Tables.h"
#include "shell/StatusPanes.h"

#include <QFile>

namespace {

void ShowWithPath(const Text& text, const QString& path)
{
    ShowMessageText(text.Str() + path, Buttons::Ok, Icon::Error);
}

// A failed write: locked, disk full (kept apart so that it gets its own message) or other.
void ShowWriteError(const dbase::Error& error)
{
    if (error.kind == dbase::ErrorKind::Locked)
        ShowMessageById(text::RecordLockedForWrite, Buttons::Ok, Icon::Error);
    else if (error.kind == dbase::ErrorKind::DiskFull)
        ShowMessageById(text::RecordWriteDiskFull, Buttons::Ok, Icon::Error);
    else if (error.kind == dbase::ErrorKind::DuplicateKey)
        ShowMessageById(text::RecordExists, Buttons::Ok, Icon::Error);
    else
        ShowMessageById(text::RecordWriteError, Buttons::Ok, Icon::Error);
}

} // namespace

OpenResult OpenTable(std::unique_ptr<dbase::Table>& table, const QString& path,
                     std::size_t expectedFields, const TableIndex& index, StatusPanes* panes)
{
    table.reset();
    if (!QFile::exists(path)) {
        ShowWithPath(text::FileDoesNotExistColon, path);
        return OpenResult::Missing;
    }
    dbase::CheckedOpenRequest request{QFile::encodeName(path).toStdString(), expectedFields};
    request.options.productionIndex = index.open;
    if (index.build) {
        request.buildIndex = [&](dbase::Table& exclusive) {
            if (panes) {
                panes->Clear();
                panes->SetText(0, text::IndexingPleaseWait);
                panes->SetText(3, text::StatusIndexing);
            }
            return index.build(exclusive);
        };
    }
    dbase::CheckedOpen opened = dbase::OpenChecked(request);
    if (opened.table) {
        table = std::move(opened.table);
        return OpenResult::Opened;
    }
    switch (opened.failedAt) {
    case dbase::OpenStep::Open:
        if (opened.error.kind == dbase::ErrorKind::NotFound && opened.error.path == request.path) {
            ShowWithPath(text::FileDoesNotExistColon, path);
            return OpenResult::Missing;
        }
        if (opened.error.kind == dbase::ErrorKind::NotDataFile)
            ShowMessageById(text::NotADbfFile, Buttons::Ok, Icon::Error);
        else
            ShowWithPath(text::CannotOpenFile, path);
        break;
    case dbase::OpenStep::Layout:
        ShowWithPath(text::NotATolvarinFile, path);
        break;
    case dbase::OpenStep::Exclusive:
        ShowMessageById(text::CannotOpenExclusively, Buttons::Ok, Icon::Error);
        break;
    case dbase::OpenStep::Space:
        ShowMessageById(text::NotEnoughSpace, Buttons::Ok);
        break;
    case dbase::OpenStep::Index:
        ShowMessageById(text::IndexingFailed, Buttons::Ok, Icon::Error);
        break;
    case dbase::OpenStep::Reopen:
        ShowWithPath(text::CannotOpenFile, path);
        break;
    }
    return OpenResult::Failed;
}

bool LockTable(dbase::Table& table, bool lock)
{
    if (!lock) {
        table.Unlock();
        return true;
    }
    if (table.LockAll()) {
        ShowMessageById(text::TableLockFailed, Buttons::Ok);
        return false;
    }
    return true;
}

bool FlushTable(dbase::Table& table, bool unlock)
{
    dbase::Error error = table.RecNo() != 0 ? table.Change() : dbase::Error{};
    if (!error)
        error = table.Flush();
    if (unlock)
        table.Unlock();
    if (error) {
        ShowWriteError(error);
        return false;
    }
    return true;
}

bool BeginAppendRecord(dbase::Table& table, const QString& path, bool unlock)
{
    if (!path.isEmpty() && !CheckFreeSpace(path))
        return false;
    if (table.LockAppend()) {
        ShowMessageById(text::TableLockFailed, Buttons::Ok);
        return false;
    }
    table.AppendStart();
    if (unlock)
        table.Unlock();
    return true;
}

bool FinishAppendRecord(dbase::Table& table, bool unlock)
{
    const dbase::Error error = table.Append();
    if (unlock)
        table.Unlock();
    if (error) {
        ShowWriteError(error);
        return false;
    }
    return true;
}

bool CheckAddressFileName(const QString& path)
{
    switch (dbase::CheckAddressFileName(QFile::encodeName(path).toStdString())) {
    case dbase::FileNameCheck::MemoFileExists:
        ShowMessageById(text::FileNameTaken, Buttons::Ok);
        return false;
    case dbase::FileNameCheck::ReservedExtension:
        ShowMessageById(text::ReservedExtension, Buttons::Ok);
        return false;
    case dbase::FileNameCheck::Ok:
        break;
    }
    return true;
}
