#include "addressfile/rebuild/TableBuild.h"

#include "AddressFileFixture.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/formats/Formatobjekt.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/rebuild/FeldBeschreibung.h"
#include "addressfile/rebuild/FirstTableLayout.h"
#include "addressfile/rebuild/RecordCopy.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/IndexFile.h"
#include "dbase/IndexLayout.h"
#include "foundation/FileHelpers.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Rebuild.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

using TableBuildTest = AddressFileTest;

namespace {

MaskObject Field(MaskKind kind, const char* name, int type = 0, int length = 20, int decimals = 0)
{
    MaskObject object;
    object.kind = kind;
    object.field = QString::fromLatin1(name);
    object.type = type;
    object.length = length;
    object.decimals = decimals;
    return object;
}

MaskObject Secondary(MaskObject object)
{
    object.roleSet = 9;
    return object;
}

std::vector<MaskObject> FirstMask()
{
    return {Field(MaskKind::Edit, "NACHNAME", 0, 20),
            Field(MaskKind::Edit, "ORT", 0, 30),
            Field(MaskKind::Edit, "UMSATZ", 1, 10, 2),
            Field(MaskKind::Edit, "KUNDENNR", 0, 8),
            Field(MaskKind::Edit, "ALT", 0, 5),
            Field(MaskKind::CheckBox, "AKTIV", 0, 35),
            Secondary(Field(MaskKind::Edit, "TELEFON", 0, 30)),
            Secondary(Field(MaskKind::Edit, "ORT", 0, 30))};
}

std::unique_ptr<dbase::Table> Open(const QString& path)
{
    auto opened = dbase::Table::Open(NativePath(path));
    return opened ? std::move(*opened) : nullptr;
}

std::string Value(dbase::Table& table, const char* field)
{
    return table.Record().Text(*table.FieldIndex(field));
}

void Add(dbase::Table& table, std::initializer_list<std::pair<const char*, const char*>> values,
         bool deleted = false)
{
    table.Blank();
    for (const auto& [field, value] : values) {
        ASSERT_FALSE(table.Record().SetText(*table.FieldIndex(field), value)) << field;
    }
    ASSERT_FALSE(table.Append());
    if (deleted) {
        ASSERT_FALSE(table.Delete());
    }
}

} // namespace

TEST(TableFields, EachNameOnceAndTypesByKind)
{
    std::vector<MaskObject> mask = {
        Field(MaskKind::Edit, "name", 0, 30, 4),   Field(MaskKind::Edit, "NAME", 1, 12),
        Field(MaskKind::Edit, "BETRAG", 1, 12, 3), Field(MaskKind::Edit, "SEIT", 2, 35),
        Field(MaskKind::CheckBox, "AKTIV", 0, 35), Field(MaskKind::AddressNumber, "KNR", 0, 9, 2),
        Secondary(Field(MaskKind::Edit, "TEL"))};
    const auto fields = AddressTableFields(mask);
    ASSERT_EQ(fields.size(), 5u + 14u);
    EXPECT_EQ(fields[0].name, "NAME");
    EXPECT_EQ(fields[0].type, dbase::FieldType::Character);
    EXPECT_EQ(fields[0].decimals, 0); // only numbers have decimals
    EXPECT_EQ(fields[1].type, dbase::FieldType::Numeric);
    EXPECT_EQ(fields[1].decimals, 3);
    EXPECT_EQ(fields[2].length, 8);
    EXPECT_EQ(fields[3].type, dbase::FieldType::Logical);
    EXPECT_EQ(fields[3].length, 1);
    EXPECT_EQ(fields[4].decimals, 0);
    EXPECT_EQ(fields[5].name, "NUMER");
}

