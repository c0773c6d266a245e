/*
 * Edits masks in memory: the MaskeBearbeitung functions change the MaskeInhalt they are given, so
 * no window is needed. Objects are addressed by their index in content.objects and belong to a
 * card by its number. Selection is a mark on the objects themselves, which copying and deleting
 * read, so it has to be set before them.
 */
#include "maskdesigner/MaskeBearbeitung.h"

#include "maskdesigner/MaskenAufbau.h"

#include <gtest/gtest.h>

namespace {

// Loading nothing gives the default card. The fields stand in one row, 100 apart and 80 wide, so
// F2 begins at x 210.
MaskeInhalt WithFields(int count)
{
    MaskeInhalt content = MaskenAufbau::LoadMask({}, {});
    for (int i = 0; i < count; ++i) {
        MaskeBearbeitung::InsertObject(content, 0, MaskKind::Edit, QRect(10 + 100 * i, 40, 80, 20));
        content.objects.back().record.field = QStringLiteral("F%1").arg(i);
    }
    return content;
}

} // namespace

TEST(MaskeBearbeitung, CleansTypedFieldNames)
{
    // The digit in front, the dot, the blank and the hyphen fall away, and letters after the first
    // become small.
    EXPECT_EQ(MaskeBearbeitung::CleanFieldName(u"1. Tel-Nr"_qs), u"Telnr");
    EXPECT_EQ(MaskeBearbeitung::CleanFieldName(u"STRASSE 1"_qs), u"Strasse1");
    EXPECT_EQ(MaskeBearbeitung::CleanFieldName(u"123"_qs), u"");
    // Cut after nine characters.
    EXPECT_EQ(MaskeBearbeitung::CleanFieldName(u"Geburtstagsdatum"_qs), u"Geburtsta");
}

TEST(MaskeBearbeitung, DeletingRenumbersTheCardsFieldsWithoutGaps)
{
    MaskeInhalt content = WithFields(4);
    // Clears any mark left by inserting, so that F1 alone is deleted. The others then count 0, 1,
    // 2 and not 0, 2, 3.
    MaskeBearbeitung::DeselectAll(content, 0);
    content.objects[1].selected = true;
    MaskeBearbeitung::DeleteSelectedObjects(content, 0);
    ASSERT_EQ(content.objects.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(content.objects[std::size_t(i)].tabOrder, i);
}

TEST(MaskeBearbeitung, PasteOnTheSameCardLiesAsideAndKeepsOnlyCommunicationRoles)
{
    MaskeInhalt content = WithFields(2);
    content.objects[0].record.role = 3;
    content.objects[1].record.role = 19;
    MaskeBearbeitung::SelectAll(content, 0);
    const QString clipboard = MaskeBearbeitung::CopySelected(content, 0);
    int refused = 0;
    ASSERT_EQ(MaskeBearbeitung::Paste(content, 0, clipboard, refused), 2);
    ASSERT_EQ(content.objects.size(), 4u);
    // The original lies at 10, 40; the copy is moved by 10 both ways so as not to cover it.
    EXPECT_EQ(content.objects[2].record.rect.topLeft(), QPoint(20, 50));
    // Role 3 is dropped, while 19 is kept and gets role set 2.
    EXPECT_EQ(content.objects[2].record.role, 0);
    EXPECT_EQ(content.objects[3].record.role, 19);
    EXPECT_EQ(content.objects[3].record.roleSet, 2);
    EXPECT_TRUE(content.objects[2].current);
    EXPECT_EQ(content.objects[3].tabOrder, 3);
}

TEST(MaskeBearbeitung, PasteStopsAtOneHundredDistinctFields)
{
    // The mask is full: NEU would be field 101 and is refused, while the label has no field name
    // and is pasted.
    MaskeInhalt content = WithFields(100);
    MaskeObjekt field(MaskKind::Edit, 0, 0, 0);
    field.record.field = u"NEU"_qs;
    MaskeObjekt label(MaskKind::Label, 0, 0, 0);
    QString clipboard;
    MaskeInhalt source;
    source.objects = {field, label};
    MaskeBearbeitung::SelectAll(source, 0);
    int refused = 0;
    EXPECT_EQ(
        MaskeBearbeitung::Paste(content, 0, MaskeBearbeitung::CopySelected(source, 0), refused), 1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(content.objects.back().record.kind, MaskKind::Label);
}

TEST(MaskeBearbeitung, TabWrapsOnTheCardAndGroupFramesAreHitOnTheirBorder)
{
    MaskeInhalt content = WithFields(3);
    EXPECT_EQ(MaskeBearbeitung::NextObject(content, 0, 2, true), 0);
    EXPECT_EQ(MaskeBearbeitung::NextObject(content, 0, 0, false), 2);
    MaskeBearbeitung::InsertObject(content, 0, MaskKind::GroupFrame, QRect(0, 30, 400, 200));
    // The frame spans x 0 to 400 and y 30 to 230. A point in its empty middle hits nothing, one 5
    // from the left edge hits the frame, and F0 is hit although the frame surrounds it.
    EXPECT_EQ(MaskeBearbeitung::HitTest(content, 0, {200, 150}), -1);
    EXPECT_EQ(MaskeBearbeitung::HitTest(content, 0, {5, 150}), 3);
    EXPECT_EQ(MaskeBearbeitung::HitTest(content, 0, {20, 45}), 0);
}

TEST(MaskeBearbeitung, DeletingACardMovesTheLaterOnesDown)
{
    MaskeInhalt content = WithFields(1);
    ASSERT_TRUE(MaskeBearbeitung::AddCard(content));
    ASSERT_TRUE(MaskeBearbeitung::AddCard(content));
    MaskeBearbeitung::InsertObject(content, 2, MaskKind::Label, QRect(10, 40, 50, 20));
    ASSERT_TRUE(MaskeBearbeitung::DeleteCard(content, 1));
    EXPECT_EQ(content.cards.size(), 2u);
    // The label was put on card 2 and has to follow its card to number 1.
    EXPECT_EQ(content.objects.back().record.card, 1);
    EXPECT_TRUE(MaskeBearbeitung::DeleteCard(content, 0));
    // The last card cannot be deleted.
    EXPECT_FALSE(MaskeBearbeitung::DeleteCard(content, 0));
}
