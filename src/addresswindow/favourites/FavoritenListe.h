// The favourites manager's list: the labels under the heading "Favorit", each favourite's number
// and path in two hidden columns. Several entries can be selected, a label is changed in place
// (F2 or a second click on the one selected entry), the heading sorts the entries, and selected
// entries are dragged to another place. The list says what was typed or dropped where and leaves
// the change to its owner; sorting is no change.
#pragma once

#include "addresswindow/favourites/FavoritenTabelle.h"
#include "foundation/controls/lists/LListCtrl.h"

#include <vector>

class FavoritenListe : public LListCtrl
{
    Q_OBJECT

public:
    explicit FavoritenListe(QWidget* parent = nullptr);
    // Opening an editor by code stays open to callers beside the refusing override below.
    using QAbstractItemView::edit;

    // The label column's width until the user keeps another.
    static constexpr int kLabelWidth = 500;

    void Fill(const std::vector<Favorit>& favourites);
    // The entries in the order shown.
    std::vector<Favorit> Entries() const;
    Favorit Entry(int row) const;
    void SetLabel(int row, const QString& label);
    // Opens the label's editor in place holding the given text.
    void EditLabel(int row, const QString& typed);
    // Removes the rows, the list drawn once when done.
    void RemoveRows(std::vector<int> rows);

    // What a drag of the entries carries as plain text: "F", byte 30, then each entry's label,
    // number and path between bytes 29, the entries between bytes 30.
    static QString DragText(const std::vector<Favorit>& entries);
    // The rows put in front of the entry at dropRow of those that remain, in their order; at
    // the end when dropped on the last row, below the entries (-1) or beyond what remains.
    void MoveRows(std::vector<int> rows, int dropRow);

    // In-place editing on or off (the right to change). Off, F2 or a second click on the label
    // opens no editor and says EditRefused instead.
    void SetEditable(bool on);

signals:
    // A label typed in place, not yet taken: the owner sets it with SetLabel.
    void LabelEdited(int row, const QString& text);
    // Entries dragged to another place, not yet moved: the owner moves them with MoveRows.
    void RowsDropped(std::vector<int> rows, int dropRow);
    void EnterPressed();
    void DeletePressed();
    // F2 or a second click asked for the label's editor while editing is off.
    void EditRefused();

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    bool IsOwnDrag(const QDropEvent* event) const;

    bool m_dragging = false;
    bool m_editable = true;
};
