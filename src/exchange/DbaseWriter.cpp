/*
 * Carries records into a new table through Open, one Write per record and Close. Open creates the
 * table under a temporary name and starts a batch, Write appends to it, and Close ends the batch,
 * flushes, lets the table go and renames the finished files onto the target. A failure in Write or
 * while Close ends the batch or flushes sets m_failed, after which the files are discarded.
 * Definitions and Write go through the columns in the same order, so field i of the new table
 * belongs to column i.
 */
#include "exchange/DbaseWriter.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "exchange/ExportFehler.h"
#include "exchange/Zeichensatz.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr const char* kNotesField = "NOTIZEN";

// Cuts at the end only: "Text \r\n" becomes "Text", and a text of nothing but blanks and line ends
// becomes empty.
std::string TrimmedRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' ||
                             text.back() == '\t'))
        text.pop_back();
    return text;
}

QString MemoOf(const QString& table)
{
    return QFile::decodeName(dbase::CompanionPath(NativePath(table), "DBT").c_str());
}

// Replaces target by successor; std::rename replaces an existing file in one step.
bool Replace(const QString& successor, const QString& target)
{
    return std::rename(NativePath(successor).c_str(), NativePath(target).c_str()) == 0;
}

} // namespace

DbaseWriter::DbaseWriter(int code, bool ascii, bool leadingZeros)
    : m_code(code)
    , m_ascii(ascii)
    , m_leadingZeros(leadingZeros)
{}

std::vector<dbase::Field> DbaseWriter::Definitions(const std::vector<ExportSpalte>& columns) const
{
    std::vector<dbase::Field> fields;
    for (const ExportSpalte& column : columns) {
        if (column.notes) {
            if (NotesAsMemo())
                fields.push_back({kNotesField, dbase::FieldType::Memo, 10, 0});
            else
                fields.push_back({kNotesField, dbase::FieldType::Character, 254, 0});
            continue;
        }
        dbase::Field field = column.source;
        // The copied description still holds the offset from the source table, which does not
        // apply to the new record layout.
        field.offset = 0;
        fields.push_back(field);
    }
    return fields;
}

QStringList DbaseWriter::Companions(const QString& path,
                                    const std::vector<ExportSpalte>& columns) const
{
    for (const ExportSpalte& column : columns)
        if (column.notes && NotesAsMemo())
            return {MemoOf(path)};
    return {};
}

bool DbaseWriter::Open(const QString& path, const std::vector<ExportSpalte>& columns)
{
    m_columns = columns;
    m_target = path;
    // Taken before any file is touched, because ReportFailure hands it on when the export fails
    // later.
    m_before = ExportVorher(QStringList{path} + Companions(path, columns));
    const QFileInfo info(path);
    // liste.dbf is built as ~liste~.dbf in the same folder, so the later rename stays within one
    // file system.
    m_successor = info.dir().filePath(QStringLiteral("~") + info.completeBaseName() +
                                      QStringLiteral("~.") + info.suffix());
    QFile::remove(m_successor);
    QFile::remove(MemoOf(m_successor));
    dbase::CreateOptions options;
    options.memoFormat = dbase::MemoFormat::DBase4;
    auto created = dbase::Table::Create(NativePath(m_successor), Definitions(columns), options);
    if (!created) {
        ReportFailure(created.GetError());
        Discard();
        return false;
    }
    m_table = std::move(*created);
    if (dbase::Error error = m_table->BeginBatch()) {
        ReportFailure(error);
        Discard();
        return false;
    }
    return true;
}

bool DbaseWriter::Write(const dbase::RecordAccess& record)
{
    // An earlier failed append was already reported, so further records are refused without a
    // second message.
    if (!m_table || m_failed)
        return false;
    dbase::Table& table = *m_table;
    table.Blank();
    dbase::RecordBuffer& target = table.Record();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const ExportSpalte& column = m_columns[i];
        const int to = int(i);
        if (column.notes) {
            std::string notes = TrimmedRight(record.Memo(column.field));
            if (m_ascii)
                Zeichensatz::ToDos(notes);
            if (NotesAsMemo())
                target.SetMemo(to, notes);
            else
                target.SetBytes(to, std::string_view(notes).substr(0, 254));
            continue;
        }
        std::string bytes(record.Bytes(column.field));
        // Without leading zeros "00042" is written as "42"; zero, a text that is no number and
        // anything above 999999998 leave the field empty.
        if (column.number && !m_leadingZeros) {
            bool ok = false;
            const int number = QString::fromLatin1(bytes).trimmed().toInt(&ok);
            bytes =
                ok && number >= 1 && number <= 999999998 ? std::to_string(number) : std::string();
        } else if (m_ascii && column.source.type == dbase::FieldType::Character) {
            Zeichensatz::ToDos(bytes);
        }
        target.SetBytes(to, bytes);
    }
    if (dbase::Error error = table.Append()) {
        m_failed = true;
        ReportFailure(error);
        return false;
    }
    return true;
}

void DbaseWriter::ReportFailure(const dbase::Error& error) const
{
    // The message names the target, while the reason is sought at the successor, the file being
    // written.
    ShowExportFailure(m_target, ExportFailureReason(m_successor, error), m_before);
}

void DbaseWriter::Discard()
{
    // The table is released before its files are removed; a later Close then finds no table and
    // returns false.
    m_table.reset();
    QFile::remove(m_successor);
    QFile::remove(MemoOf(m_successor));
}

bool DbaseWriter::Close()
{
    if (!m_table)
        return false;
    if (!m_failed)
        if (dbase::Error error = m_table->EndBatch()) {
            m_failed = true;
            ReportFailure(error);
        }
    // Asked while the table still exists; after the reset below it could no longer tell whether a
    // memo has to be moved.
    const bool hadMemo = !m_table->MemoPath().empty();
    if (!m_failed)
        if (dbase::Error error = m_table->Flush()) {
            m_failed = true;
            ReportFailure(error);
        }
    if (m_failed) {
        Discard();
        return false;
    }
    m_table.reset();
    // The memo first: a table never refers to a memo file that is not in place.
    const QString memoTarget = MemoOf(m_target);
    if (hadMemo ? !Replace(MemoOf(m_successor), memoTarget) : false) {
        ReportFailure({});
        Discard();
        return false;
    }
    if (!Replace(m_successor, m_target)) {
        ReportFailure({});
        Discard();
        return false;
    }
    return true;
}
