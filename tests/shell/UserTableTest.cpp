/*
 * Drives the user table on real files: users are added, found by login, listed and removed, and
 * the last two tests read the file as a raw dBase table to see its bytes. A truthy result means
 * failure, hence the asserts for false. Add fills in number and recNo of the user passed to it,
 * which later calls use.
 */
#include "UserFixture.h"
#include "dbase/Table.h"
#include "foundation/Scrambler.h"
#include "platform/Windows1252.h"
#include "shell/users/UserFields.h"

using UserTableTest = UserFixture;

TEST_F(UserTableTest, StoredTextsReadBackWhateverBytesTheScramblerMakes)
{
    // Find texts whose scrambled form holds a NUL byte or ends in a blank: plain string copies
    // and trimming would lose them.
    const unsigned char addend = 0x5A;
    QString withNul, withTrailingBlank;
    for (int length = 1; length <= 8; ++length) {
        for (int c = 1; c < 256; ++c) {
            // The byte under test sits last, after length - 1 letters, so all 255 non-zero bytes
            // are tried at each of the eight positions.
            const QString text =
                QString(length - 1, u'a') + cp1252::Decode(std::string(1, char(c)));
            const std::string stored = Benutzer::StoredForm(text, 8, addend);
            if (withNul.isEmpty() && stored.find('\0') != std::string::npos)
                withNul = text;
            // Only a text that fills all 8 places counts: in a shorter one the last byte comes
            // from padding, not from a character of the password.
            if (withTrailingBlank.isEmpty() && length == 8 && stored.back() == ' ')
                withTrailingBlank = text;
        }
    }
    ASSERT_FALSE(withNul.isEmpty());
    ASSERT_FALSE(withTrailingBlank.isEmpty());

    auto table = CreateAndOpen();
    for (const QString& password : {withNul, withTrailingBlank}) {
        Benutzer user =
            User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"), password);
        ASSERT_FALSE(table->Add(user));
        std::optional<Benutzer> found;
        ASSERT_FALSE(table->FindLogin(QStringLiteral("EVA"), password, found));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->password, password);
        EXPECT_EQ(found->DisplayName(), QStringLiteral("Eva Roth"));
        // Leaves no live EVA behind, so the second pass's login can match only the user it added.
        ASSERT_FALSE(table->Remove(found->recNo));
    }
}

TEST_F(UserTableTest, TextsAreTrimmedAndCutToTheirFieldsWhenStored)
{
    auto table = CreateAndOpen();
    Benutzer user =
        User(QStringLiteral(" Anna "), QStringLiteral("Schmidt-Überlänge-Doppelname-Rest"),
             QStringLiteral(" anna"), QStringLiteral(" geheim "));
    ASSERT_FALSE(table->Add(user));
    std::optional<Benutzer> found;
    // The login trims what is typed, so a stored leading blank would lock the user out.
    ASSERT_FALSE(table->FindLogin(QStringLiteral("ANNA"), QStringLiteral("geheim"), found));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, QStringLiteral("ANNA"));
    // 33 characters are cut to 25; each umlaut counts as one.
    EXPECT_EQ(found->surname, QStringLiteral("Schmidt-Überlänge-Doppeln"));
    EXPECT_EQ(found->DisplayName(), QStringLiteral("Anna Schmidt-Überlänge-Doppeln"));
    EXPECT_EQ(found->number, 1);

    // found still holds Anna from the login above, so a failed match must empty it, and a wrong
    // password is no error.
    ASSERT_FALSE(table->FindLogin(QStringLiteral("ANNA"), QStringLiteral("GEHEIM"), found));
    EXPECT_FALSE(found) << "passwords differ by letter case";
}

TEST_F(UserTableTest, NewNumbersCountDeletedUsersAndDeletedUsersCannotLogIn)
{
    auto table = CreateAndOpen();
    Benutzer first = User(QStringLiteral("A"), QStringLiteral("Eins"), QStringLiteral("A"),
                          QStringLiteral("a"), true);
    Benutzer second =
        User(QStringLiteral("B"), QStringLiteral("Zwei"), QStringLiteral("B"), QStringLiteral("b"));
    ASSERT_FALSE(table->Add(first));
    ASSERT_FALSE(table->Add(second));
    EXPECT_EQ(second.number, 2);
    ASSERT_FALSE(table->Remove(second.recNo));

    Benutzer third =
        User(QStringLiteral("C"), QStringLiteral("Drei"), QStringLiteral("C"), QStringLiteral("c"));
    ASSERT_FALSE(table->Add(third));
    // One live and one deleted user come before, which gives 3; counting live users alone would
    // give 2.
    EXPECT_EQ(third.number, 3) << "a new user never takes a deleted user's number";

    std::vector<Benutzer> users;
    ASSERT_FALSE(table->LiveUsers(users));
    ASSERT_EQ(users.size(), 2u);
    std::optional<Benutzer> found;
    ASSERT_FALSE(table->FindLogin(QStringLiteral("B"), QStringLiteral("b"), found));
    EXPECT_FALSE(found);

    // Starts as true so that the false below must come from the call; asking for third then gives
    // true, as first is an administrator.
    bool another = true;
    ASSERT_FALSE(table->AnotherAdministrator(first.recNo, another));
    EXPECT_FALSE(another);
    ASSERT_FALSE(table->AnotherAdministrator(third.recNo, another));
    EXPECT_TRUE(another);
}

TEST_F(UserTableTest, TheStoredFormIsTheScrambledPaddedTextAndTheNumberIsPlain)
{
    {
        auto table = CreateAndOpen();
        Benutzer user = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                             QStringLiteral("pw"), true);
        ASSERT_FALSE(table->Add(user));
    }
    auto raw = dbase::Table::Open(QFile::encodeName(TablePath()).toStdString());
    ASSERT_TRUE(raw.Ok());
    ASSERT_FALSE((*raw)->Go(1));
    const dbase::RecordBuffer& record = (*raw)->Record();
    EXPECT_EQ(std::string(record.Bytes(userfields::Number)), "00000001");
    // Scrambling the stored bytes with the same addend gives the readable text: EVA and seven
    // blanks for ten places.
    EXPECT_EQ(ScramblePassword(std::string(record.Bytes(userfields::Id)), 0x5A), "EVA       ");
    const std::string rights =
        ScramblePassword(std::string(record.Bytes(userfields::RightsText)), 0x5A);
    // Fourteen flags and a blank: User sets two rights and this user is an administrator, which
    // matches the three Y.
    EXPECT_EQ(rights.substr(0, 15), "YYYNNNNNNNNNNN ");
    EXPECT_EQ(std::string(record.Bytes(userfields::Reserved)), std::string(112, ' '));
}

TEST_F(UserTableTest, TheAddendIsASettingOfTheInstallation)
{
    // Set before the table is created and opened, so that the user is stored with 5; TearDown
    // removes it again.
    Settings(Settings::Scope::Installation).SetValue(u"Sicherheit", u"Schluessel", 5);
    auto table = CreateAndOpen();
    EXPECT_EQ(table->Addend(), 5);
    Benutzer user = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                         QStringLiteral("pw"));
    ASSERT_FALSE(table->Add(user));
    auto raw = dbase::Table::Open(QFile::encodeName(TablePath()).toStdString());
    ASSERT_TRUE(raw.Ok());
    ASSERT_FALSE((*raw)->Go(1));
    // table is still open here, so Add must already have written the record out.
    EXPECT_EQ(ScramblePassword(std::string((*raw)->Record().Bytes(userfields::Id)), 5),
              "EVA       ");
}
