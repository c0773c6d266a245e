/*
 * Reads a template mask directly unless it has the oldest layout; that one is converted on a
 * temporary copy, and only the objects in memory outlast the call.
 */
#include "addressfile/mask/MaskTemplate.h"

#include "addressfile/mask/MaskTable.h"
#include "foundation/Messages.h"
#include "platform/TempFolder.h"
#include "resources/texts/AddressFile.h"

#include <QFile>
#include <QTemporaryDir>

std::optional<std::vector<MaskObject>> ReadTemplateMask(const QString& path)
{
    auto mask = MaskTable::Open(path);
    if (!mask)
        return std::nullopt;
    // A template cut short would give the new file a mask without what it lost, unsaid.
    if (mask->ReportIfIncomplete(text::MaskTemplateIncomplete))
        return std::nullopt;
    if (mask->Format() != MaskFormat::Oldest)
        return mask->Read();
    mask.reset();
    // Declared before the tables opened in it, so it is destroyed after them, once their files are
    // closed.
    QTemporaryDir folder(TempFolder::Path() + QStringLiteral("/vorlage-XXXXXX"));
    const QString copy = folder.filePath(QStringLiteral("vorlage.msk"));
    if (!folder.isValid() || !QFile::copy(path, copy)) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return std::nullopt;
    }
    // QFile::copy takes over the permissions, and a read-only template would give a copy that
    // cannot be written.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    auto old = MaskTable::Open(copy);
    auto converted = old ? ConvertMaskTable(*old) : nullptr;
    if (!converted)
        return std::nullopt;
    return converted->Read();
}
