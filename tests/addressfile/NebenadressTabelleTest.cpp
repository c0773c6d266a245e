/*
 * Derives the table of secondary addresses from a mask, creates, opens and queries it, and checks
 * how it affects the numbers of new main addresses. Mask() is the common input: its objects of
 * role set 9 supply the columns shown and the fields stored. Create writes the table with its
 * index, Open finds it from the address file's path, and Check compares it with a mask. In each
 * row NUMER is the row's own number and A_NUMER that of the address it belongs to, which is what
 * RecordsOf, DeleteOf and HighestOwner go by.
 */
#include "addressfile/secondary/NebenadressTabelle.h"

#include "AddressFileFixture.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/LinkedNumbers.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/TableBuild.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"

#include <QFile>

using NebenadressTabelleTest = AddressFileTest;

namespace {

// Role set 9 is what makes an object part of the secondary dialog; Mask sets it back to 0 for the
// main field.
MaskObject Secondary(MaskKind kind, const QString& field, const QString& label)
{
    MaskObject object;
    object.kind = kind;
    object.roleSet = 9;
    object.field = field;
    object.text = label;
    object.length = 30;
    object.rect = QRect(0, 0, 80, 20);
    return object;
}

// Mixes the cases the description has to handle: a main card and field to be passed over, a
// caption with a trailing blank, a date without a label, a field named twice and an address
// number.
std::vector<MaskObject> Mask()
{
    MaskObject mainCard;
    mainCard.kind = MaskKind::Card;
    MaskObject mainField = Secondary(MaskKind::Edit, u"NACHNAME"_qs, u"Name"_qs);
    mainField.roleSet = 0;
    MaskObject date = Secondary(MaskKind::Edit, u"SEIT"_qs, u""_qs);
    date.type = 2;
    return {mainCard,
            mainField,
            Secondary(MaskKind::Card, {}, u"Ansprechpartner "_qs),
            Secondary(MaskKind::Edit, u"ORT"_qs, u"Ort"_qs),
            date,
            Secondary(MaskKind::CheckBox, u"AKTIV"_qs, u"Aktiv"_qs),
            Secondary(MaskKind::Edit, u"ORT"_qs, u"Ort noch einmal"_qs),
            Secondary(MaskKind::AddressNumber, u"NR"_qs, u"Nr."_qs)};
}

// Numbers are passed as eight digits with leading zeros, the way the character fields hold them.
// The town is the same in each row, as no test depends on it.
void Add(dbase::Table& table, const char* number, const char* owner)
{
    table.Blank();
    table.Record().SetText(*table.FieldIndex("NUMER"), number);
    table.Record().SetText(*table.FieldIndex("A_NUMER"), owner);
    table.Record().SetText(*table.FieldIndex("ORT"), "Bonn");
    ASSERT_FALSE(table.Append());
}

} // namespace

TEST_F(NebenadressTabelleTest, DescribesTheTableFromTheMask)
{
    const auto mask = Mask();
    EXPECT_TRUE(HasSecondaryDialog(mask));
    const auto description = DescribeSecondaryAddresses(mask);
    EXPECT_EQ(description.caption, u"Ansprechpartner");
    // The two objects for ORT make two columns here but share one field in the table. Ort, Seit,
    // Aktiv and the second Ort are the four.
    ASSERT_EQ(description.columns.size(), 4u);
    EXPECT_EQ(description.columns[1].heading, u"Seit");
    EXPECT_EQ(description.columns[2].width, 35);
    const auto fields = SecondaryTableFields(mask);
    // ORT once, SEIT, AKTIV, the address number (a field, not a column), NUMER, A_NUMER
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[1].type, dbase::FieldType::Date);
    EXPECT_EQ(fields[2].type, dbase::FieldType::Logical);
    EXPECT_EQ(fields[3].name, "NR");
    EXPECT_EQ(fields[3].length, 30);
    EXPECT_EQ(fields[5].name, "A_NUMER");
    // A main card and a main field alone do not make a secondary dialog.
    EXPECT_FALSE(HasSecondaryDialog({mask[0], mask[1]}));
}

