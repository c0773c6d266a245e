// Reorganising without a window: the deleted records go from both tables, and a full disk, a
// killed process or another user leaves every record in a whole file.
#include "backup/Reorganisation.h"

#include "SampleFile.h"
#include "SampleMask.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/fields/RollenText.h"
#include "dbase/FaultyFileSystem.h"
#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>

namespace {

// The live records by their number, with their notes.
std::map<std::string, std::string> LiveRecords(const QString& path)
{
    auto table = dbase::Table::Open(NativePath(path));
    EXPECT_TRUE(table) << table.GetError().detail;
    std::map<std::string, std::string> live;
    if (!table)
        return live;
    const int number = *(*table)->FieldIndex("NUMER");
    const auto notes = (*table)->FieldIndex("MEMO1");
    for (std::uint32_t recNo = 1; recNo <= (*table)->RecCount(); ++recNo) {
        EXPECT_FALSE((*table)->Go(recNo));
        const dbase::RecordBuffer& record = (*table)->Record();
        if (record.Deleted())
            continue;
        auto memo = notes ? record.ReadMemo(*notes) : dbase::Result<std::string>(std::string());
        EXPECT_TRUE(memo);
        live[record.Text(number)] = memo ? *memo : std::string();
    }
    return live;
}

std::uint32_t Count(const QString& path)
{
    auto table = dbase::Table::Open(NativePath(path));
    return table ? (*table)->RecCount() : 0;
}

class Reorganisation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = WriteSampleFile(m_dir.path(), 30);
        ASSERT_FALSE(m_path.isEmpty());
        m_secondary = NebenadressTabelle::PathFor(m_path);
        for (const QString& path : {m_path, m_secondary}) {
            auto table = dbase::Table::Open(NativePath(path), {.exclusive = true});
            ASSERT_TRUE(table);
            m_before[path] = (*table)->RecCount();
            for (std::uint32_t recNo = 2; recNo <= (*table)->RecCount(); recNo += 3) {
                ASSERT_FALSE((*table)->Go(recNo));
                ASSERT_FALSE((*table)->Delete());
            }
        }
        m_live = LiveRecords(m_path);
        m_liveSecondary = LiveRecords(m_secondary);
    }

    QTemporaryDir m_dir;
    QString m_path;
    QString m_secondary;
    std::map<QString, std::uint32_t> m_before;
    std::map<std::string, std::string> m_live;
    std::map<std::string, std::string> m_liveSecondary;
};

TEST_F(Reorganisation, DeletedRecordsLeaveBothTablesAndTheRestStays)
{
    const ReorganisationsErgebnis result = Reorganisieren(m_path, true);
    ASSERT_EQ(result.ausgang, ReorganisationsErgebnis::Ausgang::Reorganisiert)
        << result.message.toStdString();
    EXPECT_EQ(result.message, text::FileReorganised.Str());
    EXPECT_EQ(result.icon, Icon::Information);
    EXPECT_EQ(Count(m_path), m_live.size());
    EXPECT_LT(m_live.size(), m_before[m_path]);
    EXPECT_EQ(Count(m_secondary), m_liveSecondary.size());
    EXPECT_LT(m_liveSecondary.size(), m_before[m_secondary]);
    EXPECT_TRUE(LiveRecords(m_path) == m_live);
    EXPECT_TRUE(LiveRecords(m_secondary) == m_liveSecondary);
    // The index follows the packed table.
    auto table =
        dbase::Table::Open(NativePath(m_path), {.productionIndex = dbase::OpenProductionIndex()});
    ASSERT_TRUE(table);
}

