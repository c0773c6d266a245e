// The search by a field's value finds what the records hold and nothing else: a text that no
// value begins with, a number no record has and a text that is no number or date find nothing.
#include "FileWorkFixture.h"
#include "addressfile/FeldSuche.h"
#include "addressfile/TableHelpers.h"
#include "dbase/TableRecords.h"

#include <algorithm>

namespace {

using Art = FeldSuchErgebnis::Art;

class FieldSearch : public FileWorkTest
{
protected:
    // Thirty records, customer numbers 1 to 31 without 15; every third one is "Meier" with 0 and
    // 15.03.1970, the others "Bauer" (the first a name as long as the field) with 7,00 and
    // 01.01.1980.
    void SetUp() override
    {
        std::vector<MaskObject> mask = Mask(false);
        MaskObject number;
        number.kind = MaskKind::AddressNumber;
        number.field = u"KUNDENNR"_qs;
        number.length = 9;
        mask.push_back(number);
        for (MaskObject& object : mask)
            object.quickSearch = object.field != u"VORNAME"_qs && object.field != u"AKTIV"_qs;
        ASSERT_TRUE(CreateNewFile(AddressFile(), mask));
        AdressTabelle::Problem problem = AdressTabelle::Problem::None;
        m_table = AdressTabelle::Open(AddressFile(), mask, problem);
        ASSERT_TRUE(m_table) << int(problem);
        dbase::Table& table = m_table->Table();
        for (int i = 1; i <= 31; ++i) {
            if (i == 15)
                continue;
            const bool third = i % 3 == 0;
            table.Blank();
            dbase::RecordBuffer& record = table.Record();
            record.SetText(*table.FieldIndex("NUMER"), std::to_string(i));
            record.SetText(*table.FieldIndex("KUNDENNR"),
                           QStringLiteral("%1").arg(i, 9, 10, QChar(u'0')).toStdString());
            record.SetText(*table.FieldIndex("NACHNAME"), i == 1  ? "Abcdefghijklmnopqrst"
                                                          : third ? "Meier"
                                                                  : "Bauer");
            record.SetNumber(*table.FieldIndex("BETRAG"), third ? 0.0 : 7.0);
            record.SetText(*table.FieldIndex("GEBURT"), third ? "19700315" : "19800101");
            ASSERT_FALSE(table.Append());
        }
    }

    // A record appended under one family name, then changed to another by a program that leaves
    // the index as it was.
    std::uint32_t AppendContradicted(const char* indexed, const char* held)
    {
        dbase::Table& table = m_table->Table();
        table.Blank();
        table.Record().SetText(*table.FieldIndex("NACHNAME"), indexed);
        EXPECT_FALSE(table.Append());
        const std::uint32_t recNo = table.RecNo();
        auto plain = dbase::Table::Open(NativePath(AddressFile()));
        EXPECT_TRUE(plain);
        if (plain) {
            EXPECT_FALSE((*plain)->Go(recNo));
            (*plain)->Record().SetText(*(*plain)->FieldIndex("NACHNAME"), held);
            EXPECT_FALSE((*plain)->Change());
        }
        return recNo;
    }

