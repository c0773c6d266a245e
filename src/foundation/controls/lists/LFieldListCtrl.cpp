/*
 * Shows the entries of one of two paired lists and moves them between the pair, or within the
 * chosen one, by mouse or key. The rows are rebuilt from m_entries after a change, so a row number
 * is also the index of its entry. A move is a pull: the receiving list takes the partner's
 * selected entries, refills both and tells the owner. A drag leaves its size, grab offset and
 * current row in the list it began in, where the list under the pointer reads them. The Import
 * kind moves no entries but asks the owner to bind or unbind fields.
 */
#include "foundation/controls/lists/LFieldListCtrl.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/BusyRefusal.h"
#include "foundation/controls/lists/FieldListOwner.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Lists.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

// Ends each value in the dragged text. It cannot occur in a decimal number, so the values need no
// escaping: entries 3 and 7 travel as "3", this character, "7", this character.
constexpr QChar kValueEnd = QChar(31);

} // namespace

LFieldListCtrl::LFieldListCtrl(FieldListKind kind, Role role, QWidget* parent)
    : LListCtrl(parent)
    , m_kind(kind)
    , m_role(role)
{
    InsertColumn(0, QString(), Qt::AlignLeft, 100);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // Sorting would break the match between a row and its index in m_entries, on which moving and
    // dragging rely.
    SetSortable(false);
    SetGridLines(false, false);
    // Several rows go together: a press on a selected row keeps the others selected.
    setDragEnabled(true);
    Register(viewport());
}

// With select false the list is only redrawn: no row is selected and the owner hears nothing.
// Moves use that for the list that gave the entries, so that the owner is told by the receiving
// one.
void LFieldListCtrl::Refill(bool select)
{
    EnableRedraw(false);
    DeleteAllItems();
    for (const Entry& entry : m_entries)
        AddItem({entry.text});
    // The entries may have become fewer since m_current was set. Row 6 of a list now holding 4
    // entries becomes 3, and an empty list gives 0.
    m_current = qBound(0, m_current, qMax(0, int(m_entries.size()) - 1));
    EnableRedraw(true);
    if (!m_entries.empty() && select) {
        SelectRow(m_current);
        scrollTo(model()->index(m_current, 0));
    }
    if (select)
        NotifyOwner();
}

void LFieldListCtrl::NotifyOwner()
{
    if (m_owner)
        m_owner->OnFieldSelChanged(m_role, int(SelectedRows().size()));
}

// Only these kinds tell the user that the maximum is reached; with the others a move stops there
// silently.
bool LFieldListCtrl::ShowsFullMessage() const
{
    return m_kind == FieldListKind::SortCriteria || m_kind == FieldListKind::Duplicates;
}

void LFieldListCtrl::ShowFullMessage() const
{
    ShowMessageById(m_kind == FieldListKind::SortCriteria ? text::SortExpressionFull
                                                          : text::DuplicateExpressionFull,
                    Buttons::Ok, Icon::Information);
}

