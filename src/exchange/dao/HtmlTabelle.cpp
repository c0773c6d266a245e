/*
 * Reads the first table of a page from the tree libxml builds, and writes a page as a stream of
 * UTF-8 markup. When reading, the helpers find the table, gather its rows and flatten each cell to
 * text, so every value arrives as a text, numbers and dates too. When writing, CreateTable puts
 * out the head and the names, AddRow one row each, and Finish the closing tags, without which the
 * page is incomplete. m_out writes into m_file and must be released before it.
 */
#include "exchange/dao/HtmlTabelle.h"

#include "addressfile/TableHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Exchange.h"

#include <QDate>
#include <QLocale>

#include <libxml/HTMLparser.h>

namespace {

// The node type is tested first because text and comment nodes have names too. Case does not
// matter.
bool Named(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE &&
           xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Searches depth first in document order, so an outer table is found before one nested in it. A
// null node, as from an empty page, gives null.
const xmlNode* FirstTable(const xmlNode* node)
{
    for (; node; node = node->next) {
        if (Named(node, "table"))
            return node;
        if (const xmlNode* found = FirstTable(node->children))
            return found;
    }
    return nullptr;
}

// The rows of a table, its head and body included, but not those of a table inside a cell.
void Rows(const xmlNode* node, std::vector<const xmlNode*>& rows)
{
    for (; node; node = node->next) {
        if (Named(node, "tr"))
            rows.push_back(node);
        else if (Named(node, "thead") || Named(node, "tbody") || Named(node, "tfoot"))
            Rows(node->children, rows);
    }
}

// Appends to the one text shared by the whole recursion. Pieces from separate nodes are joined by
// a space, except at the start or after a line end: a bold "A" directly followed by a plain "B"
// gives "A B".
void CellText(const xmlNode* node, QString& text)
{
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
            text += QString::fromUtf8(reinterpret_cast<const char*>(node->content))
                        .simplified()
                        .prepend(text.isEmpty() || text.endsWith(u'\n') ? QString() : u" "_qs);
        else if (Named(node, "br")) {
            // White space alone between two tags simplifies to nothing but still adds its joining
            // space; it is removed here so that no line ends in blanks.
            while (text.endsWith(u' '))
                text.chop(1);
            text += QStringLiteral("\r\n");
        } else if (node->type == XML_ELEMENT_NODE)
            CellText(node->children, text);
    }
}

QStringList Cells(const xmlNode* row)
{
    QStringList cells;
    for (const xmlNode* cell = row->children; cell; cell = cell->next)
        if (Named(cell, "td") || Named(cell, "th")) {
            QString text;
            CellText(cell->children, text);
            // Trimming also takes line ends at either edge, so a cell holding nothing but a line
            // break counts as empty.
            cells << text.trimmed();
        }
    return cells;
}

QString Escaped(const QString& text)
{
    // Escaping must come first, or the br tags inserted below would be escaped as well. The pair
    // of carriage return and line feed is replaced before the single line feed, or its carriage
    // return would be left over.
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    escaped.replace(u'\n', QStringLiteral("<br>"));
    return escaped;
}

} // namespace

