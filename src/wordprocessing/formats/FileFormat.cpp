#include "wordprocessing/formats/FileFormat.h"

#include "resources/texts/WordProcessor.h"
#include "wordprocessing/formats/PageSettingsHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

// The problems leave out the path: the message that reports one names the file itself.
QString CannotOpen(const QFile& file)
{
    return text::DocumentCannotBeOpened.Str().arg(file.errorString());
}

bool HasHtmlTag(const QString& lowered)
{
    static const QString tags[] = {QStringLiteral("html"), QStringLiteral("head"),
                                   QStringLiteral("title"), QStringLiteral("body")};
    for (qsizetype at = lowered.indexOf(u'<'); at >= 0; at = lowered.indexOf(u'<', at + 1)) {
        const QStringView rest = QStringView(lowered).mid(at + 1);
        for (const QString& tag : tags)
            if (rest.startsWith(tag))
                return true;
        if (rest.startsWith(u"!doctype ")) {
            const QStringView after = rest.mid(9).trimmed();
            if (after.startsWith(u"html"))
                return true;
        }
    }
    return false;
}

// Looks at the characters up to the first NUL: a control character other than tab and line
// ends makes the file unknown; an HTML tag makes it HTML.
FileFormat LookAtText(const QString& text, FileFormat guess)
{
    for (const QChar c : text) {
        if (c.unicode() < 32 && c != u'\t' && c != u'\n' && c != u'\r') {
            guess = FileFormat::Unknown;
            break;
        }
    }
    if (HasHtmlTag(text.toLower()))
        return FileFormat::Html;
    return guess;
}

// The file begins as one of ours does, as far as damage leaves it: with the header's magic
// number, one of its four bytes changed at most. Another program's file hardly shares three.
bool StartsAsOurs(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return false;
    int same = 0;
    for (int at = 0; at < 4; ++at)
        same += static_cast<uchar>(bytes[at]) == ((PageSettingsHeader::Magic >> (8 * at)) & 0xFF);
    return same >= 3;
}

// A file with a template's name whose start is damaged beyond the magic: behind the header
// length it gives lies a template's body, or its document shows in what it begins with.
bool StartsAsADamagedTemplate(const QString& path, const QByteArray& bytes);

} // namespace

FileFormat FormatForExtension(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return FileFormat::Unknown;
    const QString extension = name.mid(dot + 1).toLower();
    if (extension == u"brf")
        return FileFormat::Brief;
    if (extension == u"rtf")
        return FileFormat::Rtf;
    if (extension == u"txt")
        return FileFormat::Text;
    if (extension == u"doc")
        return FileFormat::Word;
    if (extension == u"htm" || extension == u"html")
        return FileFormat::Html;
    return FileFormat::Unknown;
}

FormatCheck DetectFormat(const QString& path, const QByteArray& file, qint64 offset)
{
    qint64 length = file.size();
    if (offset != 0) {
        if (length <= offset)
            return {FileFormat::Unreadable, text::UnknownFileType.Str()};
        length -= offset;
    }
    FileFormat guess = FormatForExtension(path);
    if (length == 0)
        return {guess == FileFormat::Unknown ? FileFormat::Brief : guess, {}};

    const QByteArray bytes = file.mid(offset, 8000);
    const auto n = bytes.size();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (n > 5 && bytes.startsWith("{\\rtf"))
        return {FileFormat::Rtf, {}};
    if (guess == FileFormat::Rtf)
        guess = FileFormat::Unknown;

    // The structure of our own body: a version, the offset of its data and an empty or
    // pointing second entry.
    if (n > 14 && qFromLittleEndian<quint16>(data + 2) != 0) {
        const quint32 a = qFromLittleEndian<quint32>(data + 4);
        if (a >= 14 && a < length) {
            const quint16 w = qFromLittleEndian<quint16>(data + 8);
            const quint32 b = qFromLittleEndian<quint32>(data + 10);
            if ((w == 0 && b == 0) || (w != 0 && b > a && b < length))
                return {FileFormat::Brief, {}};
        }
    }

    FileFormat result = guess;
    const quint16 first = qFromLittleEndian<quint16>(data);
    if (n > 2 && (first == 0xFEFF || first == 0xFFFE)) {
        if (result != FileFormat::Html)
            result = FileFormat::Unicode;
        QString text;
        for (qsizetype i = 2; i + 1 < n; i += 2) {
            const quint16 unit = first == 0xFEFF ? qFromLittleEndian<quint16>(data + i)
                                                 : qFromBigEndian<quint16>(data + i);
            if (unit == 0)
                break;
            text.append(QChar(unit));
        }
        result = LookAtText(text, result);
    } else {
        if (result == FileFormat::Unknown || result == FileFormat::Text)
            result = FileFormat::Text;
        else if (result != FileFormat::Html)
            return {result, {}};
        const qsizetype end = bytes.indexOf('\0');
        result = LookAtText(QString::fromLatin1(bytes.left(end < 0 ? n : end)), result);
    }
    if (result == FileFormat::Unknown)
        return {result, text::UnknownFileType.Str()};
    return {result, {}};
}

