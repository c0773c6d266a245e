#include "exchange/ExportFehler.h"

#include "foundation/Messages.h"
#include "platform/SaveFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

ExportVorher::Stand ExportVorher::Stand::Of(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {path};
    return {path, true, info.size(), info.lastModified()};
}

ExportVorher::ExportVorher(const QStringList& files)
{
    for (const QString& file : files)
        m_files.push_back(Stand::Of(file));
}

bool ExportVorher::Unchanged() const
{
    if (m_files.empty() || !m_files.front().exists)
        return false;
    return std::all_of(m_files.begin(), m_files.end(),
                       [](const Stand& before) { return Stand::Of(before.path) == before; });
}

void ShowExportFailure(const QString& target, const QString& reason, const ExportVorher& before)
{
    QString message = text::ExportFileFailed.Str() + u'\n' + QDir::toNativeSeparators(target);
    if (!reason.isEmpty())
        message += QStringLiteral("\n\n") + reason;
    if (reason == text::NoRoomLeft.Str())
        message += u' ' + text::ExportMakeRoom.Str();
    if (before.Unchanged())
        message += QStringLiteral("\n\n") + text::ExportOldFileKept.Str();
    ShowMessage({text::ExportFileFailed.id, message, Buttons::Ok, Icon::Error});
}

QString ExportFailureReason(const QString& written, const dbase::Error& error)
{
    if (error.kind == dbase::ErrorKind::DiskFull)
        return text::NoRoomLeft.Str();
    if (written.isEmpty())
        return {};
    // A writer that removed its cut file leaves nothing to try a further write on: an empty
    // file of that name, made and removed again, tells the same.
    if (QFileInfo::exists(written))
        return WriteFailureReason(written);
    QFile probe(written);
    if (!probe.open(QIODevice::WriteOnly))
        return WriteFailureReason(written);
    probe.close();
    const QString reason = WriteFailureReason(written);
    probe.remove();
    return reason;
}
