// The fields that a mask cut short lost come back below the first card's form, each under its
// name as German spells it, bound to the table field as it is stored.
#include "addresswindow/mask/LostFields.h"

#include <gtest/gtest.h>

TEST(LostFields, AFieldTheMaskLostComesBackLabelledAsGermanSpellsIt)
{
    MaskObject card;
    card.kind = MaskKind::Card;
    MaskObject name;
    name.kind = MaskKind::Edit;
    name.field = QStringLiteral("NACHNAME");
    name.rect = QRect(140, 10, 200, 22);
    std::vector<MaskObject> mask = {card, name};
    const std::vector<dbase::Field> fields = {
        dbase::Field{"NACHNAME", dbase::FieldType::Character, 30, 0, 0},
        dbase::Field{"STRASSE", dbase::FieldType::Character, 30, 0, 0},
    };
    AddLostFields(mask, fields);
    ASSERT_EQ(mask.size(), 4u);
    EXPECT_EQ(mask[2].kind, MaskKind::Label);
    EXPECT_EQ(mask[2].text, u"Straße:");
    EXPECT_EQ(mask[3].kind, MaskKind::Edit);
    EXPECT_EQ(mask[3].field, u"STRASSE");
    EXPECT_GT(mask[3].rect.top(), name.rect.bottom());
}