// A column without a label of its own, a list box's, and a field of the table that the mask no
// longer names are headed by the field's name as German spells it.
TEST_F(NebenadressTabelleTest, ColumnsWithoutALabelShowTheFieldsGermanName)
{
    auto mask = Mask();
    mask.push_back(Secondary(MaskKind::Edit, u"STRASSE"_qs, u""_qs));
    mask.push_back(Secondary(MaskKind::ListBox, u"STRASSE2"_qs, u"Lieferung"_qs));
    ASSERT_TRUE(NebenadressTabelle::Create(AddressFile(), mask));
    const auto description = DescribeSecondaryAddresses(mask);
    ASSERT_EQ(description.columns.size(), 6u);
    EXPECT_EQ(description.columns[4].heading, u"Straße");
    EXPECT_EQ(description.columns[5].heading, u"Straße2");
    EXPECT_EQ(description.columns[4].field, u"STRASSE");

    auto table = NebenadressTabelle::Open(AddressFile());
    ASSERT_TRUE(table);
    // Takes the two street objects out of the mask while their fields stay in the table. Check
    // accepts this and adds the surplus fields as columns at the end.
    mask.pop_back();
    mask.pop_back();
    const auto checked = table->Check(mask);
    ASSERT_TRUE(checked);
    std::vector<QString> lost;
    for (const NebenadressSpalte& column : checked->columns)
        lost.push_back(column.heading);
    EXPECT_EQ(std::vector<QString>(lost.end() - 2, lost.end()),
              (std::vector<QString>{u"Straße"_qs, u"Straße2"_qs}));
}

TEST_F(NebenadressTabelleTest, RebuildsAMissingIndexAndDeletesAnAddressesSecondaries)
{
    {
        auto created = NebenadressTabelle::Create(AddressFile(), Mask());
        ASSERT_TRUE(created);
        Add(created->Table(), "00000002", "00000005");
        Add(created->Table(), "00000001", "00000005");
        Add(created->Table(), "00000003", "00000007");
    }
    EXPECT_TRUE(Files().contains(u"Kunden_.tvs"_qs));
    // The block above has closed the table, so the index can be removed from under it and Open
    // must build it anew.
    ASSERT_TRUE(QFile::remove(PathOf(u"Kunden_.mdx"_qs)));

    auto table = NebenadressTabelle::Open(AddressFile());
    ASSERT_TRUE(table);
    EXPECT_TRUE(Files().contains(u"Kunden_.mdx"_qs));
    ASSERT_TRUE(table->Check(Mask()));
    std::vector<std::uint32_t> recNos;
    ASSERT_FALSE(table->RecordsOf(5, recNos));
    // The order follows NUMER and not the record number: record 2 carries 00000001 and record 1
    // carries 00000002.
    EXPECT_EQ(recNos, (std::vector<std::uint32_t>{2, 1}));
    ASSERT_FALSE(table->DeleteOf(5));
    ASSERT_FALSE(table->DeleteOf(9)); // none: nothing changes
    ASSERT_FALSE(table->RecordsOf(5, recNos));
    EXPECT_TRUE(recNos.empty());
    EXPECT_FALSE(table->SeekNumber(1));
    ASSERT_TRUE(table->SeekNumber(3));
    EXPECT_EQ(table->Table().RecNo(), 3u);
    // Deleting only marks the rows: record 1 can still be reached by its number, though SeekNumber
    // no longer finds a deleted one.
    ASSERT_FALSE(table->Table().Go(1));
    EXPECT_TRUE(table->Table().Record().Deleted());
}

