/*
 * Turns a delimited text file into records of field values for an import. Open settles the
 * character set, reads the first record for the field names and, outside the mail-merge formats,
 * holds it back in m_first as data. Next hands out a held record before it asks ReadRecord for
 * another, and HasRecords and SkipNamingRecord work on the same slot. ReadRecord walks m_buffer
 * from m_at and has Refill replace the buffer once it is used up. When a delimiter proves never to
 * have been closed, LineRecord puts the text taken after the first line back into the buffer.
 */
#include "exchange/TextReader.h"

#include "exchange/Austauschformat.h"
#include "exchange/Zeichensatz.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"

#include <utility>

namespace {

constexpr qint64 kChunk = 1 << 16;

// The Unicode form a byte-order mark names, and the mark's length; none for a file without one.
std::optional<std::pair<QStringDecoder::Encoding, int>> ByteOrderMark(const QByteArray& start)
{
    if (start.startsWith("\xEF\xBB\xBF"))
        return std::pair{QStringDecoder::Utf8, 3};
    if (start.startsWith("\xFF\xFE"))
        return std::pair{QStringDecoder::Utf16LE, 2};
    if (start.startsWith("\xFE\xFF"))
        return std::pair{QStringDecoder::Utf16BE, 2};
    return std::nullopt;
}

// Valid UTF-8 with at least one byte beyond ASCII.
bool LooksLikeUtf8(QFile& file)
{
    // The decoder keeps its state between chunks, so a letter whose bytes lie on both sides of a
    // 65536-byte boundary is not taken for an error.
    QStringDecoder decoder(QStringDecoder::Utf8);
    bool beyondAscii = false;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        if (!beyondAscii)
            for (char byte : chunk)
                if (static_cast<unsigned char>(byte) >= 0x80) {
                    beyondAscii = true;
                    break;
                }
        (void)QString(decoder.decode(chunk));
        // The conversion to QString is what makes the lazy decoder run, so the error flag means
        // something only after it.
        if (decoder.hasError())
            return false;
    }
    (void)QString(decoder.decode(QByteArray()));
    // Pure ASCII gives false, which leaves the choice of character set to the options.
    return beyondAscii && !decoder.hasError();
}

} // namespace

TextReader::TextReader(int code, const Textoptionen& options)
    : m_code(code)
    , m_options(options.Normalised())
{
    // ReadRecord compares single characters, so a line end as field separator is reduced to its
    // LF. A null QChar stands for no separator: with fixed-length options a whole record becomes
    // one field.
    const QString field = m_options.FieldSeparatorText();
    m_fieldSeparator = field == QStringLiteral("\r\n") ? QChar(u'\n')
                       : field.isEmpty()               ? QChar()
                                                       : field[0];
    m_delimiter = m_options.DelimiterChar();
    m_lineEnd = m_options.recordSeparator == Textoptionen::kLineEnd;
    // With neither a line end nor a character here nothing ends a record, and the whole file is
    // one.
    if (!m_lineEnd)
        m_recordSeparator = m_options.RecordSeparatorText().isEmpty()
                                ? QChar()
                                : m_options.RecordSeparatorText()[0];
}

bool TextReader::Open(const QString& path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        ShowMessageText(text::FileCannotBeOpened.Str() + path, Buttons::Ok, Icon::Error);
        return false;
    }
    m_total = m_file.size();
    // peek leaves the position at the start, but LooksLikeUtf8 reads on through the file, so
    // Rewind has to come before the first record is read.
    const auto mark = ByteOrderMark(m_file.peek(3));
    m_encoding = mark ? mark->first : QStringDecoder::Utf8;
    m_mark = mark ? mark->second : 0;
    m_utf8 = m_encoding == QStringDecoder::Utf8 && (mark || LooksLikeUtf8(m_file));
    m_charset = mark || m_utf8    ? Charset::Unicode
                : m_options.ascii ? Charset::Dos
                                  : Charset::Windows;
    if (!Rewind())
        return false;
    QStringList names;
    m_fields.clear();
    // An empty file gives no names and still opens; HasRecords then returns false.
    if (ReadRecord(names)) {
        for (qsizetype i = 0; i < names.size(); ++i)
            m_fields.push_back({names[i], 'C', -1, 0});
        if (!Austauschformate::IsMerge(m_code)) {
            m_first = names;
            m_firstNames = true;
        }
    }
    return !m_readError;
}