FormatCheck CheckFormat(const QString& path, const QByteArray& bytes)
{
    // An empty file is taken for what its name says (an empty text is a text); one that says
    // nothing is taken for a template, which refuses it as damaged.
    if (bytes.isEmpty())
        return DetectFormat(path, bytes, 0);
    if (const auto headerLength = PageSettingsHeader::Length(bytes)) {
        const FormatCheck body = DetectFormat(path, bytes, *headerLength);
        if (body.format == FileFormat::Brief)
            return body;
        // Cut short behind its header, before its text begins (its body's start is 14 bytes).
        if (*headerLength <= bytes.size() && bytes.size() <= qint64(*headerLength) + 14)
            return {FileFormat::Unknown, text::TemplateTextMissing.Str()};
        return {FileFormat::Unknown, text::TemplateDamaged.Str()};
    }
    if (StartsAsOurs(bytes) || StartsAsADamagedTemplate(path, bytes))
        return {FileFormat::Unknown, text::TemplateDamaged.Str()};
    FormatCheck check = DetectFormat(path, bytes, 0);
    if (check.format == FileFormat::Brief)
        return {FileFormat::Unknown, text::UnknownFileType.Str()};
    if ((check.format == FileFormat::Unknown || check.format == FileFormat::Unreadable) &&
        check.problem.isEmpty())
        check.problem = text::UnknownFileType.Str();
    return check;
}

