#include "communication/internet/SuchdienstListe.h"

#include "communication/internet/InternetRegeln.h"
#include "foundation/controls/lists/ListCellDelegate.h"
#include "foundation/progress/BusyState.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

SuchdienstListe::SuchdienstListe(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("Suchdienstliste"));
    setColumnCount(2);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setUniformRowHeights(true);
    // Its rows look like those of the program's other lists: the text in from the cell's edges,
    // room above and below it, and the lines between the cells.
    auto* cells = new ListCellDelegate(this);
    cells->paddedRows = true;
    setItemDelegate(cells);
}

QTreeWidgetItem* SuchdienstListe::AddRow(const QString& name, const QString& address)
{
    // A row takes drops so that the frame marks the row dropped on: the dragged rows take its
    // place. The rows themselves are moved by dropEvent, never into one another.
    return new QTreeWidgetItem(this, {name, address});
}

void SuchdienstListe::MoveRows(const QList<QTreeWidgetItem*>& rows, int dropIndex)
{
    std::vector<int> dragged;
    for (QTreeWidgetItem* row : rows)
        dragged.push_back(indexOfTopLevelItem(row));
    const std::vector<int> order = internet::DropOrder(topLevelItemCount(), dragged, dropIndex);
    QList<QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0)
        items << takeTopLevelItem(0);
    for (const int old : order)
        addTopLevelItem(items[old]);
    clearSelection();
    for (QTreeWidgetItem* row : rows)
        row->setSelected(true);
    if (!rows.isEmpty())
        setCurrentItem(rows.front(), 0, QItemSelectionModel::NoUpdate);
}

QMimeData* SuchdienstListe::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    QMimeData* data = QTreeWidget::mimeData(items);
    QString text = QStringLiteral("I");
    for (const QTreeWidgetItem* item : items)
        text += QChar(30) + item->text(0) + QChar(29) + item->text(1);
    if (data)
        data->setText(text);
    return data;
}

void SuchdienstListe::startDrag(Qt::DropActions)
{
    // The drag is the list's own: the rows move on the drop and are not removed after it.
    const QList<QTreeWidgetItem*> rows = selectedItems();
    if (rows.isEmpty() || BusyState::Instance().IsBusy())
        return;
    QRect shown;
    for (const QTreeWidgetItem* row : rows)
        shown |= visualItemRect(row);
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData(rows));
    drag->setPixmap(viewport()->grab(shown.intersected(viewport()->rect())));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - shown.topLeft());
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void SuchdienstListe::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    MoveRows(selectedItems(), target ? indexOfTopLevelItem(target) : -1);
    event->acceptProposedAction();
}
