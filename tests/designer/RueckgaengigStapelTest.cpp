/*
 * Runs the undo stack on a document that is one number, so each undo or redo is checked by
 * comparing an int. Counter stores and restores that number through Serialize, which uses the
 * length-prefixed archive strings that the last test checks directly at the sizes where the prefix
 * grows.
 */
#include "designer/RueckgaengigStapel.h"

#include "designer/ArchiveString.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A document that is one number; every change records a snapshot afterwards.
class Counter : public RueckgaengigStapel
{
public:
    // The initializer of value has run before this body, so the base state holds 0.
    Counter() { RecordBaseState({10131, u"originales Dokument"}); }
    void Change(int to, const char16_t* step)
    {
        // The value is set first because the snapshot is taken of the state after the change.
        value = to;
        SaveState({0, step});
    }
    int value = 0;

protected:
    void Serialize(QIODevice& archive, bool storing) override
    {
        QByteArray text = QByteArray::number(value);
        if (storing)
            WriteArchiveString(archive, text);
        else if (ReadArchiveString(archive, text))
            value = text.toInt();
    }
    // No test records -1, so a state that is cleared but not read back shows up.
    void DeleteContents() override { value = -1; }
};

} // namespace

TEST(RueckgaengigStapel, UndoTakesBackExactlyOneChangeAndRedoBringsItBack)
{
    Counter doc;
    EXPECT_FALSE(doc.CanUndo());
    doc.Change(1, u"eins");
    doc.Change(2, u"zwei");
    EXPECT_EQ(doc.UndoName(), u"zwei");
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.value, 1);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.value, 0);
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(doc.value, 0);
    ASSERT_TRUE(doc.Redo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.value, 2);
    EXPECT_FALSE(doc.CanRedo());
}

TEST(RueckgaengigStapel, KeepsFiveStatesAndANewStepEmptiesRedo)
{
    Counter doc;
    for (int i = 1; i <= 6; ++i)
        doc.Change(i, u"Schritt");
    // The count includes the current state: 2 to 6 are kept, so four undos lead from 6 down to 2.
    EXPECT_EQ(doc.UndoCount(), 5);
    while (doc.Undo()) {
    }
    EXPECT_EQ(doc.value, 2);
    doc.Change(9, u"neu");
    EXPECT_FALSE(doc.CanRedo());
}

TEST(RueckgaengigStapel, UnchangedOnlyAtTheSavedState)
{
    Counter doc;
    doc.MarkSaved();
    EXPECT_TRUE(doc.AtSavedState());
    for (int i = 1; i <= 6; ++i)
        doc.Change(i, u"Schritt");
    while (doc.Undo()) {
    }
    // The saved state has dropped off: the oldest state left is not what the file holds.
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.AtSavedState());
    // Redo leads from 2 to 3, which is saved; undoing the change to 7 returns to that 3.
    doc.Redo();
    doc.MarkSaved();
    doc.Change(7, u"danach");
    EXPECT_FALSE(doc.AtSavedState());
    doc.Undo();
    EXPECT_TRUE(doc.AtSavedState());
}

TEST(ArchiveString, LengthPrefixGrowsWithTheText)
{
    for (const int length : {0, 254, 255, 65533, 65534, 70000}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadWrite);
        const QByteArray text(length, 'x');
        ASSERT_TRUE(WriteArchiveString(buffer, text));
        const int prefix = length < 255 ? 1 : (length < 65534 ? 3 : 7);
        EXPECT_EQ(bytes.size(), length + prefix) << length;
        buffer.seek(0);
        QByteArray back;
        ASSERT_TRUE(ReadArchiveString(buffer, back));
        EXPECT_EQ(back, text);
    }
    // The prefix announces five bytes and two follow. The literal is split because a and b would
    // otherwise count as hex digits of the escape.
    QByteArray cut("\x05"
                   "ab");
    QBuffer buffer(&cut);
    buffer.open(QIODevice::ReadOnly);
    QByteArray back;
    EXPECT_FALSE(ReadArchiveString(buffer, back));
}