namespace {

bool StartsAsADamagedTemplate(const QString& path, const QByteArray& bytes)
{
    if (FormatForExtension(path) != FileFormat::Brief || bytes.size() < 12)
        return false;
    // The name says nothing here: the body must show by its own structure.
    const quint32 headerLength = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (headerLength >= 12 && headerLength < quint32(bytes.size()) &&
        DetectFormat({}, bytes, headerLength).format == FileFormat::Brief)
        return true;
    return bytes.indexOf("{\\rtf", 1) > 0;
}

// The header, when there is one, and what the detection looks at behind it.
QByteArray ReadStart(QFile& file)
{
    QByteArray bytes = file.read(12);
    if (const auto headerLength = PageSettingsHeader::Length(bytes))
        bytes += file.read(std::min<qint64>(*headerLength, file.size()) + 8000 - 12);
    else
        bytes += file.read(8000 - 12);
    return bytes;
}

// Templates up to this size are read whole by a glance: the size of a letter without pictures.
constexpr qint64 kWholeTemplate = 64 * 1024;

// Blanks, line ends and the zero bytes some writers put behind a document end it as well.
bool IsTrailing(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\0';
}

bool EndsWithBrace(const QByteArray& bytes)
{
    qsizetype last = bytes.size() - 1;
    while (last >= 0 && IsTrailing(bytes[last]))
        --last;
    return last >= 0 && bytes[last] == '}';
}

// Walks the bytes of an RTF document that stand for themselves: the character a backslash escapes
// and binary data (\binN) are passed over. `visit` is given each other byte and the end, and says
// whether to go on.
template <typename Visit>
void WalkRtf(const QByteArray& rtf, Visit visit)
{
    const char* at = rtf.constData();
    const char* const end = at + rtf.size();
    for (; at < end; ++at) {
        if (*at != '\\') {
            if (!visit(at, end))
                return;
        } else if (end - at > 3 && at[1] == 'b' && at[2] == 'i' && at[3] == 'n') {
            at += 4;
            qint64 length = 0;
            while (at < end && *at >= '0' && *at <= '9' && length < rtf.size())
                length = length * 10 + (*at++ - '0');
            if (at < end && *at == ' ')
                ++at;
            if (length >= end - at)
                return;
            at += length - 1;
        } else {
            ++at;
        }
    }
}

// What is wrong with the groups of an RTF document, read whole: none when the group it opens
// with closes where it ends.
QString GroupProblem(const QByteArray& rtf)
{
    int depth = 0;
    std::optional<QString> closed;
    WalkRtf(rtf, [&](const char* at, const char* end) {
        if (*at == '{') {
            ++depth;
        } else if (*at == '}' && --depth == 0) {
            // Closed before its end: braces put in or taken out inside.
            closed =
                std::all_of(at + 1, end, IsTrailing) ? QString() : text::RtfStructureDamaged.Str();
            return false;
        }
        return true;
    });
    if (closed)
        return *closed;
    return WrittenOver(rtf) ? text::RtfStructureDamaged.Str() : text::RtfIncomplete.Str();
}

FormatCheck ReadError(const QFile& file)
{
    return {FileFormat::Unreadable, text::DocumentCannotBeRead.Str().arg(file.errorString())};
}

} // namespace

bool WrittenOver(const QByteArray& rtf)
{
    bool foreign = false;
    WalkRtf(rtf, [&](const char* at, const char* end) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte == 0) {
            // The zero bytes some writers put behind a document end it.
            foreign = !std::all_of(at, end, IsTrailing);
            return false;
        }
        foreign = byte >= 0x80 || (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n');
        return !foreign;
    });
    return foreign;
}

FormatCheck CheckFileFormat(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileFormat::Unreadable, CannotOpen(file)};
    const QByteArray bytes = ReadStart(file);
    if (file.error() != QFileDevice::NoError)
        return ReadError(file);
    return CheckFormat(path, bytes);
}

FormatCheck GlanceAtTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {FileFormat::Unreadable, CannotOpen(file)};
    if (file.size() == 0)
        return {FileFormat::Unknown, text::TemplateFileEmpty.Str()};
    const QByteArray start = ReadStart(file);
    if (file.error() != QFileDevice::NoError)
        return ReadError(file);
    FormatCheck check = CheckFormat(path, start);
    if (check.format != FileFormat::Brief) {
        if (check.problem.isEmpty())
            check.problem = text::UnknownFileType.Str();
        return check;
    }
    // The document behind the body's start is RTF.
    const quint32 header = *PageSettingsHeader::Length(start);
    const qint64 rtf = header + qint64(qFromLittleEndian<quint32>(start.constData() + header + 4));
    if (rtf >= file.size())
        return {FileFormat::Unknown, text::TemplateTextMissing.Str()};
    if (rtf < start.size() && !start.mid(rtf).startsWith("{\\rtf"))
        return {FileFormat::Unknown, text::TemplateDamaged.Str()};
    // A template of the usual size is read whole, only to see that the brace that opens its
    // document is the one that closes it at its end; of a larger one only its end is looked at.
    const bool whole = file.size() <= kWholeTemplate;
    if (!file.seek(whole ? rtf : std::max<qint64>(rtf, file.size() - 64)))
        return ReadError(file);
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadError(file);
    if (const QString problem = whole                 ? GroupProblem(read)
                                : EndsWithBrace(read) ? QString()
                                                      : text::RtfIncomplete.Str();
        !problem.isEmpty())
        return {FileFormat::Unknown, problem};
    return check;
}
