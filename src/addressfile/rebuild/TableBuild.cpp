#include "addressfile/rebuild/TableBuild.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/rebuild/FeldBeschreibung.h"
#include "addressfile/rebuild/FirstTableLayout.h"
#include "addressfile/rebuild/RecordCopy.h"
#include "addressfile/rebuild/TableReplacement.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "foundation/FileHelpers.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Rebuild.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The companions an older file of the same name leaves behind when a new file takes its name;
// the mask table is the new file's own and stays.
constexpr const char16_t* StaleCompanions[] = {u"stw", u"tab", u"lst", u"etk", u"krt", u"dok"};

std::vector<dbase::Field> SecondaryFields(std::vector<MaskObject> objects)
{
    NormaliseSecondaryLengths(objects);
    std::vector<dbase::Field> fields = TableFields(DescribeFields(objects, true));
    fields.push_back({"NUMER", dbase::FieldType::Character, 8});
    fields.push_back({"A_NUMER", dbase::FieldType::Character, 8});
    return fields;
}

// The old table, held alone until the new one has replaced it; false after 20117. A table that
// does not exist gives an empty holder and no message; so does, when it may be replaced unread, a
// file that is no table (the user chose to overwrite it).
bool HoldAlone(const QString& path, std::unique_ptr<dbase::Table>& held, bool unread = false)
{
    if (!QFileInfo::exists(path))
        return true;
    auto opened = dbase::Table::Open(NativePath(path), {.exclusive = true});
    if (opened) {
        held = std::move(*opened);
        return true;
    }
    const dbase::ErrorKind kind = opened.GetError().kind;
    if (unread && (kind == dbase::ErrorKind::NotDataFile || kind == dbase::ErrorKind::Damaged))
        return true;
    ShowMessageById(text::CannotOpenExclusively, Buttons::Ok, Icon::Error);
    return false;
}

// A rebuild needs room for the old table, the new one and their indexes.
bool RoomToRebuild(const QString& path)
{
    const std::optional<qint64> free = disk::FreeBytes(path);
    if (free && *free < 4 * GetFileLength(path)) {
        ShowMessageById(text::NotEnoughSpace);
        return false;
    }
    return true;
}

bool Create(const QString& path, std::vector<dbase::Field> fields)
{
    const LWaitCursor wait;
    if (!CheckFreeSpace(path))
        return false;
    std::unique_ptr<dbase::Table> old;
    if (!HoldAlone(path, old, true))
        return false;
    TableReplacement replacement(path);
    auto table = replacement.Create(std::move(fields));
    return table && replacement.Commit(table);
}

bool Rebuild(const QString& path, std::vector<dbase::Field> fields)
{
    if (!RoomToRebuild(path))
        return false;
    std::unique_ptr<dbase::Table> old;
    if (!HoldAlone(path, old) || !old)
        return false;
    TableReplacement replacement(path);
    auto table = replacement.Create(std::move(fields));
    if (!table)
        return false;
    const RecordCopyResult copy = CopyRecords(*old, *table, text::StatusRebuilding.Str().trimmed());
    if (!copy.Ok() || !replacement.Commit(table))
        return false;
    if (copy.droppedValues > 0)
        ShowMessageText(
            text::RebuildValuesDropped.Str().arg(FormatNumber(double(copy.droppedValues), 0)));
    return true;
}

std::optional<std::vector<MaskObject>> StoredMask(const QString& addressFile)
{
    auto mask = MaskTable::Open(addressFile);
    return mask ? mask->Read() : std::nullopt;
}

} // namespace

std::vector<dbase::Field> AddressTableFields(const std::vector<MaskObject>& objects)
{
    std::vector<dbase::Field> fields = TableFields(DescribeFields(objects, false));
    SystemFields::AddSystemFields(fields);
    return fields;
}

bool CreateAddressTable(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    if (!Create(addressFile, AddressTableFields(objects)))
        return false;
    QStringList stale;
    for (const char16_t* extension : StaleCompanions)
        stale << paths::Companion(addressFile, QStringView(extension));
    const QString secondary = NebenadressTabelle::PathFor(addressFile);
    stale << secondary << paths::Companion(secondary, u"mdx");
    for (const QString& companion : stale) {
        if (QFileInfo::exists(companion) && !QFile::remove(companion)) {
            ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
            return false;
        }
    }
    return true;
}

bool RebuildAddressTable(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    return Rebuild(addressFile, AddressTableFields(objects));
}

bool RemoveIndex(const QString& addressFile)
{
    std::unique_ptr<dbase::Table> held;
    if (!HoldAlone(addressFile, held))
        return false;
    const QString index = paths::Companion(addressFile, u"mdx");
    if (QFileInfo::exists(index) && !QFile::remove(index)) {
        ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

bool CreateSecondaryTable(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    if (DescribeFields(objects, true).empty())
        return true;
    return Create(NebenadressTabelle::PathFor(addressFile), SecondaryFields(objects));
}

bool RebuildSecondaryTable(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    if (DescribeFields(objects, true).empty())
        return true;
    const QString path = NebenadressTabelle::PathFor(addressFile);
    if (!QFileInfo::exists(path))
        return CreateSecondaryTable(addressFile, objects);
    return Rebuild(path, SecondaryFields(objects));
}

bool CreateNewFile(const QString& addressFile, const std::vector<MaskObject>& objects)
{
    if (!CreateAddressTable(addressFile, objects) || !CreateSecondaryTable(addressFile, objects) ||
        !WriteMaskTable(addressFile, objects))
        return false;
    WriteTableLayout(addressFile, objects);
    return true;
}

bool CreateTablesOfStoredMask(const QString& addressFile)
{
    const auto objects = StoredMask(addressFile);
    if (!objects || !CreateAddressTable(addressFile, *objects) ||
        !CreateSecondaryTable(addressFile, *objects))
        return false;
    WriteTableLayout(addressFile, *objects);
    return true;
}

bool RebuildAddressTableOfStoredMask(const QString& addressFile)
{
    const auto objects = StoredMask(addressFile);
    return objects && RebuildAddressTable(addressFile, *objects);
}

bool RebuildSecondaryTableOfStoredMask(const QString& addressFile)
{
    const auto objects = StoredMask(addressFile);
    return objects && RebuildSecondaryTable(addressFile, *objects);
}
