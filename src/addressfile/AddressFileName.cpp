/*
 * Tests a proposed path first against the disk, then against the reserved extensions;
 * CheckAddressFileName turns the first problem found into a message, while FindFileNameProblem
 * only reports it.
 */
#include "addressfile/AddressFileName.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "shell/AddressFileCompanions.h"

#include <QFile>
#include <QStringList>

FileNameProblem FindFileNameProblem(const QString& path)
{
    const QString extension = GetFileExtension(path).toUpper();
    static const QStringList sharing{"TVN", "TVS", "FLT", "SAV"};
    // KUNDEN.DBF is refused while KUNDEN.DBT exists; KUNDEN.FLT skips this test but still goes
    // through the reserved list below. A path with both problems is reported as MemoFileExists,
    // because this test returns first.
    if (!sharing.contains(extension) &&
        QFile::exists(QFile::decodeName(dbase::CompanionPath(NativePath(path), "DBT").c_str())))
        return FileNameProblem::MemoFileExists;
    // The memo file too: a table of that name would share its file with its own memo file.
    for (const char16_t* reserved : companions::kAll)
        if (extension.compare(QStringView(reserved), Qt::CaseInsensitive) == 0)
            return FileNameProblem::ReservedExtension;
    return FileNameProblem::None;
}

bool CheckAddressFileName(const QString& path)
{
    switch (FindFileNameProblem(path)) {
    case FileNameProblem::MemoFileExists:
        ShowMessageById(text::FileNameTaken, Buttons::Ok);
        return false;
    case FileNameProblem::ReservedExtension:
        ShowMessageById(text::ExtensionReserved, Buttons::Ok);
        return false;
    case FileNameProblem::None:
        break;
    }
    return true;
}
