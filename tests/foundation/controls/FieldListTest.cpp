/*
 * Checks drop targets and a pair of field lists between which entries move by key or as a whole.
 * The fixture links two lists as partners, gives both the same owner and fills them; a key sent to
 * one list then changes the entries of both, and the owner records what it is told. Block moves
 * within one list are checked without any widget, on a plain vector of entries. A refused entry
 * raises a message, which a test must announce before it sends the key.
 */
#include "foundation/controls/LDropTarget.h"
#include "foundation/controls/lists/FieldListOwner.h"
#include "foundation/controls/lists/LFieldListCtrl.h"
#include "resources/texts/Lists.h"
#include "support/MessageScript.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Entry = LFieldListCtrl::Entry;

std::vector<Entry> Fields(std::initializer_list<int> values)
{
    std::vector<Entry> entries;
    for (int value : values)
        entries.push_back({value, QStringLiteral("FELD%1").arg(value)});
    return entries;
}

std::vector<int> Values(const std::vector<Entry>& entries)
{
    std::vector<int> values;
    for (const Entry& entry : entries)
        values.push_back(entry.value);
    return values;
}

// Builds the text that MoveBlock reads: each value is followed by character 31, the last one
// included, so {11, 12} gives two separators.
QString Dragged(std::initializer_list<int> values)
{
    QString text;
    for (int value : values)
        text += QString::number(value) + QChar(31);
    return text;
}

// Stands in for the window that owns the lists and keeps each report in order, so that a test can
// look at the last one and count the moves.
class Owner : public FieldListOwner
{
public:
    void OnFieldSelChanged(int role, int count) override { changes.push_back({role, count}); }
    void OnEntriesMoved() override { ++moves; }
    std::vector<std::pair<int, int>> changes;
    int moves = 0;
};

class FieldPair : public testing::Test
{
protected:
    explicit FieldPair(FieldListKind kind = FieldListKind::Duplicates)
        : available(kind, LFieldListCtrl::Available)
        , chosen(kind, LFieldListCtrl::Chosen)
    {
        // Each list has to know the other, since a key in either one moves entries across in its
        // own direction.
        available.SetPartner(&chosen);
        chosen.SetPartner(&available);
        available.SetOwner(&owner);
        chosen.SetOwner(&owner);
        chosen.SetMaximumCount(3);
        // 999 plays the entry that has no value: it can leave this list but does not arrive in the
        // other.
        available.SetEntries(Fields({1, 2, 3, 4, 5, 999}));
        chosen.SetEntries(Fields({}));
        available.Refill(true);
        chosen.Refill(false);
    }
    // Declared before the lists because members are destroyed in reverse order, so the owner
    // outlives the lists that point to it.
    Owner owner;
    LFieldListCtrl available;
    LFieldListCtrl chosen;
};

} // namespace

TEST(LDropTarget, EffectFollowsTheKeysAndWhatTheSourceAllows)
{
    struct Case
    {
        Qt::KeyboardModifiers keys;
        Qt::DropActions allowed;
        Qt::DropAction effect;
    };
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    // Without keys a move is preferred and a copy is the fallback. With a key held there is no
    // fallback: Ctrl where only a move is allowed gives nothing. Ctrl and Shift together are
    // refused even if the source allows linking.
    for (const Case& c : {
             Case{{}, both, Qt::MoveAction},
             Case{{}, Qt::CopyAction, Qt::CopyAction},
             Case{{}, Qt::LinkAction, Qt::IgnoreAction},
             Case{Qt::ControlModifier, both, Qt::CopyAction},
             Case{Qt::ControlModifier, Qt::MoveAction, Qt::IgnoreAction},
             Case{Qt::ShiftModifier, both, Qt::MoveAction},
             Case{Qt::ControlModifier | Qt::ShiftModifier, both | Qt::LinkAction, Qt::IgnoreAction},
         })
        EXPECT_EQ(LDropTarget::DropEffect(c.keys, c.allowed), c.effect);
}

TEST(LDropTarget, ASecondWindowIsRefused)
{
    struct Target : LDropTarget
    {
    } target;
    QWidget first, second;
    EXPECT_TRUE(target.Register(&first));
    EXPECT_TRUE(first.acceptDrops());
    EXPECT_FALSE(target.Register(&second));
    target.Revoke();
    EXPECT_FALSE(first.acceptDrops());
    // Revoke stops the drops on the first window but does not free the object for another one.
    EXPECT_FALSE(target.Register(&second));
}

