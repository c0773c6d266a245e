/*
 * Carries an export from its records to a finished file: Open has the back end create the table
 * under successor names, Write turns one record at a time into a row, and Close finishes the table
 * and puts the successors in the place of the targets. Definitions and Values walk the columns in
 * the same order, so that a row's values meet their columns. A failed row is remembered in
 * m_failed, and Close then drops the successors instead of committing them.
 */
#include "exchange/dao/DaoWriter.h"

#include "addressfile/TableHelpers.h"
#include "exchange/ExportFehler.h"
#include "exchange/Zeichensatz.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Rebuild.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace {

QString TrimmedRight(const QString& text)
{
    // Blanks at the start stay; a text of blanks alone comes back empty.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

DaoWriter::DaoWriter(std::unique_ptr<DaoTabelle> table, bool ascii, bool leadingZeros)
    : m_table(std::move(table))
    , m_ascii(ascii)
    , m_leadingZeros(leadingZeros)
{}

QString DaoWriter::Converted(const QString& text) const
{
    if (!m_ascii)
        return text;
    // The DOS bytes are decoded as Windows-1252 again, so the result holds the characters that
    // encode back to those bytes, not readable letters. An ä (0xE4) turned into 0x84 comes back as
    // a low quotation mark.
    std::string bytes = cp1252::Encode(text);
    Zeichensatz::ToDos(bytes);
    return cp1252::Decode(bytes);
}

std::vector<DaoSpalte> DaoWriter::Definitions(const std::vector<ExportSpalte>& columns)
{
    std::vector<DaoSpalte> definitions;
    for (const ExportSpalte& column : columns) {
        DaoSpalte spalte{column.name, DaoTyp::Text, column.source.length, 0};
        // The order of the tests matters: notes and number columns are settled before the source
        // type is looked at, so a number column is text even over a numeric field. A numeric field
        // without decimals becomes Long up to 9 characters, as 999999999 still fits 32 bits; with
        // 10 characters it becomes Double.
        if (column.notes)
            spalte = {column.name, DaoTyp::Memo, 0};
        else if (column.number)
            spalte.type = DaoTyp::Text;
        else if (column.source.type == dbase::FieldType::Date)
            spalte = {column.name, DaoTyp::Date, 8};
        else if (column.source.type == dbase::FieldType::Logical)
            spalte = {column.name, DaoTyp::Boolean, 1};
        else if (column.source.type == dbase::FieldType::Numeric ||
                 column.source.type == dbase::FieldType::Float)
            // Whole numbers too large for 32 bits still fit a double exactly.
            spalte = {column.name,
                      column.source.decimals == 0 && column.source.length <= 9 ? DaoTyp::Long
                                                                               : DaoTyp::Double,
                      8, column.source.decimals};
        spalte.field =
            column.notes ? QStringLiteral("NOTIZEN") : QString::fromStdString(column.source.name);
        // A column without a source field goes by its own name in capitals.
        if (spalte.field.isEmpty())
            spalte.field = column.name.toUpper();
        definitions.push_back(spalte);
    }
    return definitions;
}

std::vector<QVariant> DaoWriter::Values(const dbase::RecordAccess& record) const
{
    std::vector<QVariant> values;
    for (const ExportSpalte& column : m_columns) {
        if (column.notes) {
            const QString notes = TrimmedRight(cp1252::Decode(record.Memo(column.field)));
            // No notes leave the cell empty: a blank there would come back as notes.
            values.emplace_back(notes.isEmpty() ? QVariant() : QVariant(Converted(notes)));
            continue;
        }
        const std::string_view bytes = record.Bytes(column.field);
        const QString raw = cp1252::Decode(std::string(bytes));
        QVariant value;
        // Without leading zeros "00042" becomes "42"; zero, blanks, other text and numbers above
        // 999999998 leave the value null.
        if (column.number && !m_leadingZeros) {
            bool ok = false;
            const int number = raw.trimmed().toInt(&ok);
            if (ok && number >= 1 && number <= 999999998)
                value = QString::number(number);
        } else {
            switch (column.source.type) {
            case dbase::FieldType::Date: {
                // A blank or impossible date does not parse and stays null.
                const QDate date = QDate::fromString(raw, QStringLiteral("yyyyMMdd"));
                if (date.isValid())
                    value = date;
                break;
            }
            case dbase::FieldType::Logical:
                // Never null: a blank field counts as false.
                value = !raw.isEmpty() && QStringLiteral("TtYyJj").contains(raw[0]);
                break;
            case dbase::FieldType::Numeric:
            case dbase::FieldType::Float: {
                bool ok = false;
                const double number = raw.trimmed().toDouble(&ok);
                // A zero is left out like a blank field, so the two look the same in the new
                // table.
                if (ok && number != 0.0)
                    value = number;
                break;
            }
            default: {
                const QString text = TrimmedRight(raw);
                if (!text.isEmpty())
                    value = Converted(text);
            }
            }
        }
        // Null values are added too, since the back end matches values to columns by position.
        values.push_back(value);
    }
    return values;
}

QStringList DaoWriter::Companions(const QString& path,
                                  const std::vector<ExportSpalte>& columns) const
{
    return m_table->Companions(path, Definitions(columns));
}

bool DaoWriter::Open(const QString& path, const std::vector<ExportSpalte>& columns)
{
    m_columns = columns;
    m_target = path;
    // Must be asked before the commit, after which the target exists in any case. Close needs the
    // answer to decide whether old side files go.
    m_replacing = QFileInfo::exists(path);
    m_before = ExportVorher(QStringList{path} + Companions(path, columns));
    m_failed = false;
    m_replacement = std::make_unique<dbase::FileSetReplacement>();
    auto successorOf = [this](const QString& target) {
        const QString successor = QFile::decodeName(m_replacement->Add(NativePath(target)).c_str());
        // Clears a leftover of that name, so that the back end begins with a new file.
        QFile::remove(successor);
        return successor;
    };
    const QString successor = successorOf(path);
    QStringList companions;
    for (const QString& companion : Companions(path, columns))
        companions << successorOf(companion);
    // Both calls must come before CreateTable, which writes the companions to these paths and may
    // already have to name the target in a message.
    m_table->WriteCompanionsTo(companions);
    m_table->ShowTargetAs(path, m_before);
    // Without a given name the table takes the file's, up to the last dot: "kunden.alt.xls" gives
    // "kunden.alt".
    m_open = m_table->CreateTable(
        successor, m_tableName.isEmpty() ? QFileInfo(path).completeBaseName() : m_tableName,
        Definitions(columns));
    if (!m_open) {
        // The back end lets go of its file first, so that the replacement can remove it.
        m_table->Abandon();
        m_replacement.reset(); // removes what was begun
    }
    return m_open;
}

bool DaoWriter::Write(const dbase::RecordAccess& record)
{
    if (!m_open || m_failed)
        return false;
    // One failed row ends the export: later calls return false at once and Close discards the
    // file.
    if (!m_table->AddRow(Values(record)))
        m_failed = true;
    return !m_failed;
}

bool DaoWriter::Close()
{
    if (!m_open)
        return false;
    // Cleared first, so that a second Close does nothing and returns false.
    m_open = false;
    // After a failed row Finish is not called at all.
    if (m_failed || !m_table->Finish()) {
        m_table->Abandon();
        m_replacement.reset();
        return false;
    }
    // An error that tests true means the commit failed; until this call the targets have not been
    // touched.
    if (dbase::Error error = m_replacement->Commit()) {
        m_replacement.reset();
        ShowExportFailure(m_target, ExportFailureReason(QString(), error), m_before);
        return false;
    }
    m_replacement.reset();
    // What an older table of that name had beside it and the new one has not; beside a new
    // target, files of that name are someone else's.
    const QStringList written = Companions(m_target, m_columns);
    // Companions just written are spared. The new table is already in place here, so a file that
    // cannot be removed changes the result but not the table.
    for (const QString& old : m_replacing ? m_table->Outdated(m_target) : QStringList())
        if (!written.contains(old) && QFile::exists(old) && !QFile::remove(old)) {
            ShowMessageById(text::FileDeleteFailed, Buttons::Ok, Icon::Error);
            return false;
        }
    return true;
}
