/*
 * Turns mouse, keyboard and drag input on the rows into signals, without changing a row itself. A
 * press notes whether it hit the only selected row, a move with the button held may start a drag,
 * and a release without a drag starts the timer that opens the in-place editor. These handlers
 * share m_secondClickRow and m_dragged, so each press sets both afresh. A drag carries the list's
 * own address as a mark, by which the list and the filter on an outside target tell its rows from
 * other data.
 */
#include "sidewindows/catalogue/EintragsKatalogListe.h"

#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString kOwnRows = QStringLiteral("application/x-tolvarin-rows");

// Takes the list's own rows where they are dropped outside it.
class DropOut : public QObject
{
public:
    // The list is the filter's parent, so the filter is deleted with it and the reference it keeps
    // cannot outlive the list.
    DropOut(EintragsKatalogListe& list, std::function<void()> dropped)
        : QObject(&list)
        , m_list(list)
        , m_dropped(std::move(dropped))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        // The cast holds for all three types let through above: Qt derives the drag enter and drag
        // move events from QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        if (!m_list.IsOwnDrag(drop->mimeData()))
            return QObject::eventFilter(watched, event);
        drop->acceptProposedAction();
        // Queued, so that the callback does not run inside the handling of the drop event.
        if (type == QEvent::Drop)
            QMetaObject::invokeMethod(this, m_dropped, Qt::QueuedConnection);
        return true;
    }

private:
    EintragsKatalogListe& m_list;
    std::function<void()> m_dropped;
};

} // namespace

EintragsKatalogListe::EintragsKatalogListe(QWidget* parent)
    : LListCtrl(parent)
    , m_editTimer(new QTimer(this))
{
    m_editTimer->setSingleShot(true);
    // The wait leaves time for the state to change, so everything is checked again. If row 4 was
    // clicked and the arrow keys have since selected row 5, the selection {5} differs from {4} and
    // no editor opens.
    connect(m_editTimer, &QTimer::timeout, this, [this] {
        // Not while a dialog opened since the click has the keyboard: the editor would stay open
        // over rows that dialog changes.
        const QWidget* modal = QApplication::activeModalWidget();
        if (m_secondClickRow >= 0 && SelectedRows() == std::vector<int>{m_secondClickRow} &&
            window()->isActiveWindow() && (!modal || modal == window()))
            BeginEdit(m_secondClickRow);
    });
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    SetSortable(false);
    SetShowSelAlways(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    horizontalHeader()->setStretchLastSection(true);
}

void EintragsKatalogListe::SetDropOutTarget(QWidget* target, std::function<void()> dropped)
{
    target->setAcceptDrops(true);
    target->installEventFilter(new DropOut(*this, std::move(dropped)));
}

void EintragsKatalogListe::BeginEdit(int row)
{
    if (!m_inPlace || row < 0 || row >= GetItemCount() || m_editor ||
        BusyState::Instance().IsBusy() || (m_editAllowed && !m_editAllowed()))
        return;
    // A child of the viewport, because visualRect gives the cell in viewport coordinates.
    m_editor = new QLineEdit(GetItemText(row, 0), viewport());
    m_editor->setGeometry(visualRect(model()->index(row, 0)).adjusted(0, -1, 0, 1));
    m_editor->selectAll();
    m_editor->installEventFilter(this);
    m_editor->show();
    m_editor->setFocus();
    m_editRow = row;
    connect(m_editor, &QLineEdit::editingFinished, this, &EintragsKatalogListe::FinishEdit);
}

void EintragsKatalogListe::FinishEdit()
{
    if (!m_editor)
        return;
    // The member is cleared before the focus moves: losing the focus makes the editor send
    // editingFinished again, and that nested call must find no editor, or the edit would be
    // reported twice. The deletion is deferred because this may be running inside the editor's own
    // signal.
    QLineEdit* editor = std::exchange(m_editor, nullptr);
    const QString text = editor->text();
    editor->deleteLater();
    setFocus();
    emit RowEdited(m_editRow, text);
}

bool EintragsKatalogListe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Esc drops the edit.
        QLineEdit* editor = std::exchange(m_editor, nullptr);
        editor->deleteLater();
        setFocus();
        return true;
    }
    return LListCtrl::eventFilter(watched, event);
}