TEST(TableFields, ComparisonTellsRebuildFromReindex)
{
    auto mask = FirstMask();
    const auto opened = DescribeFields(mask, false);
    EXPECT_EQ(CompareFieldLists(opened, mask), RebuildKind::None);
    std::swap(mask[0], mask[1]); // the order of the fields is the table's own
    EXPECT_EQ(CompareFieldLists(opened, mask), RebuildKind::None);
    mask[2].quickSearch = true;
    EXPECT_EQ(CompareFieldLists(opened, mask), RebuildKind::Index);
    mask[5].length = 1; // a check box is one character whatever the object says
    EXPECT_EQ(CompareFieldLists(opened, mask), RebuildKind::Index);
    mask[2].decimals = 1;
    EXPECT_EQ(CompareFieldLists(opened, mask), RebuildKind::Fields);
    mask[6].length = 5; // the dialog's fields are not the address table's
    const auto secondary = DescribeFields(FirstMask(), true);
    EXPECT_TRUE(CompareSecondaryFields(secondary, mask));

    auto dialog = FirstMask();
    dialog.push_back(Secondary(Field(MaskKind::Edit, "ZAHL", 1, 5)));
    EXPECT_TRUE(CompareSecondaryFields(secondary, dialog));
    EXPECT_EQ(dialog.back().length, 15); // numbers of the dialog are 15 wide
    EXPECT_FALSE(CompareSecondaryFields(DescribeFields(dialog, true), dialog));
    std::vector<MaskObject> none = {Field(MaskKind::Edit, "X")};
    EXPECT_FALSE(CompareSecondaryFields(secondary, none));
}

TEST(ConvertNumber, CarriesTheValueNotTheText)
{
    struct Case
    {
        const char* stored;
        int length, decimals;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"    12.345", 8, 2, "   12.35"}, {"  1234.50", 6, 0, "  1235"},
        {"99.96", 5, 1, "100.0"},         {"-0.004", 6, 2, "  0.00"},
        {"-12.5", 5, 0, "  -13"},         {"7", 6, 2, "  7.00"},
        {"123456", 4, 0, std::nullopt},   {"123456789012345678", 18, 0, "123456789012345678"},
        {"     ", 4, 0, "    "},          {"1x", 4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const dbase::Field field{"N", dbase::FieldType::Numeric, c.length, c.decimals};
        EXPECT_EQ(ConvertNumber(c.stored, field), c.expected) << c.stored;
    }
}

TEST_F(TableBuildTest, RebuildKeepsTheRecordsAndCarriesEachValueByName)
{
    ASSERT_TRUE(CreateAddressTable(AddressFile(), FirstMask()));
    ASSERT_TRUE(CreateSecondaryTable(AddressFile(), FirstMask()));
    {
        auto table = Open(AddressFile());
        ASSERT_TRUE(table);
        Add(*table, {{"NUMER", "00000001"},
                     {"NACHNAME", "Meier"},
                     {"ORT", "Bonn-Beuel"},
                     {"UMSATZ", "1234.56"},
                     {"KUNDENNR", "K17"},
                     {"AKTIV", "T"}});
        ASSERT_FALSE(table->Record().SetMemo(*table->FieldIndex("MEMO1"), "Rückruf am Montag"));
        ASSERT_FALSE(table->Change());
        Add(*table, {{"NUMER", "00000002"}, {"NACHNAME", "Gelöscht"}}, true);
        Add(*table, {{"NUMER", "00000003"}, {"NACHNAME", "Schulz"}, {"UMSATZ", "-0.05"}});
    }

    auto mask = FirstMask();
    mask[0].length = 40;          // wider
    mask[1].length = 4;           // narrower: text is cut
    mask[2].decimals = 1;         // fewer decimals: the value is rounded
    mask[3].type = 1;             // text to number: blank
    mask.erase(mask.begin() + 4); // ALT removed
    mask.push_back(Field(MaskKind::Edit, "NEU", 0, 10));
    ASSERT_TRUE(RebuildAddressTable(AddressFile(), mask));

    auto table = Open(AddressFile());
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->FieldIndex("ALT"));
    ASSERT_EQ(table->RecCount(), 2u);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(Value(*table, "NUMER"), "00000001");
    EXPECT_EQ(Value(*table, "NACHNAME"), "Meier");
    EXPECT_EQ(Value(*table, "ORT"), "Bonn");
    EXPECT_EQ(Value(*table, "UMSATZ"), "1234.6");
    EXPECT_EQ(Value(*table, "KUNDENNR"), "");
    EXPECT_EQ(Value(*table, "AKTIV"), "T");
    EXPECT_EQ(Value(*table, "NEU"), "");
    EXPECT_EQ(*table->Record().ReadMemo(*table->FieldIndex("MEMO1")), "Rückruf am Montag");
    ASSERT_FALSE(table->Go(2));
    EXPECT_EQ(Value(*table, "UMSATZ"), "-0.1");
    table.reset();

    // Nothing of the run is left beside the file, and the file opens with a new index.
    EXPECT_EQ(Files().filter(u"~"_qs), QStringList());
    AdressTabelle::Problem problem;
    EXPECT_TRUE(AdressTabelle::Open(AddressFile(), mask, problem)) << int(problem);
}

