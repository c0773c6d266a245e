#include "wordprocessing/formats/WordConverter.h"

#include "platform/TempFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("antiword"));
}

} // namespace

namespace WordConverter {

bool ToText(const QString& path, QString& text, QString* problem)
{
    const auto fail = [&](const QString& why) {
        if (problem)
            *problem = why;
        return false;
    };
    const QString program = Program();
    if (program.isEmpty())
        return fail(QStringLiteral("Word-Dokumente können nicht gelesen werden: das Programm "
                                   "\"antiword\" ist nicht installiert."));
    QProcess process;
    // A file name starting with "-" must not be taken for an option.
    const QString file = QFileInfo(path).absoluteFilePath();
    process.start(program, {QStringLiteral("-m"), QStringLiteral("UTF-8.txt"), QStringLiteral("-w"),
                            QStringLiteral("0"), file});
    if (!process.waitForStarted(10000))
        return fail(QStringLiteral("Das Word-Dokument %1 kann nicht gelesen werden.").arg(path));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(2000);
        return fail(QStringLiteral("Das Word-Dokument %1 kann nicht gelesen werden.").arg(path));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(QStringLiteral("Das Word-Dokument %1 kann nicht gelesen werden:\n%2")
                        .arg(path, QString::fromUtf8(process.readAllStandardError()).trimmed()));
    text = QString::fromUtf8(process.readAllStandardOutput());
    while (text.endsWith(u'\n'))
        text.chop(1);
    return true;
}

} // namespace WordConverter

namespace WordConverter {

bool BytesToText(const QByteArray& bytes, QString& text, QString* problem)
{
    const auto file = TempFolder::NewFile(QStringLiteral(".doc"));
    if (!file || file->write(bytes) != bytes.size() || !file->flush()) {
        if (problem)
            *problem = QStringLiteral("Das Word-Dokument kann nicht zwischengespeichert werden.");
        return false;
    }
    return ToText(file->fileName(), text, problem);
}

} // namespace WordConverter
