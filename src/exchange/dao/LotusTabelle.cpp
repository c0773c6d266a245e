#include "exchange/dao/LotusTabelle.h"

#include "addressfile/TableHelpers.h"
#include "exchange/Zeichensatz.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <librevenge-generators/librevenge-generators.h>
#include <librevenge-stream/librevenge-stream.h>
#include <libwps/libwps.h>

namespace {

constexpr int kMaxRows = 8192;
constexpr int kMaxColumns = 256;
constexpr int kMaxLabel = 240;
constexpr quint8 kPlain = 0xFF; // the sheet's default format
constexpr quint8 kDate = 0xF2;  // day-month-year

void Record(QByteArray& out, quint16 type, const QByteArray& body)
{
    char header[4];
    qToLittleEndian(type, header);
    qToLittleEndian(quint16(body.size()), header + 2);
    out += QByteArray(header, 4) + body;
}

QByteArray Cell(quint8 format, int column, int row)
{
    char bytes[5];
    bytes[0] = char(format);
    qToLittleEndian(quint16(column), bytes + 1);
    qToLittleEndian(quint16(row), bytes + 3);
    return QByteArray(bytes, 5);
}

// A number as the ten bytes of an extended double, which release 3 and 4 store.
QByteArray Extended(double value)
{
    QByteArray bytes(10, '\0');
    if (value == 0.0 || !std::isfinite(value))
        return bytes;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent); // 0.5 <= m < 1
    const quint64 bits = quint64(std::ldexp(mantissa, 64));
    qToLittleEndian(bits, bytes.data());
    qToLittleEndian(quint16((exponent - 1 + 16383) | (value < 0 ? 0x8000 : 0)), bytes.data() + 8);
    return bytes;
}

QByteArray Number(double value)
{
    char bytes[8];
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    qToLittleEndian(bits, bytes);
    return QByteArray(bytes, 8);
}

