// The index of an address file against the tags its mask asks for, at the open and in the quick
// search: a tag that would find other records is built anew, one only written differently is not.
#include "AddressFileFixture.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/FeldSuche.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/TableBuild.h"
#include "dbase/IndexLayout.h"
#include "dbase/TableIndex.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

namespace {

MaskObject Edit(const char* name, int length, bool quickSearch)
{
    MaskObject object;
    object.kind = MaskKind::Edit;
    object.field = QString::fromLatin1(name);
    object.length = length;
    object.quickSearch = quickSearch;
    return object;
}

// Surname and town searched, and a sort order by both.
std::vector<MaskObject> Mask()
{
    std::vector<MaskObject> mask{Edit("NACHNAME", 20, true), Edit("ORT", 30, true),
                                 Edit("VORNAME", 20, false)};
    for (const char* field : {"NACHNAME", "ORT"}) {
        MaskObject sort;
        sort.kind = MaskKind::SortDefinition;
        sort.text = QStringLiteral("Name");
        sort.field = QString::fromLatin1(field);
        sort.rect = QRect(0, 0, 10, 1);
        mask.push_back(sort);
    }
    return mask;
}

std::vector<dbase::TagDefinition> Catalogue(const dbase::Table& table)
{
    return SystemFields::TagCatalogue(Mask(), table.Fields());
}

dbase::TagDefinition& Named(std::vector<dbase::TagDefinition>& tags, const char* name)
{
    return *std::find_if(tags.begin(), tags.end(),
                         [&](const auto& tag) { return tag.name == name; });
}

} // namespace

class IndexCatalogue : public AddressFileTest
{
protected:
    // 40 records of "Meier" in Bonn, then 10 of "Schulz" in Köln, numbered from 1, and no index.
    void SetUp() override
    {
        ASSERT_TRUE(CreateAddressTable(AddressFile(), Mask()));
        auto table = Plain();
        ASSERT_TRUE(table);
        for (int i = 1; i <= 50; ++i) {
            table->Blank();
            dbase::RecordBuffer& record = table->Record();
            record.SetText(*table->FieldIndex("NUMER"),
                           QByteArray::number(i).rightJustified(8, '0').toStdString());
            record.SetText(*table->FieldIndex("NACHNAME"), i <= 40 ? "Meier" : "Schulz");
            record.SetText(*table->FieldIndex("ORT"), i <= 40 ? "Bonn" : "Koeln");
            ASSERT_FALSE(table->Append());
        }
    }
    std::unique_ptr<dbase::Table> Plain()
    {
        auto opened = dbase::Table::Open(NativePath(AddressFile()));
        return opened ? std::move(*opened) : nullptr;
    }
    // Builds the index of the file from the definitions, as another program might have.
    void WriteIndex(const std::function<void(std::vector<dbase::TagDefinition>&)>& change)
    {
        auto table = Plain();
        ASSERT_TRUE(table);
        std::vector<dbase::TagDefinition> tags = Catalogue(*table);
        change(tags);
        table.reset();
        auto built = dbase::Table::Open(
            NativePath(AddressFile()),
            {.exclusive = true, .productionIndex = dbase::BuildProductionIndex(tags)});
        ASSERT_TRUE(built);
    }
    std::unique_ptr<AdressTabelle> Opened()
    {
        AdressTabelle::Problem problem;
        auto opened = AdressTabelle::Open(AddressFile(), Mask(), problem);
        EXPECT_TRUE(opened) << int(problem);
        return opened;
    }
    static std::vector<std::uint32_t> Found(const AdressTabelle& table, const char* field,
                                            const char* text)
    {
        return SucheNachFeldwert(table, QString::fromLatin1(field), QString::fromLatin1(text))
            .recNos;
    }
};

