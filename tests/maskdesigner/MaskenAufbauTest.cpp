/*
 * Turns the flat list of stored records into an editable mask and back. One list holds two parts,
 * the form and the dialog, whose cards and fields carry role set 9. LoadMask takes out one part,
 * StoreMask makes records of it again, and ComposeMask joins these with the stored records of the
 * other part. ObjektStrom writes a mask as text and reads it back; its tests compare the mask
 * before and after.
 */
#include "maskdesigner/MaskenAufbau.h"

#include "maskdesigner/ObjektStrom.h"

#include <gtest/gtest.h>

namespace {

// Role set 9 makes this a card of the dialog; the default leaves it in the form.
MaskObject Card(const QString& caption, int roleSet = 0)
{
    MaskObject card;
    card.kind = MaskKind::Card;
    card.text = caption;
    card.roleSet = roleSet;
    return card;
}

MaskObject Field(MaskKind kind, const QString& name, int card, int roleSet = 0)
{
    MaskObject field;
    field.kind = kind;
    field.field = name;
    field.card = card;
    field.roleSet = roleSet;
    field.length = 20;
    field.rect = QRect(10, 40, 100, 20);
    field.fontName = QStringLiteral("Arial");
    field.fontHeight = 12;
    field.frame = QStringLiteral("1");
    return field;
}

} // namespace

TEST(MaskenAufbau, LoadsOnlyItsPartAndStoresTheOtherUntouched)
{
    // Cards are counted within their own part: TEL says card 0 although its card is the second one
    // in the list.
    std::vector<MaskObject> stored = {Card(u"&Privat"_qs), Field(MaskKind::Edit, u"NAME"_qs, 0),
                                      Card(u"Dialog"_qs, 9),
                                      Field(MaskKind::Edit, u"TEL"_qs, 0, 9)};
    // A record that is neither card nor field; it has to come through loading and composing as
    // well.
    MaskObject duplicates;
    duplicates.kind = MaskKind::DuplicateDefinition;
    duplicates.text = u"NAME"_qs;
    stored.push_back(duplicates);

    MaskeInhalt form = MaskenAufbau::LoadMask(stored, {});
    ASSERT_EQ(form.cards.size(), 1u);
    ASSERT_EQ(form.objects.size(), 1u);
    EXPECT_EQ(form.objects[0].record.field, u"NAME");
    // Only the form is changed and stored, so TEL can reach the new list only from the old
    // records.
    form.objects[0].record.field = u"NACHNAME"_qs;

    const auto mask =
        MaskenAufbau::ComposeMask(stored, MaskenAufbau::StoreMask(form, false), false);
    MaskenAufbau::LoadOptions dialog;
    dialog.dialog = true;
    const MaskeInhalt secondary = MaskenAufbau::LoadMask(mask, dialog);
    ASSERT_EQ(secondary.objects.size(), 1u);
    EXPECT_EQ(secondary.objects[0].record.field, u"TEL");
    // Exactly one: the record must be neither lost nor written twice, once for the edited part and
    // once for the rest.
    EXPECT_EQ(
        std::count_if(mask.begin(), mask.end(),
                      [](const MaskObject& o) { return o.kind == MaskKind::DuplicateDefinition; }),
        1);
    EXPECT_EQ(MaskenAufbau::LoadMask(mask, {}).objects[0].record.field, u"NACHNAME");
}

TEST(MaskenAufbau, StoresFieldsInEntryOrderWithoutLosingOnesBeyondAGap)
{
    MaskeInhalt content = MaskenAufbau::LoadMask({}, {});
    // The orders 0, 2 and 7 have gaps and the fields are not added in sequence. A search that
    // stopped at the first missing number, 1, would keep A and lose B and C.
    for (const auto& [name, order] : {std::pair{u"C"_qs, 7}, {u"A"_qs, 0}, {u"B"_qs, 2}}) {
        MaskeObjekt field(MaskKind::Edit, 0, 0, 0);
        field.record.field = name;
        field.tabOrder = order;
        content.objects.push_back(field);
    }
    const auto records = MaskenAufbau::StoreMask(content, false);
    QStringList names;
    for (const MaskObject& record : records) {
        // Card records are left out; they carry no field name.
        if (record.IsFieldObject())
            names << record.field + record.number;
    }
    // The stored numbers are given anew without gaps, three digits each: order 7 becomes 002.
    EXPECT_EQ(names, QStringList({u"A000"_qs, u"B001"_qs, u"C002"_qs}));
}

TEST(MaskenAufbau, EmptyPartsGetTheirDefaultCard)
{
    const MaskeInhalt form = MaskenAufbau::LoadMask({}, {});
    ASSERT_EQ(form.cards.size(), 1u);
    // The uneven blanks are part of the default text, with two on either side of the t.
    EXPECT_EQ(form.cards[0].record.text, u"K a r  t  e");
    MaskenAufbau::LoadOptions dialog;
    dialog.dialog = true;
    const MaskeInhalt secondary = MaskenAufbau::LoadMask({}, dialog);
    // An empty dialog is given two objects, the second of them for cancelling, while an empty form
    // is given its card only.
    ASSERT_EQ(secondary.objects.size(), 2u);
    EXPECT_EQ(secondary.objects[1].record.text, u"&Abbrechen");
    EXPECT_EQ(secondary.cards[0].rect, QRect(6, 6, 400, 400));
}