// Called on the list that receives. An index outside 0 to the number of entries appends, and the
// caller has already called BeginEditing where the owner needs it.
void LFieldListCtrl::MoveSelectedFrom(int index)
{
    if (m_kind == FieldListKind::Import) {
        ImportMove(index);
        return;
    }
    if (!m_partner)
        return;
    const std::vector<int> selected = m_partner->SelectedRows();
    if (selected.empty())
        return;
    const bool limited = m_role == Chosen && ShowsFullMessage();
    if (limited && int(m_entries.size()) >= m_maximum) {
        ShowFullMessage();
        return;
    }
    if (index < 0 || index > int(m_entries.size()))
        index = int(m_entries.size());
    const int start = index;
    // Marks the partner's rows that leave. They are removed together after the loop, so the
    // selected row numbers stay valid while it runs.
    std::vector<bool> taken(m_partner->m_entries.size(), false);
    for (int row : selected) {
        if (row < 0 || row >= int(taken.size()))
            continue;
        const Entry& entry = m_partner->m_entries[size_t(row)];
        // Entries without a value take no place here, so they pass even when the list is full. At
        // the first one that no longer fits the loop ends, and it and the rows after it stay with
        // the partner.
        if (entry.value != kNoValue && int(m_entries.size()) >= m_maximum) {
            if (limited)
                ShowFullMessage();
            break;
        }
        taken[size_t(row)] = true;
        // An entry without a value leaves the partner but is not added here. The index advances
        // with each insertion, so the block keeps its order: two entries dropped at 2 land at 2
        // and 3.
        if (entry.value != kNoValue)
            m_entries.insert(m_entries.begin() + index++, entry);
    }
    std::vector<Entry> kept;
    for (size_t i = 0; i < taken.size(); ++i)
        if (!taken[i])
            kept.push_back(m_partner->m_entries[i]);
    m_partner->m_entries = std::move(kept);
    m_partner->Refill(false);
    m_current = start;
    Refill(true);
    setFocus(Qt::OtherFocusReason);
    if (m_owner) {
        m_owner->OnEntriesMoved();
        // The owner empties what it shows of the selection as entries move; the entries moved
        // here are the selection now, and what it shows follows them.
        NotifyOwner();
    }
}

void LFieldListCtrl::MoveAllFrom()
{
    if (!m_partner || m_partner->m_entries.empty())
        return;
    for (const Entry& entry : m_partner->m_entries)
        if (entry.value != kNoValue)
            m_entries.push_back(entry);
    m_partner->m_entries.clear();
    m_partner->Refill(false);
    m_current = int(m_entries.size()) - 1;
    Refill(true);
    setFocus(Qt::OtherFocusReason);
}

// The dragged row is bound by the owner and no entry changes lists. A drop within the same list
// only refills both, which restores their selection.
void LFieldListCtrl::ImportMove(int index)
{
    if (!m_owner)
        return;
    m_current = index;
    const int source = SourceRole();
    // A bound address row dropped on the source list is released, not bound anew.
    if (source == Chosen && m_role == Available && m_partner &&
        m_owner->IsBound(Chosen, m_partner->m_current)) {
        m_owner->DisconnectField();
        return;
    }
    if (source == int(m_role)) {
        Refill(true);
        if (m_partner)
            m_partner->Refill(true);
        setFocus(Qt::OtherFocusReason);
    } else {
        m_owner->ConnectField(index, source == Chosen);
    }
}

LFieldListCtrl* LFieldListCtrl::SourceList() const
{
    return qobject_cast<LFieldListCtrl*>(DragSource());
}

// Gives 0 when the drag did not begin in a field list; CanDropAt refuses that outside the import.
int LFieldListCtrl::SourceRole() const
{
    const LFieldListCtrl* source = SourceList();
    return source ? int(source->m_role) : 0;
}

// The row is the one under the top left corner of the dragged block, not under the pointer.
// Grabbed at (30, 25) in a row starting at (0, 20), the offset is (-30, -5), so a pointer at (40,
// 65) looks up (10, 60). A corner left of the list still finds its row, as x is held at 0.
int LFieldListCtrl::TargetRow(const QPoint& point) const
{
    const LFieldListCtrl* source = SourceList();
    const QPoint corner = point + (source ? source->m_grabOffset : QPoint());
    const QModelIndex index = indexAt(QPoint(qMax(corner.x(), 0), corner.y()));
    return index.isValid() ? index.row() : -1;
}

void LFieldListCtrl::ShowOutline(const QPoint& point)
{
    const LFieldListCtrl* source = SourceList();
    if (!source)
        return;
    const QRect outline(point + source->m_grabOffset, source->m_dragSize);
    if (outline == m_outline)
        return;
    m_outline = outline;
    viewport()->update();
}

void LFieldListCtrl::HideOutline()
{
    if (m_outline.isNull())
        return;
    m_outline = QRect();
    viewport()->update();
}

