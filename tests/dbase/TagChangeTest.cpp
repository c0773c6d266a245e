// Tags changed in place: whatever the tags kept and built, every tag finds the records a whole
// build finds, in the same order, and a second user of the file takes up the new tags.
#include "IndexFixture.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

using namespace dbase;
using namespace dbase::test;

namespace {

// The catalogue of a file whose sort orders and duplicate key were changed: a tag goes, one is
// new (descending, of two fields), one keeps its name under another key.
std::vector<TagDefinition> ChangedTags()
{
    std::vector<TagDefinition> tags = AddressTags();
    tags.erase(tags.begin() + 3); // ORT_AB
    tags[2].expression = "UPPER(SUBSTR(NAME,0,4))";
    tags.push_back(
        {"ORTNAME", "UPPER(SUBSTR(ORT,1,3))+UPPER(NAME)", ".NOT.DELETED()", false, true});
    return tags;
}

} // namespace

class TagChangeTest : public IndexFixture
{
protected:
    std::unique_ptr<ProductionIndex> Create(const std::vector<TagDefinition>& tags)
    {
        std::unique_ptr<ProductionIndex> index;
        const Error error = CreateInto(Path(), table, tags, index);
        EXPECT_FALSE(error) << error.detail;
        return index;
    }

    // A file of that many random records indexed under the address tags.
    std::unique_ptr<ProductionIndex> Filled(std::mt19937& random, int records)
    {
        StoreRandom(random, records);
        return Create(AddressTags());
    }

    // Records changed, deleted and undeleted through the index, so that its trees have split
    // leaves and free pages.
    void Change(ProductionIndex& index, std::mt19937& random, int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t recNo = 1 + random() % table.RecordCount();
            MemoryRecord after = RandomRecord(random, recNo);
            after.SetRecNo(recNo);
            ASSERT_FALSE(index.Changing(recNo, table.records[recNo - 1], after));
            table.records[recNo - 1] = after;
        }
        ASSERT_FALSE(index.Flush());
    }

    // Every tag's entries as a whole build of the definitions gives them.
    std::vector<std::vector<IndexEntry>> Whole(const std::vector<TagDefinition>& tags)
    {
        std::unique_ptr<ProductionIndex> built;
        EXPECT_FALSE(CreateInto(Path("ganz.mdx"), table, tags, built));
        std::vector<std::vector<IndexEntry>> entries;
        for (int t = 0; built && t < built->TagCount(); ++t)
            entries.push_back(Walked(*built, t));
        return entries;
    }

    void ExpectAsWholeBuild(ProductionIndex& index, const std::vector<TagDefinition>& tags)
    {
        ASSERT_EQ(index.Definitions(), tags);
        ExpectTagsAgree(index);
        const auto whole = Whole(tags);
        ASSERT_EQ(whole.size(), tags.size());
        for (int t = 0; t < index.TagCount(); ++t)
            EXPECT_EQ(Walked(index, t), whole[std::size_t(t)]) << tags[std::size_t(t)].name;
    }
};

TEST_F(TagChangeTest, ChangedTagsFindWhatAWholeBuildFindsAgainAndAgain)
{
    std::mt19937 random(31);
    // Enough records for trees of several levels, their pages made in several runs.
    auto index = Filled(random, 20000);
    ASSERT_TRUE(index);
    Change(*index, random, 600);
    const auto kept = Walked(*index, 0);

    const std::vector<TagDefinition> changed = ChangedTags();
    ASSERT_FALSE(index->ChangeTags(changed));
    ExpectAsWholeBuild(*index, changed);
    EXPECT_EQ(Walked(*index, 0), kept);

    // Changed again, with records changed between: the pages the last change freed and built
    // are taken and given back in turn.
    Change(*index, random, 300);
    std::vector<TagDefinition> again = changed;
    again.back().descending = false;
    again.back().expression = "UPPER(ORT)+UPPER(SUBSTR(NAME,1,2))";
    ASSERT_FALSE(index->ChangeTags(again));
    ExpectAsWholeBuild(*index, again);
    ASSERT_FALSE(index->ChangeTags(AddressTags()));
    ExpectAsWholeBuild(*index, AddressTags());

    index.reset();
    ASSERT_FALSE(OpenInto(Path(), table, index));
    ExpectAsWholeBuild(*index, AddressTags());
    Change(*index, random, 200);
    ExpectTagsAgree(*index);
}

TEST_F(TagChangeTest, ASecondUserTakesUpTheChangedTagsAtItsNextRead)
{
    std::mt19937 random(5);
    auto index = Filled(random, 1500);
    ASSERT_TRUE(index);
    std::unique_ptr<ProductionIndex> other;
    ASSERT_FALSE(OpenInto(Path(), table, other));
    ASSERT_FALSE(Walked(*other, 2).empty());

    ASSERT_FALSE(index->ChangeTags(ChangedTags()));
    std::optional<IndexEntry> first;
    ASSERT_FALSE(other->Step(0, std::nullopt, 1, first));
    EXPECT_EQ(other->Definitions(), ChangedTags());
    ExpectTagsAgree(*other);
}

TEST_F(TagChangeTest, TagsTheFileCannotTakeInPlaceChangeNothing)
{
    std::mt19937 random(11);
    auto index = Filled(random, 500);
    ASSERT_TRUE(index);
    std::vector<TagDefinition> tags = AddressTags();
    std::string longer = "SUBSTR(NAME,1,1)";
    while (longer.size() < 240)
        longer += "+SUBSTR(NAME,1,1)";
    tags.push_back({"LANG", longer});
    // An expression too long for the file's tag headers.
    EXPECT_EQ(index->ChangeTags(tags).kind, ErrorKind::Invalid);
    tags.pop_back();
    tags.push_back(tags.front());
    EXPECT_EQ(index->ChangeTags(tags).kind, ErrorKind::Invalid); // a name twice
    ExpectAsWholeBuild(*index, AddressTags());
}

// A change cut off at any write leaves a file that opens with the tags it had or the new ones,
// each finding what the records give.
TEST_F(TagChangeTest, AChangeCutOffAtAnyWriteLeavesWholeTags)
{
    std::mt19937 random(17);
    ASSERT_TRUE(Filled(random, 400));
    const QString pristine = dir.filePath(QStringLiteral("vorher.mdx"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Path()), pristine));
    for (int n = 1;; ++n) {
        QFile::remove(QString::fromStdString(Path()));
        ASSERT_TRUE(QFile::copy(pristine, QString::fromStdString(Path())));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::unique_ptr<ProductionIndex> index;
            if (OpenInto(Path(), table, index))
                ::_exit(2);
            int writes = 0;
            DieAtIndexWrite(n, writes);
            ::_exit(index->ChangeTags(ChangedTags()) ? 3 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == 1) << "child failed with " << code << " at write " << n;
        std::unique_ptr<ProductionIndex> index;
        const Error error = OpenInto(Path(), table, index);
        ASSERT_FALSE(error) << error.detail << " at write " << n;
        const auto tags = index->Definitions();
        EXPECT_TRUE(tags == AddressTags() || tags == ChangedTags()) << "at write " << n;
        ExpectTagsAgree(*index);
        if (code == 1) {
            EXPECT_EQ(tags, ChangedTags());
            break;
        }
    }
}
