// The list of the list-entry editor: one column of entries that the user puts in order by
// dragging the selected rows onto another row. Only drags of the list itself are taken, and rows
// are moved by position.
#pragma once

#include <QTreeWidget>

class SortierListe : public QTreeWidget
{
    Q_OBJECT

public:
    explicit SortierListe(QWidget* parent = nullptr);

    QStringList Texts() const;
    void SetTexts(const QStringList& texts);
    // The selected rows, in list order.
    std::vector<int> SelectedRows() const;
    // Moves the selected rows as a drop onto the row does (-1: below the last).
    void DropSelectedOn(int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
