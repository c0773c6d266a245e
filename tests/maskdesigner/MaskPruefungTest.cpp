/*
 * Runs MaskPruefung::CheckMask on small masks built by hand, each breaking one rule at a time. The
 * check speaks through message boxes, which MessageScript answers, and returns whether the mask
 * may be saved, with the object and the input field concerned. It can also change the mask it is
 * given when a repair is accepted, so the tests look at the content afterwards, too.
 */
#include "maskdesigner/MaskPruefung.h"

#include "resources/texts/Designer.h"
#include "support/MessageScript.h"

#include <gtest/gtest.h>

namespace {

MaskeInhalt OneCard()
{
    MaskeInhalt content;
    MaskeKarte card;
    card.record.kind = MaskKind::Card;
    card.record.text = QStringLiteral("Karte");
    content.cards.push_back(card);
    return content;
}

// The fields share one height and are 50 wide, so callers keep them apart by x alone, as with 20
// and 200.
MaskeObjekt Edit(const QString& name, int x)
{
    MaskeObjekt field(MaskKind::Edit, 0, 0, 0);
    field.record.field = name;
    field.record.rect = QRect(x, 40, 50, 20);
    return field;
}

} // namespace

TEST(MaskPruefung, RefusesNamesTheTableCannotHold)
{
    struct Case
    {
        QString name;
        bool dialog;
        Text refusal;
    };
    // Blanks and case do not count: two blanks are a missing name, and "m e m o 1" is still a
    // reserved one. A hyphen, a digit in front and a length of 11 characters are each invalid.
    const Case cases[] = {
        {u"  "_qs, false, text::FieldNameMissing},
        {u"m e m o 1"_qs, false, text::FieldNameReserved},
        {u"A_NUMER"_qs, true, text::FieldNameReserved},
        {u"NAME-2"_qs, false, text::FieldNameInvalid},
        {u"1NAME"_qs, false, text::FieldNameInvalid},
        {u"ABCDEFGHIJK"_qs, false, text::FieldNameInvalid},
    };
    for (const Case& c : cases) {
        MaskeInhalt content = OneCard();
        // OneCard leaves the card without a size. A dialog gets one here that holds the field, so
        // that the name is what is refused.
        if (c.dialog)
            content.cards[0].rect = QRect(6, 6, 400, 400);
        content.objects.push_back(Edit(c.name, 20));
        MessageScript script;
        script.Expect(c.refusal);
        const auto result = MaskPruefung::CheckMask(content, c.dialog, {});
        EXPECT_FALSE(result.ok) << c.name.toStdString();
        EXPECT_EQ(result.object, 0);
        EXPECT_EQ(result.focus, MaskPruefung::Focus::FieldName);
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown().front().icon, Icon::Warning) << "the save stops: a warning";
    }
}

TEST(MaskPruefung, NamesDifferingInCaseAreOneFieldWithOneFormat)
{
    MaskeInhalt content = OneCard();
    content.objects = {Edit(u"Name"_qs, 20), Edit(u"NAME"_qs, 200)};
    // The names already count as one field; now the lengths differ, and the later object, 1, is
    // reported.
    content.objects[1].record.length = 10;
    MessageScript script;
    script.Expect(text::SameNameOtherFormat);
    const auto result = MaskPruefung::CheckMask(content, false, {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.object, 1);
}

TEST(MaskPruefung, RepairsSearchFieldsBeyondTenOnYes)
{
    MaskeInhalt content = OneCard();
    for (int i = 0; i < 11; ++i) {
        content.cards[0].record.text = QStringLiteral("Karte");
        // Eleven fields, F0 to F10, laid 60 apart further down so that their width of 50 leaves no
        // overlap.
        MaskeObjekt field = Edit(QStringLiteral("F%1").arg(i), 0);
        field.record.rect = QRect(i * 60, 40, 50, 20);
        field.record.quickSearch = true;
        content.objects.push_back(field);
    }
    MessageScript script;
    script.Expect(text::TooManySearchFields, Answer::Yes);
    EXPECT_TRUE(MaskPruefung::CheckMask(content, false, {}).ok);
    // The first ten keep their mark: index 9 is the tenth field, index 10 the first one too many.
    EXPECT_TRUE(content.objects[9].record.quickSearch);
    EXPECT_FALSE(content.objects[10].record.quickSearch);
}

TEST(MaskPruefung, AHiddenOnlyCardOrOnlyInvisibleFieldsAreRefused)
{
    MaskeInhalt content = OneCard();
    content.password = QStringLiteral("geheim");
    content.objects = {Edit(u"NAME"_qs, 20)};
    content.cards[0].record.access = MaskAccess::Invisible;
    {
        // A block of its own ends this script before the mask is changed and checked again.
        MessageScript script;
        script.Expect(text::NoVisibleCard);
        EXPECT_FALSE(MaskPruefung::CheckMask(content, false, {}).ok);
    }
    content.cards[0].record.access = MaskAccess::Writable;
    content.objects[0].record.access = MaskAccess::Invisible;
    {
        MessageScript script;
        script.Expect(text::CardWithoutVisibleField);
        EXPECT_FALSE(MaskPruefung::CheckMask(content, false, {}).ok);
    }
    // A read-only field counts as visible, so this mask passes without a message.
    content.objects[0].record.access = MaskAccess::ReadOnly;
    EXPECT_TRUE(MaskPruefung::CheckMask(content, false, {}).ok);
}