// The cells of a CSV text as the spreadsheet generator writes them.
std::vector<QStringList> CsvRows(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = any = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (any || !cell.isEmpty()) {
                row << cell;
                rows.push_back(row);
            }
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    if (any || !cell.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

// Release 3 and later keep their texts in Windows-1252, the DOS releases in the DOS code page;
// the first record tells them apart.
bool Release3(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(6);
    return head.size() == 6 && qFromLittleEndian<quint16>(head.constData()) == 0 &&
           qFromLittleEndian<quint16>(head.constData() + 2) == 26 &&
           qFromLittleEndian<quint16>(head.constData() + 4) >= 0x1000;
}

QVariant Value(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The generator writes numbers and labels alike; a text is a number only in the number's own
    // form, so that a label such as the postal code "01067" keeps its zero.
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && QString::number(number, 'g', QLocale::FloatingPointShortest) == text)
        return number;
    // Dates come as the generator was told to show them.
    static const QRegularExpression shown(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)$"));
    if (const auto match = shown.match(text); match.hasMatch()) {
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
        if (date.isValid())
            return date;
    }
    return text;
}

// The sheets of a file, as CSV texts, with the names the library gives them.
class SheetGenerator : public librevenge::RVNGCSVSpreadsheetGenerator
{
public:
    SheetGenerator(librevenge::RVNGStringVector& sheets, QStringList& names)
        : RVNGCSVSpreadsheetGenerator(sheets, false)
        , m_names(names)
    {}
    void openSheet(const librevenge::RVNGPropertyList& properties) override
    {
        const librevenge::RVNGProperty* name = properties["librevenge:sheet-name"];
        m_names << (name ? QString::fromUtf8(name->getStr().cstr()) : QString());
        RVNGCSVSpreadsheetGenerator::openSheet(properties);
    }

private:
    QStringList& m_names;
};

// A sheet's name as 1-2-3 shows it: its own, else the letters of its place (A to Z, AA, AB ...).
QString ShownName(const QString& given, int place)
{
    static const QRegularExpression unnamed(QStringLiteral("^(Sheet\\d+)?$"));
    if (!unnamed.match(given).hasMatch())
        return given;
    QString letters;
    for (int n = place + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// Every sheet of a Lotus file, as its rows, with its shown name; false when the file cannot be
// read.
bool ReadSheets(const QString& path, std::vector<std::vector<QStringList>>& sheets,
                QStringList& names)
{
    librevenge::RVNGFileStream input(NativePath(path).c_str()); // opened for reading
    libwps::WPSKind kind = libwps::WPS_TEXT;
    libwps::WPSCreator creator = libwps::WPS_MSWORKS;
    bool encoding = false;
    librevenge::RVNGStringVector texts;
    QStringList given;
    SheetGenerator generator(texts, given);
    // Dates with their century, which two digits of a year would lose.
    generator.setDTFormats("%Y-%m-%d");
    const bool read =
        libwps::WPSDocument::isFileFormatSupported(&input, kind, creator, encoding) !=
            libwps::WPS_CONFIDENCE_NONE &&
        kind == libwps::WPS_SPREADSHEET &&
        libwps::WPSDocument::parse(&input, &generator, "", Release3(path) ? "CP1252" : "CP437") ==
            libwps::WPS_OK &&
        !texts.empty();
    sheets.clear();
    names.clear();
    // Each text is a line of the library's own column names ("Col1,Col2,...", empty for an
    // empty sheet), then the rows of every sheet so far, widened to the widest sheet so far: a
    // sheet's own rows are those after the rows of the text before, and the columns none of
    // them fills are the library's.
    static const QRegularExpression own(QStringLiteral("^(Col\\d+(,Col\\d+)*)?\\r?\\n"));
    std::size_t before = 0;
    for (unsigned i = 0; read && i < texts.size(); ++i) {
        QString text = QString::fromUtf8(texts[i].cstr());
        if (const QRegularExpressionMatch header = own.match(text); header.hasMatch())
            text.remove(0, header.capturedLength());
        std::vector<QStringList> rows = CsvRows(text);
        const std::size_t all = rows.size();
        rows.erase(rows.begin(), rows.begin() + std::ptrdiff_t(std::min(before, all)));
        before = all;
        qsizetype width = 0;
        for (const QStringList& row : rows)
            for (qsizetype c = width; c < row.size(); ++c)
                if (!row[c].isEmpty())
                    width = c + 1;
        for (QStringList& row : rows)
            if (row.size() > width)
                row.resize(width);
        sheets.push_back(std::move(rows));
        names << ShownName(int(i) < given.size() ? given[int(i)] : QString(), int(i));
    }
    return read;
}

} // namespace

QStringList LotusTabelle::TableNames(const QString& path, bool& ok)
{
    std::vector<std::vector<QStringList>> sheets;
    QStringList names;
    ok = ReadSheets(path, sheets, names);
    if (!ok)
        ShowMessageWithPath(text::FileCannotBeOpened, path);
    return names;
}

bool LotusTabelle::OpenTable(const QString& path)
{
    m_fields.clear();
    m_rows.clear();
    std::vector<std::vector<QStringList>> sheets;
    QStringList names;
    const bool read = ReadSheets(path, sheets, names);
    const int sheet = m_chosen.isEmpty() ? 0 : int(names.indexOf(m_chosen));
    if (read && sheet < 0) {
        ReportTableGone(path);
        return false;
    }
    if (!read) {
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    // An empty sheet holds no records, as an empty sheet of a workbook.
    const std::vector<QStringList>& rows = sheets[std::size_t(sheet)];
    if (rows.empty())
        return true;
    for (int c = 0; c < rows[0].size(); ++c) {
        const QString name = rows[0][c].trimmed();
        m_fields.push_back({name.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : name, 'C', -1, 0});
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<QVariant> values;
        for (int c = 0; c < int(m_fields.size()); ++c)
            values.push_back(c < rows[r].size() ? Value(rows[r][c]) : QVariant());
        m_rows.push_back(std::move(values));
    }
    return true;
}

bool LotusTabelle::CreateTable(const QString& path, const QString&,
                               const std::vector<DaoSpalte>& columns)
{
    if (columns.size() > std::size_t(kMaxColumns)) {
        ReportWriteFailure(path);
        return false;
    }
    m_path = path;
    m_columns.clear();
    m_cells.clear();
    m_nextRow = 0;
    std::vector<QVariant> names;
    for (const DaoSpalte& column : columns)
        names.emplace_back(column.name);
    const bool ok = AddRow(names); // the names, uncut
    m_columns = columns;
    return ok;
}

bool LotusTabelle::AddRow34(const std::vector<QVariant>& values)
{
    if (m_nextRow >= 65536) {
        ReportWriteFailure(m_path);
        return false;
    }
    const int row = m_nextRow++;
    for (std::size_t i = 0; i < values.size() && i < std::size_t(kMaxColumns); ++i) {
        const QVariant& value = values[i];
        if (!value.isValid() || value.isNull())
            continue;
        // Row, sheet and column.
        char where[4];
        qToLittleEndian(quint16(row), where);
        where[2] = 0;
        where[3] = char(i);
        const QByteArray cell(where, 4);
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            Record(m_cells, 0x0017, cell + Extended(value.toDouble()));
            break;
        default: {
            int limit = kMaxLabel;
            if (i < m_columns.size() && m_columns[i].type == DaoTyp::Text && m_columns[i].size > 0)
                limit = qMin(limit, m_columns[i].size);
            QString text = value.typeId() == QMetaType::QDate
                               ? value.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                               : value.toString().left(limit);
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
            Record(m_cells, 0x0016,
                   cell + '\'' + QByteArray::fromStdString(cp1252::Encode(text)) + '\0');
        }
        }
    }
    return true;
}

bool LotusTabelle::AddRow(const std::vector<QVariant>& values)
{
    if (m_form != Form::Wk1)
        return AddRow34(values);
    if (m_nextRow >= kMaxRows) {
        ReportWriteFailure(m_path);
        return false;
    }
    const int row = m_nextRow++;
    for (std::size_t i = 0; i < values.size() && i < std::size_t(kMaxColumns); ++i) {
        const QVariant& value = values[i];
        if (!value.isValid() || value.isNull())
            continue;
        const int column = int(i);
        switch (value.typeId()) {
        case QMetaType::Bool:
            Record(m_cells, 0x000E, Cell(kPlain, column, row) + Number(value.toBool() ? 1 : 0));
            break;
        case QMetaType::Double:
        case QMetaType::LongLong:
        case QMetaType::Int:
            Record(m_cells, 0x000E, Cell(kPlain, column, row) + Number(value.toDouble()));
            break;
        case QMetaType::QDate:
            Record(m_cells, 0x000E,
                   Cell(kDate, column, row) + Number(SpreadsheetSerial(value.toDate())));
            break;
        default: {
            int limit = kMaxLabel;
            if (i < m_columns.size() && m_columns[i].type == DaoTyp::Text && m_columns[i].size > 0)
                limit = qMin(limit, m_columns[i].size);
            QString text = value.toString().left(limit);
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
            std::string bytes = cp1252::Encode(text);
            Zeichensatz::ToDos(bytes);
            // The apostrophe marks the cell as a label, whatever its text begins with.
            Record(m_cells, 0x000F,
                   Cell(kPlain, column, row) + '\'' + QByteArray::fromStdString(bytes) + '\0');
        }
        }
    }
    return true;
}

bool LotusTabelle::Finish()
{
    QByteArray out;
    if (m_form == Form::Wk1) {
        char version[2];
        qToLittleEndian(quint16(0x0406), version);
        Record(out, 0x0000, QByteArray(version, 2));
        char range[8];
        qToLittleEndian(quint16(0), range);
        qToLittleEndian(quint16(0), range + 2);
        qToLittleEndian(quint16(qMax<std::size_t>(m_columns.size(), 1) - 1), range + 4);
        qToLittleEndian(quint16(qMax(m_nextRow, 1) - 1), range + 6);
        Record(out, 0x0006, QByteArray(range, 8));
    } else {
        // The file's release and the range in use: rows, sheet and columns from and to.
        QByteArray bof(26, '\0');
        qToLittleEndian(quint16(m_form == Form::Wk3 ? 0x1000 : 0x1002), bof.data());
        qToLittleEndian(quint16(qMax(m_nextRow, 1) - 1), bof.data() + 8);
        bof[11] = char(qMax<std::size_t>(m_columns.size(), 1) - 1);
        Record(out, 0x0000, bof);
    }
    out += m_cells;
    Record(out, 0x0001, {});
    m_cells.clear();
    QFile file(m_path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(out) == out.size() && file.flush();
    if (!ok)
        ReportWriteFailure(m_path);
    return ok;
}
