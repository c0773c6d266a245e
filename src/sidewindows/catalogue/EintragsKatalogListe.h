// The list of a catalogue window or a side bar of entries: one column, several rows selectable,
// whose selected rows are moved by dragging them onto another row. It says what was dropped
// where and leaves the move to its owner.
#pragma once

#include "foundation/controls/lists/LListCtrl.h"

#include <vector>

class EintragsKatalogListe : public LListCtrl
{
    Q_OBJECT

public:
    explicit EintragsKatalogListe(QWidget* parent = nullptr);

    // Rows other than texts take part in a drag: false stops dragging (the owner's right).
    void SetDragAllowed(std::function<bool()> allowed) { m_dragAllowed = std::move(allowed); }

signals:
    // The selected rows were dropped on a row (999 below the rows).
    void RowsDropped(std::vector<int> rows, int dropRow);
    // Enter, Delete and a double click.
    void EnterPressed();
    void DeletePressed();
    void Activated();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<bool()> m_dragAllowed;
    bool m_dragging = false;
};
