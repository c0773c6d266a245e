#include "backup/Reorganisation.h"

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "platform/Paths.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"

namespace {

using Ausgang = ReorganisationsErgebnis::Ausgang;

QString PackFailure(const dbase::Error& error, const Text& otherwise)
{
    switch (error.kind) {
    case dbase::ErrorKind::Locked:
        return text::TableLockFailed;
    case dbase::ErrorKind::DiskFull:
        return otherwise + QStringLiteral("\n\n") + text::NotEnoughSpace;
    default:
        return otherwise;
    }
}

// The record made whole from a part keeps its address number when that was in the part;
// otherwise it takes the one given. number is the one it has afterwards.
dbase::Error GiveANumber(dbase::Table& table, std::uint32_t recNo, int given, int& number)
{
    const auto field = table.FieldIndex(SystemFields::kNumber);
    if (!field)
        return {};
    if (dbase::Error error = table.Go(recNo))
        return error;
    number = QString::fromStdString(table.Record().Text(*field)).trimmed().toInt();
    if (number > 0 || given <= 0)
        return {};
    number = given;
    if (dbase::Error error = table.Record().SetText(
            *field, QStringLiteral("%1").arg(given, 8, 10, QChar(u'0')).toStdString()))
        return error;
    return table.Change();
}

} // namespace

ReorganisationsErgebnis Reorganisieren(const QString& addressFile, bool secondary,
                                       int numberForAPart, dbase::FileSystem* fileSystem)
{
    const dbase::OpenOptions alone{.exclusive = true,
                                   .fileSystem = fileSystem,
                                   .productionIndex = dbase::OpenProductionIndex()};
    // Both tables are held alone before either is touched.
    auto table = dbase::Table::Open(NativePath(paths::Resolve(addressFile)), alone);
    if (!table)
        return {table.GetError().kind == dbase::ErrorKind::Locked ? Ausgang::NichtExklusiv
                                                                  : Ausgang::Fehler,
                table.GetError().kind == dbase::ErrorKind::Locked
                    ? QString(text::CannotOpenExclusively)
                    : text::FileCannotBeOpened + addressFile};
    std::unique_ptr<dbase::Table> secondaryTable;
    if (secondary) {
        const QString path = paths::Resolve(NebenadressTabelle::PathFor(addressFile));
        auto opened = dbase::Table::Open(NativePath(path), alone);
        if (!opened)
            return {opened.GetError().kind == dbase::ErrorKind::Locked ? Ausgang::NichtExklusiv
                                                                       : Ausgang::Fehler,
                    opened.GetError().kind == dbase::ErrorKind::Locked
                        ? QString(text::CannotOpenExclusively)
                        : text::FileCannotBeOpened + path};
        secondaryTable = std::move(*opened);
    }

    std::uint32_t madeWhole = 0;
    if (dbase::Error error = (*table)->Pack(&madeWhole))
        return {Ausgang::Fehler, PackFailure(error, text::ReorganiseFailed)};
    int partNumber = 0;
    if (madeWhole != 0)
        if (dbase::Error error = GiveANumber(**table, madeWhole, numberForAPart, partNumber))
            return {Ausgang::Fehler, PackFailure(error, text::ReorganiseFailed)};
    if (secondaryTable)
        if (dbase::Error error = secondaryTable->Pack())
            return {Ausgang::Fehler, PackFailure(error, text::ReorganiseFailed)};
    if (dbase::Error error = (*table)->CompressMemo())
        return {Ausgang::Fehler, PackFailure(error, text::MemoPackFailed)};
    if (madeWhole == 0)
        return {Ausgang::Reorganisiert, text::FileReorganised};
    return {Ausgang::Reorganisiert, text::FileReorganised + QStringLiteral("\n\n") +
                                        text::PartOfARecordKept.Str().replace(
                                            QStringLiteral("%1"), QString::number(partNumber))};
}