// A secondary-address table cut short within its last record lost, with the end of the record,
// the number of the address it belongs to: the part stays, with a number of its own, under a new
// empty address, and the closing message says where. It names the part by its place in the file
// cut short and by the name that survived, and tells the number it was given in a sentence of
// its own, not as though the part had always had it.
TEST_F(Reorganisation, APartOfASecondaryAddressStaysUnderANewAddress)
{
    std::string kept;
    int recordLength = 0;
    {
        auto table = dbase::Table::Open(NativePath(m_secondary), {.exclusive = true});
        ASSERT_TRUE(table);
        recordLength = (*table)->RecordLength();
        ASSERT_FALSE((*table)->Go((*table)->RecCount()));
        if ((*table)->Record().Deleted()) {
            ASSERT_FALSE((*table)->Recall());
        }
        kept = (*table)->Record().Text(0);
    }
    QFile::resize(m_secondary, QFileInfo(m_secondary).size() - recordLength / 2 - 1);
    const std::size_t secondaries = LiveRecords(m_secondary).size() + 1;

    const ReorganisationsErgebnis result =
        Reorganisieren(m_path, true, 1000, nullptr, SampleMask());
    ASSERT_EQ(result.ausgang, ReorganisationsErgebnis::Ausgang::Reorganisiert)
        << result.message.toStdString();
    auto table = dbase::Table::Open(NativePath(m_secondary));
    ASSERT_TRUE(table);
    ASSERT_EQ((*table)->RecCount(), secondaries);
    EXPECT_EQ((*table)->StatedCount(), secondaries);
    ASSERT_FALSE((*table)->Go((*table)->RecCount()));
    EXPECT_EQ((*table)->Record().Text(0), kept);
    EXPECT_EQ((*table)->Record().Text(*(*table)->FieldIndex("A_NUMER")), "00001000");
    const std::string ownText = (*table)->Record().Text(*(*table)->FieldIndex("NUMER"));
    const int own = std::stoi(ownText);
    EXPECT_GT(own, 0);
    const QString name = cp1252::Decode(kept).trimmed();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(
        result.message,
        text::FileReorganised.Str() + u'\n' +
            text::PartOfANamedSecondaryAddressHosted.Str()
                .replace(QStringLiteral("%1"), QString::number(m_before[m_secondary]))
                .replace(QStringLiteral("%2"), QStringLiteral("1000"))
                .replace(QStringLiteral("%3"), name) +
            text::SecondaryPartGotANumber.Str().replace(QStringLiteral("%1"), QString::number(own)))
        << result.message.toStdString();
    for (std::uint32_t recNo = 1; recNo < (*table)->RecCount(); ++recNo) {
        ASSERT_FALSE((*table)->Go(recNo));
        EXPECT_NE(std::stoi((*table)->Record().Text(*(*table)->FieldIndex("NUMER"))), own);
    }
    const auto addresses = LiveRecords(m_path);
    EXPECT_EQ(addresses.size(), m_live.size() + 1);
    EXPECT_TRUE(addresses.contains("00001000"));
}

