#include "platform/IniWriter.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <utility>

namespace {

bool IsAsciiLetterOrDigit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

QByteArray Hex(uint value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

// A section or key name: "/" separates levels and is written "\", letters, digits, "_", "-"
// and "." stand as they are, every other character as "%XX" or "%UXXXX".
QByteArray EscapedKey(const QString& key)
{
    QByteArray result;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/')
            result += '\\';
        else if (IsAsciiLetterOrDigit(c) || c == u'_' || c == u'-' || c == u'.')
            result += char(c);
        else if (c <= 0xFF)
            result += '%' + Hex(c, 2);
        else
            result += "%U" + Hex(c, 4);
    }
    return result;
}

// A value as text, with the "@" notation for what is not plain text.
QString ValueText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QStringLiteral("@ByteArray(") + QLatin1StringView(bytes) + u')';
    }
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + u')';
        if (text.startsWith(u'@'))
            text.prepend(u'@');
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_4_0);
            stream << value;
        }
        return QStringLiteral("@Variant(") + QLatin1StringView(bytes) + u')';
    }
    }
}

// The letter of a character's escape in a C string ("\n"), or 0.
char EscapeLetter(char16_t c)
{
    static constexpr std::pair<char16_t, char> kEscapes[] = {
        {u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'}, {u'\n', 'n'},  {u'\r', 'r'},
        {u'\t', 't'}, {u'\v', 'v'}, {u'"', '"'},  {u'\\', '\\'},
    };
    for (const auto& [character, letter] : kEscapes) {
        if (character == c)
            return letter;
    }
    return 0;
}

// One value text with the escapes of a C string; quoted where it holds ";", "," or "=" or
// starts or ends with a blank. Text is UTF-8, but the bytes of "@ByteArray" and "@Variant" are
// escaped beyond ASCII.
QByteArray EscapedText(const QString& text)
{
    const bool bytes = text.startsWith(QLatin1StringView("@ByteArray(")) ||
                       text.startsWith(QLatin1StringView("@Variant("));
    QString result;
    bool quoted = false;
    bool escapeHexDigit = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=')
            quoted = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            result += QStringLiteral("\\x") + QString::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        if (c == u'\0') {
            result += QStringLiteral("\\0");
            escapeHexDigit = true;
        } else if (const char letter = EscapeLetter(c)) {
            result += u'\\';
            result += QLatin1Char(letter);
        } else if (c <= 0x1F || (c >= 0x7F && bytes)) {
            result += QStringLiteral("\\x") + QString::number(c, 16);
            escapeHexDigit = true;
        } else {
            result += qc;
        }
    }
    if (quoted || result.startsWith(u' ') || result.endsWith(u' '))
        result = u'"' + result + u'"';
    return result.toUtf8();
}

QByteArray EscapedValue(const QVariant& value)
{
    // A list of one entry is written as that entry, as QSettings does: it reads back as text.
    const bool list =
        value.metaType().id() == QMetaType::QStringList ||
        (value.metaType().id() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list)
        return EscapedText(ValueText(value));
    const QVariantList entries = value.toList();
    if (entries.isEmpty())
        return "@Invalid()";
    QByteArray result;
    for (const QVariant& entry : entries) {
        if (!result.isEmpty())
            result += ", ";
        result += EscapedText(ValueText(entry));
    }
    return result;
}

} // namespace

QByteArray IniText(const QMap<QString, QVariant>& values)
{
    // Section by section, [General] first; inside a section the keys in order.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray text;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!text.isEmpty())
            text += '\n';
        QByteArray name = EscapedKey(section.key());
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name.prepend('%');
        text += '[' + name + "]\n";
        for (auto key = section->cbegin(); key != section->cend(); ++key)
            text += EscapedKey(key.key()) + '=' + EscapedValue(key.value()) + '\n';
    }
    return text;
}