TEST(LFieldListCtrl, DroppedBlockLandsAfterARowBelowAndBeforeARowAbove)
{
    struct Case
    {
        std::initializer_list<int> dragged;
        int target;
        std::vector<int> result;
        // The row made current, counted after the move. For a drop on a row it equals the target:
        // in the first case row 4 then holds 12, the last of the block.
        int current;
    };
    for (const Case& c : {
             // Rows 1 and 2 onto row 4: after it.
             Case{{11, 12}, 4, {10, 13, 14, 11, 12, 15}, 4},
             // Row 4 onto row 1: before it.
             Case{{14}, 1, {10, 14, 11, 12, 13, 15}, 1},
             // Onto itself: nothing moves.
             Case{{11, 12}, 2, {10, 11, 12, 13, 14, 15}, 2},
             // Below the last row: appended, the first entry current.
             Case{{10}, LFieldListCtrl::kAtEnd, {11, 12, 13, 14, 15, 10}, 0},
         }) {
        std::vector<Entry> entries = Fields({10, 11, 12, 13, 14, 15});
        const int current = LFieldListCtrl::MoveBlock(entries, Dragged(c.dragged), c.target);
        EXPECT_EQ(Values(entries), c.result) << c.target;
        EXPECT_EQ(current, c.current) << c.target;
    }
}

TEST_F(FieldPair, KeysMoveEntriesUntilTheChosenListIsFull)
{
    available.SelectRow(0);
    // The second argument adds the row to the selection instead of replacing it, so both entries
    // move with one key.
    available.SelectRow(1, true);
    QTest::keyClick(&available, Qt::Key_Right);
    EXPECT_EQ(Values(chosen.Entries()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Values(available.Entries()), (std::vector<int>{3, 4, 5, 999}));
    EXPECT_EQ(owner.moves, 1);
    // Two entries arrived but the count is 1, so it does not tell how many were moved.
    EXPECT_EQ(owner.changes.back(), (std::pair<int, int>{LFieldListCtrl::Chosen, 1}));

    // Two more do not fit: the first moves, then the message stops the rest.
    MessageScript script;
    // The chosen list holds two of at most three entries: 3 still fits, 4 is refused and stays
    // where it was.
    script.Expect(text::DuplicateExpressionFull);
    available.SelectRow(0);
    available.SelectRow(1, true);
    QTest::keyClick(&available, Qt::Key_Insert);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(Values(chosen.Entries()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Values(available.Entries()), (std::vector<int>{4, 5, 999}));

    // Back with Delete; the entry goes to the end of the available list.
    chosen.SelectRow(0);
    QTest::keyClick(&chosen, Qt::Key_Delete);
    EXPECT_EQ(Values(chosen.Entries()), (std::vector<int>{2, 3}));
    EXPECT_EQ(Values(available.Entries()), (std::vector<int>{4, 5, 999, 1}));
}

TEST_F(FieldPair, SelectedRowsCanBeDragged)
{
    // Without this the view starts no drag at all.
    EXPECT_TRUE(available.dragEnabled());
    EXPECT_TRUE(available.model()->flags(available.model()->index(0, 0)) & Qt::ItemIsDragEnabled);
    // Drop events reach a scrolling view through its viewport, so that is the widget that has to
    // accept them.
    EXPECT_TRUE(chosen.viewport()->acceptDrops());
}

TEST_F(FieldPair, AnEntryWithoutValueLeavesWithoutArriving)
{
    available.SelectRow(5); // 999
    QTest::keyClick(&available, Qt::Key_Plus);
    EXPECT_TRUE(chosen.Entries().empty());
    EXPECT_EQ(Values(available.Entries()), (std::vector<int>{1, 2, 3, 4, 5}));

    // Called on the receiving list, this empties its partner. The maximum of three does not apply
    // here: all five arrive, and the last one, index 4, becomes current.
    chosen.MoveAllFrom();
    EXPECT_EQ(Values(chosen.Entries()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(available.Entries().empty());
    EXPECT_EQ(chosen.CurrentEntry(), 4);
}