// The secondary addresses of a record lost with the end of a file go to no other address. Where
// the header counts the record cut as the only one lost, they are its: a part kept takes back the
// number they point to rather than a new one, and a part too short to keep stays as an empty
// address with it. Where a record after it was lost whole, the part, whose number went with the
// rest, is numbered anew, and the secondary addresses of the record lost whole stay with an
// empty address of its number, also after a cut between two records or a part that kept its own
// number; where the part may have held either of two lost numbers, it holds neither. The
// message says which record went and where its secondary addresses are.
TEST(ReorganisationOfAFileCutShort, TheSecondaryAddressesOfALostRecordGoToNoOtherAddress)
{
    enum class Left
    {
        Nothing,
        FourBytes,
        Half,
        PastTheNumber
    };
    struct Case
    {
        const char* name;
        std::uint32_t cutIn;           // the record the file ends in, of 30
        Left left;                     // what the file holds of it
        int of29, of30;                // secondary addresses of the 29th and the 30th address
        QStringList lines;             // the message after its first line; %N the part's name
        std::vector<const char*> from; // the address numbers from the record cut on afterwards
    };
    const QString kept = u"war nur ein Teil in der Datei: Er ist mit den vollständig erhaltenen "
                         u"Feldern geblieben, die übrigen Felder sind leer."_qs;
    const Case cases[] = {
        {"the last record cut, its part kept",
         30,
         Left::Half,
         0,
         2,
         {u"Vom Datensatz Nr. 30%N "_qs + kept +
          u" Er hat die Adressnummer 30 erhalten, zu der seine 2 Nebenadressen gehören."_qs},
         {"00000030"}},
        {"the last record cut, its part too short",
         30,
         Left::FourBytes,
         0,
         2,
         {u"Vom Datensatz Nr. 30 war nur ein Teil in der Datei, in dem kein Feld mit Inhalt "
          u"vollständig erhalten war: Er ist als leere Adresse Nr. 30 geblieben, zu der seine 2 "
          u"Nebenadressen gehören."_qs},
         {"00000030"}},
        {"the record before the last cut, the last lost whole",
         29,
         Left::Half,
         0,
         2,
         {u"Vom Datensatz Nr. 29%N "_qs + kept + u" Er hat die neue Adressnummer 1000 erhalten."_qs,
          u"Der Datensatz Nr. 30 fehlte ganz; seine 2 Nebenadressen stehen jetzt bei der leeren "
          u"Adresse Nr. 30."_qs},
         {"00001000", "00000030"}},
        {"a cut between the last two records",
         30,
         Left::Nothing,
         0,
         1,
         {u"Der Datensatz Nr. 30 fehlte ganz; seine Nebenadresse steht jetzt bei der leeren "
          u"Adresse Nr. 30."_qs},
         {"00000030"}},
        {"a part with its own number before a record lost whole",
         29,
         Left::PastTheNumber,
         1,
         2,
         {u"Vom Datensatz Nr. 29%N "_qs + kept,
          u"Der Datensatz Nr. 30 fehlte ganz; seine 2 Nebenadressen stehen jetzt bei der leeren "
          u"Adresse Nr. 30."_qs},
         {"00000029", "00000030"}},
        {"a part that may have held either of two lost numbers",
         29,
         Left::Half,
         1,
         2,
         {u"Vom Datensatz Nr. 29%N "_qs + kept + u" Er hat die neue Adressnummer 1000 erhalten."_qs,
          u"Der Datensatz Nr. 30 fehlte ganz. Die 3 Nebenadressen von 2 nicht erhaltenen Adressen "
          u"stehen jetzt bei leeren Adressen mit deren Nummern, von Nr. 29 bis Nr. 30."_qs},
         {"00001000", "00000029", "00000030"}},
        {"two records lost whole after the part",
         28,
         Left::Half,
         0,
         2,
         {u"Vom Datensatz Nr. 28%N "_qs + kept + u" Er hat die neue Adressnummer 1000 erhalten."_qs,
          u"Die Datensätze Nr. 29 bis 30 fehlten ganz. Die 2 Nebenadressen der nicht erhaltenen "
          u"Adresse Nr. 30 stehen jetzt bei einer leeren Adresse mit dieser Nummer."_qs},
         {"00001000", "00000030"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = WriteSampleFile(dir.path(), 30);
        ASSERT_FALSE(path.isEmpty());
        const QString secondary = NebenadressTabelle::PathFor(path);
        qint64 end = 0;
        QString name;
        {
            auto table = dbase::Table::Open(NativePath(path), {.exclusive = true});
            ASSERT_TRUE(table);
            ASSERT_EQ((*table)->RecCount(), 30U);
            const int recordLength = (*table)->RecordLength();
            const dbase::Field& number = (*table)->Fields()[*(*table)->FieldIndex("NUMER")];
            ASSERT_GT(number.offset + number.length, recordLength / 2)
                << "the number must be lost with the second half";
            ASSERT_LT(number.offset + number.length, recordLength);
            const qint64 held = c.left == Left::Nothing     ? 0
                                : c.left == Left::FourBytes ? 4
                                : c.left == Left::Half      ? recordLength / 2
                                                            : number.offset + number.length;
            end = QFileInfo(path).size() - 1 - qint64(31 - c.cutIn) * recordLength + held;
            ASSERT_FALSE((*table)->Go(c.cutIn));
            name = RecordDisplayName(**table, SampleMask());
            // The last two addresses have the secondary addresses the case gives, no others.
            auto people = dbase::Table::Open(NativePath(secondary), {.exclusive = true});
            ASSERT_TRUE(people);
            const int owner = *(*people)->FieldIndex("A_NUMER");
            for (std::uint32_t recNo = 1; recNo <= (*people)->RecCount(); ++recNo) {
                ASSERT_FALSE((*people)->Go(recNo));
                const int to = recNo <= std::uint32_t(c.of30)            ? 30
                               : recNo <= std::uint32_t(c.of30 + c.of29) ? 29
                                                                         : 0;
                const int was = std::stoi((*people)->Record().Text(owner));
                if (to != 0 || was >= 28) {
                    ASSERT_FALSE((*people)->Record().SetText(
                        owner,
                        QStringLiteral("%1").arg(to ? to : 1, 8, 10, QChar(u'0')).toStdString()));
                    ASSERT_FALSE((*people)->Change());
                }
            }
        }
        ASSERT_TRUE(QFile::resize(path, end));

        const ReorganisationsErgebnis result =
            Reorganisieren(path, true, 1000, nullptr, SampleMask());
        ASSERT_EQ(result.ausgang, ReorganisationsErgebnis::Ausgang::Reorganisiert)
            << result.message.toStdString();
        QStringList lines = c.lines;
        lines.replaceInStrings(u"%N"_qs, name.isEmpty() ? QString() : u" („"_qs + name + u"“)"_qs);
        // A number never stands at the start of a line apart from its "Nr.".
        lines.replaceInStrings(u"Nr. "_qs, u"Nr.\u00A0"_qs);
        lines.prepend(text::FileReorganised.Str());
        EXPECT_EQ(result.message, lines.join(u'\n')) << result.message.toStdString();
        // What the file lost or had rebuilt is a warning, not mere information.
        EXPECT_EQ(result.icon, Icon::Warning);

        auto table = dbase::Table::Open(NativePath(path));
        ASSERT_TRUE(table);
        const int number = *(*table)->FieldIndex("NUMER");
        const std::uint32_t count = (*table)->RecCount();
        ASSERT_EQ(count, c.cutIn - 1 + c.from.size());
        for (std::uint32_t recNo = c.cutIn; recNo <= count; ++recNo) {
            ASSERT_FALSE((*table)->Go(recNo));
            EXPECT_EQ((*table)->Record().Text(number), c.from[recNo - c.cutIn]) << recNo;
        }
        // Every secondary address still points to the number it pointed to.
        auto people = dbase::Table::Open(NativePath(secondary));
        ASSERT_TRUE(people);
        std::map<std::string, int> owners;
        for (std::uint32_t recNo = 1; recNo <= (*people)->RecCount(); ++recNo) {
            ASSERT_FALSE((*people)->Go(recNo));
            ++owners[(*people)->Record().Text(*(*people)->FieldIndex("A_NUMER"))];
        }
        EXPECT_EQ(owners["00000030"], c.of30);
        EXPECT_EQ(owners["00000029"], c.of29);
        EXPECT_FALSE(owners.contains("00001000"));
    }
}

TEST_F(Reorganisation, AnotherUserKeepsTheFileUnchanged)
{
    for (const QString& path : {m_path, m_secondary}) {
        auto other = dbase::Table::Open(NativePath(path));
        ASSERT_TRUE(other);
        const ReorganisationsErgebnis result = Reorganisieren(m_path, true);
        EXPECT_EQ(result.ausgang, ReorganisationsErgebnis::Ausgang::NichtExklusiv);
        // It names the table another user holds, and says why, that nothing changed and what
        // to do; the user can wait for the other: the warning icon.
        EXPECT_EQ(result.message, ReorganiseRefusedText(path));
        EXPECT_EQ(result.message, u"Die Datei konnte nicht exklusiv geöffnet werden!\n"_qs +
                                      QDir::toNativeSeparators(path) +
                                      u"\nDie Datei ist gesperrt. "_qs +
                                      text::ReorganiseKeptTheFile.Str() + u' ' +
                                      text::ReorganiseWaitsForTheFile.Str());
        EXPECT_EQ(result.icon, Icon::Warning);
        EXPECT_EQ(Count(m_path), m_before[m_path]);
        EXPECT_EQ(Count(m_secondary), m_before[m_secondary]);
    }
}

TEST_F(Reorganisation, AFullDiskOrAKillAtAnyWriteLeavesEveryRecordWhole)
{
    for (const auto fault :
         {dbasetest::FaultyFileSystem::Fault::DiskFull, dbasetest::FaultyFileSystem::Fault::Stop}) {
        for (long at = 1;; ++at) {
            dbasetest::FaultyFileSystem faulty(at, fault);
            const ReorganisationsErgebnis result = Reorganisieren(m_path, true, 0, &faulty);
            // Opening the tables finishes a replacement that was cut off between its renames.
            EXPECT_TRUE(LiveRecords(m_path) == m_live) << at;
            EXPECT_TRUE(LiveRecords(m_secondary) == m_liveSecondary) << at;
            if (result.ausgang == ReorganisationsErgebnis::Ausgang::Reorganisiert)
                break;
            EXPECT_EQ(result.ausgang, ReorganisationsErgebnis::Ausgang::Fehler) << at;
            EXPECT_FALSE(result.message.isEmpty());
            // No room is told by 20005 alone, as wherever it is shown: the file below its first
            // sentence, then in one paragraph what is kept and the advice, with the warning icon.
            EXPECT_FALSE(result.message.contains(u"\n\n"_qs)) << result.message.toStdString();
            if (fault == dbasetest::FaultyFileSystem::Fault::DiskFull) {
                const QStringList lines = result.message.split(u'\n');
                ASSERT_EQ(lines.size(), 3) << at << result.message.toStdString();
                EXPECT_EQ(lines[0], u"Zu wenig Platz auf dem Datenträger!"_qs) << at;
                EXPECT_TRUE(QFileInfo(lines[1]).isAbsolute()) << at << lines[1].toStdString();
                EXPECT_TRUE(lines[2].endsWith(u"Bitte löschen Sie die unnötigen Dateien und "
                                              u"wiederholen Sie."_qs))
                    << at;
                EXPECT_EQ(result.icon, Icon::Warning) << at;
            }
            ASSERT_LT(at, 200);
        }
        SetUp();
    }
}

} // namespace

// A table cut short inside its last record names that record by its number in the file as it
// was, whatever number it takes among the records left after the deleted ones went; from five
// digits on the number carries the thousands point, as the program's texts write numbers.
TEST_F(Reorganisation, APartOfARecordIsNamedByItsNumberInTheFileCutShort)
{
    QTemporaryDir large;
    for (const auto& [path, shown] :
         {std::pair{m_path, QString::number(m_before[m_path])},
          std::pair{WriteSampleFile(large.path(), 10000), QStringLiteral("10.000")}}) {
        ASSERT_FALSE(path.isEmpty());
        qint64 recordLength = 0;
        {
            auto table = dbase::Table::Open(NativePath(path));
            ASSERT_TRUE(table);
            recordLength = (*table)->RecordLength();
        }
        ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 1 - recordLength / 2));
        const ReorganisationsErgebnis result = Reorganisieren(path, false, 1000);
        ASSERT_EQ(result.ausgang, ReorganisationsErgebnis::Ausgang::Reorganisiert)
            << result.message.toStdString();
        EXPECT_TRUE(result.message.startsWith(
            text::FileReorganised.Str() + u'\n' +
            text::PartOfARecordKept.Str().replace(QStringLiteral("%1"), shown)))
            << result.message.toStdString();
        EXPECT_EQ(result.icon, Icon::Warning);
    }
}
