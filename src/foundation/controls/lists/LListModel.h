// The model behind every list: columns with their headings and alignment, rows from a row
// source (its own rows unless the owner gives one), the sort order, and the colours of single
// rows and of the zebra rows. It reads a cell only when the view shows it.
#pragma once

#include "foundation/controls/lists/ListRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>

class LListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit LListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Rows may be dragged where the view allows it; the cells of the editable column can be
    // edited in place.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Text typed in place is only reported (TextEdited): the owner decides whether it stays.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void SetEditableColumn(int column) { m_editableColumn = column; }

    void InsertColumn(int column, const QString& heading, Qt::Alignment alignment);
    // Replaces every column by left-aligned ones with these headings.
    void SetColumns(const QStringList& headings);
    QString ColumnTitle(int column) const;
    Qt::Alignment ColumnAlignment(int column) const;

    // An outside source (not owned); none gives back the model's own rows.
    void SetSource(ListRowSource* source);
    bool HasOwnRows() const { return m_source == &m_rows; }
    // The outside source's rows changed: the list shows them anew, in the source's order.
    void Reset();

    // The model's own rows, in the order shown.
    int InsertRow(int row, const QStringList& texts);
    void RemoveRow(int row);
    void RemoveAllRows();
    void SetText(int row, int column, const QString& text);
    qint64 Data(int row) const { return m_rows.Data(row); }
    void SetData(int row, qint64 data) { m_rows.SetData(row, data); }
    void SetSortKey(int row, int column, const QString& key)
    {
        m_rows.SetSortKey(row, column, key);
    }
    void SetImage(int row, const QIcon& image);

    QString Text(int row, int column) const;
    // The source row shown as row.
    int SourceRow(int row) const;

    // Sorts stably by each column in turn, the most significant last.
    void Sort(const std::vector<std::pair<int, bool>>& passes,
              const std::function<bool(int)>& numeric);

    // Colours by row position: they stay with the position when rows are sorted or removed.
    void SetRowTextColour(int row, const QColor& colour);
    void SetRowBackground(int row, const QColor& colour);
    void ClearRowColours();
    void SetZebraRows(bool on);
    bool ZebraRows() const { return m_zebra; }
    // The background of a row: its own, the zebra colour on odd rows, or none.
    QColor Background(int row) const;
    QColor TextColour(int row) const { return m_textColours.value(row); }

    static QColor ZebraColour() { return QColor(255, 255, 220); }

signals:
    void TextEdited(int row, int column, const QString& text);

private:
    struct Column
    {
        QString title;
        Qt::Alignment alignment;
    };
    std::vector<Column> m_columns;
    ListRows m_rows;
    ListRowSource* m_source = &m_rows;
    std::vector<int> m_order; // empty while the source's order is shown
    QHash<int, QColor> m_textColours;
    QHash<int, QColor> m_backgrounds;
    bool m_zebra = false;
    int m_editableColumn = -1;
};
