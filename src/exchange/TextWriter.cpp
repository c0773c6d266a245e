/*
 * Writes export records as text in Windows-1252 or the DOS code page. Open starts the file and,
 * for a mail-merge format, its header. Write turns each column into text with Value, passes it
 * through Enclosed and sends the joined line to Put, where characters become bytes. Close commits
 * the file. A failed write sets m_failed, after which Put refuses further text and Close does not
 * commit, so the user gets a single message. Open resets neither m_failed nor m_first, so one
 * object serves one export.
 */
#include "exchange/TextWriter.h"

#include "addressfile/FieldValue.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportFehler.h"
#include "exchange/Zeichensatz.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "platform/DiskSpace.h"
#include "platform/SaveFile.h"
#include "platform/Windows1252.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"

#include <QDate>

#include <cerrno>

namespace {

// Longer notes are cut to this many characters; in fixed-length output shorter ones are padded to
// it.
constexpr int kNotesLength = 1024;
// Less free room than Qt's write buffer holds: the write that failed found the disk full.
constexpr qint64 kRoomForAWrite = 16384;

QString TrimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

TextWriter::TextWriter(int code, const Textoptionen& options, bool leadingZeros)
    : m_code(code)
    , m_options(options.Normalised())
    , m_leadingZeros(leadingZeros)
{}

bool TextWriter::Open(const QString& path, const std::vector<ExportSpalte>& columns)
{
    m_columns = columns;
    m_path = path;
    // The failure message needs this even when opening fails, so it is built first.
    m_before = ExportVorher({path});
    m_file = std::make_unique<QSaveFile>(path);
    // A cancelled export keeps what it wrote, so the file is never discarded half-way.
    m_file->setDirectWriteFallback(true);
    if (!m_file->open(QIODevice::WriteOnly)) {
        ReportFailure(m_file->error() == QFileDevice::ResourceError, SaveFileOpenReason(*m_file));
        m_file.reset();
        return false;
    }
    if (Austauschformate::IsMerge(m_code)) {
        QString header;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (i > 0)
                header += m_options.FieldSeparatorText();
            header += m_columns[i].name.toUpper();
        }
        // The header skips the DOS conversion, even when that option is set.
        if (!Put(header, false))
            return false;
        // The header counts as a line, so the first record now begins with a record separator.
        m_first = false;
    }
    return true;
}

QString TextWriter::Value(const ExportSpalte& column, const dbase::RecordAccess& record) const
{
    const bool fixed = m_options.FixedLength();
    const dbase::Field& field = column.source;
    if (column.notes) {
        QString notes = TrimmedRight(cp1252::Decode(record.Memo(column.field))).left(kNotesLength);
        return fixed ? notes.leftJustified(kNotesLength, u' ') : notes;
    }
    const std::string_view stored = record.Bytes(column.field);
    QString value;
    switch (field.type) {
    case dbase::FieldType::Character:
        if (column.number && !m_leadingZeros) {
            bool ok = false;
            // 00042 becomes 42; zero, text that is no number and values above 999999998 come out
            // empty.
            const int number = cp1252::Decode(stored).trimmed().toInt(&ok);
            value = ok && number >= 1 && number <= 999999998 ? QString::number(number) : QString();
            return fixed ? value.leftJustified(field.length, u' ') : value;
        }
        value = cp1252::Decode(stored);
        return fixed ? value : TrimmedRight(value);
    case dbase::FieldType::Date:
        value = FieldValue::Shown(field, stored);
        // An empty date takes the width of today's date text, so the columns after it keep their
        // place.
        return fixed && value.isEmpty()
                   ? value.leftJustified(LLocale::CurrentDateText().size(), u' ')
                   : value;
    case dbase::FieldType::Logical:
        value = FieldValue::IsTrue(stored) ? text::LogicalYes.Str() : text::LogicalNo.Str();
        return fixed ? value : value.trimmed();
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float:
        value = FieldValue::Shown(field, stored);
        // 12.345,67 has nine characters; for a field of length 8 it becomes 12345,67.
        if (fixed && value.size() > field.length)
            value.remove(u'.'); // without grouping, so the column keeps its width
        return fixed ? value.leftJustified(field.length, u' ') : value;
    case dbase::FieldType::Memo:
        break;
    }
    return {};
}

QString TextWriter::Enclosed(const QString& value) const
{
    const QChar delimiter = m_options.DelimiterChar();
    if (!delimiter.isNull()) {
        QString doubled = value;
        // 12" Rohr becomes "12"" Rohr", which TextReader turns back into the same value.
        doubled.replace(delimiter, QString(2, delimiter));
        return delimiter + doubled + delimiter;
    }
    // Without a delimiter nothing may look like a separator inside a value.
    QString plain = value;
    // The pair goes first, so that CR LF becomes one blank and not two.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    plain.replace(u'\r', u' ').replace(u'\n', u' ');
    // With a semicolon as separator A;B becomes A B. Line ends are already gone, and an empty
    // separator is passed over because an empty search text would match everywhere.
    for (const QString& separator :
         {m_options.FieldSeparatorText(), m_options.RecordSeparatorText()})
        if (!separator.isEmpty() && separator != QStringLiteral("\r\n"))
            plain.replace(separator, QStringLiteral(" "));
    return plain;
}

bool TextWriter::Write(const dbase::RecordAccess& record)
{
    QString line;
    // The separator goes before a record, not after it, so none follows the last: three records
    // without a header have two.
    if (!m_first)
        line = m_options.RecordSeparatorText();
    m_first = false;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (i > 0)
            line += m_options.FieldSeparatorText();
        line += Enclosed(Value(m_columns[i], record));
    }
    return Put(line, true);
}

bool TextWriter::Put(const QString& text, bool convert)
{
    if (m_failed || !m_file)
        return false;
    bool replaced = false;
    std::string bytes = cp1252::Encode(Zeichensatz::Nearest(text, replaced));
    if (convert && m_options.ascii)
        Zeichensatz::ToDos(bytes);
    if (m_file->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        // Taken at once, before another call can overwrite errno.
        const int error = errno;
        m_failed = true;
        ReportFailure(m_file->error() == QFileDevice::ResourceError,
                      SaveFileWriteReason(*m_file, error));
        return false;
    }
    return true;
}

bool TextWriter::Close()
{
    if (!m_file)
        return false;
    QString reason;
    // After a failed write Put has already told the user, so there is neither a commit nor a
    // second message.
    const bool committed = !m_failed && CommitSaveFile(*m_file, &reason);
    if (!committed && !m_failed)
        ReportFailure(m_file->error() == QFileDevice::ResourceError, reason);
    // Without a commit QSaveFile discards its temporary file here.
    m_file.reset();
    return committed;
}

void TextWriter::ReportFailure(bool noRoom, const QString& reason) const
{
    // The user learns why: a full disk in the program's words, anything else in the system's.
    const auto free = disk::FreeBytes(m_path);
    // With 10000 bytes free the disk counts as full whatever the error code; if the free room is
    // unknown, noRoom alone decides.
    ShowExportFailure(m_path,
                      noRoom || (free && *free < kRoomForAWrite) ? text::NoRoomLeft.Str() : reason,
                      m_before);
}
