#include "communication/internet/SuchdienstListe.h"

#include "communication/internet/InternetRegeln.h"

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
}

QTreeWidgetItem* SuchdienstListe::AddRow(const QString& name, const QString& address)
{
    auto* item = new QTreeWidgetItem(this, {name, address});
    // Rows are moved between rows, never dropped into one.
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    return item;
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

void SuchdienstListe::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    MoveRows(selectedItems(), target ? indexOfTopLevelItem(target) : -1);
    // The rows are moved here: the drag must not take them out once more.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}
