/*
 * Checks how a tree list opens and closes nodes, handles keys and moves nodes, using a small tree
 * that a subclass fills in its constructor. The subclass also overrides the hook that can refuse
 * to open a node. Each test builds its own tree, but the steps within a test build on one another,
 * since rows, open states and the current item depend on the calls before.
 */
#include "foundation/controls/lists/LTreeListCtrl.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Tree : public LTreeListCtrl
{
public:
    Tree()
    {
        SetColumns({QStringLiteral("Land"), QStringLiteral("Vorwahl")});
        europe = InsertRootItem({QStringLiteral("Europa")});
        germany =
            InsertChildItem(europe, {QStringLiteral("Deutschland"), QStringLiteral("0049")}, false);
        bavaria = InsertChildItem(germany, {QStringLiteral("Bayern")}, false);
        austria =
            InsertChildItem(europe, {QStringLiteral("Österreich"), QStringLiteral("0043")}, false);
        asia = InsertRootItem({QStringLiteral("Asien")});
        resize(300, 300);
    }
    bool OnItemExpanding(LTreeListNode* node) override { return node != asia; }
    LTreeListNode *europe, *germany, *bavaria, *austria, *asia;
};

} // namespace

TEST(LTreeListCtrl, HiddenChildrenShowWhenTheParentOpensAndCollapseClosesTheSubtree)
{
    Tree tree;
    tree.show();
    EXPECT_TRUE(tree.IsCollapsed(tree.europe));
    EXPECT_EQ(tree.GetNodeRow(tree.germany), -1);
    EXPECT_EQ(tree.GetNodeRow(tree.asia), 1);
    // Levels count from 1 at the roots: europe 1, germany 2, bavaria 3.
    EXPECT_EQ(tree.GetNodeLevel(tree.bavaria), 3);

    tree.setCurrentItem(tree.europe);
    QTest::keyClick(&tree, Qt::Key_Asterisk);
    // Asterisk opens the whole subtree, so europe is row 0, germany 1 and bavaria 2.
    EXPECT_EQ(tree.GetNodeRow(tree.bavaria), 2);
    tree.Collapse(tree.europe);
    tree.Expand(tree.europe);
    EXPECT_EQ(tree.GetNodeRow(tree.germany), 1);
    EXPECT_TRUE(tree.IsCollapsed(tree.germany));

    // The plus key does nothing on a node without children; a hook may refuse opening.
    tree.setCurrentItem(tree.austria);
    QTest::keyClick(&tree, Qt::Key_Plus);
    EXPECT_TRUE(tree.IsCollapsed(tree.austria));
    // asia has no child nodes, so it is declared to have some; otherwise it could stay closed for
    // that reason and not because OnItemExpanding refused.
    tree.SetHasChildren(tree.asia, true);
    tree.expandItem(tree.asia);
    EXPECT_TRUE(tree.IsCollapsed(tree.asia));
}

TEST(LTreeListCtrl, LeftAndRightMoveTheCurrentCell)
{
    Tree tree;
    tree.show();
    tree.setCurrentItem(tree.europe, 0);
    QTest::keyClick(&tree, Qt::Key_Right);
    EXPECT_EQ(tree.CurrentColumn(), 1);
    // Column 1 is the last of two, so a second Right stays there.
    QTest::keyClick(&tree, Qt::Key_Right);
    EXPECT_EQ(tree.CurrentColumn(), 1);
    QTest::keyClick(&tree, Qt::Key_Left);
    EXPECT_EQ(tree.CurrentColumn(), 0);
    EXPECT_EQ(tree.currentItem(), tree.europe);
}

TEST(LTreeListCtrl, NodesMoveWithTheirSubtreeButNotIntoThemselves)
{
    Tree tree;
    EXPECT_FALSE(tree.MoveNode(tree.europe, tree.asia));     // a root node
    EXPECT_FALSE(tree.MoveNode(tree.germany, tree.europe));  // onto its parent
    EXPECT_FALSE(tree.MoveNode(tree.germany, tree.bavaria)); // below itself
    EXPECT_FALSE(tree.MoveNode(tree.germany, tree.germany));
    tree.ExpandAll(tree.europe);
    // germany was opened by ExpandAll but arrives closed, with bavaria still below it; austria is
    // the one child europe keeps.
    ASSERT_TRUE(tree.MoveNode(tree.germany, tree.asia));
    EXPECT_EQ(tree.germany->parent(), tree.asia);
    EXPECT_EQ(tree.bavaria->parent(), tree.germany);
    EXPECT_TRUE(tree.IsCollapsed(tree.germany));
    EXPECT_EQ(tree.europe->childCount(), 1);
    EXPECT_EQ(tree.currentItem(), tree.asia);
}
