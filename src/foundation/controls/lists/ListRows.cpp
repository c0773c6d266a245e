/*
 * Holds the rows in a vector and serves them to the view by position. Reads outside the rows give
 * an empty value and writes there do nothing, so callers may pass -1 for no row; Reorder alone
 * takes its indices unchecked. A row's texts and sort keys grow on demand and may be shorter than
 * the list has columns.
 */
#include "foundation/controls/lists/ListRows.h"

QString ListRows::CellText(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return {};
    return m_rows[size_t(row)].texts.value(column);
}

QString ListRows::SortText(int row, int column) const
{
    if (row < 0 || row >= RowCount())
        return {};
    const Row& shown = m_rows[size_t(row)];
    const QString key = shown.sortKeys.value(column);
    // An empty key means the text sorts, so setting an empty key returns a cell to sorting by its
    // text.
    return key.isEmpty() ? shown.texts.value(column) : key;
}

void ListRows::SetSortKey(int row, int column, const QString& key)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    QStringList& keys = m_rows[size_t(row)].sortKeys;
    // Setting column 2 on a row without keys makes three entries; the two empty ones in front
    // leave their columns sorting by text.
    while (keys.size() <= column)
        keys.append(QString());
    keys[column] = key;
}

bool ListRows::Reorder(const std::vector<int>& order)
{
    std::vector<Row> sorted;
    sorted.reserve(order.size());
    // Rows are moved, not copied, so order must name each row exactly once: a row left out is
    // lost, and one named twice arrives emptied the second time. With {2, 0, 1} the old row 2
    // becomes row 0.
    for (int row : order)
        sorted.push_back(std::move(m_rows[size_t(row)]));
    m_rows = std::move(sorted);
    return true;
}

int ListRows::Insert(int row, const QStringList& texts)
{
    if (row < 0 || row > RowCount())
        row = RowCount();
    m_rows.insert(m_rows.begin() + row, Row{texts, {}, 0, {}});
    return row;
}

void ListRows::Remove(int row)
{
    if (row >= 0 && row < RowCount())
        m_rows.erase(m_rows.begin() + row);
}

void ListRows::SetText(int row, int column, const QString& text)
{
    if (row < 0 || row >= RowCount() || column < 0)
        return;
    QStringList& texts = m_rows[size_t(row)].texts;
    while (texts.size() <= column)
        texts.append(QString());
    texts[column] = text;
}

qint64 ListRows::Data(int row) const
{
    // 0 also stands for a row whose number was not set.
    return row >= 0 && row < RowCount() ? m_rows[size_t(row)].data : 0;
}

void ListRows::SetData(int row, qint64 data)
{
    if (row >= 0 && row < RowCount())
        m_rows[size_t(row)].data = data;
}

QIcon ListRows::Image(int row) const
{
    return row >= 0 && row < RowCount() ? m_rows[size_t(row)].image : QIcon();
}

void ListRows::SetImage(int row, const QIcon& image)
{
    if (row >= 0 && row < RowCount())
        m_rows[size_t(row)].image = image;
}
