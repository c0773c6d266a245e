// The rows of a list that its owner fills itself: texts by column and one number of the owner's
// per row.
#pragma once

#include "foundation/controls/lists/ListRowSource.h"

#include <QIcon>
#include <QStringList>

class ListRows : public ListRowSource
{
public:
    int RowCount() const override { return int(m_rows.size()); }
    QString CellText(int row, int column) const override;
    QString SortText(int row, int column) const override;
    bool Reorder(const std::vector<int>& order) override;

    // Inserts before row (appends when row is out of range) and returns the new row.
    int Insert(int row, const QStringList& texts);
    void Remove(int row);
    void Clear() { m_rows.clear(); }
    void SetText(int row, int column, const QString& text);
    void SetSortKey(int row, int column, const QString& key);
    qint64 Data(int row) const;
    void SetData(int row, qint64 data);
    // The image in front of the row's first cell.
    QIcon Image(int row) const;
    void SetImage(int row, const QIcon& image);

private:
    struct Row
    {
        QStringList texts;
        QStringList sortKeys; // empty where the text itself sorts
        qint64 data = 0;
        QIcon image;
    };
    std::vector<Row> m_rows;
};
