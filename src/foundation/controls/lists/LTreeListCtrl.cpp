/*
 * Keeps the open state, images and places of a tree's nodes in step, whether the user or the
 * program changes them. Qt reports each opening or closing through itemExpanded and itemCollapsed,
 * and the two slots connected in the constructor then put the user's action to the hooks. The
 * control's own changes set m_quiet around setExpanded, so those slots return at once and no
 * opening or closing hook runs for them. Key, mouse and drop handlers first test whether the
 * program is busy. A drop ends in MoveNode, which relies on CanMove for its preconditions.
 */
#include "foundation/controls/lists/LTreeListCtrl.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/BusyRefusal.h"
#include "foundation/progress/BusyState.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>

LTreeListCtrl::LTreeListCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(false);
    // Lets the view take one row's height for all rows, so large trees lay out quickly; rows of
    // differing height would be drawn wrongly.
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    setTextElideMode(Qt::ElideRight);
    // In milliseconds: how long a drag must rest on a closed node before the view opens it.
    setAutoExpandDelay(300);
    header()->setMinimumSectionSize(12);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemExpanded, this, &LTreeListCtrl::OnExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &LTreeListCtrl::OnCollapsed);
}

void LTreeListCtrl::SetColumns(const QStringList& headings)
{
    setColumnCount(int(headings.size()));
    setHeaderLabels(headings);
}

LTreeListNode* LTreeListCtrl::MakeNode(const QStringList& texts)
{
    auto* node = new QTreeWidgetItem(texts);
    // An item shows a check box once it has a check state, so SetCheckBoxes affects the nodes made
    // after it, not those already in the tree.
    if (m_checkBoxes)
        node->setCheckState(0, Qt::Unchecked);
    return node;
}

LTreeListNode* LTreeListCtrl::InsertRootItem(const QStringList& texts)
{
    LTreeListNode* node = MakeNode(texts);
    addTopLevelItem(node);
    UpdateImage(node);
    return node;
}

LTreeListNode* LTreeListCtrl::InsertChildItem(LTreeListNode* parent, const QStringList& texts,
                                              bool show)
{
    if (!parent)
        return nullptr;
    LTreeListNode* node = MakeNode(texts);
    parent->addChild(node);
    UpdateImage(node);
    UpdateImage(parent);
    // Without show the parent is closed even if it was open. With show it opens if it is a root
    // node or its own parent is open; below a closed grandparent a closed parent stays closed.
    if (!show) {
        m_quiet = true;
        parent->setExpanded(false);
        m_quiet = false;
    } else if (parent->isExpanded() || !parent->parent() || !IsCollapsed(parent->parent())) {
        m_quiet = true;
        parent->setExpanded(true);
        m_quiet = false;
    }
    return node;
}

