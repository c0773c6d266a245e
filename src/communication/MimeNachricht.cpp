/*
 * Builds a mail as two byte strings, header and body, in the multipart format of MIME. Recipients
 * and attachment paths are gathered first; Format then checks the addresses, writes the header
 * lines and puts the HTML part and the attachments between boundary lines. The HTML goes through
 * AsciiHtml, then Wrap, and then QuotedPrintable if a line is still too long; the order matters,
 * since the later steps work on the ASCII text and line breaks that the first one produces.
 * Attachments are read while Format runs, so a missing file shows there and not when it is added.
 */
#include "communication/MimeNachricht.h"

#include "communication/EMailAdresse.h"
#include "resources/texts/Communication.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Tabs and line breaks fail this test too, so a name holding them takes an encoded path and cannot
// break a header line; an empty text passes.
bool IsPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Ends the text with a line break unless it already ends with one.
void EndLine(QByteArray& text)
{
    if (!text.endsWith("\r\n"))
        text += "\r\n";
}

// True when a line of the text is longer than SMTP carries.
bool HasOverlongLine(const QByteArray& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf("\r\n", start);
        if (end < 0)
            end = text.size();
        if (end - start > MimeNachricht::SmtpLineLimit)
            return true;
        start = end + 2;
    }
    return false;
}

// Blocks of 6912 bytes give whole lines of 72 base64 characters.
constexpr qint64 BlockSize = 6912;
// 6912 divides by 3, so a full block encodes without padding in the middle of the part: 6912 / 3 *
// 4 = 9216 characters, 128 lines of 72.
constexpr int Base64Line = 72;

} // namespace

void MimeNachricht::SetRecipient(const QString& address, const QString& name)
{
    m_recipients.clear();
    AddRecipient(address, name);
}

void MimeNachricht::AddRecipient(const QString& address, const QString& name)
{
    m_recipients.emplace_back(address.trimmed(), name.trimmed());
}

void MimeNachricht::AddAttachment(const QString& path)
{
    if (!path.trimmed().isEmpty())
        m_attachments << path.trimmed();
}

QByteArray MimeNachricht::EncodedWords(const QString& text)
{
    // Line breaks in a header value would start a new header line; they become blanks.
    QString value = text;
    value.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")), QStringLiteral(" "));
    // Longer plain text is encoded as well, because only the encoded words below are spread over
    // several lines.
    if (IsPlainAscii(value) && value.size() <= 70)
        return value.toLatin1();
    // Each word holds at most 45 bytes of whole characters, so it stays within 75 characters.
    QByteArray result;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < value.size(); ++i) {
        const int width = value[i].isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const QByteArray bytes = value.mid(i, width).toUtf8();
        // Closing the word before the character is added keeps the character whole: at 44 bytes a
        // "ü" of 2 starts the next word. A full word has 60 base64 characters and 12 around them,
        // 72 in all.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += width - 1;
    }
    flush();
    return result;
}

