/*
 * Turns the engine's typed FoxPro values into QVariants when reading and back again when writing.
 * Reading takes the table whole: OpenTable fills m_fields and m_rows and keeps no reader
 * afterwards. Writing runs through m_writer, which CreateTable sets up, AddRow feeds record by
 * record and Finish completes and drops, so AddRow and Finish return false while there is no
 * writer. Texts are read in the code page the table names, but written in Windows-1252.
 */
#include "exchange/dao/FoxProTabelle.h"

#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "dbase/FoxProReader.h"
#include "exchange/Zeichensatz.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// A value of the table; texts in the DOS code page the table names when dos is valid.
QVariant Converted(const dbase::FoxProValue& value, QStringDecoder& dos)
{
    using Kind = dbase::FoxProValue::Kind;
    switch (value.kind) {
    case Kind::Null:
        return {};
    case Kind::Text:
        // The decoder is invalid when OpenTable found no DOS code page for the table; the bytes
        // then count as Windows-1252.
        if (dos.isValid())
            return QString(
                dos.decode(QByteArrayView(value.text.data(), qsizetype(value.text.size()))));
        return cp1252::Decode(value.text);
    case Kind::Number:
        return value.number;
    case Kind::Whole:
        return qint64(value.whole);
    case Kind::Date: {
        // "20240229" becomes 29 February 2024; blanks or an impossible day such as "20230229" give
        // no valid date and are passed on as null.
        const QDate date =
            QDate::fromString(QString::fromLatin1(value.text), QStringLiteral("yyyyMMdd"));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case Kind::Logical:
        return value.truth;
    case Kind::Binary:
        return QByteArray::fromStdString(value.text);
    }
    return {};
}

// Folds the file's column types into the five letters N, D, L, M and C. A type not listed here is
// treated as text.
char TypeOf(char type)
{
    switch (type) {
    case 'N':
    case 'F':
    case 'I':
    case 'Y':
    case 'B':
        return 'N';
    case 'D':
    case 'T':
        return 'D';
    case 'L':
        return 'L';
    case 'M':
        return 'M';
    default:
        return 'C';
    }
}

// The path goes to the engine in its native bytes and comes back through decodeName, so a name
// with umlauts survives the round trip.
QString MemoOf(const QString& path)
{
    return QFile::decodeName(dbase::CompanionPath(NativePath(path), "FPT").c_str());
}

} // namespace

