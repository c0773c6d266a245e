#include "addressfile/SystemFields.h"

#include "dbase/Table.h"
#include "dbase/TableIndex.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

MaskObject Object(MaskKind kind, const QString& field, const QString& text = {}, int width = 0)
{
    MaskObject object;
    object.type = kind == MaskKind::AddressNumber ? 1 : 0;
    object.kind = kind;
    object.field = field;
    object.text = text;
    object.length = 20;
    object.rect = QRect(0, 0, width, 10);
    object.quickSearch = true;
    return object;
}

std::vector<dbase::Field> UserAndSystemFields()
{
    std::vector<dbase::Field> fields{{"NACHNAME", dbase::FieldType::Character, 30, 0, 0},
                                     {"KUNDENNR", dbase::FieldType::Numeric, 9, 0, 0},
                                     {"UMSATZ", dbase::FieldType::Numeric, 12, 2, 0}};
    SystemFields::AddSystemFields(fields);
    return fields;
}

} // namespace

// A quick-search field that the table keeps as a number is searched by its value, though the mask
// calls it text. Text of the mask that is no field of the table (a field removed since, or text
// made to look like an expression) gives no tag; the index of the rest is still built.
TEST(SystemFields, MaskTextEntersTagsOnlyAsExistingFieldsAndValidTagNames)
{
    const std::vector<MaskObject> mask{
        Object(MaskKind::Edit, "NACHNAME"),
        Object(MaskKind::Edit, "ALTFELD"),
        Object(MaskKind::Edit, "NACHNAME)+STR(1"),
        Object(MaskKind::Edit, "UMSATZ"),
        Object(MaskKind::AddressNumber, "KUNDENNR"),
        Object(MaskKind::AddressNumber, "WEG"),
        Object(MaskKind::DuplicateDefinition, {}, "nachname", 5),
        Object(MaskKind::DuplicateDefinition, {}, "NACHNAME,1,2)+UPPER(SE_NAME", 5),
        Object(MaskKind::SortDefinition, "NACHNAME", "Name", 10),
        Object(MaskKind::SortDefinition, "NACHNAME", "Zwei Worte", 10),
        Object(MaskKind::SortDefinition, "GIBTSNICHT", "Leer", 10),
    };
    const std::vector<dbase::Field> fields = UserAndSystemFields();
    const std::vector<dbase::TagDefinition> tags = SystemFields::TagCatalogue(mask, fields);

    std::vector<std::pair<std::string, std::string>> got;
    for (const dbase::TagDefinition& tag : tags)
        got.emplace_back(tag.name, tag.expression);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"DEL_TAG", "NUMER"},
        {"NR_TAG", "NUMER"},
        {"DBL_TAG", "UPPER(SUBSTR(NACHNAME,1,5))"},
        {"NACHNAME_", "UPPER(SUBSTR(NACHNAME,0,20))"},
        {"UMSATZ_", "UMSATZ"},
        {"KUNDENNR_", "KUNDENNR"},
        {"KUNDENNR$", "KUNDENNR"},
        {"NAME", "UPPER(SUBSTR(NACHNAME,1,10))"},
    };
    EXPECT_EQ(got, expected);

    QTemporaryDir dir;
    auto table = dbase::Table::Create(dir.filePath("Kunden.tvn").toStdString(), fields,
                                      {.productionIndex = dbase::BuildProductionIndex(tags)});
    ASSERT_TRUE(table) << table.GetError().detail;
    ASSERT_TRUE(dbase::ProductionIndexOf(**table));
    EXPECT_EQ(dbase::ProductionIndexOf(**table)->TagCount(), int(expected.size()));
}
