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
#include "platform/Paths.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Rebuild.h"
#include "shell/AddressFileCompanions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::vector<dbase::Field> SecondaryFields(std::vector<MaskObject> objects)
{
    NormaliseSecondaryLengths(objects);
    std::vector<dbase::Field> fields = TableFields(DescribeFields(objects, true));
    fields.push_back({"NUMER", dbase::FieldType::Character, 8});
    fields.push_back({"A_NUMER", dbase::FieldType::Character, 8});
    return fields;
}

// The old table, held alone until the new one has replaced it; false after 20117, which for a
// designer's saved mask also says that it waits. A table that does not exist gives an empty
// holder and no message; so does, when it may be replaced unread, a file that is no table (the
// user chose to overwrite it).
bool HoldAlone(const QString& path, std::unique_ptr<dbase::Table>& held, bool unread = false,
               bool maskWaits = false)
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
    if (maskWaits)
        ShowMessageText(FileLockedText(path, text::SavedMaskWaitsForTheFile), Buttons::Ok,
                        Icon::Error);
    else
        ShowMessageById(text::CannotOpenExclusively, Buttons::Ok, Icon::Error);
    return false;
}

// A rebuild needs room for the old table, the new one and their indexes.
bool RoomToRebuild(const QString& path)
{
    return CheckRoomForRecord({.path = path}, 4 * GetFileLength(path));
}

bool Create(const QString& path, std::vector<dbase::Field> fields)
{
    const LWaitCursor wait;
    if (!CheckRoomForRecord({.path = path}))
        return false;
    std::unique_ptr<dbase::Table> old;
    if (!HoldAlone(path, old, true))
        return false;
    TableReplacement replacement(path);
    auto table = replacement.Create(std::move(fields));
    return table && replacement.Commit(table);
}

// The mask to store with a rebuilt table, and the address file it belongs to.
struct MaskToStore
{
    const QString& addressFile;
    const std::vector<MaskObject>& objects;
    // The fields whose objects the user removed; every other column the new mask lacks keeps
    // the table as it is while it holds a value.
    const QStringList& mayDrop;
};

// The columns of the old table that the new fields lack, the user did not remove and a record
// not marked deleted still holds a value in: their objects were lost with a mask cut short.
QStringList HeldColumnsLeftOut(dbase::Table& old, const std::vector<dbase::Field>& fields,
                               const QStringList& mayDrop)
{
    QStringList kept;
    for (const dbase::Field& field : fields)
        kept << QString::fromStdString(field.name).trimmed().toUpper();
    std::vector<int> left;
    for (int column = 0; column < int(old.Fields().size()); ++column) {
        const QString name =
            QString::fromStdString(old.Fields()[std::size_t(column)].name).trimmed().toUpper();
        if (!kept.contains(name) && !mayDrop.contains(name))
            left.push_back(column);
    }
    QStringList held;
    const std::uint32_t count = old.RecCount();
    for (std::uint32_t recNo = 1; recNo <= count && !left.empty(); ++recNo) {
        if (old.Go(recNo) || old.Record().Deleted())
            continue;
        for (auto it = left.begin(); it != left.end();) {
            const bool blank = old.Fields()[std::size_t(*it)].type == dbase::FieldType::Memo
                                   ? old.Record().MemoBlock(*it).value_or(0) == 0
                                   : old.Record().Bytes(*it).find_first_not_of(
                                         std::string_view(" \0", 2)) == std::string_view::npos;
            if (blank) {
                ++it;
                continue;
            }
            held << QString::fromStdString(old.Fields()[std::size_t(*it)].name).trimmed();
            it = left.erase(it);
        }
    }
    return held;
}

bool Rebuild(const QString& path, std::vector<dbase::Field> fields,
             std::optional<MaskToStore> mask = std::nullopt)
{
    if (!RoomToRebuild(path))
        return false;
    std::unique_ptr<dbase::Table> old;
    if (!HoldAlone(path, old, false, mask.has_value()) || !old)
        return false;
    if (mask) {
        const QStringList held = HeldColumnsLeftOut(*old, fields, mask->mayDrop);
        if (!held.isEmpty()) {
            ShowMessageText(text::RebuildWouldDropHeldFields.Str().arg(
                                held.join(QStringLiteral(", ")), QDir::toNativeSeparators(path)),
                            Buttons::Ok, Icon::Error);
            return false;
        }
    }
    TableReplacement replacement(path);
    auto table = replacement.Create(std::move(fields));
    if (!table)
        return false;
    const RecordCopyResult copy = CopyRecords(*old, *table, text::StatusRebuilding.Str().trimmed());
    if (!copy.Ok())
        return false;
    // The mask takes its place in the same step as the table it describes.
    if (mask && !WriteMaskTableAt(replacement.AlsoReplace(MaskTable::PathFor(mask->addressFile)),
                                  mask->objects))
        return false;
    if (!replacement.Commit(table))
        return false;
    if (copy.droppedValues > 0)
        ShowMessageText(text::RebuildValuesDropped.Str().arg(GroupedNumber(copy.droppedValues)));
    return true;
}

// Removes the index while the table is held alone, and stores the mask meanwhile when one is
// given: nobody builds the index from the old mask after the new one is in place. A mask that
// cannot be written leaves the index removed, to be built again from the old one.
bool RemoveIndexHeld(const QString& addressFile, const std::vector<MaskObject>* mask)
{
    std::unique_ptr<dbase::Table> held;
    if (!HoldAlone(addressFile, held, false, mask != nullptr))
        return false;
    const QString index = paths::Companion(addressFile, u"mdx");
    if (QFileInfo::exists(index) && !QFile::remove(index)) {
        ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return !mask || WriteMaskTable(addressFile, *mask);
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
    // What an older file of the same name leaves behind, a mask waiting for its tables among it;
    // the mask table is the new file's own and stays.
    for (const char16_t* extension : companions::kContent)
        if (QStringView(extension) != u"msk")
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
    return RemoveIndexHeld(addressFile, nullptr);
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

bool RebuildAddressTableAndMask(const QString& addressFile, const std::vector<MaskObject>& mask,
                                const QStringList& mayDrop)
{
    return Rebuild(addressFile, AddressTableFields(mask), MaskToStore{addressFile, mask, mayDrop});
}

bool RemoveIndexAndStoreMask(const QString& addressFile, const std::vector<MaskObject>& mask)
{
    return RemoveIndexHeld(addressFile, &mask);
}

bool RebuildSecondaryTableAndMask(const QString& addressFile, const std::vector<MaskObject>& mask,
                                  const QStringList& mayDrop)
{
    const QString path = NebenadressTabelle::PathFor(addressFile);
    // A new table (or none, without dialog fields) has nothing the old mask describes.
    if (DescribeFields(mask, true).empty() || !QFileInfo::exists(path))
        return CreateSecondaryTable(addressFile, mask) && WriteMaskTable(addressFile, mask);
    return Rebuild(path, SecondaryFields(mask), MaskToStore{addressFile, mask, mayDrop});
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
