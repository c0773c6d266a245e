/*
 * Shows field names in a fixed grid and uses the cell selection itself as the user's choice.
 * SetFields stores the table field name beside the displayed one, and the other methods go by that
 * stored name, which also tells filled cells from the empty ones at the end.
 */
#include "search/FelderTabelle.h"

#include "foundation/GermanText.h"
#include "resources/texts/Search.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr int kColumns = 4;

} // namespace

FelderTabelle::FelderTabelle(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(kColumns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // A click toggles one cell and leaves the others, so fields can be picked without holding a
    // key.
    setSelectionMode(QAbstractItemView::MultiSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setStyleSheet(QStringLiteral("QTableWidget { gridline-color: palette(button); }"));
}

void FelderTabelle::SetFields(const QStringList& names)
{
    clearContents();
    // Rounds up to whole rows: 9 names give (9 + 3) / 4 = 3 rows, 8 give 2, and an empty list
    // gives none.
    setRowCount(int((names.size() + kColumns - 1) / kColumns));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Names run along the rows: row 2, column 1 holds the name at index 9.
            const qsizetype at = qsizetype(row) * kColumns + column;
            auto* item = new QTableWidgetItem;
            if (at < names.size()) {
                item->setText(FieldNameToGermanName(names[at]));
                item->setData(Qt::UserRole, names[at]);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (row % 2 == 1)
                    item->setBackground(QColor(255, 255, 220));
            } else {
                // Empty cells take neither the selection nor the current cell.
                item->setFlags(Qt::NoItemFlags);
            }
            setItem(row, column, item);
        }
    }
}

QStringList FelderTabelle::SelectedFields() const
{
    QStringList names;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QTableWidgetItem* cell = item(row, column);
            if (cell && cell->isSelected() && !cell->data(Qt::UserRole).toString().isEmpty())
                names << cell->data(Qt::UserRole).toString();
        }
    }
    return names;
}

// Adds to the selection without clearing it; a name that is not in the table changes nothing.
void FelderTabelle::SelectField(const QString& name)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (cell && cell->data(Qt::UserRole).toString() == name) {
                cell->setSelected(true);
                // Select makes the cell current without dropping other selected cells.
                setCurrentItem(cell, QItemSelectionModel::Select);
                return;
            }
        }
    }
}

void FelderTabelle::SelectAllFields()
{
    clearSelection();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (cell && !cell->data(Qt::UserRole).toString().isEmpty())
                cell->setSelected(true);
        }
    }
}

void FelderTabelle::keyPressEvent(QKeyEvent* event)
{
    // Alt is excluded because AltGr can arrive as Ctrl with Alt, and such a key press is no
    // Ctrl+A.
    if (event->key() == Qt::Key_A && (event->modifiers() & Qt::ControlModifier) &&
        !(event->modifiers() & Qt::AltModifier)) {
        SelectAllFields();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FelderTabelle::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(text::SelectAllFields, this, &FelderTabelle::SelectAllFields);
    menu.exec(event->globalPos());
}