TEST_F(TableBuildTest, ANumberThatNoLongerFitsIsCountedAndLeftBlank)
{
    ASSERT_TRUE(CreateAddressTable(AddressFile(), FirstMask()));
    {
        auto table = Open(AddressFile());
        Add(*table, {{"NUMER", "00000001"}, {"UMSATZ", "1234.56"}});
    }
    auto mask = FirstMask();
    mask[2].length = 4;
    messages.Expect({0, u"Der Umbau ist abgeschlossen. 1 Werte passten nicht mehr in ihr "
                        u"geändertes Feld und sind leer geblieben."});
    ASSERT_TRUE(RebuildAddressTable(AddressFile(), mask));
    auto table = Open(AddressFile());
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(Value(*table, "UMSATZ"), "");
}

TEST_F(TableBuildTest, ACancelledRebuildLeavesTheOldFileWhole)
{
    ASSERT_TRUE(CreateAddressTable(AddressFile(), FirstMask()));
    {
        auto table = Open(AddressFile());
        for (int i = 0; i < 50; ++i)
            Add(*table, {{"NUMER", "00000001"}, {"ORT", "Bonn-Beuel"}});
    }
    const QByteArray before = [&] {
        QFile file(AddressFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    // The user presses Cancel as soon as the run lets events through.
    auto connection = QObject::connect(&BusyState::Instance(), &BusyState::Changed, [](bool busy) {
        if (busy)
            QTimer::singleShot(0, [] { BusyState::Instance().SetBusy(false); });
    });
    auto mask = FirstMask();
    mask[1].length = 4;
    messages.Expect(text::RebuildCancelled);
    EXPECT_FALSE(RebuildAddressTable(AddressFile(), mask));
    QObject::disconnect(connection);

    QFile file(AddressFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(Files().filter(u"~"_qs), QStringList());
    EXPECT_EQ(Files().filter(u".tvn."_qs), QStringList());
}

TEST_F(TableBuildTest, ATableInUseElsewhereIsNeitherRebuiltNorReindexed)
{
    ASSERT_TRUE(CreateAddressTable(AddressFile(), FirstMask()));
    auto held = dbase::Table::Open(NativePath(AddressFile()), {.exclusive = true});
    ASSERT_TRUE(held);
    messages.Expect(text::CannotOpenExclusively).Expect(text::CannotOpenExclusively);
    EXPECT_FALSE(RebuildAddressTable(AddressFile(), {Field(MaskKind::Edit, "X")}));
    QFile index(PathOf(u"Kunden.mdx"_qs));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();
    EXPECT_FALSE(RemoveIndex(AddressFile()));
    EXPECT_TRUE(index.exists());
    EXPECT_TRUE((*held)->FieldIndex("NACHNAME")); // the table is as it was

    (*held).reset(); // the other user closes the file
    EXPECT_TRUE(RemoveIndex(AddressFile()));
    EXPECT_FALSE(index.exists());
}

TEST_F(TableBuildTest, ANewFileReplacesAnOlderOneOfTheNameButKeepsTheMask)
{
    {
        QFile notATable(AddressFile()); // the user chose to overwrite it
        ASSERT_TRUE(notATable.open(QIODevice::WriteOnly));
        notATable.write("kein dBASE");
    }
    ASSERT_TRUE(CreateAddressTable(AddressFile(), FirstMask()));
    for (const char* name : {"Kunden.msk", "Kunden.stw", "Kunden.tab", "Kunden.mdx"}) {
        QFile file(PathOf(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ASSERT_TRUE(CreateSecondaryTable(AddressFile(), FirstMask()));
    std::vector<MaskObject> mask = {Field(MaskKind::Edit, "FIRMA", 0, 40)};
    ASSERT_TRUE(CreateAddressTable(AddressFile(), mask));
    EXPECT_TRUE(CreateSecondaryTable(AddressFile(), mask)); // no dialog: nothing to create
    const QStringList files = Files();
    EXPECT_TRUE(files.contains(u"Kunden.msk"_qs));
    for (const char* gone : {"Kunden.stw", "Kunden.tab", "Kunden.mdx", "Kunden_.tvs"})
        EXPECT_FALSE(files.contains(QString::fromLatin1(gone))) << gone;
    auto table = Open(AddressFile());
    EXPECT_TRUE(table->FieldIndex("FIRMA"));
    EXPECT_FALSE(table->FieldIndex("NACHNAME"));
}

TEST_F(TableBuildTest, ANewFileOverAnOldOneInUseLeavesTheOldFilesWhole)
{
    ASSERT_TRUE(CreateNewFile(AddressFile(), FirstMask()));
    auto held = dbase::Table::Open(NativePath(AddressFile()), {.exclusive = true});
    ASSERT_TRUE(held);
    messages.Expect(text::CannotOpenExclusively);
    EXPECT_FALSE(CreateNewFile(AddressFile(), {Field(MaskKind::Edit, "FIRMA", 0, 40)}));
    auto mask = MaskTable::Open(AddressFile());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Read()->size(), FirstMask().size());
    EXPECT_TRUE(Files().contains(u"Kunden_.tvs"_qs));
}

TEST_F(TableBuildTest, TheStoredMaskBuildsTheTablesAndARebuildStoresTheMaskWithItsTable)
{
    auto mask = FirstMask();
    mask[0].role = 3;
    ASSERT_TRUE(WriteMaskTable(AddressFile(), mask));
    ASSERT_TRUE(CreateTablesOfStoredMask(AddressFile()));
    for (const char* file : {"Kunden.tvn", "Kunden.dbt", "Kunden_.tvs", "Kunden.tab"})
        EXPECT_TRUE(Files().contains(QString::fromLatin1(file))) << file;
    const auto storedLength = [this](std::size_t object) {
        auto stored = MaskTable::Open(AddressFile());
        return stored ? stored->Read()->at(object).length : -1;
    };
    mask[1].length = 4;
    mask[7].length = 12;
    ASSERT_TRUE(RebuildAddressTableAndMask(AddressFile(), mask));
    EXPECT_EQ(Open(AddressFile())->Fields()[1].length, 4);
    EXPECT_EQ(storedLength(1), 4);
    EXPECT_EQ(Open(NebenadressTabelle::PathFor(AddressFile()))->Fields()[1].length, 30);
    ASSERT_TRUE(RebuildSecondaryTableAndMask(AddressFile(), mask));
    EXPECT_EQ(Open(NebenadressTabelle::PathFor(AddressFile()))->Fields()[1].length, 12);

    // Refused: another user has the table open. Mask and table stay as they were.
    auto held = dbase::Table::Open(NativePath(AddressFile()), {.exclusive = true});
    ASSERT_TRUE(held);
    mask[1].length = 6;
    // The designer's user learns that the saved mask waits.
    const auto [first, locked] = SplitFirstSentence(text::CannotOpenExclusively);
    const QString waits = first + u'\n' + AddressFile() + u'\n' + locked + u' ' +
                          text::SavedMaskWaitsForTheFile.Str();
    messages.ExpectContaining(waits).ExpectContaining(waits);
    EXPECT_FALSE(RebuildAddressTableAndMask(AddressFile(), mask));
    EXPECT_FALSE(RemoveIndexAndStoreMask(AddressFile(), mask));
    EXPECT_EQ(storedLength(1), 4);
    EXPECT_EQ((*held)->Fields()[1].length, 4);
    EXPECT_EQ(Files().filter(u"~"_qs), QStringList());
    EXPECT_EQ(Files().filter(u".msk."_qs), QStringList());
}

TEST_F(TableBuildTest, ARebuildNeverDropsAColumnWithDataWhoseObjectTheMaskLost)
{
    ASSERT_TRUE(CreateNewFile(AddressFile(), FirstMask()));
    {
        auto table = Open(AddressFile());
        ASSERT_TRUE(table);
        Add(*table, {{"NACHNAME", "Meier"}});
        Add(*table, {{"NACHNAME", "Huber"}, {"ALT", "alt"}, {"KUNDENNR", "K1"}});
    }
    // The mask lost the objects of ALT and KUNDENNR (cut short); the user then adds a field.
    auto mask = FirstMask();
    mask.erase(mask.begin() + 3, mask.begin() + 5);
    mask.insert(mask.begin() + 3, Field(MaskKind::Edit, "FIRMA", 0, 40));
    // Why the file stays as it is, the file, then the fields and what to do, no blank line.
    messages.ExpectContaining(u"Die Datei wird nicht umgebaut, damit ihre Daten erhalten "
                              u"bleiben:\n"_qs +
                              AddressFile() +
                              u"\nDie Maske enthält kein Objekt mehr für diese Felder, die "
                              u"noch Daten enthalten: KUNDENNR, ALT. Bitte stellen Sie"_qs);
    EXPECT_FALSE(RebuildAddressTableAndMask(AddressFile(), mask));
    auto table = Open(AddressFile());
    ASSERT_TRUE(table && !table->Go(2));
    EXPECT_EQ(Value(*table, "ALT"), "alt");
    EXPECT_EQ(MaskTable::Open(AddressFile())->Read()->size(), FirstMask().size());
    table.reset();

    // The user removed KUNDENNR himself; ALT, empty everywhere after the change, may go too.
    {
        auto held = Open(AddressFile());
        ASSERT_TRUE(held && !held->Go(2));
        ASSERT_FALSE(held->Record().SetText(*held->FieldIndex("ALT"), ""));
        ASSERT_FALSE(held->Change());
    }
    ASSERT_TRUE(RebuildAddressTableAndMask(AddressFile(), mask, {u"KUNDENNR"_qs}));
    table = Open(AddressFile());
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->FieldIndex("KUNDENNR"));
    EXPECT_FALSE(table->FieldIndex("ALT"));
    ASSERT_FALSE(table->Go(2));
    EXPECT_EQ(Value(*table, "NACHNAME"), "Huber");
}

TEST_F(TableBuildTest, SecondaryRebuildFollowsTheDialogAndCreatesAMissingTable)
{
    auto mask = FirstMask();
    ASSERT_TRUE(RebuildSecondaryTable(AddressFile(), mask)); // missing: created empty
    const QString path = NebenadressTabelle::PathFor(AddressFile());
    {
        auto table = Open(path);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), 0u);
        Add(*table, {{"NUMER", "00000001"},
                     {"A_NUMER", "00000007"},
                     {"TELEFON", "0228 1234"},
                     {"ORT", "Bonn"}});
        Add(*table, {{"NUMER", "00000002"}, {"A_NUMER", "00000007"}}, true);
    }
    mask[6].field = u"TEL2"_qs;
    ASSERT_TRUE(RebuildSecondaryTable(AddressFile(), mask));
    auto table = Open(path);
    ASSERT_EQ(table->RecCount(), 1u);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(Value(*table, "TEL2"), "");
    EXPECT_EQ(Value(*table, "ORT"), "Bonn");
    EXPECT_EQ(Value(*table, "A_NUMER"), "00000007");
}

// A short field's first column is still wide enough for its heading: the heading shows its title
// whole and clear of the column's border, as the table's heading measures it.
TEST_F(TableBuildTest, FirstLayoutColumnsFitTheirHeadings)
{
    std::vector<MaskObject> mask;
    for (const char* name : {"HAUSNR", "ANREDE", "PLZ", "LAND"}) {
        MaskObject field = Field(MaskKind::Edit, name, 0, 6);
        field.role = 3;
        mask.push_back(field);
    }
    const TabellenFormat layout = FirstTableLayout(mask);
    ASSERT_EQ(layout.columns.size(), mask.size());
    QStandardItemModel model(1, int(mask.size()));
    QStringList titles;
    for (const TabellenSpalte& column : layout.columns)
        titles << column.title;
    model.setHorizontalHeaderLabels(titles);
    QTableView view;
    view.setModel(&model);
    for (int c = 0; c < int(layout.columns.size()); ++c)
        EXPECT_GE(layout.columns[size_t(c)].width, view.horizontalHeader()->sectionSizeHint(c) + 2)
            << titles[c].toStdString();
    // A column whose field needs more than its heading keeps the field's width.
    MaskObject name = Field(MaskKind::Edit, "NACHNAME", 0, 30);
    name.role = 3;
    const TabellenFormat names = FirstTableLayout({name});
    ASSERT_EQ(names.columns.size(), 1u);
    EXPECT_EQ(names.columns[0].width, FirstColumnWidth(30));
}

TEST_F(TableBuildTest, FirstLayoutHasAColumnPerVisibleFieldWithARole)
{
    auto mask = FirstMask();
    mask[0].role = 3;
    mask[1].role = 11;
    mask[1].length = 60;
    mask[2].role = 19;
    mask[2].roleSet = 1; // business: not a column
    mask[3].role = 5;
    mask[3].access = MaskAccess::Invisible;
    MaskObject memo = Field(MaskKind::MultiLineEdit, "BEMERKUNG", 0, 200);
    memo.role = 8;
    mask.push_back(memo);
    const TabellenFormat layout = FirstTableLayout(mask);
    ASSERT_EQ(layout.columns.size(), 3u);
    EXPECT_EQ(layout.columns[0].title, u"Nachname");
    EXPECT_EQ(layout.columns[0].width, 100);
    EXPECT_EQ(layout.columns[1].width, 240);
    EXPECT_EQ(layout.columns[2].width, 600);
    EXPECT_EQ(FirstColumnWidth(6), 50);
    // A title names its field as German spells it; the field stays named as stored.
    MaskObject street = Field(MaskKind::Edit, "STRASSE", 0, 30);
    street.role = 12;
    const TabellenFormat streets = FirstTableLayout({street});
    ASSERT_EQ(streets.columns.size(), 1u);
    EXPECT_EQ(streets.columns[0].title, u"Straße");
    EXPECT_EQ(streets.columns[0].fields, u"STRASSE");

    ASSERT_TRUE(WriteTableLayout(AddressFile(), mask));
    auto catalogue = Formatkatalog::Open(Formatkatalog::PathFor(AddressFile(), KatalogArt::Tabelle),
                                         Formatkatalog::Missing::Refuse);
    ASSERT_TRUE(catalogue);
    const auto formats = catalogue->List();
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].name, u"Tabelle1");
    const auto stored = catalogue->Load(formats[0].recNo);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->entries.size(), 5);
    const auto column = Formatobjekt::FromEntry(stored->entries[1]);
    EXPECT_EQ(column.Text(2), u"ORT");
    EXPECT_EQ(column.Number(4), 240);
    QStringList tail;
    for (int i = 15; i <= 28; ++i)
        tail << column.Item(i);
    EXPECT_EQ(tail.join(u','), u"0,255,255,255,0,0,,0,1,1,1,1,0,1"_qs);
    EXPECT_EQ(Formatobjekt::FromEntry(stored->entries[3]).Kind(), ObjektArt::Titelzeile);
    EXPECT_EQ(Formatobjekt::FromEntry(stored->entries[4]).Entry(), QStringLiteral("96\x1f"
                                                                                  "1\x1f"
                                                                                  "20\x1f"
                                                                                  "1\x1f"
                                                                                  "18\x1f"
                                                                                  "1"));
    catalogue.reset();

    // A mask without a column writes nothing and leaves the catalogue alone.
    EXPECT_TRUE(WriteTableLayout(AddressFile(), FirstMask()));
    EXPECT_TRUE(Files().contains(u"Kunden.tab"_qs));
}

