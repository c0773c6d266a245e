#include "addressfile/TableHelpers.h"

#include "AddressFileFixture.h"
#include "dbase/Companion.h"
#include "dbase/FaultyFileSystem.h"
#include "dbase/IndexFile.h"
#include "dbase/TableIndex.h"
#include "platform/DiskSpace.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::vector<dbase::Field> TwoFields()
{
    return {{"NAME", dbase::FieldType::Character, 20, 0, 0},
            {"NUMER", dbase::FieldType::Character, 8, 0, 0}};
}

} // namespace

using TableHelpers = AddressFileTest;

TEST_F(TableHelpers, OpenTellsWhyATableDidNotOpen)
{
    const QString table = PathOf(QStringLiteral("kunden.dat"));
    ASSERT_TRUE(CreateTable(table, TwoFields()));
    const QString text = PathOf(QStringLiteral("notiz.dat"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Das ist keine Tabelle, nur ein Text von genug Bytes für einen Kopf.");
    file.close();

    OpenOutcome outcome = OpenOutcome::Opened;
    const QString missing = PathOf(QStringLiteral("fehlt.dat"));
    messages.ExpectContaining(text::FileDoesNotExistColon.Str() + missing);
    EXPECT_FALSE(OpenTable(missing, 0, &outcome));
    EXPECT_EQ(outcome, OpenOutcome::Missing);

    messages.ExpectContaining(text::NotATolvarinFile.Str() + text);
    EXPECT_FALSE(OpenTable(text, 0, &outcome));
    EXPECT_EQ(outcome, OpenOutcome::Failed);

    messages.ExpectContaining(text::NotATolvarinFile.Str() + table);
    EXPECT_FALSE(OpenTable(table, 3, &outcome));
    EXPECT_EQ(outcome, OpenOutcome::Failed);

    EXPECT_TRUE(OpenTable(table, 2, &outcome));
    EXPECT_EQ(outcome, OpenOutcome::Opened);
}

// A write that finds the disk full says so (20126), apart from the other write failures, laid out
// as the other room messages: the table's path after the first sentence, then the reason, what
// the caller keeps, the advice to free room and what to do then.
TEST_F(TableHelpers, AppendOnAFullDiskSaysTheDiskIsFullWithTheTableAndTheAdvice)
{
    const QString path = PathOf(QStringLiteral("kunden.dat"));
    ASSERT_TRUE(CreateTable(path, TwoFields()));
    dbasetest::FaultyFileSystem full(-1, dbasetest::FaultyFileSystem::Fault::DiskFull);
    auto table = OpenTable(path, 2, nullptr, {.fileSystem = &full});
    ASSERT_TRUE(table);
    full.SetFull(true);
    const QString advice = u"Auf dem Datenträger ist kein Platz mehr. Bitte löschen Sie die "
                           u"unnötigen Dateien und wiederholen Sie."_qs;
    struct Case
    {
        RecordWriteFailure failure;
        QString after;
    };
    for (const Case& c : std::vector<Case>{
             {{}, advice},
             {{.kept = u"Es bleibt."_qs, .then = u"Dann weiter."_qs},
              u"Auf dem Datenträger ist kein Platz mehr. Es bleibt. Bitte löschen Sie die "
              u"unnötigen Dateien und dann weiter."_qs}}) {
        ASSERT_TRUE(BeginAppendRecord(*table, QString(), false));
        ASSERT_FALSE(table->Record().SetText(0, "Meier"));
        const QString expected = u"Fehler beim Schreiben des Datensatzes!\n"_qs +
                                 QDir::toNativeSeparators(path) + u'\n' + c.after;
        messages.ExpectContaining(expected);
        EXPECT_FALSE(FinishAppendRecord(*table, true, {}, c.failure));
        EXPECT_EQ(table->RecCount(), 0u);
        ASSERT_TRUE(messages.Done());
        const Message& shown = messages.Shown().back();
        EXPECT_EQ(shown.text, expected);
        EXPECT_EQ(shown.id, text::RecordWriteDiskFull.id);
        EXPECT_EQ(shown.icon, Icon::Warning);
    }
    // Another failure keeps its one sentence, the file and what is kept; without a file, the
    // sentences alone.
    EXPECT_EQ(RecordWriteFailureText(false, {.path = path, .kept = u"Es bleibt."_qs}),
              u"Fehler beim Schreiben des Datensatzes!\n"_qs + path + u"\nEs bleibt."_qs);
    EXPECT_EQ(RecordWriteFailureText(true, {}), text::RecordWriteDiskFull.Str());
}

// A new record refused before anything is written, for too little room on the drive of the path
// given: the path, the room needed and free, that the file was not changed, the advice.
TEST_F(TableHelpers, AppendWithoutRoomSaysTheFiguresAndThatTheFileWasNotChanged)
{
    const QString path = PathOf(QStringLiteral("kunden.dat"));
    auto table = CreateTable(path, TwoFields());
    ASSERT_TRUE(table);
    disk::SetFreeBytes(5000);
    const QString expected = u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                             QDir::toNativeSeparators(path) +
                             u"\nNötig sind mindestens 13 KB, frei sind 4 KB. Die Datei wurde "
                             u"nicht verändert. Bitte löschen Sie die unnötigen Dateien und "
                             u"wiederholen Sie."_qs;
    messages.ExpectContaining(expected);
    EXPECT_FALSE(BeginAppendRecord(*table, path, false));
    disk::SetFreeBytes(std::nullopt);
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().text, expected);
    EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
    EXPECT_EQ(table->RecCount(), 0u);
}

TEST_F(TableHelpers, AppendOfAKeyTheUniqueTagHoldsSaysTheRecordExists)
{
    const QString path = PathOf(QStringLiteral("kunden.dat"));
    auto table = CreateTable(
        path, TwoFields(),
        {.productionIndex = dbase::BuildProductionIndex({{"NR_TAG", "NUMER", "", true, false}})});
    ASSERT_TRUE(table);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(BeginAppendRecord(*table, path, false));
        ASSERT_FALSE(table->Record().SetText(1, "00000001"));
        if (round == 1)
            messages.Expect(text::RecordExistsAlready);
        EXPECT_EQ(FinishAppendRecord(*table, true), round == 0);
    }
    EXPECT_EQ(table->RecCount(), 1u);
}

