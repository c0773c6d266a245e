// The list of the search services manager, reordered by dragging rows: the rows dropped go
// before the row they were dropped on as counted without them, and to the end when dropped on
// the last row or below the rows. The dragged rows travel as text, too: "I", then per row
// character 30, the name, character 29 and the address.
#pragma once

#include <QTreeWidget>

class SuchdienstListe : public QTreeWidget
{
    Q_OBJECT

public:
    explicit SuchdienstListe(QWidget* parent);

    // Appends a row of a service.
    QTreeWidgetItem* AddRow(const QString& name, const QString& address);
    // Moves the rows (in that order) as a drop on the row with the index would; -1 stands
    // for a drop outside the rows.
    void MoveRows(const QList<QTreeWidgetItem*>& rows, int dropIndex);

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent* event) override;
};