// The address file of the first mask with count records of "Meier", numbered from 1.
static void CreateWithMeiers(const QString& path, int count)
{
    ASSERT_TRUE(CreateAddressTable(path, FirstMask()));
    auto table = Open(path);
    ASSERT_TRUE(table);
    for (int i = 1; i <= count; ++i)
        Add(*table, {{"NUMER", QByteArray::number(i).rightJustified(8, '0').constData()},
                     {"NACHNAME", "Meier"}});
}

// An index that another user left in mid-change, none, or one whose table was changed (or only
// copied) since, is built at the open; on a full disk the open says that there is no room on the
// file's disk and how much must be free for the build, not that the file cannot be opened, and
// opens once there is room again. Whichever way the build came about, it asks for the room every
// build at the opening asks for: twice the table, which is more than the index of these records
// takes.
TEST_F(TableBuildTest, AnIndexToBuildOnAFullDiskAsksForRoom)
{
    ASSERT_NO_FATAL_FAILURE(CreateWithMeiers(AddressFile(), 300));
    AdressTabelle::Problem problem;
    enum class Why
    {
        Marked,
        Missing,
        TableCopied,
        LessThanTwiceTheTable,
    };
    for (const Why why :
         {Why::Marked, Why::Missing, Why::TableCopied, Why::LessThanTwiceTheTable}) {
        ASSERT_TRUE(AdressTabelle::Open(AddressFile(), FirstMask(), problem)) << int(problem);
        QFile index(PathOf(u"Kunden.mdx"_qs));
        if (why == Why::Marked) {
            ASSERT_TRUE(index.open(QIODevice::ReadWrite));
            ASSERT_TRUE(index.seek(dbase::kHeaderInChange));
            ASSERT_TRUE(index.putChar(1));
            index.close();
        } else if (why == Why::TableCopied) {
            // A copy of the file set takes the time of copying.
            QFile table(AddressFile());
            ASSERT_TRUE(table.open(QIODevice::ReadWrite));
            ASSERT_TRUE(table.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                          QFileDevice::FileModificationTime));
        } else {
            ASSERT_TRUE(index.remove());
        }
        if (why == Why::LessThanTwiceTheTable)
            disk::SetFreeBytes(1000);
        else
            dbase::IndexFile::SetDiskFull(true);
        std::uint64_t needed = 0;
        EXPECT_FALSE(
            AdressTabelle::Open(AddressFile(), FirstMask(), problem, nullptr, nullptr, &needed));
        dbase::IndexFile::SetDiskFull(false);
        disk::SetFreeBytes(std::nullopt);
        EXPECT_EQ(problem, AdressTabelle::Problem::NoRoomToIndex) << int(why);
        EXPECT_EQ(needed, 2 * std::uint64_t(QFileInfo(AddressFile()).size())) << int(why);
        // Too little space warns, as it does when a record is saved. The room free is held, as
        // other programs writing to the disk meanwhile would change it between two readings.
        disk::SetFreeBytes(123456);
        const Message message =
            OpenProblemMessage(problem, AddressFile(), dbase::Damage::None, needed);
        EXPECT_EQ(message.text,
                  WithPathAfterFirstSentence(
                      IndexRoomText(text::IndexNeedsRoomToOpen, needed, 123456), AddressFile()));
        disk::SetFreeBytes(std::nullopt);
        EXPECT_EQ(message.icon, Icon::Warning);
        EXPECT_TRUE(AdressTabelle::Open(AddressFile(), FirstMask(), problem)) << int(problem);
    }
}

