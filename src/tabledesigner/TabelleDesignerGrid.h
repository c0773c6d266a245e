// The table designer's grid: the layout as the table view will show it, one grid column per
// layout column with its title, font, colours, frame and alignment, and sample rows that show
// each column's field list. The title of the current column carries an arrow. Titles and field
// lists are edited in place, widths and heights are dragged, a column dragged onto another
// changes places with it (with Ctrl it is copied there), and a right click opens the column
// menu. Every change goes through the document.
#pragma once

#include "foundation/controls/grid/LGridCtrl.h"

class QLineEdit;
class TabelleDesignerDoc;

class TabelleDesignerGrid : public LGridCtrl
{
    Q_OBJECT

public:
    static constexpr int kSampleRows = 200;

    explicit TabelleDesignerGrid(TabelleDesignerDoc& document, QWidget* parent = nullptr);

    // Fills the grid from the document, the document's current column current.
    void RebuildGrid();
    // Opens the editor of the column's title over its heading.
    void EditTitle(int column);
    // Ends a drag of the column dragged from at the point: the column under it, or the last.
    void DropAt(int from, const QPoint& point, bool copy);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnColumnSizing(int column, int newWidth);
    void CommitSizes();
    void StartDrag();
    void EndTitleEdit(bool keep);
    // Dragging the title row's lower or the cursor column's right edge; true when it took the
    // event.
    bool HeadingSizing(QObject* watched, QEvent* event);

    TabelleDesignerDoc& m_doc;
    class TabelleDesignerModell* m_model;
    bool m_building = false;
    bool m_sized = false; // a heading was dragged during the present press
    QPoint m_pressPoint;
    int m_pressColumn = -1;
    int m_dragColumn = -1;
    int m_dragOffset = 0; // the drag outline's horizontal distance from where it started
    bool m_dragShown = false;
    int m_headingSizing = 0; // 1 the title row, 2 the cursor column
    int m_headingStart = 0, m_headingPress = 0;
    QLineEdit* m_titleEditor = nullptr;
    int m_titleColumn = -1;
};