// Addresses 1 and 2 are left; the secondary addresses of a lost address 3 are still there, and
// those of an address 6 deleted with them. A new address never takes them over: it gets 4, with
// the index of the secondary addresses and without it; a deleted one does not hold its number.
TEST_F(NebenadressTabelleTest, ANewAddressLiesBeyondTheNumbersSecondaryAddressesCarry)
{
    ASSERT_TRUE(CreateAddressTable(AddressFile(), Mask()));
    {
        auto opened = dbase::Table::Open(NativePath(AddressFile()));
        ASSERT_TRUE(opened);
        for (const char* number : {"00000001", "00000002"}) {
            (*opened)->Blank();
            (*opened)->Record().SetText(*(*opened)->FieldIndex("NUMER"), number);
            ASSERT_FALSE((*opened)->Append());
        }
    }
    // Starts at 99 so that the 0 expected below must have been written by the call and not just
    // left over.
    unsigned owner = 99;
    ASSERT_FALSE(NebenadressTabelle::HighestOwner(AddressFile(), owner));
    EXPECT_EQ(owner, 0u); // no secondary-address table
    {
        auto created = NebenadressTabelle::Create(AddressFile(), Mask());
        ASSERT_TRUE(created);
        Add(created->Table(), "00000001", "00000001");
        Add(created->Table(), "00000002", "00000003");
        Add(created->Table(), "00000003", "00000003");
        Add(created->Table(), "00000004", "00000006");
        ASSERT_FALSE(created->DeleteOf(6));
    }
    // The order matters: the first pass uses the index Create made, the second removes it. Owner 6
    // is passed over in both, as its one row is deleted.
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "with the index" : "without it");
        if (!indexed) {
            ASSERT_TRUE(QFile::remove(PathOf(u"Kunden_.mdx"_qs)));
        }
        ASSERT_FALSE(NebenadressTabelle::HighestOwner(AddressFile(), owner));
        EXPECT_EQ(owner, 3u);
    }
    AdressTabelle::Problem problem;
    auto table = AdressTabelle::Open(AddressFile(), Mask(), problem);
    ASSERT_TRUE(table) << int(problem);
    int number = 0;
    ASSERT_FALSE(table->AppendRecord(u"@"_qs, number));
    // The highest address is 2 and the highest owner 3, so the next free number is 3 + 1 = 4.
    // Counting from the addresses alone would give 3, and the new address would take over two
    // rows.
    EXPECT_EQ(number, 4);
    int highest = 0;
    ASSERT_FALSE(table->HighestNumber(highest));
    EXPECT_EQ(highest, 4);
    // Rows of other tables (appointments) still linked to a lost address 9 hold its number too.
    SetLinkedNumberSource([this](const QString& file) { return file == AddressFile() ? 9 : 50; });
    ASSERT_FALSE(table->AppendRecord(u"@"_qs, number));
    // The source captures this fixture and is set through a free function, so it is cleared before
    // the fixture goes away.
    SetLinkedNumberSource({});
    // The linked number 9 exceeds both the address 4 and the owner 3, hence 10; the source's 50 is
    // for other files and must not count.
    EXPECT_EQ(number, 10);
}

TEST_F(NebenadressTabelleTest, RefusesTablesThatDoNotFit)
{
    // Compares the text up to its first full stop only.
    messages.ExpectContaining(text::SecondaryTableMissing.Str().section(u'.', 0, 0));
    EXPECT_FALSE(NebenadressTabelle::Open(AddressFile()));

    // The table has NUMER but no A_NUMER, so its rows could not be assigned to an address.
    ASSERT_TRUE(CreateTable(NebenadressTabelle::PathFor(AddressFile()),
                            {{"NUMER", dbase::FieldType::Character, 8}}));
    messages.ExpectContaining(u"Die Datei ist keine Tolvarin-Datei:"_qs);
    EXPECT_FALSE(NebenadressTabelle::Open(AddressFile()));
    ASSERT_TRUE(QFile::remove(NebenadressTabelle::PathFor(AddressFile())));

    auto mask = Mask();
    mask.pop_back();
    mask.pop_back();
    mask.pop_back(); // no AKTIV in the table
    ASSERT_TRUE(NebenadressTabelle::Create(AddressFile(), mask));
    auto table = NebenadressTabelle::Open(AddressFile());
    ASSERT_TRUE(table);
    messages.Expect(text::SecondaryDescriptionChanged);
    // The full mask names fields this table does not have. That is refused, unlike surplus fields
    // in the table, which Check takes in as extra columns.
    EXPECT_FALSE(table->Check(Mask()));
}

TEST_F(NebenadressTabelleTest, ColumnWidthsComeFromTheSettingsOnlyWhenAllAreStored)
{
    const auto description = DescribeSecondaryAddresses(Mask());
    const QString section = u"Nebenadresse"_qs;
    // The key is the address file's path, a colon and the column's number counted from 1.
    auto name = [&](int column) { return AddressFile() + u':' + QString::number(column); };
    Settings settings;
    settings.SetValue(section, name(1), 120);
    settings.SetValue(section, name(2), 90);
    // Two of four widths are stored, so neither is used and the widths come from the description;
    // 35 is the check box.
    EXPECT_EQ(SecondaryColumnWidths(AddressFile(), description),
              (std::vector<int>{80, 80, 35, 80}));
    // The call has also reset the incomplete entries to 0. The default of -1 tells a stored 0 from
    // a missing entry.
    EXPECT_EQ(Settings().Int(section, name(1), -1), 0);
    for (int column = 1; column <= 4; ++column)
        settings.SetValue(section, name(column), 50 + column);
    EXPECT_EQ(SecondaryColumnWidths(AddressFile(), description),
              (std::vector<int>{51, 52, 53, 54}));
}