// The room asked for before an index is built is what the built index takes, also where that is
// more than twice the table (a few records under many tags), so that the user frees enough.
TEST_F(TableBuildTest, TheRoomAskedForAnIndexIsWhatItTakes)
{
    ASSERT_NO_FATAL_FAILURE(CreateWithMeiers(AddressFile(), 5));
    AdressTabelle::Problem problem;
    ASSERT_TRUE(AdressTabelle::Open(AddressFile(), FirstMask(), problem)) << int(problem);
    const qint64 table = QFileInfo(AddressFile()).size();
    const qint64 built = QFileInfo(PathOf(u"Kunden.mdx"_qs)).size();
    ASSERT_GT(built, 2 * table);
    ASSERT_TRUE(QFile::remove(PathOf(u"Kunden.mdx"_qs)));
    disk::SetFreeBytes(2 * table + 1);
    std::uint64_t needed = 0;
    EXPECT_FALSE(
        AdressTabelle::Open(AddressFile(), FirstMask(), problem, nullptr, nullptr, &needed));
    disk::SetFreeBytes(std::nullopt);
    EXPECT_EQ(problem, AdressTabelle::Problem::NoRoomToIndex);
    EXPECT_GE(needed, std::uint64_t(built));
    EXPECT_LE(needed, std::uint64_t(built + built / 4));
}

