// A list whose rows form a tree: the first column shows the tree lines, the expand button, the
// node's image, an optional check box and the text, the other columns the node's further texts.
// Nodes open and close by the button, a double click or the keys +, - and * of the number pad;
// Left and Right move the current cell between the columns. Derived lists decide through the
// hooks whether a node may open or close and which image it shows; with node dragging on, a node
// moves with its subtree onto another node, which opens when the pointer waits on it.
#pragma once

#include <QTreeWidget>

using LTreeListNode = QTreeWidgetItem;

class LTreeListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit LTreeListCtrl(QWidget* parent = nullptr);

    void SetColumns(const QStringList& headings);
    int GetColumnCount() const { return columnCount(); }
    void SetCheckBoxes(bool on) { m_checkBoxes = on; }

    LTreeListNode* InsertRootItem(const QStringList& texts);
    // Without show, the child waits in its collapsed parent.
    LTreeListNode* InsertChildItem(LTreeListNode* parent, const QStringList& texts, bool show);
    // The node counts as having children before they are inserted (they may be filled in when
    // it opens).
    void SetHasChildren(LTreeListNode* node, bool on);

    void Expand(LTreeListNode* node);
    // Closes the node and every node below it, so that opening it shows only its children.
    void Collapse(LTreeListNode* node);
    void ExpandAll(LTreeListNode* node);
    bool HasChildren(const LTreeListNode* node) const;
    bool IsCollapsed(const LTreeListNode* node) const { return !node || !node->isExpanded(); }
    // 1 for a root node.
    int GetNodeLevel(const LTreeListNode* node) const;
    // The node's row among the rows shown, -1 when it is not shown.
    int GetNodeRow(const LTreeListNode* node) const;
    int CurrentColumn() const { return currentIndex().isValid() ? currentIndex().column() : 0; }
    // Moves the node with its subtree to the end of target's children, closed; refused (false)
    // for a root node, onto its parent, onto itself or onto a node below it.
    bool MoveNode(LTreeListNode* node, LTreeListNode* target);

protected:
    virtual QIcon GetNodeImage(const LTreeListNode* node) const
    {
        (void)node;
        return {};
    }
    virtual bool OnItemExpanding(LTreeListNode* node)
    {
        (void)node;
        return true;
    }
    virtual void OnItemExpanded(LTreeListNode* node) { (void)node; }
    virtual bool OnItemCollapsing(LTreeListNode* node)
    {
        (void)node;
        return true;
    }
    virtual void OnItemCollapsed(LTreeListNode* node) { (void)node; }
    virtual bool OnExpandAllKey(LTreeListNode* node)
    {
        (void)node;
        return true;
    }
    virtual bool OnExpandKey(LTreeListNode* node)
    {
        (void)node;
        return true;
    }
    virtual bool OnCollapseKey(LTreeListNode* node)
    {
        (void)node;
        return true;
    }

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    LTreeListNode* MakeNode(const QStringList& texts);
    void OnExpanded(QTreeWidgetItem* node);
    void OnCollapsed(QTreeWidgetItem* node);
    void UpdateImage(LTreeListNode* node);
    // The node may go onto target: not a root node, not onto its parent, itself or below itself.
    bool CanMove(const LTreeListNode* node, const LTreeListNode* target) const;

    bool m_checkBoxes = false;
    bool m_quiet = false; // while the control opens or closes nodes itself
};
