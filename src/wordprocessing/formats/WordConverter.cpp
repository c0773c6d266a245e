#include "wordprocessing/formats/WordConverter.h"

#include "platform/TempFolder.h"
#include "resources/texts/WordProcessor.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

QString Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("antiword"));
}

// The converter refuses to write UTF-8 unless the locale it runs in exists and is UTF-8; the
// user's may be one that is not installed. C.UTF-8 is always there.
QProcessEnvironment ConverterEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC", "LC_COLLATE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// A Word document of version 6 and later is a compound file; the converter's own words are
// English, so the reason is told from the file: a compound file it cannot read is damaged (or of
// a version it does not know), anything else is no Word document at all.
bool IsCompoundFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.read(8) == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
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
        return fail(text::WordConverterMissing.Str());
    QProcess process;
    process.setProcessEnvironment(ConverterEnvironment());
    // A file name starting with "-" must not be taken for an option.
    const QString file = QFileInfo(path).absoluteFilePath();
    process.start(program, {QStringLiteral("-m"), QStringLiteral("UTF-8.txt"), QStringLiteral("-w"),
                            QStringLiteral("0"), file});
    if (!process.waitForStarted(10000))
        return fail(text::WordConverterFailed.Str());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(2000);
        return fail(text::WordDocumentDamaged.Str());
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return fail(text::WordDocumentDamaged.Str());
    if (process.exitCode() != 0)
        return fail(IsCompoundFile(file) ? text::WordDocumentDamaged.Str()
                                         : text::NotAWordDocument.Str());
    text = QString::fromUtf8(process.readAllStandardOutput());
    // The converter starts its output with an empty line of its own.
    if (text.startsWith(u'\n'))
        text.remove(0, 1);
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
            *problem = text::WordDocumentNotCached.Str();
        return false;
    }
    return ToText(file->fileName(), text, problem);
}

} // namespace WordConverter
