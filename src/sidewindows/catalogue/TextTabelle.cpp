#include "sidewindows/catalogue/TextTabelle.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/memo/EintragsListe.h"
#include "dbase/FileSetReplacement.h"
#include "foundation/Beyond.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Separators.h"
#include "platform/DiskSpace.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"

#include <QFileInfo>

#include <algorithm>

namespace {

std::vector<dbase::Field> Fields(const char* field, int length)
{
    return {{field, dbase::FieldType::Character, length}};
}

} // namespace

std::optional<QStringList> ReadTextTable(const QString& path, const char* field, int length)
{
    std::unique_ptr<dbase::Table> table;
    if (QFileInfo::exists(path)) {
        auto opened = dbase::Table::Open(NativePath(path));
        if (!opened) {
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return std::nullopt;
        }
        table = std::move(*opened);
    } else {
        table = CreateTable(path, Fields(field, length));
        if (!table)
            return std::nullopt;
    }
    QStringList rows;
    const auto index = table->FieldIndex(field);
    if (index) {
        const std::uint32_t count = table->RecCount();
        for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
            if (table->Go(recNo) || table->Record().Deleted())
                continue;
            QString entry = cp1252::Decode(table->Record().Text(*index));
            entry = WithoutTrailingWhite(entry.remove(sep::Keyword));
            if (!entry.isEmpty())
                rows.append(entry);
        }
    }
    CloseTable(table);
    return rows;
}

std::unique_ptr<dbase::Table> LockTextTable(const QString& path)
{
    for (;;) {
        // Another save holds it only while it writes a few records.
        auto opened = dbase::Table::Open(NativePath(path), {.lockWait = std::chrono::seconds(3)});
        if (!opened) {
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return nullptr;
        }
        std::unique_ptr<dbase::Table> table = std::move(*opened);
        if (!LockTable(*table))
            return nullptr;
        if (!table->Replaced())
            return table;
        // Another save put its successor in place while this one waited for the lock.
        table->Unlock();
    }
}

QString FitToStoredLength(const QString& entry, int length)
{
    int stored = 0;
    qsizetype kept = 0;
    while (kept < entry.size()) {
        const bool pair =
            entry[kept] == u'\r' && kept + 1 < entry.size() && entry[kept + 1] == u'\n';
        const int size = pair || entry[kept] == u'\n' ? 2 : 1;
        if (stored + size > length)
            break;
        stored += size;
        kept += pair ? 2 : 1;
    }
    return entry.left(kept);
}

bool WriteTextTable(const QString& path, const char* field, int length, const QStringList& rows)
{
    if (const auto free = disk::FreeBytes(path);
        free && *free < qint64(rows.size() + 1) * qint64(length + 1) + 12400) {
        ShowNotEnoughSpace(path);
        return false;
    }
    dbase::FileSetReplacement replacement;
    const QString successor = QString::fromStdString(replacement.Add(NativePath(path)));
    auto table = CreateTable(successor, Fields(field, length), {.exclusive = true});
    if (!table)
        return false;
    for (const QString& row : rows) {
        if (row.isEmpty())
            continue;
        qsizetype bad = -1;
        const std::string bytes = cp1252::Encode(row.left(length), &bad);
        table->Blank();
        table->Record().SetText(0, bytes);
        if (dbase::Error error = bad >= 0 ? dbase::Error{dbase::ErrorKind::Invalid, {}, "code page"}
                                          : table->Append()) {
            ReportWriteError(error);
            return false;
        }
    }
    if (!CloseTable(table))
        return false;
    if (replacement.Commit()) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

MergedRows MergeRows(const QStringList& loaded, const QStringList& list, const QStringList& stored)
{
    MergedRows merged{list};
    for (const QString& gone : Beyond(loaded, stored)) {
        if (merged.rows.removeOne(gone))
            ++merged.removed;
    }
    for (const QString& added : Beyond(stored, loaded)) {
        const bool held =
            std::any_of(merged.rows.begin(), merged.rows.end(), [&](const QString& row) {
                return row.compare(added, Qt::CaseInsensitive) == 0;
            });
        if (!held) {
            merged.rows.append(added);
            ++merged.added;
        }
    }
    return merged;
}
