/*
 * Builds and reads the small address files the tests work on. Make creates a file from Mask and
 * opens it through Reopen, so both steps use the same field list. AddNamed writes its rows
 * straight to the table in one batch, while Add goes through AppendRecord, which reports the
 * address number. Stored and Live move the table's current record and don't put it back.
 */
#include "FileWorkFixture.h"

#include "addressfile/rebuild/TableBuild.h"
#include "filework/RecordBytes.h"

namespace {

MaskObject Field(const char* name, int type, int length, int decimals = 0, int role = 0)
{
    MaskObject object;
    object.kind = type == 3 ? MaskKind::CheckBox : MaskKind::Edit;
    object.field = QString::fromLatin1(name);
    object.type = type;
    object.length = length;
    object.decimals = decimals;
    object.role = role;
    return object;
}

// The number of letters to compare travels as the width of the rectangle: a count of 10 gives
// QRect(0, 0, 10, 1).
MaskObject Duplicate(const char* name, int count)
{
    MaskObject object;
    object.kind = MaskKind::DuplicateDefinition;
    object.text = QString::fromLatin1(name);
    object.rect = QRect(0, 0, count, 1);
    return object;
}

} // namespace

std::vector<MaskObject> FileWorkTest::Mask(bool duplicates)
{
    std::vector<MaskObject> mask{Field("NACHNAME", 0, 20, 0, 3), Field("VORNAME", 0, 20, 0, 4),
                                 Field("BETRAG", 1, 8, 2),       Field("GEBURT", 2, 8),
                                 Field("AKTIV", 3, 1),           Field("TELEFON", 0, 20)};
    // Must run before the duplicate definitions are appended, while back() is still TELEFON.
    mask.back().roleSet = 9; // the dialog of the secondary addresses
    if (duplicates) {
        mask.push_back(Duplicate("NACHNAME", 10));
        mask.push_back(Duplicate("VORNAME", 10));
    }
    return mask;
}

// A failed creation is recorded but doesn't stop the function, because gtest's ASSERT macros can't
// be used where a value is returned.
std::unique_ptr<AdressTabelle> FileWorkTest::Make(const QString& name, bool duplicates)
{
    EXPECT_TRUE(CreateNewFile(PathOf(name), Mask(duplicates)));
    return Reopen(name, duplicates);
}

std::unique_ptr<AdressTabelle> FileWorkTest::Reopen(const QString& name, bool duplicates,
                                                    dbase::FileSystem* fileSystem)
{
    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    auto table = AdressTabelle::Open(PathOf(name), Mask(duplicates), problem, fileSystem);
    EXPECT_TRUE(table) << int(problem);
    return table;
}

// The returned numbers are counted, not read back; they hold because the file is new. Three
// records give 1, 2, 3, with the same values in NUMER.
std::vector<std::uint32_t> FileWorkTest::AddNamed(const QString& name, int records)
{
    auto table = Make(name, false);
    EXPECT_FALSE(table->Table().BeginBatch());
    std::vector<std::uint32_t> recNos;
    for (int i = 0; i < records; ++i) {
        table->Table().Blank();
        table->Record().SetText(*table->FieldIndex(u"NACHNAME"_qs), "Name");
        table->Record().SetText(*table->FieldIndex(u"NUMER"_qs), NumberText(i + 1));
        EXPECT_FALSE(table->Table().Append());
        recNos.push_back(std::uint32_t(i + 1));
    }
    EXPECT_FALSE(table->Table().EndBatch());
    return recNos;
}

int FileWorkTest::Add(AdressTabelle& table, const char* family, const char* given)
{
    table.Table().Blank();
    table.Record().SetText(*table.FieldIndex(u"NACHNAME"_qs), family);
    table.Record().SetText(*table.FieldIndex(u"VORNAME"_qs), given);
    int number = 0;
    EXPECT_FALSE(table.AppendRecord(u"Tester"_qs, number));
    return number;
}

std::string FileWorkTest::Stored(AdressTabelle& table, std::uint32_t recNo, const char* field)
{
    EXPECT_FALSE(table.Table().Go(recNo));
    return std::string(table.Record().Bytes(*table.Table().FieldIndex(field)));
}

// Record numbers start at 1 and RecCount includes deleted records, so the loop runs up to the
// count and skips by flag. An empty table gives an empty list.
std::vector<std::string> FileWorkTest::Live(AdressTabelle& table)
{
    std::vector<std::string> names;
    for (std::uint32_t r = 1, count = table.Table().RecCount(); r <= count; ++r) {
        EXPECT_FALSE(table.Table().Go(r));
        if (!table.Record().Deleted())
            names.push_back(table.Record().Text(*table.Table().FieldIndex("NACHNAME")));
    }
    return names;
}