// An index that is there but damaged, or whose number tag says another expression (which would
// number every new record wrongly), is built anew at the open, and the window is to say so; a
// missing one is built without a word.
TEST_F(TableBuildTest, ADamagedIndexIsBuiltAnewAtTheOpenAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(CreateWithMeiers(AddressFile(), 50));
    AdressTabelle::Problem problem;
    enum class Damage
    {
        Expression,
        CutShort,
        Missing
    };
    for (const Damage damage : {Damage::Expression, Damage::CutShort, Damage::Missing}) {
        qsizetype numberHeader = 0;
        {
            auto opened = AdressTabelle::Open(AddressFile(), FirstMask(), problem);
            ASSERT_TRUE(opened) << int(problem);
            const int tag = *opened->Index()->FindTag("NR_TAG");
            QFile index(PathOf(u"Kunden.mdx"_qs));
            ASSERT_TRUE(index.open(QIODevice::ReadOnly));
            const QByteArray bytes = index.readAll();
            numberHeader = TagHeaderOf(bytes, tag);
            EXPECT_EQ(bytes.mid(numberHeader + dbase::kTagExpressionOffset, 6),
                      QByteArray("NUMER\0", 6));
        }
        QFile index(PathOf(u"Kunden.mdx"_qs));
        if (damage == Damage::Expression) {
            // Another field of the same width: every check of the file's layout passes.
            ASSERT_TRUE(index.open(QIODevice::ReadWrite));
            ASSERT_TRUE(index.seek(numberHeader + dbase::kTagExpressionOffset));
            ASSERT_EQ(index.write("CTY_NR1\0", 8), 8);
            index.close();
        } else if (damage == Damage::CutShort) {
            ASSERT_TRUE(index.resize(1000));
        } else {
            ASSERT_TRUE(index.remove());
        }
        auto opened = AdressTabelle::Open(AddressFile(), FirstMask(), problem);
        ASSERT_TRUE(opened) << int(problem);
        EXPECT_EQ(opened->IndexRebuiltAtOpen(), damage != Damage::Missing) << int(damage);
        const int tag = *opened->Index()->FindTag("NR_TAG");
        EXPECT_EQ(opened->Index()->Definition(tag).expression, "NUMER");
        ASSERT_TRUE(opened->GoToNumber(50));
        EXPECT_EQ(opened->CurrentNumber(), 50);
    }
}

