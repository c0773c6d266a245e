#include "shell/TipFile.h"

#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/texts/Application.h"

#include <QFileInfo>

#include <ctime>

namespace {

const QString kSection = QStringLiteral("Tip");

// The modification time as the C library's ctime writes it, without the line feed.
QString TimeStamp(const QString& path)
{
    const std::time_t seconds = std::time_t(QFileInfo(path).lastModified().toSecsSinceEpoch());
    const char* text = std::ctime(&seconds);
    return text ? QString::fromLatin1(text).trimmed() : QString();
}

bool IsComment(const QByteArray& line)
{
    return line.isEmpty() || line[0] == ' ' || line[0] == '\t' || line[0] == '\n' ||
           line[0] == '\r' || line[0] == ';';
}

QString Decode(const QByteArray& line)
{
    const QString utf8 = QString::fromUtf8(line);
    if (!utf8.contains(QChar::ReplacementCharacter))
        return utf8;
    return cp1252::Decode(std::string_view(line.constData(), size_t(line.size())));
}

} // namespace

TipFile::TipFile(const QString& path)
    : m_file(path)
{
    Settings settings;
    qint64 position = settings.Int(kSection, u"FilePos", 0);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_tip = text::TipsMissing;
        return;
    }
    const QString stamp = TimeStamp(path);
    if (stamp != settings.String(kSection, u"TimeStamp")) {
        settings.SetValue(kSection, u"TimeStamp", stamp);
        position = 0;
    }
    if (position < 0 || position > m_file.size() || !m_file.seek(position)) {
        m_positionOk = false;
        return;
    }
    Next();
}

TipFile::~TipFile()
{
    if (!m_file.isOpen())
        return;
    Settings settings;
    settings.SetValue(kSection, u"FilePos", int(m_file.pos()));
    settings.Sync();
}

bool TipFile::Next()
{
    if (!m_file.isOpen())
        return false;
    // At most one pass through the whole file, so a file without tips ends the search.
    bool wrapped = false;
    for (;;) {
        if (m_file.atEnd()) {
            if (wrapped || !m_file.seek(0)) {
                m_tip.clear();
                return false;
            }
            wrapped = true;
        }
        // A line is one tip however long: one of 999 letters with umlauts in UTF-8 holds more
        // bytes, and a tip cut after so many bytes would lose its end to a tip of its own.
        QByteArray line = m_file.readLine();
        if (IsComment(line))
            continue;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        m_tip = Decode(line);
        return true;
    }
}