void EintragsKatalogListe::mousePressEvent(QMouseEvent* event)
{
    const int row = HitTestCell(event->position().toPoint());
    // Must be read before the base class handles the press, which may itself select the row;
    // afterwards a first click would look like a second one.
    m_secondClickRow = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
                               row >= 0 && SelectedRows() == std::vector<int>{row}
                           ? row
                           : -1;
    m_dragged = false;
    LListCtrl::mousePressEvent(event);
}

void EintragsKatalogListe::mouseReleaseEvent(QMouseEvent* event)
{
    LListCtrl::mouseReleaseEvent(event);
    // Waits out the double-click interval, so that a double click can still stop the timer before
    // the editor opens.
    if (m_secondClickRow >= 0 && !m_dragged)
        m_editTimer->start(QApplication::doubleClickInterval());
}

void EintragsKatalogListe::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held moves the selected rows: it never selects, so that a drag
    // from one of several selected rows takes all of them.
    if (!(event->buttons() & Qt::LeftButton)) {
        LListCtrl::mouseMoveEvent(event);
        return;
    }
    if ((event->modifiers() & Qt::ControlModifier) || m_dragging ||
        BusyState::Instance().IsBusy() || SelectedRows().empty())
        return;
    // Two pixels either way are still a click.
    const QPoint moved = event->position().toPoint() - m_clickPoint;
    if (qAbs(moved.x()) <= 2 && qAbs(moved.y()) <= 2)
        return;
    if (m_dragAllowed && !m_dragAllowed())
        return;
    // Set before the drag runs, so that a release arriving later does not count as a click and
    // open the editor.
    m_dragged = true;
    auto* drag = new QDrag(this);
    drag->setMimeData(DragData());
    m_dragging = true;
    // Returns only when the drag has ended; events handled meanwhile find m_dragging set and start
    // no second drag.
    drag->exec(Qt::MoveAction);
    m_dragging = false;
    // The release went to the drag: the press of the rows is over.
    setState(NoState);
}

// Empty cells are left out, so they leave no double blanks: the cells " a ", "" and "b" give "a
// b". Every row ends with a line break, the last one too.
QMimeData* EintragsKatalogListe::DragData() const
{
    auto* data = new QMimeData;
    // Each row as its cells with text, between blanks; a line each.
    QStringList texts;
    for (int row : SelectedRows()) {
        QStringList cells;
        for (int column = 0; column < ColumnCount(); ++column) {
            const QString cell = GetItemText(row, column).trimmed();
            if (!cell.isEmpty())
                cells << cell;
        }
        texts << cells.join(u' ');
    }
    if (!m_textAllowed || m_textAllowed())
        data->setText(texts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    data->setData(kOwnRows, QByteArray::number(qintptr(this)));
    return data;
}

bool EintragsKatalogListe::IsOwnDrag(const QMimeData* data) const
{
    // Data without this format yields an empty array, which never equals a number; another list in
    // the program has another address and is refused as well.
    return data && data->data(kOwnRows) == QByteArray::number(qintptr(this));
}

void EintragsKatalogListe::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the list's own rows are taken.
    if (IsOwnDrag(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void EintragsKatalogListe::dragMoveEvent(QDragMoveEvent* event)
{
    if (BusyState::Instance().IsBusy() || !IsOwnDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void EintragsKatalogListe::dropEvent(QDropEvent* event)
{
    if (!IsOwnDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const int row = HitTestCell(event->position().toPoint());
    // The rows come from the present selection, since the drag data holds no row numbers.
    emit RowsDropped(SelectedRows(), row < 0 ? 999 : row);
}

void EintragsKatalogListe::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_editTimer->stop();
    // The release that ends the double click comes after this; with the row still noted it would
    // start the timer again.
    m_secondClickRow = -1;
    LListCtrl::mouseDoubleClickEvent(event);
    setFocus();
    emit Activated();
}

void EintragsKatalogListe::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit EnterPressed();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Delete) {
        if (BusyState::Instance().IsBusy() || SelectedRows().empty())
            ErrorFeedback(Refusal::NotPossible);
        else
            emit DeletePressed();
        return;
    }
    LListCtrl::keyPressEvent(event);
}
