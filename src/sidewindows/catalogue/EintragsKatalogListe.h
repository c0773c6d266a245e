// The list of a catalogue window or a side bar of entries: one column, several rows selectable,
// whose selected rows are moved by dragging them onto another row. It says what was dropped
// where and leaves the move to its owner.
#pragma once

#include "foundation/controls/lists/LListCtrl.h"

#include <vector>

class QMimeData;

class EintragsKatalogListe : public LListCtrl
{
    Q_OBJECT

public:
    explicit EintragsKatalogListe(QWidget* parent = nullptr);

    // Whether a drag may start, and whether it may carry the rows' texts to other programs
    // (the right to copy); a drag without text still moves rows inside the list.
    void SetDragAllowed(std::function<bool()> allowed) { m_dragAllowed = std::move(allowed); }
    void SetTextAllowed(std::function<bool()> allowed) { m_textAllowed = std::move(allowed); }
    // True for a drag of this list's own rows.
    bool IsOwnDrag(const QMimeData* data) const;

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
    std::function<bool()> m_textAllowed;
    bool m_dragging = false;
};