// Cases that need no look at the edge rows set decided, and accepted with them if the drop is
// allowed. What remains is a drop at a row, or outside the import also on the empty space, which
// appends.
bool LFieldListCtrl::CanDropAt(const QPoint& point)
{
    if (m_partner)
        m_partner->HideOutline();
    const int s = SourceRole();
    const int r = int(m_role);
    const int target = TargetRow(point);
    bool decided = false, accepted = false;
    if (m_kind == FieldListKind::Import) {
        if (target >= 0 && s == r) {
            decided = true;
        } else if (!m_owner) {
            decided = true;
        } else if (s == Chosen && r == Available && m_partner &&
                   m_owner->IsBound(Chosen, m_partner->m_current)) {
            decided = accepted = true;
        } else if (target < 0) {
            decided = true;
        } else if (s == Available && r == Chosen && m_owner->IsBound(Chosen, target)) {
            decided = true;
        }
    } else if (s == 0 || (s == Available && r == Available) ||
               (s == Available && r == Chosen && int(m_entries.size()) >= m_maximum)) {
        decided = true;
    } else if (s == Chosen && r == Available) {
        decided = accepted = true;
    }
    if (!decided) {
        if (target >= 0) {
            // Holding the block over the edge rows scrolls one row per move.
            const int lastVisible = rowAt(viewport()->height() - 1);
            const int last = lastVisible < 0 ? GetItemCount() - 1 : lastVisible;
            const int top = rowAt(0);
            // With rows 5 to 14 of 30 in view, a block at row 14 brings row 15 into view, and one
            // at row 5 brings row 4. The drop is refused for that move, as the rows shift under
            // the block; at row 29 nothing is left to scroll and it is accepted.
            if (target + 1 < GetItemCount() && target >= last) {
                HideOutline();
                scrollTo(model()->index(target + 1, 0));
                return false;
            }
            if (top > 0 && target <= top) {
                HideOutline();
                scrollTo(model()->index(target - 1, 0));
                return false;
            }
            accepted = true;
        } else {
            accepted = !(s == r && s != Chosen);
        }
    }
    if (accepted)
        ShowOutline(point);
    else
        HideOutline();
    return accepted;
}

void LFieldListCtrl::OnDropText(const QPoint& point, const QString& text)
{
    int target = TargetRow(point);
    if (target < 0)
        target = kAtEnd;
    HideOutline();
    if (m_owner)
        m_owner->BeginEditing();
    LWaitCursor wait;
    const int s = SourceRole();
    if (s == Chosen && m_role == Chosen && m_kind != FieldListKind::Import) {
        m_current = MoveBlock(m_entries, text, target);
        Refill(true);
        setFocus(Qt::OtherFocusReason);
        // A new order is a change as a move between the lists is: the owner may take it back.
        if (m_owner)
            m_owner->OnEntriesMoved();
    } else if (m_partner && s != int(m_role)) {
        // For the import this ends in ImportMove too, so the branch below serves a drop within one
        // list or a list without a partner.
        MoveSelectedFrom(target);
    } else if (m_kind == FieldListKind::Import) {
        ImportMove(target);
    }
}

// Takes the entries with these values out and puts them back as one block, in the order of the
// text. Values not found are skipped, and kAtEnd puts the block last.
int LFieldListCtrl::MoveBlock(std::vector<Entry>& entries, const QString& values, int target)
{
    std::vector<Entry> block;
    int blockStart = -1;
    for (const QString& value : values.split(kValueEnd, Qt::SkipEmptyParts)) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const Entry& e) { return e.value == value.toInt(); });
        if (found == entries.end())
            continue;
        // Measured before the first removal, so it is comparable with the target, which also
        // counts the rows as they were.
        if (blockStart < 0)
            blockStart = int(found - entries.begin());
        block.push_back(*found);
        entries.erase(found);
    }
    int at = int(entries.size());
    if (target != kAtEnd && blockStart >= 0) {
        const int size = int(block.size());
        // Dropped on a row below, the block lands after it; on a row above, before it; on
        // itself, where it was.
        if (blockStart < target)
            at = target >= blockStart + size ? target - size + 1 : blockStart;
        else
            at = target;
        at = qBound(0, at, int(entries.size()));
    }
    entries.insert(entries.begin() + at, block.begin(), block.end());
    return target >= int(entries.size()) ? 0 : target;
}