// A tag over another expression, filter, order or uniqueness, a missing one and a damaged tag
// header are all built anew at the open, and the window is to say so; afterwards every tag is the
// catalogue's and a search finds what the records hold.
TEST_F(IndexCatalogue, ATagThatFindsOtherRecordsIsBuiltAnewAtTheOpen)
{
    using Change = std::function<void(std::vector<dbase::TagDefinition>&)>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"expression", [](auto& tags) { Named(tags, "NACHNAME_").expression = "UPPER(ORT)"; }},
        {"length",
         [](auto& tags) { Named(tags, "NACHNAME_").expression = "UPPER(SUBSTR(NACHNAME,1,3))"; }},
        {"filter", [](auto& tags) { Named(tags, "ORT_").filter = "DELETED()"; }},
        {"no filter", [](auto& tags) { Named(tags, "ORT_").filter.clear(); }},
        {"part",
         [](auto& tags) {
             Named(tags, "NAME").expression =
                 "UPPER(SUBSTR(NACHNAME,1,10))+UPPER(SUBSTR(ORT,2,10))";
         }},
        {"part in capitals",
         [](auto& tags) {
             Named(tags, "NAME").expression = "UPPER(SUBSTR(NACHNAME,1,10)+SUBSTR(ORT,2,10))";
         }},
        {"parts swapped",
         [](auto& tags) {
             Named(tags, "NAME").expression =
                 "UPPER(SUBSTR(ORT,1,10))+UPPER(SUBSTR(NACHNAME,1,10))";
         }},
        {"order", [](auto& tags) { Named(tags, "NAME").descending = true; }},
        {"unique", [](auto& tags) { Named(tags, "NAME").unique = true; }},
        {"missing",
         [](auto& tags) {
             tags.erase(std::find_if(tags.begin(), tags.end(),
                                     [](const auto& tag) { return tag.name == "ORT_"; }));
         }},
        {"header", [](auto&) {}},
    };
    for (const auto& [what, change] : changes) {
        ASSERT_NO_FATAL_FAILURE(WriteIndex(change));
        if (std::string(what) == "header") {
            // Another field of the same width in the surname tag's header: its layout checks
            // all pass.
            int tag = 0;
            {
                auto opened = Opened();
                ASSERT_TRUE(opened);
                tag = *opened->Index()->FindTag("NACHNAME_");
            }
            QFile index(PathOf(u"Kunden.mdx"_qs));
            ASSERT_TRUE(index.open(QIODevice::ReadWrite));
            const qsizetype at = TagHeaderOf(index.readAll(), tag) + dbase::kTagExpressionOffset;
            ASSERT_TRUE(index.seek(at));
            ASSERT_EQ(index.read(28), QByteArray("UPPER(SUBSTR(NACHNAME,0,20))"));
            ASSERT_TRUE(index.seek(at));
            index.write("UPPER(SUBSTR(VORNAME,0,20))\0", 28);
        }
        auto opened = Opened();
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->IndexRebuiltAtOpen()) << what;
        EXPECT_EQ(opened->Index()->Definitions(), Catalogue(opened->Table())) << what;
        EXPECT_EQ(Found(*opened, "NACHNAME", "Mei").size(), 40u) << what;
        EXPECT_EQ(Found(*opened, "ORT", "Koe").size(), 10u) << what;
        opened.reset();
        EXPECT_FALSE(Opened()->IndexRebuiltAtOpen()) << what;
    }
}

