/*
 * Shows favourites as rows whose cells are the list's sole copy of them: Fill writes the cells,
 * Entry and Entries read them back. Typing, keys and drops leave as signals, and the rows change
 * when the owner calls back. A drag runs from startDrag through the enter and move handlers to
 * dropEvent, which reports the selected rows and the row dropped on; MoveRows then rebuilds the
 * order. Starting a drag and dropping are both refused while BusyState reports a running job.
 */
#include "addresswindow/favourites/FavoritenListe.h"

#include "foundation/controls/BusyRefusal.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Search.h"
#include "resources/texts/Table.h"

#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>
#include <functional>

namespace {

constexpr QChar kEntrySeparator(30);
constexpr QChar kFieldSeparator(29);
const QString kDragKind = QStringLiteral("F");

// The values serve as column indexes, so the constructor's InsertColumn calls and the cells passed
// to AddItem in Fill must keep this order.
enum Column
{
    Label,
    Number,
    Path
};

} // namespace

FavoritenListe::FavoritenListe(QWidget* parent)
    : LListCtrl(parent)
{
    InsertColumn(Label, text::FavouriteColumn, Qt::AlignLeft, kLabelWidth);
    InsertColumn(Number, QString(), Qt::AlignLeft, 0);
    InsertColumn(Path, QString(), Qt::AlignLeft, 0);
    // Number and path only travel with the label: their width is 0, kept and printed as such.
    setColumnHidden(Number, true);
    setColumnHidden(Path, true);
    SetZebraRows(true);
    SetEmptyText(text::NoEntriesFound);
    Model()->SetEditableColumn(Label);
    connect(Model(), &LListModel::TextEdited, this,
            [this](int row, int, const QString& text) { emit LabelEdited(row, text); });
    SetEditable(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void FavoritenListe::SetEditable(bool on)
{
    m_editable = on;
    setEditTriggers(on ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                       : QAbstractItemView::NoEditTriggers);
}

// Qt calls this for F2 or a second click even under NoEditTriggers, which is why m_editable is
// tested here as well. EditLabel comes in with AllEditTriggers and so passes the refusal.
bool FavoritenListe::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // What would open the editor says why it does not, once for the try.
    if (!m_editable && index.isValid() && index.column() == Label &&
        (trigger == EditKeyPressed || trigger == SelectedClicked)) {
        emit EditRefused();
        return false;
    }
    return LListCtrl::edit(index, trigger, event);
}

void FavoritenListe::Fill(const std::vector<Favorit>& favourites)
{
    EnableRedraw(false);
    DeleteAllItems();
    for (const Favorit& favourite : favourites)
        AddItem({favourite.label, favourite.number, favourite.path});
    EnableRedraw(true);
}

Favorit FavoritenListe::Entry(int row) const
{
    return {GetItemText(row, Label), GetItemText(row, Number), GetItemText(row, Path)};
}

std::vector<Favorit> FavoritenListe::Entries() const
{
    std::vector<Favorit> entries;
    for (int row = 0; row < GetItemCount(); ++row)
        entries.push_back(Entry(row));
    return entries;
}

void FavoritenListe::SetLabel(int row, const QString& label)
{
    SetItemText(row, Label, label);
}

void FavoritenListe::EditLabel(int row, const QString& typed)
{
    const QModelIndex index = model()->index(row, Label);
    setCurrentIndex(index);
    edit(index);
    // Without an open line editor the cast gives null and the typed text is dropped.
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index))) {
        editor->setText(typed);
        editor->selectAll();
    }
}

void FavoritenListe::RemoveRows(std::vector<int> rows)
{
    // Highest row first, so a removal never shifts a row still to come: with 1 and 3, removing 1
    // first would make 3 mean the former row 4.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    EnableRedraw(false);
    for (const int row : rows)
        Model()->RemoveRow(row);
    EnableRedraw(true);
}