bool TextReader::Rewind()
{
    if (!m_file.seek(0)) {
        ShowMessageText(text::FileCannotBeOpened.Str() + m_file.fileName(), Buttons::Ok,
                        Icon::Error);
        return false;
    }
    // Invalid input becomes null characters, so a test against a separator that may be unset has
    // to rule out null first.
    m_decoder = QStringDecoder(m_encoding, QStringDecoder::Flag::ConvertInvalidToNull);
    m_buffer.clear();
    m_at = 0;
    m_done = 0;
    m_first.reset();
    m_firstNames = false;
    m_unclosed = false;
    // The mark is skipped but counted, so that Done can reach Total.
    if (m_mark > 0) {
        m_file.read(m_mark);
        m_done = m_mark;
    }
    return true;
}

bool TextReader::HasRecords()
{
    if (m_first)
        return true;
    // Looking ahead uses up a record, so it is kept in m_first for Next. m_firstNames stays false,
    // which keeps SkipNamingRecord from dropping a data record.
    QStringList record;
    const bool found = ReadRecord(record);
    if (found)
        m_first = record;
    return found;
}

void TextReader::SkipNamingRecord()
{
    if (m_firstNames)
        m_first.reset();
    m_firstNames = false;
}

bool TextReader::Refill()
{
    // The buffer is overwritten below, so the caller must have used it up and saved what it still
    // needs, as ReadRecord does with raw.
    const QByteArray chunk = m_file.read(kChunk);
    if (chunk.isEmpty()) {
        // No bytes before the end of the file means that the read failed; the return value is
        // false either way, and only m_readError tells the two apart.
        if (!m_file.atEnd())
            m_readError = true;
        return false;
    }
    // Counts bytes of the file, not characters, and runs ahead of the records handed out.
    m_done += chunk.size();
    switch (m_charset) {
    case Charset::Unicode:
        m_buffer = m_decoder.decode(chunk);
        break;
    case Charset::Dos: {
        std::string bytes(chunk.constData(), std::size_t(chunk.size()));
        // DOS text takes two steps: its bytes are changed to Windows-1252 in place, then decoded
        // like those of a Windows file.
        Zeichensatz::FromDos(bytes);
        m_buffer = cp1252::Decode(bytes);
        break;
    }
    case Charset::Windows:
        m_buffer = cp1252::Decode(std::string_view(chunk.constData(), std::size_t(chunk.size())));
        break;
    }
    m_at = 0;
    return true;
}

bool TextReader::MaySeparate(QChar c) const
{
    // A match is only a hint: ReadRecord judges the character again, and one that ends nothing
    // joins the value.
    return c == u'\r' || c == u'\n' || c == m_fieldSeparator || c == m_delimiter ||
           c == m_recordSeparator;
}

bool TextReader::SpansLines(const QString& value) const
{
    return m_lineEnd ? value.contains(u'\n')
                     : !m_recordSeparator.isNull() && value.contains(m_recordSeparator);
}

bool TextReader::EndsValue(QChar c) const
{
    // Without the null test a null character in the data would equal an unset separator and end
    // the value.
    if (!m_fieldSeparator.isNull() && c == m_fieldSeparator)
        return true;
    if (m_lineEnd)
        return c == u'\r' || c == u'\n';
    return !m_recordSeparator.isNull() && c == m_recordSeparator;
}

QStringList TextReader::LineRecord(const QString& raw)
{
    // raw must contain a record's end; both calls in ReadRecord make sure of it with SpansLines.
    const qsizetype end = raw.indexOf(m_lineEnd ? QChar(u'\n') : m_recordSeparator);
    QString line = raw.left(end);
    if (m_lineEnd && line.endsWith(u'\r'))
        line.chop(1);
    // The lines after the first go back in front of the unread rest, so the next ReadRecord starts
    // with them.
    m_buffer = raw.mid(end + 1) + m_buffer.mid(m_at);
    m_at = 0;
    QStringList fields =
        m_fieldSeparator.isNull() ? QStringList{line} : line.split(m_fieldSeparator);
    for (QString& value : fields) {
        if (value.startsWith(m_delimiter))
            value.remove(0, 1);
        if (value.endsWith(m_delimiter))
            value.chop(1);
    }
    return fields;
}