QByteArray MimeNachricht::QuotedName(const QString& name)
{
    if (!IsPlainAscii(name))
        return EncodedWords(name);
    QByteArray quoted = name.toLatin1();
    // The backslash goes first: done second, it would double the ones just put before the quotes.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray MimeNachricht::Rfc5322Date(const QDateTime& date)
{
    const QLocale c = QLocale::c();
    // The sign comes from the whole offset, not from the hours, which are 0 for half an hour: -210
    // minutes give "-0330", -30 give "-0030".
    const int offset = date.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60;
    const int minutes = std::abs(offset) % 60;
    return c.toString(date, QStringLiteral("ddd, d MMM yyyy HH:mm:ss ")).toLatin1() +
           (offset < 0 ? '-' : '+') + QByteArray::number(hours).rightJustified(2, '0') +
           QByteArray::number(minutes).rightJustified(2, '0');
}

QByteArray MimeNachricht::AsciiHtml(const QString& html)
{
    QString text = html;
    // Without this style a browser folds runs of blanks, so the loop below has to keep them with
    // "&#160;".
    text.remove(QRegularExpression(QStringLiteral("white-space:\\s*pre-wrap;?")));
    QByteArray result;
    result.reserve(text.size() + text.size() / 8);
    bool inTag = false;
    char previous = '\n';
    for (int i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c == u'\n') {
            result += "\r\n";
            previous = '\n';
            continue;
        }
        // The "\n" case writes the whole "\r\n", so a "\r" before it must not appear a second
        // time.
        if (c == u'\r')
            continue;
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        // "ü" becomes "&#252;", and a surrogate pair joined above becomes one reference, so the
        // result is ASCII whatever the input, as the charset given in Format requires.
        if (c > 0x7e || (c < 0x20 && c != u'\t')) {
            result += "&#" + QByteArray::number(static_cast<uint>(c)) + ';';
            previous = ';';
        } else if (c == u' ' && !inTag &&
                   (previous == ' ' || previous == '>' || previous == '\n')) {
            // A blank that the browser would fold away keeps its width.
            result += "&#160;";
            // This is not a blank, so the next one stays plain: three blanks after a letter come
            // out as " ", "&#160;", " ", which leaves Wrap places to break.
            previous = ';';
        } else {
            result += static_cast<char>(c);
            previous = static_cast<char>(c);
        }
    }
    return result;
}

// Breaks lines by putting "\r\n" in place of a blank, which HTML reads the same way. Blanks inside
// quoted attribute values are not taken, as a break would alter the value. A stretch without a
// usable blank stays whole, so lines longer than the length can remain; Format looks for overlong
// ones afterwards.
QByteArray MimeNachricht::Wrap(const QByteArray& text, int length)
{
    QByteArray result;
    result.reserve(text.size() + text.size() / 32);
    QByteArray line;
    std::vector<int> cuts; // blanks of the line at which it may be broken
    bool inTag = false;
    char quote = 0;
    const auto breakLine = [&] {
        while (line.size() > length && !cuts.empty()) {
            int cut = -1;
            for (const int at : cuts) {
                if (at <= length)
                    cut = at;
            }
            // No blank lies within the length: the first one after it gives the shortest overlong
            // line.
            if (cut < 0)
                cut = cuts.front();
            result += line.left(cut) + "\r\n";
            line = line.mid(cut + 1);
            std::vector<int> rest;
            for (const int at : cuts) {
                if (at > cut)
                    rest.push_back(at - cut - 1);
            }
            cuts = std::move(rest);
        }
    };
    for (int i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += line + "\r\n";
            line.clear();
            // inTag and quote are kept, since a tag may go on after the line break.
            cuts.clear();
            ++i;
            continue;
        }
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (inTag && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (c == ' ' && !line.isEmpty()) {
            cuts.push_back(static_cast<int>(line.size()));
        }
        line += c;
        if (line.size() > length)
            breakLine();
    }
    breakLine();
    result += line;
    return result;
}

