// The list of a catalogue window or a side bar of entries: one column, several rows selectable,
// whose selected rows are moved by dragging them onto another row, and whose row is renamed in
// place by a second click on it. It says what was dropped where or typed, and leaves the change
// to its owner.
#pragma once

#include "foundation/controls/lists/LListCtrl.h"

#include <vector>

class QLineEdit;
class QMimeData;
class QTimer;

class EintragsKatalogListe : public LListCtrl
{
    Q_OBJECT

public:
    explicit EintragsKatalogListe(QWidget* parent = nullptr);

    // Whether a drag may start, and whether it may carry the rows' texts to other programs
    // (the right to copy); a drag without text still moves rows inside the list.
    void SetDragAllowed(std::function<bool()> allowed) { m_dragAllowed = std::move(allowed); }
    void SetTextAllowed(std::function<bool()> allowed) { m_textAllowed = std::move(allowed); }
    // What a drag of the selected rows carries: the rows for this list, and their texts only
    // where the right to copy allows.
    QMimeData* DragData() const;
    // True for a drag of this list's own rows.
    bool IsOwnDrag(const QMimeData* data) const;
    // Rows dropped on the target (the address window's form) are given to dropped, after the
    // drag has ended.
    void SetDropOutTarget(QWidget* target, std::function<void()> dropped);
    // A second click on a row opens its in-place editor (on unless switched off), only while
    // allowed says so (the right to change): what is typed there is never dropped unasked.
    void SetInPlaceEditing(bool on) { m_inPlace = on; }
    void SetEditAllowed(std::function<bool()> allowed) { m_editAllowed = std::move(allowed); }
    // Opens the in-place editor on the row.
    void BeginEdit(int row);
    bool IsEditing() const { return m_editor != nullptr; }
    // Ends an edit in place as Enter does, so that a command run meanwhile (a save, say) takes
    // what was typed and no editor outlives the rows it was opened on.
    void FinishEdit();

signals:
    // The selected rows were dropped on a row (999 below the rows).
    void RowsDropped(std::vector<int> rows, int dropRow);
    // An in-place edit ended with Enter or by leaving it (not with Esc).
    void RowEdited(int row, QString text);
    // Enter, Delete and a double click.
    void EnterPressed();
    void DeletePressed();
    void Activated();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_dragAllowed;
    std::function<bool()> m_textAllowed;
    std::function<bool()> m_editAllowed;
    bool m_dragging = false;
    bool m_dragged = false;
    int m_secondClickRow = -1; // the press went on the one selected row
    QTimer* m_editTimer;
    QLineEdit* m_editor = nullptr;
    int m_editRow = -1;
    bool m_inPlace = true;
};