void LTreeListCtrl::SetHasChildren(LTreeListNode* node, bool on)
{
    if (node)
        node->setChildIndicatorPolicy(on ? QTreeWidgetItem::ShowIndicator
                                         : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

bool LTreeListCtrl::HasChildren(const LTreeListNode* node) const
{
    // The indicator policy counts too, so a node marked by SetHasChildren can be opened while its
    // childCount is still 0.
    return node && (node->childCount() > 0 ||
                    node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
}

void LTreeListCtrl::Expand(LTreeListNode* node)
{
    // HasChildren is false for null, so this test also guards the call to isExpanded.
    if (!HasChildren(node) || node->isExpanded())
        return;
    m_quiet = true;
    node->setExpanded(true);
    m_quiet = false;
    UpdateImage(node);
}

void LTreeListCtrl::Collapse(LTreeListNode* node)
{
    if (!HasChildren(node))
        return;
    m_quiet = true;
    setUpdatesEnabled(false);
    // Every node of the subtree is closed, not just the top one, because the view remembers the
    // open state of nodes hidden under a closed parent. Painting is held off meanwhile, so the
    // tree repaints once.
    QList<QTreeWidgetItem*> pending{node};
    while (!pending.isEmpty()) {
        QTreeWidgetItem* next = pending.takeLast();
        next->setExpanded(false);
        UpdateImage(next);
        for (int i = 0; i < next->childCount(); ++i)
            pending.append(next->child(i));
    }
    setUpdatesEnabled(true);
    m_quiet = false;
}

void LTreeListCtrl::ExpandAll(LTreeListNode* node)
{
    if (!node)
        return;
    setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> pending{node};
    while (!pending.isEmpty()) {
        // Taking from the front works level by level, so a parent opens before its children.
        // Expand passes over leaves and nodes already open, but the children of an open node are
        // still queued and opened.
        QTreeWidgetItem* next = pending.takeFirst();
        Expand(next);
        for (int i = 0; i < next->childCount(); ++i)
            pending.append(next->child(i));
    }
    setUpdatesEnabled(true);
}

int LTreeListCtrl::GetNodeLevel(const LTreeListNode* node) const
{
    int level = 0;
    for (; node; node = node->parent())
        ++level;
    return level;
}

int LTreeListCtrl::GetNodeRow(const LTreeListNode* node) const
{
    if (!node)
        return -1;
    // One closed ancestor is enough to hide the node, however many of the others are open.
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        if (!up->isExpanded())
            return -1;
    int row = 0;
    // indexAbove steps over the rows shown, so the steps up to the first row give the row number.
    // The second child of an open first root, its sibling being closed, takes two steps and is row
    // 2.
    for (QModelIndex index = indexFromItem(const_cast<LTreeListNode*>(node));
         (index = indexAbove(index)).isValid();)
        ++row;
    return row;
}

void LTreeListCtrl::UpdateImage(LTreeListNode* node)
{
    const QIcon image = GetNodeImage(node);
    // A null image leaves the node's present icon in place.
    if (!image.isNull())
        node->setIcon(0, image);
}

void LTreeListCtrl::OnExpanded(QTreeWidgetItem* node)
{
    if (m_quiet)
        return;
    // The signal comes after the node has opened, so a refusal is carried out by closing it again,
    // quietly, or OnCollapsed would ask its own hooks about it.
    if (!OnItemExpanding(node)) {
        m_quiet = true;
        node->setExpanded(false);
        m_quiet = false;
        return;
    }
    UpdateImage(node);
    OnItemExpanded(node);
}

void LTreeListCtrl::OnCollapsed(QTreeWidgetItem* node)
{
    if (m_quiet)
        return;
    if (!OnItemCollapsing(node)) {
        m_quiet = true;
        node->setExpanded(true);
        m_quiet = false;
        return;
    }
    // Opening it again shows only its children, all closed.
    Collapse(node);
    OnItemCollapsed(node);
}

void LTreeListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (RefuseWhileBusy())
        return;
    LTreeListNode* node = currentItem();
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (!current.isValid())
            break;
        // Counts in visual positions, so the cell moves as the columns appear on screen even after
        // they were reordered. Left in the first column gives -1 and moves nothing, yet the key is
        // still used up, which keeps the tree from opening or closing the node with it.
        const int visual =
            header()->visualIndex(current.column()) + (event->key() == Qt::Key_Left ? -1 : 1);
        if (visual >= 0 && visual < columnCount()) {
            const QModelIndex next = current.siblingAtColumn(header()->logicalIndex(visual));
            setCurrentIndex(next);
            scrollTo(next);
        }
        return;
    }
    case Qt::Key_Asterisk:
        if (node && OnExpandAllKey(node)) {
            LWaitCursor wait;
            ExpandAll(node);
        }
        return;
    case Qt::Key_Plus:
        // The hook runs before Expand, so children it inserts are already there when Expand tests
        // for them.
        if (node && OnExpandKey(node)) {
            Expand(node);
            // Brings the last child into view. The count is tested because a node may be marked as
            // having children while it holds none.
            if (node->childCount() > 0)
                scrollToItem(node->child(node->childCount() - 1));
        }
        return;
    case Qt::Key_Minus:
        if (node && OnCollapseKey(node))
            Collapse(node);
        return;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

void LTreeListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!RefuseWhileBusy())
        QTreeWidget::mousePressEvent(event);
}

void LTreeListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!RefuseWhileBusy())
        QTreeWidget::mouseDoubleClickEvent(event);
}

bool LTreeListCtrl::CanMove(const LTreeListNode* node, const LTreeListNode* target) const
{
    if (!node || !target || node == target || !node->parent() || target == node->parent())
        return false;
    // Climbing from target meets node exactly when target lies in node's subtree; a move there
    // would cut the whole subtree off from the tree.
    for (const QTreeWidgetItem* up = target; up; up = up->parent())
        if (up == node)
            return false;
    return true;
}

void LTreeListCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class goes first because it runs the timed opening and the scrolling at the edges;
    // its acceptance of the event is then overruled where the move is not allowed.
    QTreeWidget::dragMoveEvent(event);
    if (event->source() != this || BusyState::Instance().IsBusy() ||
        !CanMove(currentItem(), itemAt(event->position().toPoint())))
        event->ignore();
}

void LTreeListCtrl::dropEvent(QDropEvent* event)
{
    LTreeListNode* node = currentItem();
    LTreeListNode* target = itemAt(event->position().toPoint());
    // Reporting no action keeps the view that started the drag from deleting the dragged row
    // afterwards, as it does after a move action. MoveNode has by then moved that same item.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (event->source() == this && !RefuseWhileBusy())
        MoveNode(node, target);
}

bool LTreeListCtrl::MoveNode(LTreeListNode* node, LTreeListNode* target)
{
    if (!CanMove(node, target))
        return false;
    LWaitCursor wait;
    // The node must leave its old parent first, since addChild ignores an item that still has one.
    // CanMove has made sure that a parent exists.
    node->parent()->removeChild(node);
    target->addChild(node);
    // Comes after addChild because the open state belongs to the view, and setExpanded has no
    // effect on an item outside a tree.
    Collapse(node);
    UpdateImage(target);
    setCurrentItem(target);
    return true;
}