QByteArray MimeNachricht::QuotedPrintable(const QByteArray& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(text.size() + text.size() / 16);
    qsizetype start = 0;
    // Equality lets a text that is empty or ends in "\r\n" through for a last, empty line, on
    // which the loop ends.
    while (start <= text.size()) {
        qsizetype end = text.indexOf("\r\n", start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        int width = 0;
        for (qsizetype i = start; i < end; ++i) {
            const auto c = static_cast<uchar>(text[i]);
            // Blanks stay literal except at the end of a line, where transports may drop them.
            const bool literal =
                (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && i + 1 < end);
            QByteArray piece(1, char(c));
            if (!literal)
                piece = QByteArray{"="} + Hex[c >> 4] + Hex[c & 0x0f];
            // A soft break ("=" at the end) keeps every line within 76 characters.
            if (width + piece.size() > LineLength - 1 && i + 1 < end) {
                result += "=\r\n";
                width = 0;
            } else if (width + piece.size() > LineLength) {
                result += "=\r\n";
                width = 0;
            }
            // Added whole after the check, so no soft break falls inside an escape such as "=3D".
            result += piece;
            width += int(piece.size());
        }
        if (last)
            break;
        result += "\r\n";
        start = end + 2;
    }
    return result;
}

bool MimeNachricht::AppendAttachment(QByteArray& body, const QString& path, QString& fehler) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fehler = text::AttachmentMissing.Str() + path;
        return false;
    }
    const QString name = QFileInfo(path).fileName();
    QByteArray quoted;
    if (IsPlainAscii(name)) {
        quoted = name.toLatin1();
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        quoted = "=\"" + quoted + '"';
    } else {
        // The "*" form of the parameter carries percent-encoded UTF-8: "Maß.txt" gives
        // "*=UTF-8''Ma%C3%9F.txt".
        quoted = "*=UTF-8''" + name.toUtf8().toPercentEncoding();
    }
    body += "Content-Type: application/octet-stream; name" + quoted + "\r\n";
    body += "Content-Transfer-Encoding: base64\r\n";
    body += "Content-Disposition: attachment; filename" + quoted + "\r\n\r\n";
    const qint64 size = file.size();
    qint64 done = 0;
    while (done < size) {
        const QByteArray block = file.read(BlockSize);
        if (block.isEmpty()) {
            fehler = text::AttachmentMissing.Str() + path;
            return false;
        }
        done += block.size();
        const QByteArray encoded = block.toBase64();
        for (qsizetype at = 0; at < encoded.size(); at += Base64Line)
            body += encoded.mid(at, Base64Line) + "\r\n";
    }
    // The size was taken once, before reading: if the last read brings more than was left, done
    // passes size and the attachment is refused.
    if (file.error() != QFileDevice::NoError || done != size) {
        fehler = text::AttachmentMissing.Str() + path;
        return false;
    }
    return true;
}

// When an address is refused, header and body stay untouched; when an attachment fails they are
// already partly written, so after false only fehler is of use.
bool MimeNachricht::Format(QByteArray& header, QByteArray& body, QString& fehler) const
{
    if (!emailadresse::IsSafe(sender)) {
        fehler = text::SmtpBadAddress.Str() + QStringLiteral(": ") + sender;
        return false;
    }
    QByteArray to;
    for (const auto& [address, name] : m_recipients) {
        if (!emailadresse::IsSafe(address)) {
            fehler = text::SmtpBadAddress.Str() + QStringLiteral(": ") + address;
            return false;
        }
        // A break followed by a blank continues the same header line.
        if (!to.isEmpty())
            to += ",\r\n ";
        if (!name.isEmpty())
            to += QuotedName(name) + ' ';
        to += '<' + address.toUtf8() + '>';
    }
    header = "From: <" + sender.toUtf8() + ">\r\n";
    header += "To: " + to + "\r\n";
    header += "Date: " + Rfc5322Date(date) + "\r\n";
    header += "Subject: " + EncodedWords(subject) + "\r\n";
    header += "X-Mailer: " + Mailer + "\r\n";
    header += "MIME-Version: 1.0\r\n";
    header += "Content-Type: multipart/mixed; boundary=\"" + Boundary + "\"\r\n\r\n";

    body = "This is a multi-part message in MIME format.\r\n\r\n";
    if (!html.isEmpty()) {
        body += "--" + Boundary + "\r\n";
        body += "Content-Type: text/html; charset=us-ascii\r\n";
        // A line without a blank to break at (a long link) would be longer than SMTP allows;
        // only then is the part sent quoted-printable, which gives every line a soft break.
        const QByteArray text = Wrap(AsciiHtml(html));
        if (HasOverlongLine(text)) {
            body += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
            body += QuotedPrintable(text);
        } else {
            body += "Content-Transfer-Encoding: 7bit\r\n\r\n";
            body += text;
        }
        EndLine(body);
    }
    for (const QString& path : m_attachments) {
        // A boundary counts only at the start of a line.
        EndLine(body);
        body += "--" + Boundary + "\r\n";
        if (!AppendAttachment(body, path, fehler))
            return false;
    }
    EndLine(body);
    body += "--" + Boundary + "--\r\n";
    return true;
}
