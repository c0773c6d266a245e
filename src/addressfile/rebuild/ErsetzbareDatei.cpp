#include "addressfile/rebuild/ErsetzbareDatei.h"

#include "addressfile/rebuild/ExclusiveHold.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "shell/Documents.h"
#include "shell/FileRights.h"

#include <QDir>
#include <QFileInfo>

namespace {

void Refuse(const Text& why, const QString& path)
{
    ShowMessageText(why.Str() + u'\n' +
                        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                    Buttons::Ok, Icon::Warning);
}

} // namespace

QString OpenElsewhereText(const QString& table, const QString& kept)
{
    return FileProblemText(text::FileOpenByAnotherUser,
                           QDir::toNativeSeparators(QFileInfo(table).absoluteFilePath()),
                           {kept, text::ReplaceWaitsForTheFile});
}

bool NotOpenElsewhere(const QString& table, const QString& kept)
{
    // Taken alone for a moment only: the work that replaces the file takes it again.
    ExclusiveHold held;
    if (held.Take(paths::Resolve(table)) &&
        held.Take(paths::Resolve(NebenadressTabelle::PathFor(table))))
        return true;
    ShowMessageText(OpenElsewhereText(table, kept), Buttons::Ok, Icon::Warning);
    return false;
}

bool MayReplaceAddressFile(const QString& table)
{
    if (!QFileInfo(table).isFile())
        return true;
    for (Document* open : Documents::OfKind(DocumentKind::Address))
        if (paths::SameFile(open->Path(), table)) {
            Refuse(text::FileAlreadyOpen, table);
            return false;
        }
    return MayReplaceFile() && NotOpenElsewhere(table);
}