// A file that does not open for its index names the file after the first sentence, as a damaged
// header does, and keeps the words of the message.
TEST(OpenProblemText, NamesTheFileAfterTheFirstSentence)
{
    const QString path = u"/daten/Kunden.tvn"_qs;
    const struct
    {
        AdressTabelle::Problem problem;
        std::uint64_t needed;
        QString shown;
    } cases[] = {
        {AdressTabelle::Problem::NoRoomToIndex, 0,
         u"Zu wenig Platz auf dem Datenträger!\n"_qs + path +
             u"\nBitte löschen Sie die unnötigen Dateien und wiederholen Sie."_qs},
        {AdressTabelle::Problem::CannotIndexLocked, 0,
         u"Die Datei konnte nicht exklusiv geöffnet werden!\n"_qs + path +
             u"\nDie Datei ist gesperrt."_qs},
        {AdressTabelle::Problem::IndexFailed, 0,
         u"Fehler beim Indizieren der Datei!\n"_qs + path +
             u"\nDie Datei kann nicht bearbeitet werden."_qs},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OpenProblemMessage(c.problem, path, dbase::Damage::None, c.needed).text, c.shown)
            << int(c.problem);
    }
    // The checks for room before other work lay out 20005 alike.
    EXPECT_EQ(NotEnoughSpaceText(path), cases[0].shown);
    // The room an index needs, with its figures.
    const QString room = OpenProblemMessage(AdressTabelle::Problem::NoRoomToIndex, path,
                                            dbase::Damage::None, 3u << 20)
                             .text;
    EXPECT_TRUE(room.startsWith(u"Die Datei kann nicht geöffnet werden:\n"_qs + path +
                                u"\nDer Index der Datei muss neu aufgebaut werden"_qs))
        << room.toStdString();
}