// A record stored whose index is not written (the index takes the mark of its change, then
// refuses every write) counts as stored, for a new record and a change alike, and says that the
// index is built anew, naming the index file on a line of its own.
TEST_F(TableHelpers, ARecordStoredWhoseIndexIsNotWrittenSaysSo)
{
    const QString path = PathOf(QStringLiteral("kunden.dat"));
    ASSERT_TRUE(CreateTable(
        path, TwoFields(),
        {.productionIndex = dbase::BuildProductionIndex({{"NAME_", "UPPER(NAME)", ""}})}));
    std::unique_ptr<dbase::Table> table;
    for (const bool append : {true, false}) {
        // Opened again, the index left marked is built anew.
        table = OpenTable(path, 2, nullptr, {.productionIndex = dbase::OpenProductionIndex()});
        ASSERT_TRUE(table);
        if (append) {
            ASSERT_TRUE(BeginAppendRecord(*table, path, false));
        } else {
            ASSERT_FALSE(table->Go(1));
        }
        ASSERT_FALSE(table->Record().SetText(0, append ? "Meier" : "Schulze"));
        int writes = 0;
        dbase::IndexFile::SetWriteGate([&] { return ++writes == 1; });
        const QString index = QDir::toNativeSeparators(
            QFile::decodeName(dbase::CompanionPath(NativePath(path), "MDX").c_str()));
        ASSERT_TRUE(QFileInfo::exists(index));
        messages.ExpectContaining(text::RecordIndexNotWritten.Str() + u'\n' + index + u'\n' +
                                  text::RecordIndexRebuiltLater.Str());
        const bool stored = append ? FinishAppendRecord(*table, true) : FlushTable(*table, true);
        dbase::IndexFile::SetWriteGate({});
        EXPECT_TRUE(stored) << append;
        EXPECT_TRUE(messages.Done()) << append;
    }
    EXPECT_EQ(table->RecCount(), 1u);
}

TEST_F(TableHelpers, TheIndexWaitingForRoomNamesTheRoomFreeTruly)
{
    constexpr qint64 mb = 1 << 20;
    const struct
    {
        std::uint64_t needed;
        qint64 free;
        const char16_t* says;
    } cases[] = {
        // Below a megabyte in KB, a need rounded up and the room free down.
        {0, 0, u"etwa 1 KB, frei sind 0 KB."},
        {146 * 1024 + 1, 72 * 1024 + 1000, u"etwa 147 KB, frei sind 72 KB."},
        {3 * mb + 1, mb - 1, u"etwa 3,1 MB, frei sind 1.023 KB."},
        {mb - 1, mb + mb / 2, u"etwa 1 MB, frei sind 1,5 MB."},
        {12 * mb, mb, u"etwa 12 MB, frei sind 1 MB."},
        {2500 * mb, 1234 * mb + mb / 2, u"etwa 2.500 MB, frei sind 1.234 MB."},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(IndexWaitsForRoomText(c.needed, c.free).contains(QStringView(c.says)))
            << IndexWaitsForRoomText(c.needed, c.free).toStdString();
}
