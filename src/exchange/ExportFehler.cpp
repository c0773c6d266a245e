#include "exchange/ExportFehler.h"

#include "foundation/Messages.h"
#include "platform/SaveFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void ShowExportFailure(const QString& target, const QString& reason)
{
    QString message = text::ExportFileFailed.Str() + u'\n' + QDir::toNativeSeparators(target);
    if (!reason.isEmpty())
        message += QStringLiteral("\n\n") + reason;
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