bool TextReader::ReadRecord(QStringList& fields)
{
    for (;;) {
        fields.clear();
        QString field;
        // What the record took, to read it again line by line: the buffers before the one being
        // read, and this one from rawFrom.
        QString raw;
        qsizetype rawFrom = m_at;
        // closing: a delimiter came inside a quoted value, and the next character decides what it
        // was. started: the value has text or was quoted. carriageReturn: a CR waits for its LF.
        // any: the record took at least one character.
        bool quoting = false, closing = false, started = false, carriageReturn = false;
        bool any = false;
        for (;;) {
            if (m_at >= m_buffer.size()) {
                raw += QStringView(m_buffer).mid(rawFrom);
                rawFrom = 0;
            }
            if (m_at >= m_buffer.size() && !Refill()) {
                if (carriageReturn)
                    field += u'\r';
                // A value still open at the end that took in the lines after it lacks its
                // closing delimiter: its record ends at its line, as every record does, and the
                // lines after it are records of their own. One open within its line: the file
                // was cut off.
                if (quoting && !closing) {
                    if (SpansLines(field)) {
                        fields = LineRecord(raw);
                        return true;
                    }
                    m_unclosed = true;
                }
                // Nothing was taken since the last record or blank line, so this is the real end;
                // a last record without a line end is still returned below.
                if (!any)
                    return false;
                fields << field;
                return true;
            }
            // A run of characters that only go into the value is taken at once: inside a quoted
            // value up to the next delimiter, outside one up to the next character that may
            // separate, end or quote (those go one at a time below).
            if (!carriageReturn && !closing) {
                // A waiting CR or a delimiter that may close the value needs the very next
                // character, so neither may take this shortcut.
                const QChar* text = m_buffer.constData();
                qsizetype end = m_at;
                if (quoting)
                    while (end < m_buffer.size() && text[end] != m_delimiter)
                        ++end;
                else
                    while (end < m_buffer.size() && !MaySeparate(text[end]))
                        ++end;
                if (end > m_at) {
                    field.append(text + m_at, end - m_at);
                    started = started || !quoting;
                    any = true;
                    m_at = end;
                    continue;
                }
            }
            const QChar c = m_buffer[m_at++];
            any = true;
            if (quoting) {
                if (closing) {
                    closing = false;
                    // Doubled delimiter: "a""b" gives a"b.
                    if (c == m_delimiter) {
                        field += c;
                        continue;
                    }
                    // Example with a semicolon: "Meier;Ulm, a line end, then "Schulz";Bonn. The
                    // quote before Schulz seems to close a value that holds a line end, but S
                    // follows it. LineRecord returns Meier and Ulm, and "Schulz";Bonn is read
                    // next. Text after a value within one line, as in "12" Zoll, is just appended:
                    // 12 Zoll.
                    if (SpansLines(field) && !EndsValue(c)) {
                        raw += QStringView(m_buffer).mid(rawFrom, m_at - rawFrom);
                        fields = LineRecord(raw);
                        return true;
                    }
                    quoting = false; // the delimiter closed the value; c follows it
                } else if (c == m_delimiter) {
                    closing = true;
                    continue;
                } else {
                    field += c;
                    continue;
                }
            }
            if (carriageReturn) {
                carriageReturn = false;
                // A CR ends the line only together with an LF; otherwise it goes back into the
                // value and c is judged as usual.
                if (c == u'\n')
                    break;
                field += u'\r';
            }
            if (!m_fieldSeparator.isNull() && c == m_fieldSeparator) {
                fields << field;
                field.clear();
                started = false;
                continue;
            }
            if (m_lineEnd) {
                if (c == u'\r') {
                    carriageReturn = true;
                    continue;
                }
                if (c == u'\n')
                    break;
            } else if (!m_recordSeparator.isNull() && c == m_recordSeparator) {
                break;
            }
            // A delimiter encloses only as the first character of a value, so 5" Rohr keeps its
            // quote.
            if (!started && !m_delimiter.isNull() && c == m_delimiter && field.isEmpty()) {
                quoting = started = true;
                continue;
            }
            started = true;
            field += c;
        }
        // A line of just "" is a record with one empty value: its opening delimiter set started,
        // which a blank line never does.
        fields << field;
        // A blank line holds no record: skip it.
        if (fields.size() == 1 && fields.front().isEmpty() && !started)
            continue;
        return true;
    }
}

ImportReader::Step TextReader::Next(QStringList& values)
{
    // A record whose last value the file cut off is not imported: what came of the value is
    // not what the source held. Reading stops at the cut, so a record held back from before is
    // that one when the cut was found.
    if (m_first) {
        values = *m_first;
        m_first.reset();
        m_firstNames = false;
        if (!m_unclosed)
            return Step::Record;
        values.clear();
    } else if (ReadRecord(values)) {
        if (!m_unclosed)
            return Step::Record;
        values.clear();
    }
    // A failed read can also leave a value open, so it is tested first.
    if (m_readError) {
        ShowMessageText(text::FileCannotBeOpened.Str() + m_file.fileName(), Buttons::Ok,
                        Icon::Error);
        return Step::Failed;
    }
    if (m_unclosed) {
        // Cleared so that the cut is reported once; a further call finds the end of the file.
        m_unclosed = false;
        ShowMessageText(text::SourceValueUnclosed.Str() + m_file.fileName(), Buttons::Ok,
                        Icon::Error);
        return Step::Failed;
    }
    return Step::End;
}