// Both lists are emptied first and again on a damaged record, so a false result leaves no fields
// and no rows behind.
bool FoxProTabelle::OpenTable(const QString& path)
{
    m_fields.clear();
    m_rows.clear();
    auto reader = dbase::FoxProReader::Open(dbase::FileSystem::Posix(), NativePath(path));
    if (!reader) {
        if (reader.GetError().kind == dbase::ErrorKind::NotDataFile)
            ShowMessageById(text::NotADbfFile, Buttons::Ok, Icon::Error);
        else
            ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    // Width and decimals depend on the file's own type, not on the folded letter: an F column
    // arrives as N, but with width -1 and 0 decimals. Only C and N keep their length.
    for (const dbase::FoxProField& field : (*reader)->Fields())
        m_fields.push_back({QString::fromLatin1(field.name), TypeOf(field.type),
                            field.type == 'C' || field.type == 'N' ? field.length : -1,
                            field.type == 'N' ? field.decimals : 0});
    const char* codePage = Zeichensatz::DosCodePage((*reader)->CodePage());
    QStringDecoder dos = codePage ? QStringDecoder(codePage) : QStringDecoder();
    for (std::uint32_t n = 0; n < (*reader)->RecordCount(); ++n) {
        bool deleted = false;
        auto values = (*reader)->Read(n, deleted);
        // This comes before the test for deletion, so an unreadable record fails the table even if
        // it is marked deleted.
        if (!values) {
            // A damaged record or memo: nothing of the table is taken.
            m_fields.clear();
            m_rows.clear();
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return false;
        }
        // Deleted records leave no gap, so an index in m_rows is not a record number: with record
        // 1 deleted, record 2 lands in row 1.
        if (deleted)
            continue;
        std::vector<QVariant> row;
        row.reserve(values->size());
        for (const dbase::FoxProValue& value : *values)
            row.push_back(Converted(value, dos));
        m_rows.push_back(std::move(row));
    }
    return true;
}

QStringList FoxProTabelle::Companions(const QString& path,
                                      const std::vector<DaoSpalte>& columns) const
{
    for (const DaoSpalte& column : columns)
        if (column.type == DaoTyp::Memo)
            return {MemoOf(path)};
    return {};
}

// Names the memo file whatever the new columns are, unlike Companions: a table without memos
// writes none, and the old one would stay beside it.
QStringList FoxProTabelle::Outdated(const QString& path) const
{
    // The index of an older table of that name would no longer match the records.
    return {MemoOf(path), QFile::decodeName(dbase::CompanionPath(NativePath(path), "CDX").c_str())};
}

bool FoxProTabelle::CreateTable(const QString& path, const QString&,
                                const std::vector<DaoSpalte>& columns)
{
    const bool foxPro3 = m_version == dbase::FoxProVersion::FoxPro3;
    std::vector<dbase::FoxProField> fields;
    for (const DaoSpalte& column : columns) {
        // Each column starts as text of 1 to 254 characters, so a size of 0 becomes 1 and 300
        // becomes 254. The cases below change what differs for their type.
        dbase::FoxProField field{column.field.toStdString(), 'C', std::clamp(column.size, 1, 254)};
        switch (column.type) {
        case DaoTyp::Boolean:
            field.type = 'L';
            break;
        case DaoTyp::Long:
            field.type = foxPro3 ? 'I' : 'N';
            // Eleven places hold -2147483648, the longest 32-bit number with its sign.
            field.length = 11;
            break;
        case DaoTyp::Double:
            field.type = foxPro3 ? 'B' : 'N';
            field.length = 20;
            // At most 18 decimals in 20 places leave room for the point and one digit before it.
            field.decimals = std::clamp(column.decimals, 0, 18);
            break;
        case DaoTyp::Date:
            field.type = 'D';
            break;
        case DaoTyp::Memo:
            field.type = 'M';
            break;
        case DaoTyp::Text:
            break;
        }
        fields.push_back(field);
    }
    // Targets already set in m_companionTargets win over the path derived from the table's name.
    // Just the first entry is used, as the memo file; an empty list passes an empty path.
    const QStringList companions =
        m_companionTargets.isEmpty() ? Companions(path, columns) : m_companionTargets;
    auto writer = dbase::FoxProWriter::Create(
        dbase::FileSystem::Posix(), NativePath(path),
        companions.isEmpty() ? std::string() : NativePath(companions.front()), m_version, fields);
    if (!writer) {
        ReportWriteFailure(path, writer.GetError());
        return false;
    }
    m_writer = std::move(*writer);
    m_written = path;
    return true;
}

bool FoxProTabelle::AddRow(const std::vector<QVariant>& values)
{
    using Kind = dbase::FoxProValue::Kind;
    if (!m_writer)
        return false;
    const auto& fields = m_writer->Fields();
    // A last field of type '0' belongs to the engine and takes no value from the caller: five
    // fields ending in it give a row of four.
    std::vector<dbase::FoxProValue> row(fields.size() - (fields.back().type == '0' ? 1 : 0));
    // Surplus values are ignored, and fields without a value keep the state of a fresh
    // FoxProValue, as do null values.
    for (std::size_t i = 0; i < row.size() && i < values.size(); ++i) {
        const QVariant& value = values[i];
        dbase::FoxProValue& to = row[i];
        if (!value.isValid() || value.isNull())
            continue;
        switch (fields[i].type) {
        case 'L':
            to.kind = Kind::Logical;
            to.truth = value.toBool();
            break;
        case 'D':
            to.kind = Kind::Date;
            to.text = value.toDate().toString(QStringLiteral("yyyyMMdd")).toStdString();
            break;
        case 'N':
        case 'B':
        case 'I':
            if (value.typeId() == QMetaType::QString) {
                // A number field kept as text (an address number without leading zeros).
                bool ok = false;
                // "00123" is written as 123; a text that is no number, the empty one included,
                // becomes null and not 0.
                to.number = value.toString().toDouble(&ok);
                to.kind = ok ? Kind::Number : Kind::Null;
            } else {
                to.kind = Kind::Number;
                to.number = value.toDouble();
                // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and
                // -2.5 becomes -3.
                if (fields[i].type == 'I')
                    to.number = std::round(to.number);
            }
            break;
        default: {
            to.kind = Kind::Text;
            to.text = cp1252::Encode(value.toString());
            // The cut comes after encoding, when one character is one byte, so the field's length
            // can be compared directly. Memo texts are not cut.
            if (fields[i].type == 'C' && to.text.size() > std::size_t(fields[i].length))
                to.text.resize(std::size_t(fields[i].length));
        }
        }
    }
    if (dbase::Error error = m_writer->Append(row)) {
        ReportWriteFailure(m_written, error);
        return false;
    }
    return true;
}

bool FoxProTabelle::Finish()
{
    if (!m_writer)
        return false;
    const dbase::Error error = m_writer->Finish();
    // The writer goes whether or not finishing worked; the error is kept apart for the report. A
    // second call returns false without a message.
    m_writer.reset();
    if (error) {
        ReportWriteFailure(m_written, error);
        return false;
    }
    return true;
}