// What this program and others write for the same tags, in other letter case, with blanks,
// SUBSTR from 1 or 0, a whole field for its full stretch, a sort key whose parts are so written or
// put in capitals as a whole, and a tag that the mask no longer names: the index is kept as it is.
TEST_F(IndexCatalogue, AnIndexWrittenInAnotherSpellingIsKept)
{
    for (const std::string name : {"upper(substr(NACHNAME, 0, 10)) + UPPER(LEFT(ORT,10))",
                                   "UPPER(SUBSTR(NACHNAME,1,10)+LEFT(ORT,10))"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(WriteIndex([&](auto& tags) {
            Named(tags, "NR_TAG").expression = "numer";
            Named(tags, "NR_TAG").filter = " .not. deleted( ) ";
            Named(tags, "DEL_TAG").expression = "SUBSTR(Numer, 1, 8)";
            Named(tags, "NACHNAME_").expression = "upper(substr(nachname,1,20))";
            Named(tags, "NACHNAME_").filter = ".Not.Deleted()";
            Named(tags, "ORT_").expression = "UPPER( ORT )";
            Named(tags, "NAME").expression = name;
            tags.push_back(
                {"VORNAME_", "UPPER(SUBSTR(VORNAME,0,20))", ".NOT.DELETED()", false, false});
        }));
        for (int open = 0; open < 2; ++open) {
            auto opened = Opened();
            ASSERT_TRUE(opened);
            EXPECT_FALSE(opened->IndexRebuiltAtOpen()) << open;
            const dbase::ProductionIndex& index = *opened->Index();
            EXPECT_EQ(index.Definition(*index.FindTag("NR_TAG")).expression, "numer");
            EXPECT_TRUE(index.FindTag("VORNAME_"));
            EXPECT_EQ(Found(*opened, "NACHNAME", "Mei").size(), 40u);
        }
    }
}

// Entries that name a record not holding their key, one record twice, or a record beyond the
// end of the file, and a key in the midst overwritten with one that sorts before or after, pass
// every check of the tree; the quick search sees it, the index is built anew and tells its owner
// once, and the search answers from the new one.
TEST_F(IndexCatalogue, TheQuickSearchChecksEachEntryAgainstItsRecord)
{
    enum class Names
    {
        Other,
        Twice,
        Beyond,
        KeyBefore,
        KeyAfter
    };
    for (const Names names :
         {Names::Other, Names::Twice, Names::Beyond, Names::KeyBefore, Names::KeyAfter}) {
        const int what = int(names);
        ASSERT_NO_FATAL_FAILURE(WriteIndex([](auto&) {}));
        {
            auto opened = Opened();
            ASSERT_TRUE(opened);
            const int tag = *opened->Index()->FindTag("NACHNAME_");
            opened.reset();
            QFile index(PathOf(u"Kunden.mdx"_qs));
            ASSERT_TRUE(index.open(QIODevice::ReadWrite));
            const QByteArray bytes = index.readAll();
            const auto u32 = [&](qsizetype at) {
                std::uint32_t v = 0;
                std::memcpy(&v, bytes.constData() + at, 4);
                return v;
            };
            const qsizetype header = TagHeaderOf(bytes, tag);
            const int item = u32(header + dbase::kTagItemLength) & 0xffff;
            qsizetype page = qsizetype(u32(header + dbase::kTagRoot)) * 512;
            while (u32(page + 8 + qsizetype(u32(page)) * item) != 0)
                page = qsizetype(u32(page + 8)) * 512; // down the first branch to a leaf
            if (names == Names::KeyBefore || names == Names::KeyAfter) {
                // The key of the twentieth Meier.
                ASSERT_GT(u32(page), 20u);
                ASSERT_TRUE(index.seek(page + 8 + 20 * item + 4));
                ASSERT_EQ(index.read(5), QByteArray("MEIER"));
                ASSERT_TRUE(index.seek(page + 8 + 20 * item + 4));
                ASSERT_EQ(index.write(names == Names::KeyBefore ? "AAAAA" : "ZZZZZ", 5), 5);
            } else {
                // The first Meier names a Schulz, the second Meier, or a record never written.
                const std::uint32_t other = names == Names::Twice   ? u32(page + 8 + item)
                                            : names == Names::Other ? 50
                                                                    : 5000;
                ASSERT_TRUE(index.seek(page + 8));
                ASSERT_EQ(index.write(reinterpret_cast<const char*>(&other), 4), 4);
            }
        }
        auto opened = Opened();
        ASSERT_TRUE(opened);
        ASSERT_FALSE(opened->IndexRebuiltAtOpen());
        std::vector<dbase::Error> notices;
        opened->SetDamageNotice([&](const dbase::Error& error) { notices.push_back(error); });
        std::vector<std::uint32_t> found = Found(*opened, "NACHNAME", "Mei");
        std::sort(found.begin(), found.end());
        std::vector<std::uint32_t> meiers(40);
        std::iota(meiers.begin(), meiers.end(), 1u);
        EXPECT_EQ(found, meiers) << what;
        ASSERT_EQ(notices.size(), 1u) << what;
        EXPECT_FALSE(notices[0]);
        EXPECT_EQ(Found(*opened, "NACHNAME", "Mei").size(), 40u);
        EXPECT_EQ(notices.size(), 1u);
    }
}