bool HtmlTabelle::OpenTable(const QString& path)
{
    m_fields.clear();
    m_rows.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    const QByteArray content = file.readAll();
    // The page is read as it is: no network, nothing fetched.
    htmlDocPtr document = htmlReadMemory(content.constData(), int(content.size()), nullptr, nullptr,
                                         HTML_PARSE_RECOVER | HTML_PARSE_NONET |
                                             HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    // The table and the rows gathered from it point into the document, which therefore may be
    // freed only after the last cell has been copied.
    const xmlNode* table = document ? FirstTable(xmlDocGetRootElement(document)) : nullptr;
    if (!table) {
        if (document)
            xmlFreeDoc(document);
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return false;
    }
    std::vector<const xmlNode*> rows;
    Rows(table->children, rows);
    // A table without rows leaves fields and rows empty and still counts as read.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = Cells(rows[r]);
        if (r == 0) {
            // An empty heading is named by its place, counted from 1: the third becomes "F3".
            for (int c = 0; c < cells.size(); ++c)
                m_fields.push_back(
                    {cells[c].isEmpty() ? QStringLiteral("F%1").arg(c + 1) : cells[c], 'C', -1, 0});
            continue;
        }
        std::vector<QVariant> values;
        // Each record gets exactly as many values as there are names: with three names, a row of
        // two cells gains an empty text and a row of five loses its last two.
        for (int c = 0; c < int(m_fields.size()); ++c)
            values.emplace_back(c < cells.size() ? cells[c] : QString());
        m_rows.push_back(std::move(values));
    }
    xmlFreeDoc(document);
    return true;
}

bool HtmlTabelle::CreateTable(const QString& path, const QString& table,
                              const std::vector<DaoSpalte>& columns)
{
    // AddRow needs the columns later for the number of cells and the text limits.
    m_columns = columns;
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_file.reset();
        ReportWriteFailure(path);
        return false;
    }
    m_out = std::make_unique<QTextStream>(m_file.get());
    m_out->setEncoding(QStringConverter::Utf8);
    *m_out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" << Escaped(table)
           << "</title>\n</head>\n<body>\n<table border=\"1\">\n<tr>";
    for (const DaoSpalte& column : columns)
        *m_out << "<th>" << Escaped(column.name) << "</th>";
    *m_out << "</tr>\n";
    return true;
}

bool HtmlTabelle::AddRow(const std::vector<QVariant>& values)
{
    if (!m_out)
        return false;
    QLocale german(QLocale::German, QLocale::Germany);
    // 1234.5 is shown as "1234,5"; with group separators it would be "1.234,5".
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    *m_out << "<tr>";
    // The columns set the number of cells, so a short row is filled with empty cells and surplus
    // values are dropped.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const QVariant value = i < values.size() ? values[i] : QVariant();
        QString shown;
        if (value.isValid() && !value.isNull()) {
            switch (value.typeId()) {
            case QMetaType::Bool:
                shown = (value.toBool() ? text::LogicalYes : text::LogicalNo).Str().trimmed();
                break;
            case QMetaType::Double:
                // The shortest form that still reads back as the same number, so 0.1 stays "0,1".
                shown = german.toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
                break;
            case QMetaType::QDate:
                shown = value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
                break;
            default:
                shown = value.toString();
                // The limit counts characters of the plain text. Cutting after escaping could
                // split an entity such as the one for an ampersand.
                if (m_columns[i].type == DaoTyp::Text && m_columns[i].size > 0)
                    shown.truncate(m_columns[i].size);
            }
        }
        *m_out << "<td>" << Escaped(shown.trimmed().isEmpty() ? QString() : shown) << "</td>";
    }
    *m_out << "</tr>\n";
    // The stream buffers its output, so a full disk may show only at a later row or in Finish.
    if (m_out->status() != QTextStream::Ok || m_file->error() != QFileDevice::NoError) {
        ReportWriteFailure(m_file->fileName());
        return false;
    }
    return true;
}

bool HtmlTabelle::Finish()
{
    if (!m_out)
        return false;
    *m_out << "</table>\n</body>\n</html>\n";
    m_out->flush();
    // The stream has to be emptied into the file before the file is flushed; only then does the
    // file's error state cover all that was written.
    const bool ok = m_out->status() == QTextStream::Ok && m_file->flush() &&
                    m_file->error() == QFileDevice::NoError;
    // The stream goes first because it still refers to the file. The file's name is copied before
    // the file goes too, as the report needs it.
    m_out.reset();
    m_file->close();
    const QString written = m_file->fileName();
    m_file.reset();
    if (!ok)
        ReportWriteFailure(written);
    return ok;
}
