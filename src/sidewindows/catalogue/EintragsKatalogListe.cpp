#include "sidewindows/catalogue/EintragsKatalogListe.h"

#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const QString kOwnRows = QStringLiteral("application/x-tolvarin-rows");

} // namespace

EintragsKatalogListe::EintragsKatalogListe(QWidget* parent)
    : LListCtrl(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    SetSortable(false);
    SetShowSelAlways(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    horizontalHeader()->setStretchLastSection(true);
}

void EintragsKatalogListe::mouseMoveEvent(QMouseEvent* event)
{
    LListCtrl::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton) || (event->modifiers() & Qt::ControlModifier) ||
        m_dragging || BusyState::Instance().IsBusy() || SelectedRows().empty())
        return;
    // Two pixels either way are still a click.
    const QPoint moved = event->position().toPoint() - m_clickPoint;
    if (qAbs(moved.x()) <= 2 && qAbs(moved.y()) <= 2)
        return;
    if (m_dragAllowed && !m_dragAllowed())
        return;
    auto* data = new QMimeData;
    QStringList texts;
    for (int row : SelectedRows())
        texts << GetItemText(row, 0);
    if (!m_textAllowed || m_textAllowed())
        data->setText(texts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    data->setData(kOwnRows, QByteArray::number(qintptr(this)));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    m_dragging = true;
    drag->exec(Qt::MoveAction);
    m_dragging = false;
}

bool EintragsKatalogListe::IsOwnDrag(const QMimeData* data) const
{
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
    emit RowsDropped(SelectedRows(), row < 0 ? 999 : row);
}

void EintragsKatalogListe::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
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
