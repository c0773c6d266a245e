/*
 * Shows one column of texts and lets the user reorder them by dragging. The drag events turn away
 * other sources, and a drop ends in DropSelectedOn, which works out the new order on plain texts
 * and rebuilds the list instead of letting the view move items. Item pointers and selection
 * therefore do not survive a drop.
 */
#include "designer/SortierListe.h"

#include "designer/ListenEintraege.h"

#include <QDropEvent>
#include <QHeaderView>

SortierListe::SortierListe(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    header()->setStretchLastSection(true);
}

QStringList SortierListe::Texts() const
{
    QStringList texts;
    for (int i = 0; i < topLevelItemCount(); ++i)
        texts << topLevelItem(i)->text(0);
    return texts;
}

void SortierListe::SetTexts(const QStringList& texts)
{
    clear();
    for (const QString& text : texts) {
        auto* item = new QTreeWidgetItem(this, {text});
        // Without the drop flag an item takes no drop of its own in the base class; dragMoveEvent
        // accepts the move all the same.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
}

std::vector<int> SortierListe::SelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            rows.push_back(i);
    return rows;
}

void SortierListe::DropSelectedOn(int row)
{
    // Rows and texts are read before SetTexts, which deletes the items and with them the
    // selection.
    const std::vector<int> dragged = SelectedRows();
    if (dragged.empty())
        return;
    const QStringList moved = ListenEintraege::Move(Texts(), dragged, row);
    const QStringList before = Texts();
    QStringList draggedTexts;
    for (int index : dragged)
        draggedTexts << before[index];
    SetTexts(moved);
    // The moved rows stay selected, so that they can be dragged on at once.
    const int first = int(moved.indexOf(draggedTexts.first()));
    for (int i = 0; i < int(dragged.size()) && first >= 0; ++i)
        topLevelItem(first + i)->setSelected(true);
    // NoUpdate moves only the current item; the default would reduce the selection just restored
    // to this one row.
    if (first >= 0)
        setCurrentItem(topLevelItem(first), 0, QItemSelectionModel::NoUpdate);
}

void SortierListe::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this)
        QTreeWidget::dragEnterEvent(event);
    else
        event->ignore();
}

void SortierListe::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidget::dragMoveEvent(event);
    // Comes after the base class, which may have refused the position because the items do not
    // take drops; its scrolling and drop indicator still work.
    event->acceptProposedAction();
}

void SortierListe::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // A drop on the empty space below the rows has no valid index and is passed on as -1. The base
    // class's dropEvent is not called, as it would move the rows itself.
    const QModelIndex target = indexAt(event->position().toPoint());
    DropSelectedOn(target.isValid() ? target.row() : -1);
    // The rows are in place; a move action would let the view remove the dragged ones again.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
