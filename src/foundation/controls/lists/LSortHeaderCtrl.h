// The heading row of a list: shows an up arrow (ascending) or a down arrow (descending) on every
// column that the present sort uses, and reports clicks with the keys held.
#pragma once

#include <QHash>
#include <QHeaderView>

class LSortHeaderCtrl : public QHeaderView
{
    Q_OBJECT

public:
    explicit LSortHeaderCtrl(QWidget* parent = nullptr);

    void SetSortArrow(int column, bool ascending);
    void ClearSortArrows();
    // The column's arrow: 1 up, -1 down, 0 none.
    int SortArrow(int column) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    // Wide enough for the heading whole beside a sort arrow, whether the column has one now.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    QHash<int, bool> m_arrows;
};
