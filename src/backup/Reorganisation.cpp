#include "backup/Reorganisation.h"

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

} // namespace

ReorganisationsErgebnis Reorganisieren(const QString& addressFile, bool secondary,
                                       dbase::FileSystem* fileSystem)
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

    if (dbase::Error error = (*table)->Pack())
        return {Ausgang::Fehler, PackFailure(error, text::ReorganiseFailed)};
    if (secondaryTable)
        if (dbase::Error error = secondaryTable->Pack())
            return {Ausgang::Fehler, PackFailure(error, text::ReorganiseFailed)};
    if (dbase::Error error = (*table)->CompressMemo())
        return {Ausgang::Fehler, PackFailure(error, text::MemoPackFailed)};
    return {Ausgang::Reorganisiert, text::FileReorganised};
}
