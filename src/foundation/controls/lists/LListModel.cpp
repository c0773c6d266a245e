/*
 * Answers a view's questions by turning the shown row into a source row and reading the cell
 * there: data goes through Text and SourceRow to m_source, which is the model's own rows or an
 * outside source. The functions here that change rows, texts or images act only on the own rows
 * and otherwise do nothing. Sort works out a new order and offers it to the source, keeping it in
 * m_order only if the source does not take it over. Colours are looked up by shown position and
 * bypass that order.
 */
#include "foundation/controls/lists/LListModel.h"

#include "foundation/controls/lists/ListSortPass.h"

#include <numeric>

LListModel::LListModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

int LListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children; any other answer would make
    // it look like a tree.
    return parent.isValid() ? 0 : m_source->RowCount();
}

int LListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant LListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    // Both roles give the same text, so an editor opened in place starts with what the cell shows.
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ColumnAlignment(index.column()) | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor colour = Background(index.row());
        // An empty QVariant leaves the colour to the view's own palette, which an invalid QColor
        // wrapped in one would not clearly do.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case Qt::DecorationRole:
        if (index.column() == 0 && HasOwnRows()) {
            const QIcon image = m_rows.Image(index.row());
            return image.isNull() ? QVariant() : QVariant(image);
        }
        return {};
    case Qt::ForegroundRole: {
        const QColor colour = TextColour(index.row());
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    default:
        return {};
    }
}

QVariant LListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return ColumnTitle(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(ColumnAlignment(section) | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags LListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
    // The default of -1 matches no valid index, so nothing is editable until a column is named.
    if (index.column() == m_editableColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool LListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() != m_editableColumn)
        return false;
    // True tells the view that the edit was taken, not that it was stored. For own rows SetText
    // stores a text and announces it.
    emit TextEdited(index.row(), index.column(), value.toString());
    return true;
}

void LListModel::InsertColumn(int column, const QString& heading, Qt::Alignment alignment)
{
    // A position out of range is moved to the nearest end: with 3 columns, 99 appends and -1
    // inserts at the front. Qt must be told the final position before the vector changes.
    column = qBound(0, column, int(m_columns.size()));
    beginInsertColumns({}, column, column);
    m_columns.insert(m_columns.begin() + column, Column{heading, alignment});
    endInsertColumns();
}

void LListModel::SetColumns(const QStringList& headings)
{
    beginResetModel();
    m_columns.clear();
    for (const QString& heading : headings)
        m_columns.push_back(Column{heading, Qt::AlignLeft});
    endResetModel();
}

QString LListModel::ColumnTitle(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[size_t(column)].title
                                                         : QString();
}

Qt::Alignment LListModel::ColumnAlignment(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[size_t(column)].alignment
                                                         : Qt::AlignLeft;
}

void LListModel::SetSource(ListRowSource* source)
{
    beginResetModel();
    // Null falls back to the own rows, so m_source can be used everywhere without a test. The
    // order is cleared because its numbers belong to the source before.
    m_source = source ? source : &m_rows;
    m_order.clear();
    endResetModel();
}

void LListModel::Reset()
{
    beginResetModel();
    // The rows may be others, or fewer, than when the order was made, so its numbers no longer
    // hold.
    m_order.clear();
    endResetModel();
}

int LListModel::InsertRow(int row, const QStringList& texts)
{
    if (!HasOwnRows())
        return -1;
    // A row out of range means append. The place really used is returned, and beginInsertRows
    // needs it before the row goes in.
    if (row < 0 || row > m_rows.RowCount())
        row = m_rows.RowCount();
    beginInsertRows({}, row, row);
    m_rows.Insert(row, texts);
    endInsertRows();
    return row;
}

void LListModel::RemoveRow(int row)
{
    if (!HasOwnRows() || row < 0 || row >= m_rows.RowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.Remove(row);
    endRemoveRows();
}

void LListModel::RemoveAllRows()
{
    if (!HasOwnRows())
        return;
    beginResetModel();
    m_rows.Clear();
    endResetModel();
}

void LListModel::SetText(int row, int column, const QString& text)
{
    if (!HasOwnRows() || row < 0 || row >= m_rows.RowCount())
        return;
    m_rows.SetText(row, column, text);
    emit dataChanged(index(row, column), index(row, column));
}

void LListModel::SetImage(int row, const QIcon& image)
{
    if (!HasOwnRows() || row < 0 || row >= m_rows.RowCount())
        return;
    m_rows.SetImage(row, image);
    emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
}

QString LListModel::Text(int row, int column) const
{
    return m_source->CellText(SourceRow(row), column);
}

int LListModel::SourceRow(int row) const
{
    // With m_order {2, 0, 1} the shown row 0 is source row 2. Without an order, or outside it, the
    // number is passed on unchanged.
    return m_order.empty() || row < 0 || row >= int(m_order.size()) ? row : m_order[size_t(row)];
}

// Sorts a copy, so m_order stays valid for translating the old positions until the end.
void LListModel::Sort(const std::vector<std::pair<int, bool>>& passes,
                      const std::function<bool(int)>& numeric)
{
    const int count = m_source->RowCount();
    if (passes.empty() || count < 2)
        return;
    std::vector<int> order = m_order;
    // Sorting starts from the order now shown, so rows that compare equal keep it. If none is
    // kept, or the number of rows has changed, it starts from the source's order.
    if (int(order.size()) != count) {
        order.resize(size_t(count));
        std::iota(order.begin(), order.end(), 0);
    }
    for (const auto& [column, ascending] : passes)
        ListSortPass::Sort(order, *m_source, column, numeric(column), ascending);
    emit layoutAboutToBeChanged();
    // Selection and current row follow their rows.
    std::vector<int> shownAt(static_cast<size_t>(count));
    // This is the inverse of order: {2, 0, 1} puts source row 2 at 0, row 0 at 1 and row 1 at 2.
    for (int i = 0; i < count; ++i)
        shownAt[size_t(order[size_t(i)])] = i;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // SourceRow still uses the old order here, so this has to come before m_order is replaced.
    for (const QModelIndex& old : before)
        after.append(index(shownAt[size_t(SourceRow(old.row()))], old.column()));
    changePersistentIndexList(before, after);
    // Once the source has moved its rows itself, an order kept here as well would be applied
    // twice.
    if (m_source->Reorder(order))
        m_order.clear();
    else
        m_order = std::move(order);
    emit layoutChanged();
}

void LListModel::SetRowTextColour(int row, const QColor& colour)
{
    m_textColours.insert(row, colour);
    // A colour for a row that does not exist yet is kept and shows once the row does; only the
    // signal is left out.
    if (row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void LListModel::SetRowBackground(int row, const QColor& colour)
{
    m_backgrounds.insert(row, colour);
    if (row < rowCount())
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void LListModel::ClearRowColours()
{
    m_textColours.clear();
    m_backgrounds.clear();
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void LListModel::SetZebraRows(bool on)
{
    m_zebra = on;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QColor LListModel::Background(int row) const
{
    const auto own = m_backgrounds.constFind(row);
    // An invalid colour stored for a row still counts as its own, so it switches the zebra stripe
    // off there.
    if (own != m_backgrounds.constEnd())
        return *own;
    // Rows count from 0, so the second, fourth and sixth rows on the screen are striped.
    return m_zebra && row % 2 == 1 ? ZebraColour() : QColor();
}