QString FavoritenListe::DragText(const std::vector<Favorit>& entries)
{
    QStringList pieces{kDragKind};
    for (const Favorit& entry : entries)
        pieces << entry.label + kFieldSeparator + entry.number + kFieldSeparator + entry.path;
    return pieces.join(kEntrySeparator);
}

void FavoritenListe::MoveRows(std::vector<int> rows, int dropRow)
{
    // binary_search below needs the rows ascending.
    std::sort(rows.begin(), rows.end());
    const std::vector<Favorit> all = Entries();
    const int count = int(all.size());
    std::vector<Favorit> dragged, remaining;
    for (int row = 0; row < count; ++row)
        (std::binary_search(rows.begin(), rows.end(), row) ? dragged : remaining)
            .push_back(all[size_t(row)]);
    if (dragged.empty())
        return;
    if (dropRow < 0)
        dropRow = count;
    // dropRow counts in the remaining entries, not in the old list. With A B C D, dragging A onto
    // row 2 leaves B C D and gives B C A D; dragging A, B and C onto row 2 leaves one entry, so
    // they go to the end.
    const int at =
        dropRow < count - 1 && int(remaining.size()) > dropRow ? dropRow : int(remaining.size());
    remaining.insert(remaining.begin() + at, dragged.begin(), dragged.end());
    Fill(remaining);
    // The moved entries stay selected where they went.
    for (int i = 0; i < int(dragged.size()); ++i)
        SelectRow(at + i, i > 0);
}

// The base version is not called because it removes the selected rows itself after a completed
// move, which would lose entries MoveRows has already placed.
void FavoritenListe::startDrag(Qt::DropActions)
{
    const std::vector<int> rows = SelectedRows();
    if (m_dragging || BusyState::Instance().IsBusy() || rows.empty() || !currentIndex().isValid() ||
        (QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
        return;
    std::vector<Favorit> entries;
    for (const int row : rows)
        entries.push_back(Entry(row));
    auto* data = new QMimeData;
    data->setText(DragText(entries));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec runs its own event loop until the drop, so the flag keeps a second drag from starting
    // inside it. RowsDropped is emitted while it is still set.
    m_dragging = true;
    drag->exec(Qt::MoveAction);
    m_dragging = false;
}

bool FavoritenListe::IsOwnDrag(const QDropEvent* event) const
{
    // The entries dropped are the ones selected here as the drag began.
    if (event->source() != this || !event->mimeData()->hasText())
        return false;
    const QString text = event->mimeData()->text();
    return text.size() > 2 && text.section(kEntrySeparator, 0, 0) == kDragKind;
}

void FavoritenListe::dragEnterEvent(QDragEnterEvent* event)
{
    if (IsOwnDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void FavoritenListe::dragMoveEvent(QDragMoveEvent* event)
{
    if (BusyState::Instance().IsBusy() || !IsOwnDrag(event)) {
        event->ignore();
        return;
    }
    // The list scrolls while the entries are held near its edge.
    LListCtrl::dragMoveEvent(event);
    // Accepted after the base call, which may have ignored the event by its own rules for the
    // model.
    event->acceptProposedAction();
}

void FavoritenListe::dropEvent(QDropEvent* event)
{
    if (BusyState::Instance().IsBusy() || !IsOwnDrag(event)) {
        event->ignore();
        return;
    }
    // The base dropEvent, which would end the scrolling begun in dragMoveEvent, is not called.
    stopAutoScroll();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit RowsDropped(SelectedRows(), HitTestCell(event->position().toPoint()));
}

void FavoritenListe::keyPressEvent(QKeyEvent* event)
{
    Qt::KeyboardModifiers modifiers = event->modifiers();
    // Enter on the number pad carries KeypadModifier and would otherwise fail the comparison with
    // NoModifier.
    modifiers.setFlag(Qt::KeypadModifier, false);
    const int key = event->key();
    if (modifiers == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Delete)) {
        if (RefuseWhileBusy())
            return;
        if (key == Qt::Key_Delete)
            emit DeletePressed();
        else
            emit EnterPressed();
        return;
    }
    LListCtrl::keyPressEvent(event);
}