TEST(MaskenAufbau, LoadsTenCardsAndTabsStandSideBySide)
{
    std::vector<MaskObject> stored;
    for (int i = 0; i < 12; ++i)
        stored.push_back(Card(QStringLiteral("Karte %1").arg(i)));
    const MaskeInhalt form = MaskenAufbau::LoadMask(stored, {});
    // Twelve cards are stored; those after the tenth are not loaded.
    ASSERT_EQ(form.cards.size(), 10u);
    EXPECT_EQ(form.cards[0].rect.left(), 5);
    // QRect::right() is the last column inside, so one more means that the tabs touch without a
    // gap or an overlap.
    for (std::size_t i = 1; i < form.cards.size(); ++i)
        EXPECT_EQ(form.cards[i].rect.left(), form.cards[i - 1].rect.right() + 1);
}

TEST(ObjektStrom, SnapshotGivesBackCardsObjectsAndBackground)
{
    std::vector<MaskObject> stored = {Card(u"Eins"_qs), Card(u"Zwei"_qs),
                                      Field(MaskKind::ListBox, u"ANREDE"_qs, 1)};
    // A control character parts the two list entries. The snapshot is text itself, so it has to
    // give this character back and not stop or split there.
    stored.back().text = QStringLiteral("Herr") + QChar(29) + QStringLiteral("Frau");
    stored.back().bold = true;
    MaskeInhalt content = MaskenAufbau::LoadMask(stored, {});
    content.cards[1].record.access = MaskAccess::Invisible;
    content.background.fillOn = true;
    content.background.fillColor = QColor(10, 20, 30);
    MaskeObjekt button(MaskKind::Button, 0, 1, 0);
    button.record.fontName = u"Courier"_qs;
    content.objects.push_back(button);

    MaskeInhalt back;
    // Both calls get the same last argument, so the text is read back as the kind of mask it was
    // written as.
    ObjektStrom::ReadSnapshot(ObjektStrom::WriteSnapshot(content, false), back, false);
    ASSERT_EQ(back.cards.size(), 2u);
    EXPECT_TRUE(back.cards[1].Hidden());
    ASSERT_EQ(back.objects.size(), 2u);
    EXPECT_EQ(back.objects[0].record.text, content.objects[0].record.text);
    EXPECT_TRUE(back.objects[0].record.bold);
    // The list box lies on the second card; its card number has to survive along with its place on
    // that card.
    EXPECT_EQ(back.objects[0].record.card, 1);
    EXPECT_EQ(back.objects[0].record.rect, QRect(10, 40, 100, 20));
    EXPECT_EQ(back.objects[1].record.fontName, u"Courier");
    EXPECT_TRUE(back.background.fillOn);
    EXPECT_EQ(back.background.fillColor, QColor(10, 20, 30));
    EXPECT_EQ(back.cards[1].rect.left(), content.cards[1].rect.left());
}

TEST(ObjektStrom, SkipsRecordsNumberedBeyond999)
{
    MaskeObjekt field(MaskKind::Edit, 0, 0, 0);
    QString text;
    // Numbers have three digits, so 1000 does not fit. The record is passed over, and reading goes
    // on with the next one, which keeps its number 3.
    ObjektStrom::AppendObjectRecord(text, field, {10, 40}, 1000);
    ObjektStrom::AppendObjectRecord(text, field, {10, 40}, 3);
    MaskeInhalt back;
    ObjektStrom::ReadSnapshot(text, back, false);
    ASSERT_EQ(back.objects.size(), 1u);
    EXPECT_EQ(back.objects[0].tabOrder, 3);
}

TEST(MaskenAufbau, OlderLayoutsNameFieldsByTheirLabelAndFrameOnlyEdits)
{
    // This older layout has no field names. The name is made from the label: "Nach name" loses its
    // blank and becomes NACHNAME.
    MaskObject edit = Field(MaskKind::Edit, QString(), 0);
    edit.text = u"Nach name"_qs;
    edit.frame = QStringLiteral("0");
    MaskObject list = Field(MaskKind::ListBox, QString(), 0);
    list.text = u"Anrede"_qs;
    list.frame = QStringLiteral("1");
    const MaskeInhalt content =
        MaskenAufbau::LoadMask({Card(u"Karte"_qs), edit, list}, {.format = MaskFormat::Fields25});
    ASSERT_EQ(content.objects.size(), 2u);
    EXPECT_EQ(content.objects[0].record.field, u"NACHNAME");
    // The stored frame values do not count here: the edit says 0 and gets a frame, the list box
    // says 1 and gets none.
    EXPECT_EQ(content.objects[0].FrameStyle(), 1);
    EXPECT_EQ(content.objects[1].FrameStyle(), 0);
}