    std::unique_ptr<AdressTabelle> m_table;
};

TEST_F(FieldSearch, FindsWhatTheRecordsHoldAndNothingElse)
{
    const struct
    {
        const char* field;
        const char* text;
        Art art;
        std::size_t hits;
        int matched;
    } cases[] = {
        {"NACHNAME", "Meier", Art::Mehrere, 9, 5},
        {"NACHNAME", "Meiß", Art::Mehrere, 9, 3},
        {"NACHNAME", "#nobody", Art::Keiner, 0, 0},
        // Longer than the field: the record that holds as much of it as fits.
        {"NACHNAME", "Abcdefghijklmnopqrstuvwxyz", Art::Eindeutig, 1, 26},
        {"BETRAG", "7", Art::Mehrere, 21, 1},
        {"BETRAG", "0,00", Art::Mehrere, 9, 4},
        {"BETRAG", "8", Art::Keiner, 0, 0},
        // No number: not the records that hold 0.
        {"BETRAG", "abc", Art::Keiner, 0, 0},
        {"BETRAG", "-", Art::Keiner, 0, 0},
        {"GEBURT", "15.03.1970", Art::Mehrere, 9, 10},
        {"GEBURT", "16.03.1970", Art::Keiner, 0, 0},
        {"GEBURT", "31.02.1970", Art::Keiner, 0, 0},
        {"GEBURT", "Ostern", Art::Keiner, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        const FeldSuchErgebnis found =
            SucheNachFeldwert(*m_table, QString::fromLatin1(c.field), QString::fromUtf8(c.text));
        EXPECT_EQ(found.art, c.art);
        EXPECT_EQ(found.recNos.size(), c.hits);
        if (c.art != Art::Keiner) {
            EXPECT_EQ(found.matched, c.matched);
        }
    }
}

TEST_F(FieldSearch, AnAddressNumberIsShortenedLikeAnyTextAndNamedByTheDigitsItsHitsBeginWith)
{
    const struct
    {
        qint64 number;
        Art art;
        std::size_t hits;
        const char* shown;
        const char* shownWithZeros;
    } cases[] = {
        {25, Art::Eindeutig, 1, "25", "000000025"},
        // Number 15 is gone: the numbers from 10 to 19 that are left.
        {15, Art::Mehrere, 9, "1", "00000001"},
        {5, Art::Eindeutig, 1, "5", "000000005"},
        // No number begins with its digits: the nearest beginning is zeros, which every number
        // below 100 (or 10,000, or ten million) shares, and the title names them as they are.
        {40, Art::Mehrere, 30, "0000000", "0000000"},
        {2000, Art::Mehrere, 30, "00000", "00000"},
        {9999999, Art::Mehrere, 30, "00", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const FeldSuchErgebnis found = SucheNachFeldwert(
            *m_table, u"KUNDENNR"_qs, QStringLiteral("%1").arg(c.number, 9, 10, QChar(u'0')));
        EXPECT_EQ(found.art, c.art);
        EXPECT_EQ(found.recNos.size(), c.hits);
        EXPECT_EQ(AdressNummerAnfang(c.number, found.matched, false), QString::fromLatin1(c.shown));
        EXPECT_EQ(AdressNummerAnfang(c.number, found.matched, true),
                  QString::fromLatin1(c.shownWithZeros));
    }
    // A text typed that makes no number is sought as it stands.
    EXPECT_EQ(SucheNachFeldwert(*m_table, u"KUNDENNR"_qs, u"0"_qs).recNos.size(), 30u);
    EXPECT_EQ(SucheNachFeldwert(*m_table, u"KUNDENNR"_qs, u"abc"_qs).art, Art::Keiner);
}

TEST_F(FieldSearch, ManyHitsAreCheckedAgainstTheirRecordsInFewReads)
{
    const auto& records = dynamic_cast<const dbase::TableRecords&>(m_table->Records());
    for (const char* text : {"0", "Meier", "Bauer"}) {
        SCOPED_TRACE(text);
        const std::uint64_t before = records.Reads();
        const FeldSuchErgebnis found = SucheNachFeldwert(
            *m_table, text[0] == '0' ? u"KUNDENNR"_qs : u"NACHNAME"_qs, QString::fromLatin1(text));
        ASSERT_EQ(found.art, Art::Mehrere);
        ASSERT_GE(found.recNos.size(), 9u);
        // The records lie close together: one read holds them all.
        EXPECT_EQ(records.Reads() - before, 1u);
    }
}

// A hit whose entry names another key that still keeps the tag's order (a record another
// program changed without its index, or a key overwritten) stands just before or after the
// hits: it is found damaged there and the list is the records', not one short.
TEST_F(FieldSearch, AnEntryBesideTheHitsThatItsRecordContradictsShowsTheTagDamaged)
{
    int notices = 0;
    m_table->SetDamageNotice([&](const dbase::Error&) { ++notices; });
    const struct
    {
        const char* indexed;
        const char* held;
        std::size_t hits;
    } cases[] = {
        // Just after the "Meier" entries, then just before them.
        {"Meiet", "Meier", 10},
        {"Meieq", "Meier", 11},
        // Beside a value only one record held.
        {"Abcdefghijklmnopqrsu", "Abcdefghijklmnopqrst", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.indexed);
        const std::uint32_t recNo = AppendContradicted(c.indexed, c.held);
        const int before = notices;
        const FeldSuchErgebnis found =
            SucheNachFeldwert(*m_table, u"NACHNAME"_qs, QString::fromLatin1(c.held));
        EXPECT_EQ(notices, before + 1);
        EXPECT_EQ(found.recNos.size(), c.hits);
        EXPECT_NE(std::find(found.recNos.begin(), found.recNos.end(), recNo), found.recNos.end());
    }
}

// The hits of a small part of a larger file are checked by reading the stretches they lie in,
// those of most of it by reading it whole: either finds the contradicted entry beside them.
TEST_F(FieldSearch, AFewHitsOfALargerFileAreCheckedAsClosely)
{
    dbase::Table& table = m_table->Table();
    for (int i = 0; i < 100; ++i) {
        table.Blank();
        table.Record().SetText(*table.FieldIndex("NACHNAME"), "Zander");
        ASSERT_FALSE(table.Append());
    }
    int notices = 0;
    m_table->SetDamageNotice([&](const dbase::Error&) { ++notices; });
    const std::uint32_t recNo = AppendContradicted("Meiet", "Meier");
    const FeldSuchErgebnis found = SucheNachFeldwert(*m_table, u"NACHNAME"_qs, u"Meier"_qs);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(found.recNos.size(), 10u);
    EXPECT_NE(std::find(found.recNos.begin(), found.recNos.end(), recNo), found.recNos.end());
}

} // namespace