void LFieldListCtrl::OnDragLeave()
{
    HideOutline();
    if (m_partner)
        m_partner->HideOutline();
}

void LFieldListCtrl::mousePressEvent(QMouseEvent* event)
{
    LListCtrl::mousePressEvent(event);
    // The base class has handled the press by now, so the count told to the owner is that of the
    // new selection.
    if (!BusyState::Instance().IsBusy() && currentIndex().isValid())
        NotifyOwner();
}

void LFieldListCtrl::startDrag(Qt::DropActions)
{
    if (BusyState::Instance().IsBusy() ||
        (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) || !currentIndex().isValid() ||
        !viewport()->rect().contains(m_clickPoint) || SelectedRows().empty())
        return;
    StartDrag();
}

void LFieldListCtrl::StartDrag()
{
    const std::vector<int> selected = SelectedRows();
    QString data;
    int width = 0;
    for (int row : selected) {
        data += QString::number(m_entries[size_t(row)].value) + kValueEnd;
        width = qMax(width, fontMetrics().horizontalAdvance(m_entries[size_t(row)].text));
    }
    m_current = currentIndex().row();
    const QRect focused = visualRect(model()->index(m_current, 0));
    m_dragSize = QSize(width + 8, rowHeight(m_current) * int(selected.size()));
    // Set before the drag runs, as the list under the pointer reads the offset, the size and
    // m_current from here until the drop.
    m_grabOffset = focused.topLeft() - m_clickPoint;

    auto* mime = new QMimeData;
    mime->setText(data);
    QDrag drag(this);
    drag.setMimeData(mime);
    drag.exec(Qt::MoveAction, Qt::MoveAction);
    // A cancelled drag reaches no drop, so both outlines are cleared here as well.
    HideOutline();
    if (m_partner)
        m_partner->HideOutline();
}

void LFieldListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (RefuseWhileBusy())
        return;
    const int key = event->key();
    const bool back = key == Qt::Key_Left || key == Qt::Key_Delete || key == Qt::Key_Minus;
    const bool over = key == Qt::Key_Right || key == Qt::Key_Insert || key == Qt::Key_Plus;
    // The keys for moving back count only in the chosen list; in the available one they go on to
    // the base class. The keys for moving over are taken in both, though in the chosen list they
    // move nothing outside the import.
    if (m_partner && currentIndex().isValid() && ((back && m_role == Chosen) || over)) {
        if (SelectedRows().empty()) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        if (m_kind == FieldListKind::Import) {
            if (!m_owner)
                return;
            if (back)
                m_owner->DisconnectField();
            else
                m_owner->ConnectField(kAtEnd, true);
            return;
        }
        if (m_kind == FieldListKind::FieldOrder)
            return;
        if (back || m_role == Available) {
            if (m_owner)
                m_owner->BeginEditing();
            // The partner pulls this list's selection, so the call is made on the partner.
            m_partner->MoveSelectedFrom(kAtEnd);
        }
        return;
    }
    // The base class moves the current row first; m_current is read from the result.
    LListCtrl::keyPressEvent(event);
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (currentIndex().isValid())
            m_current = currentIndex().row();
        NotifyOwner();
        break;
    default:
        break;
    }
}

void LFieldListCtrl::paintEvent(QPaintEvent* event)
{
    LListCtrl::paintEvent(event);
    if (m_outline.isNull())
        return;
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight), 2, Qt::DashLine);
    painter.setPen(pen);
    // The pen is two pixels wide and centred on the line, so drawing one pixel further in keeps
    // the frame inside the outline.
    painter.drawRect(m_outline.adjusted(1, 1, -1, -1));
}

bool LFieldListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (!index.isValid()) {
            QToolTip::hideText();
            return true;
        }
        QString tip = m_owner ? m_owner->FieldToolTip(int(m_role), index.row()) : QString();
        if (tip.isEmpty())
            tip = GetItemText(index.row(), 0);
        QToolTip::showText(help->globalPos(), tip.left(79), viewport(), visualRect(index));
        return true;
    }
    return LListCtrl::viewportEvent(event);
}
