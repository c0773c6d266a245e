/*
 * Checks the vCard address book by its files: contacts go in through WindowsAdressbuch, VcfWriter
 * or handwritten bytes, and come out through the project's own parser, a search in the raw bytes
 * or the Python library vobject as an independent reader. Contact values sit in arrays indexed by
 * slot, so the slot names serve as indexes on both ways. Message boxes and modal dialogs block, so
 * the expected message and the WhenShown handler are registered before the call that raises them.
 */
#include "ExchangeFixture.h"
#include "communication/addressbook/KontaktDialog.h"
#include "communication/addressbook/WindowsAdressbuch.h"
#include "exchange/Auskunftstreffer.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportLauf.h"
#include "exchange/VcfReader.h"
#include "exchange/VcfWriter.h"
#include "foundation/FileHelpers.h"
#include "platform/VCardFile.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "support/AccessKeys.h"
#include "support/DiskRoom.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <map>
#include <optional>

using namespace vcard;

namespace {

// Numbers of the contact properties, not slots: they serve as the role of an export column and as
// the property given to SetValueByProperty. Which slot is filled also depends on the private or
// business side.
constexpr int kSurname = 3, kFirstName = 4, kPlace = 11, kAreaCode = 18, kPhone = 19, kFax = 21;

// Replaces the whole content, since WriteOnly truncates. The file is closed on return, so the next
// reader sees every byte. A failed ASSERT_TRUE leaves only this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, which makes the contains checks of the caller
// fail.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints what vobject reads of every contact, one line each.
const QString kVobjectScript = QStringLiteral(R"(
import sys
try:
    import vobject
except ImportError:
    sys.exit(3)
for card in vobject.readComponents(open(sys.argv[1], encoding='utf-8').read()):
    n = card.n.value
    parts = [card.fn.value, n.given, n.family, n.prefix, card.email.value, card.org.value[0]]
    for adr in card.contents.get('adr', []):
        a = adr.value
        parts.append('%s:%s/%s/%s/%s' % (','.join(adr.type_paramlist), a.street, a.city, a.code, a.country))
    for tel in card.contents.get('tel', []):
        parts.append('%s=%s' % (','.join(tel.type_paramlist), tel.value))
    for url in card.contents.get('url', []):
        parts.append('%s=%s' % (','.join(url.type_paramlist), url.value))
    print('|'.join(parts))
)");

} // namespace

class Adressbuch : public ExchangeTest
{
protected:
    // Forms the path only; a test that needs content writes the file first.
    QString Book() const { return PathOf(QStringLiteral("Adressbuch.vcf")); }
};

TEST_F(Adressbuch, VobjectReadsTheTwentyOneValuesWithTheirUmlauts)
{
    {
        // The inner block ends the life of the book before vobject reads the file.
        WindowsAdressbuch book(nullptr, Book());
        ASSERT_TRUE(book.IsOpen());
        // The position in the list is the slot, so the order here must follow the slot order:
        // display name, given name and surname first, then the private values, then the business
        // ones from the company on. The company holds an ampersand and a semicolon because a
        // semicolon separates the parts of ORG and must be escaped in the file.
        const std::array<const char*, kSlotCount> values{"Jörg Müller",
                                                         "Jörg",
                                                         "Müller",
                                                         "Dr.",
                                                         "j.mueller@example.de",
                                                         "Hauptstraße 1",
                                                         "Köln",
                                                         "50667",
                                                         "Deutschland",
                                                         "(0221) 4711",
                                                         "(0221) 4712",
                                                         "0170 123",
                                                         "http://jörg.example",
                                                         "Bäcker & Söhne; KG",
                                                         "Gewerbeweg 2",
                                                         "Düsseldorf",
                                                         "40210",
                                                         "Österreich",
                                                         "(0211) 99",
                                                         "(0211) 98",
                                                         "https://baecker.example"};
        for (int slot = 0; slot < kSlotCount; ++slot)
            book.SetValue(slot, QString::fromUtf8(values[std::size_t(slot)]));
        EXPECT_EQ(book.CreateContact(), WindowsAdressbuch::kOk);
    }
    QString output;
    // The script exits with 3 when vobject cannot be imported, and the test is then skipped
    // instead of failing.
    if (!Python(kVobjectScript, {Book()}, output))
        GTEST_SKIP() << "no vobject";
    // The order is that of the script: the single values, then addresses, telephone numbers and
    // pages. Each of these carries its types, which is how an outside reader tells private from
    // business and voice from fax.
    EXPECT_EQ(
        output.trimmed(),
        QString::fromUtf8("Jörg Müller|Jörg|Müller|Dr.|j.mueller@example.de|Bäcker & Söhne; KG|"
                          "HOME:Hauptstraße 1/Köln/50667/Deutschland|"
                          "WORK:Gewerbeweg 2/Düsseldorf/40210/Österreich|"
                          "HOME,VOICE=(0221) 4711|HOME,FAX=(0221) 4712|CELL=0170 123|"
                          "WORK,VOICE=(0211) 99|WORK,FAX=(0211) 98|"
                          "HOME=http://jörg.example|WORK=https://baecker.example"));
}

TEST_F(Adressbuch, ReadsTheThreeVersions)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        // Pairs of slot and expected text; slots that are not listed are not compared.
        std::vector<std::pair<int, const char*>> expected;
    };
    // The 2.1 card mixes two character sets, has an address with encoded umlauts but no CHARSET,
    // and breaks "Müller" with a trailing = that must vanish when the lines are joined. The 3.0
    // card ends its lines with a bare line feed, folds "Sch" and "ulz" into one word, and names a
    // department that stays out of the company. The 4.0 card starts with a byte order mark, leaves
    // N empty, quotes its type list and gives numbers as tel: addresses, whose scheme is dropped:
    // tel:+49-89-1234 becomes +49-89-1234.
    const std::vector<Case> cases{
        {"2.1 with quoted-printable and character sets",
         QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\n"
                    "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=F6rg;;Prof.\r\n"
                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=B6rg M=C3=BC=\r\nller\r\n"
                    "ADR;WORK;ENCODING=QUOTED-PRINTABLE:;;Stra=DFe 5;K=F6ln;;50667;\r\n"
                    "TEL;WORK;FAX:0221 99\r\nTEL;HOME:0221 11\r\nTEL;CELL:0170 1\r\n"
                    "EMAIL;INTERNET:j@example.de\r\nEND:VCARD\r\n"),
         {{DisplayName, "Jörg Müller"},
          {Surname, "Müller"},
          {GivenName, "Jörg"},
          {Title, "Prof."},
          {BusinessStreet, "Straße 5"},
          {BusinessCity, "Köln"},
          {BusinessPostalCode, "50667"},
          {BusinessFax, "0221 99"},
          {HomePhone, "0221 11"},
          {Mobile, "0170 1"},
          {EMail, "j@example.de"}}},
        {"3.0 with folded lines and escapes",
         QByteArray("BEGIN:VCARD\nVERSION:3.0\nFN:Anna Sch\n ulz\nN:Schulz;Anna;;;\n"
                    "ORG:Schulz\\, Meier\\; Partner;Vertrieb\n"
                    "ADR;TYPE=home,pref:;;Am Ring 3;Bonn;;53111;Deutschland\n"
                    "TEL;TYPE=WORK;TYPE=VOICE:0228 5\nURL;TYPE=WORK:http://schulz.example\n"
                    "END:VCARD\n"),
         {{DisplayName, "Anna Schulz"},
          {Company, "Schulz, Meier; Partner"},
          {HomeStreet, "Am Ring 3"},
          {HomeCity, "Bonn"},
          {HomeCountry, "Deutschland"},
          {BusinessPhone, "0228 5"},
          {BusinessPage, "http://schulz.example"}}},
        {"4.0 with telephone addresses",
         QByteArray("\xEF\xBB\xBF"
                    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ärzte Süd\r\nN:;;;;\r\nORG:Ärzte Süd\r\n"
                    "TEL;VALUE=uri;TYPE=\"work,voice\":tel:+49-89-1234\r\n"
                    "TEL;VALUE=uri;TYPE=\"work,fax\":tel:+49-89-1235\r\n"
                    "EMAIL;TYPE=work:praxis@example.de\r\nEND:VCARD\r\n"),
         {{DisplayName, "Ärzte Süd"},
          {Company, "Ärzte Süd"},
          {BusinessPhone, "+49-89-1234"},
          {BusinessFax, "+49-89-1235"},
          {EMail, "praxis@example.de"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Contact> contacts;
        ASSERT_TRUE(Parse(c.bytes, contacts));
        // Must hold before contacts[0] is used below.
        ASSERT_EQ(contacts.size(), 1u);
        for (const auto& [slot, value] : c.expected)
            EXPECT_EQ(contacts[0].values[std::size_t(slot)], QString::fromUtf8(value)) << slot;
    }
}

TEST_F(Adressbuch, WhatTheValuesDoNotHoldSurvivesARewrite)
{
    // Otto carries what no slot holds: a middle name, a suffix, a post office box, a region, a
    // second mail address, a private X- property, a note and a birthday. The second contact is
    // there only to be deleted, which makes the book write the file anew.
    WriteFile(Book(), "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Alt;Otto;Maria;;sen.\r\nFN:Otto Alt\r\n"
                      "ADR;HOME:Postfach 7;;Weg 1;Ulm;Bayern;89073;\r\n"
                      "EMAIL;INTERNET:otto@example.de\r\nEMAIL;INTERNET:zweite@example.de\r\n"
                      "X-LIEBLINGSFARBE:Grün\r\n"
                      "NOTE;ENCODING=QUOTED-PRINTABLE:Zeile 1=0D=0AZeile 2\r\n"
                      "BDAY:1960-05-01\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zweiter\r\nN:Zweiter;;;;\r\nEND:VCARD\r\n");
    {
        WindowsAdressbuch book(nullptr, Book());
        ASSERT_EQ(book.OpenContents(), WindowsAdressbuch::kOk);
        // The name is matched without regard to case: "zweiter" finds "Zweiter".
        ASSERT_EQ(book.FindContact(QStringLiteral("zweiter")), WindowsAdressbuch::kOk);
        ASSERT_EQ(book.DeleteContact(), WindowsAdressbuch::kOk);
    }
    std::vector<Contact> contacts;
    ASSERT_EQ(Read(Book(), contacts), ReadStatus::Ok);
    ASSERT_EQ(contacts.size(), 1u);
    const QByteArray bytes = FileBytes(Book());
    // The deleted contact was the one that came as 3.0, so this line can only stem from Otto's
    // card, which came as 2.1.
    EXPECT_TRUE(bytes.contains("VERSION:3.0"));
    EXPECT_TRUE(bytes.contains("N:Alt;Otto;Maria;;sen."));
    // The bare HOME of version 2.1 turns into TYPE=HOME, while the box and the region keep their
    // places between the semicolons.
    EXPECT_TRUE(bytes.contains("ADR;TYPE=HOME:Postfach 7;;Weg 1;Ulm;Bayern;89073;"));
    EXPECT_TRUE(bytes.contains("EMAIL;TYPE=INTERNET:zweite@example.de"));
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("X-LIEBLINGSFARBE:Grün").toUtf8()));
    // The quoted-printable line break =0D=0A is decoded and written as the backslash and n of
    // version 3.0.
    EXPECT_TRUE(bytes.contains("NOTE:Zeile 1\\nZeile 2"));
    EXPECT_TRUE(bytes.contains("BDAY:1960-05-01"));
    // Of two mail addresses the first fills the slot; the second lives on only as a preserved
    // line.
    EXPECT_EQ(contacts[0].values[EMail], u"otto@example.de");
}

TEST_F(Adressbuch, ADamagedFileGivesAMessage)
{
    // Four ways to be no whole address file: binary data, a card without its END, a plain table,
    // and an END without a BEGIN. The first needs its explicit length, because a QByteArray made
    // from a plain literal stops at the first zero byte.
    for (const QByteArray& bytes :
         {QByteArray("\x00\x01WAB\x00binary", 11), QByteArray("BEGIN:VCARD\nFN:Cut short\n"),
          QByteArray("Name;Ort\nMüller;Köln\n"), QByteArray("END:VCARD\n")}) {
        WriteFile(Book(), bytes);
        // The address book and the import say why, and which file.
        messages.ExpectContaining(text::VCardNotWhole.Str() + QDir::toNativeSeparators(Book()));
        // The file is read in the constructor, so the message appears here and IsOpen only reports
        // the outcome afterwards.
        WindowsAdressbuch book(nullptr, Book());
        EXPECT_FALSE(book.IsOpen());
        messages.ExpectContaining(text::VCardNotWhole.Str() + QDir::toNativeSeparators(Book()));
        VcfReader reader;
        EXPECT_FALSE(reader.Open(Book()));
    }
}

TEST_F(Adressbuch, AreaCodeAndNumberComposeInEitherOrderAndAloneStayOut)
{
    WindowsAdressbuch book(nullptr, Book());
    // The last argument chooses the side: true fills the private values, false the business ones.
    // The area code is held back until a number arrives, and the result is "(12) 34" whichever
    // comes first.
    book.SetValueByProperty(QStringLiteral("12"), kAreaCode, true);
    book.SetValueByProperty(QStringLiteral("34"), kPhone, true);
    EXPECT_EQ(book.Value(HomePhone), u"(12) 34");
    // An area code that has found its telephone number does not appear in the fax.
    EXPECT_EQ(book.Value(HomeFax), u"");
    // Without clearing, the area code 12 from above would still be there and the reverse order
    // would prove nothing.
    book.ClearValues();
    book.SetValueByProperty(QStringLiteral("34"), kPhone, true);
    book.SetValueByProperty(QStringLiteral("12"), kAreaCode, true);
    // The private area code 12 is not put before a business number, so this one stays exactly as
    // given.
    book.SetValueByProperty(QStringLiteral("0211/56"), kFax, false);
    EXPECT_EQ(book.Value(HomePhone), u"(12) 34");
    EXPECT_EQ(book.Value(BusinessFax), u"0211/56");
    book.ClearValues();
    book.SetValueByProperty(QStringLiteral("0221"), kAreaCode, false);
    EXPECT_EQ(book.Value(BusinessPhone), u"");
    EXPECT_EQ(book.Value(BusinessFax), u"");
}

// Two books on one file stand for two users. Each keeps the rows it read, so a row number can be
// out of date by the time of a deletion, and the contact has to be found again in the file as it
// is then.
TEST_F(Adressbuch, ContactsAreAddressedByIdentityNotByRow)
{
    WindowsAdressbuch first(nullptr, Book());
    for (const char* name : {"Anna", "Bert", "Carla"}) {
        first.ClearValues();
        first.SetValue(DisplayName, QString::fromLatin1(name));
        ASSERT_EQ(first.CreateContact(), WindowsAdressbuch::kOk);
    }
    // Only the case differs from the stored "Anna", and that still counts as the same contact.
    first.SetValue(DisplayName, QStringLiteral("ANNA"));
    EXPECT_EQ(first.CreateContact(), WindowsAdressbuch::kCollision); // and no message
    ASSERT_EQ(first.OpenContents(), WindowsAdressbuch::kOk);
    // Rows count from 0, so 2 is the third contact.
    ASSERT_EQ(first.MoveTo(2), WindowsAdressbuch::kOk); // Carla

    // Another user deletes Anna meanwhile: the rows move up, Carla stays the one to delete.
    {
        WindowsAdressbuch other(nullptr, Book());
        ASSERT_EQ(other.FindContact(QStringLiteral("Anna")), WindowsAdressbuch::kOk);
        ASSERT_EQ(other.DeleteContact(), WindowsAdressbuch::kOk);
    }
    // Carla is now in row 1 of the file, while this book still has her in row 2. Going by the row
    // would miss her; Bert must be the one left.
    ASSERT_EQ(first.DeleteContact(), WindowsAdressbuch::kOk);
    std::vector<Contact> left;
    ASSERT_EQ(Read(Book(), left), ReadStatus::Ok);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].values[DisplayName], u"Bert");

    // A contact that went in the meantime is reported, and nothing else goes.
    ASSERT_EQ(first.OpenContents(), WindowsAdressbuch::kOk);
    // The current contact is Bert, the only one left. The file is then replaced by one that holds
    // just Dora under another UID, so Bert can no longer be found.
    ASSERT_EQ(first.MoveFirst(), WindowsAdressbuch::kOk);
    WriteFile(Book(), "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:x\r\nFN:Dora\r\nN:;;;;\r\nEND:VCARD\r\n");
    messages.Expect(text::AddressBookEntryDeleted);
    EXPECT_EQ(first.DeleteContact(), WindowsAdressbuch::kEntryDeleted);
    ASSERT_EQ(Read(Book(), left), ReadStatus::Ok);
    // The list still held Bert from the reading above, so a size of 1 also shows that Read
    // replaces the list instead of adding to it.
    EXPECT_EQ(left.size(), 1u);
}

// Namesakes in different places are different people: each becomes a contact of its own, and
// only a record with neither name nor company is passed over. A company is reached at work.
TEST_F(Adressbuch, ExportKeepsNamesakesAndFilesACompanyAtWork)
{
    // Three records share the surname and differ only in the place.
    for (const char* place : {"Köln", "Düsseldorf", "Dresden"})
        Add("Schwarz", place, "", "", "F");
    // A place alone makes no contact: this is the record counted as ignored below.
    Add("", "Bonn", "", "", "F");
    std::vector<ExportSpalte> columns = Columns();
    // Only surname and place take part in the export; their roles decide what each column becomes
    // in the contact.
    columns.resize(2);
    columns[0].role = kSurname;
    columns[1].role = kPlace;
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    // The columns are captured by reference, so changing a role between two runs changes what the
    // next run writes. The file is filled beforehand so that each run has something to replace.
    const auto run = [&](const QString& path) {
        WriteFile(path, "an older file that the export replaces");
        VcfWriter writer;
        return RunExport(table->Table(), range, columns, writer, path, {}, nullptr);
    };
    const QString people = PathOf(QStringLiteral("people.vcf"));
    const ExportErgebnis result = run(people);
    EXPECT_EQ(result.written, 3);
    EXPECT_EQ(result.ignored, 1);
    // A single ignored record is put in words and in the singular, "Eine Dublette"; the message at
    // the end of this test has the plural with its figure.
    EXPECT_EQ(ExportMessage(result), u"Export erfolgreich beendet. Es wurden 3 Datensätze "
                                     u"exportiert.\nEine Dublette oder ein ungültiger Eintrag "
                                     u"wurde ignoriert.");

    columns[0].role = 1; // the same names as companies
    const QString companies = PathOf(QStringLiteral("companies.vcf"));
    EXPECT_EQ(run(companies).written, 3);

    // What vobject reads: name, company, and the kind and place of each address.
    const QString script = QStringLiteral(R"(
import sys
try:
    import vobject
except ImportError:
    sys.exit(3)
for card in vobject.readComponents(open(sys.argv[1], encoding='utf-8').read()):
    org = card.contents.get('org')
    parts = [card.fn.value, org[0].value[0] if org else '']
    for adr in card.contents.get('adr', []):
        parts.append('%s:%s' % (','.join(adr.type_paramlist), adr.value.city))
    print('|'.join(parts))
)");
    QString output;
    if (!Python(script, {people}, output))
        GTEST_SKIP() << "no vobject";
    // The part between the two bars is the company, empty for a person. The three cards also keep
    // the order of the records.
    EXPECT_EQ(output, u"Schwarz||HOME:Köln\nSchwarz||HOME:Düsseldorf\nSchwarz||HOME:Dresden\n");
    // The first run has shown that vobject is there, so a failure here is a real one and no reason
    // to skip.
    ASSERT_TRUE(Python(script, {companies}, output));
    // With no surname the company also serves as the display name, and the address moves from HOME
    // to WORK.
    EXPECT_EQ(output, u"Schwarz|Schwarz|WORK:Köln\nSchwarz|Schwarz|WORK:Düsseldorf\n"
                      u"Schwarz|Schwarz|WORK:Dresden\n");

    // Nothing with a name: no file is claimed to be exported.
    EXPECT_EQ(ExportMessage({.written = 0, .ignored = 3}),
              u"Kein Datensatz exportiert. 3 Dubletten oder ungültige Einträge wurden ignoriert.");
}

TEST_F(Adressbuch, EachImportSourceNameDeliversItsOwnValue)
{
    WriteFile(Book(), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Eva Roth\r\nN:Roth;Eva;;;\r\n"
                      "END:VCARD\r\n");
    VcfReader reader;
    ASSERT_TRUE(reader.Open(Book()));
    // One field for each slot of a contact.
    ASSERT_EQ(reader.Fields().size(), 21u);
    QStringList values;
    ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
    // Fields and values run in parallel: the name at position i describes the value at position i.
    // Given name and surname are the pair most easily mistaken for one another, since both are
    // parts of the one N line.
    for (std::size_t i = 0; i < reader.Fields().size(); ++i) {
        if (reader.Fields()[i].name == u"Vorname") {
            EXPECT_EQ(values[qsizetype(i)], u"Eva");
        }
        if (reader.Fields()[i].name == u"Nachname") {
            EXPECT_EQ(values[qsizetype(i)], u"Roth");
        }
    }
    EXPECT_EQ(reader.Next(values), ImportReader::Step::End);
}

TEST_F(Adressbuch, DetailsChangedElsewhereMeanwhileAreNotOverwritten)
{
    WriteFile(Book(), "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a\r\nFN:Ida Lang\r\nN:Lang;Ida;;;\r\n"
                      "END:VCARD\r\n");
    WindowsAdressbuch book(nullptr, Book());
    ASSERT_EQ(book.MoveFirst(), WindowsAdressbuch::kOk);
    // Runs while the dialog is open, that is, after the book has read the contact and before OK
    // stores it. The UID stays the same and only a mail address is added, so the contact is found
    // but no longer matches what the dialog started from.
    WhenShown<KontaktDialog>([this](KontaktDialog& dialog) {
        WriteFile(Book(), "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a\r\nFN:Ida Lang\r\n"
                          "N:Lang;Ida;;;\r\nEMAIL:ida@example.de\r\nEND:VCARD\r\n");
        dialog.accept();
    });
    messages.Expect(text::AddressBookEntryChanged);
    // 0 tells that nothing was stored. The book now shows the mail address from the file, so a
    // second attempt starts from the current state.
    EXPECT_EQ(book.ShowContactDetails(), 0);
    EXPECT_EQ(book.Value(EMail), u"ida@example.de");

    // Unchanged elsewhere, the dialog's values are stored.
    WhenShown<KontaktDialog>([](KontaktDialog& dialog) {
        // The field is found by the text it shows, so the test does not depend on the names or the
        // order of the dialog's fields.
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            if (edit->text() == u"Ida Lang")
                edit->setText(QStringLiteral("Ida M. Lang"));
        dialog.accept();
    });
    EXPECT_EQ(book.ShowContactDetails(), 1);
    std::vector<Contact> contacts;
    ASSERT_EQ(Read(Book(), contacts), ReadStatus::Ok);
    EXPECT_EQ(contacts[0].values[DisplayName], u"Ida M. Lang");
    // The mail address that came from elsewhere is still there after the name has been stored.
    EXPECT_EQ(contacts[0].values[EMail], u"ida@example.de");
}

// A contact changed when the address book cannot be written (no room left): the message names the
// file, why, that it is unchanged, that the input stays in the dialog and what to do, with the
// warning icon; the dialog comes back with the input, and OK with room again stores it. (The
// dialog closed, its input lost, and the message spoke of no access to the entry.)
TEST_F(Adressbuch, AContactThatCannotBeWrittenStaysInItsDialog)
{
    const QByteArray stored =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:a\r\nFN:Ida Lang\r\nN:Lang;Ida;;;\r\nEND:VCARD\r\n";
    WriteFile(Book(), stored);
    WindowsAdressbuch book(nullptr, Book());
    ASSERT_EQ(book.MoveFirst(), WindowsAdressbuch::kOk);
    // The whole text is built here, so a missing or misplaced sentence fails the test.
    const QString expected =
        text::AddressBookNotSaved.Str() + u'\n' + QDir::toNativeSeparators(Book()) + u'\n' +
        text::NoRoomLeft.Str() + u' ' + text::AddressBookKept.Str() + u' ' +
        text::DialogInputKept.Str() + u' ' + FreeRoomAdvice(text::DialogSaveAgain);
    int shown = 0;
    // Optional, so that the handler can begin the shortage in the first showing and end it in the
    // second.
    std::optional<DiskRoom> full;
    // A std::function rather than auto, because the handler names itself to register for the
    // second showing. It holds the locals by reference, so they must outlive ShowContactDetails.
    std::function<void(KontaktDialog&)> type = [&](KontaktDialog& dialog) {
        ++shown;
        bool typed = false;
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            if (shown == 1 && edit->text() == u"Ida Lang")
                edit->setText(QStringLiteral("Ida M. Lang"));
            // Looks at the text after the change. In the first showing the handler has just typed
            // it; in the second nothing is typed, so finding it proves that the dialog came back
            // with the input.
            typed = typed || edit->text() == u"Ida M. Lang";
        }
        EXPECT_TRUE(typed) << shown;
        if (shown == 1) {
            // The shortage begins only now, when the dialog is already open, and the message and
            // the second showing are prepared before accept sets off the failing write.
            full.emplace(rlim_t(8));
            messages.ExpectContaining(expected);
            WhenShown<KontaktDialog>(type);
        } else {
            full.reset();
        }
        dialog.accept();
    };
    WhenShown<KontaktDialog>(type);
    EXPECT_EQ(book.ShowContactDetails(), 1);
    // Ends the shortage even if the second showing never came, so that it does not disturb what
    // follows.
    full.reset();
    EXPECT_EQ(shown, 2);
    // Stops the test here if the message never came, since back() needs at least one entry.
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().text, expected);
    EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
    std::vector<Contact> contacts;
    ASSERT_EQ(Read(Book(), contacts), ReadStatus::Ok);
    EXPECT_EQ(contacts[0].values[DisplayName], u"Ida M. Lang");
}

// Each page of the contact gives every label a key of its own ("Telefon:" and "Telefax:" shared
// the F), and a contact without a name is refused with a warning, not as news.
TEST_F(Adressbuch, TheContactsPagesHaveTheirOwnKeysAndANamelessContactWarns)
{
    KontaktDialog dialog(KontaktDialog::Art::Neu, {}, nullptr);
    const auto* pages = dialog.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    // Keys are compared within one page only, as a tab widget shows one page at a time; two pages
    // may use the same key.
    for (int page = 0; page < pages->count(); ++page) {
        const QStringList shared = SharedAccessKeys(*pages->widget(page));
        EXPECT_TRUE(shared.isEmpty()) << shared.join(u"; ").toStdString();
    }

    messages.Expect(text::ContactNeedsName);
    // The dialog was created without any values, so there is no name to accept.
    dialog.accept();
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
    // A dialog starts with the result Rejected, so this shows that the refused OK never reached
    // the accepting code of QDialog.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// The contact's fields are as wide as a contact needs and nothing in it grows: in either kind it
// keeps one size, fixed before it shows, and so gets no resize strip under its buttons.
TEST_F(Adressbuch, TheContactKeepsOneSize)
{
    for (const auto art : {KontaktDialog::Art::Neu, KontaktDialog::Art::Eigenschaften}) {
        KontaktDialog dialog(art, {}, nullptr);
        SCOPED_TRACE(dialog.windowTitle().toStdString());
        dialog.show();
        QApplication::processEvents();
        // Equal limits are what make a window fixed; a size that merely happens to be right would
        // still let it be resized.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        // Under a window manager the window may pass through a stale size as it is mapped.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.size() == dialog.maximumSize(); }, 2000));
        // Equal limits would also hold for a dialog too narrow for its fields, hence a lower
        // bound.
        EXPECT_GE(dialog.width(), 440);
    }
}

TEST_F(Adressbuch, AHitOfTheLookupBecomesAPersonOrACompanyWithItsKindOfNumber)
{
    using Auskunftstreffer::Hit;
    struct Fall
    {
        Hit hit;
        std::map<int, QString> values; // every other value stays empty
    };
    // A hit with a first name becomes a person with private values; without one it becomes a
    // company with business values. The first name "  " of the print shop counts as none. The
    // addition joins the company name, street and house number are put together, and the
    // profession "Arzt" goes nowhere. The kind of number picks telephone, fax or mobile, and an
    // empty kind means telephone.
    const std::vector<Fall> cases = {
        {{"Müller", "Jörg", "", "Dr.", "Arzt", "Hauptstr.", "5", "50667", "Köln", "0221", "4711",
          "Telefon"},
         {{GivenName, "Jörg"},
          {Surname, "Müller"},
          {Title, "Dr."},
          {HomeStreet, "Hauptstr. 5"},
          {HomePostalCode, "50667"},
          {HomeCity, "Köln"},
          {HomePhone, "(0221) 4711"}}},
        {{"Roth", "Eva", "", "", "", "Ring", "", "20095", "Hamburg", "040", "12", "Fax privat"},
         {{GivenName, "Eva"},
          {Surname, "Roth"},
          {HomeStreet, "Ring"},
          {HomePostalCode, "20095"},
          {HomeCity, "Hamburg"},
          {HomeFax, "(040) 12"}}},
        {{"Bauer", "Max", "", "", "", "", "", "", "", "0170", "998877", "Handy"},
         {{GivenName, "Max"}, {Surname, "Bauer"}, {Mobile, "998877"}}},
        {{"Nordbank AG", "", "Filiale Mitte", "", "", "Gerhart-Hauptmann-Platz", "50A", "20079",
          "Hamburg", "040", "3333", ""},
         {{Company, "Nordbank AG Filiale Mitte"},
          {BusinessStreet, "Gerhart-Hauptmann-Platz 50A"},
          {BusinessPostalCode, "20079"},
          {BusinessCity, "Hamburg"},
          {BusinessPhone, "(040) 3333"}}},
        {{"Druckerei Weiß", "  ", "", "", "", "", "", "", "Köln", "0221", "5", "Fax Büro"},
         {{Company, "Druckerei Weiß"}, {BusinessCity, "Köln"}, {BusinessFax, "(0221) 5"}}},
        {{"Taxi Ruf", "", "", "", "", "", "", "", "", "0171", "22", "Handy"},
         {{Company, "Taxi Ruf"}, {Mobile, "22"}}},
        // An area code without a number goes nowhere.
        {{"Stein", "Ute", "", "", "", "", "", "", "", "089", "", "Telefon"},
         {{GivenName, "Ute"}, {Surname, "Stein"}}},
    };
    std::vector<Hit> hits;
    for (const Fall& fall : cases)
        hits.push_back(fall.hit);
    const std::vector<ExportSpalte> columns = Auskunftstreffer::Columns();
    const QString path = PathOf(QStringLiteral("treffer.vcf"));
    VcfWriter writer;
    const ExportErgebnis result = RunExport(hits, columns, writer, path, {}, nullptr);
    // No hit is ignored, so contact i in the file belongs to case i.
    EXPECT_EQ(result.written, int(cases.size()));
    std::vector<Contact> contacts;
    ASSERT_EQ(Read(path, contacts), ReadStatus::Ok);
    ASSERT_EQ(contacts.size(), cases.size());
    // Every slot from the given name on is compared, so a value that strays into a wrong slot is
    // found as well. The display name comes before these in the slot order; it is put together
    // from other values and checked separately below.
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (int slot = GivenName; slot < kSlotCount; ++slot) {
            const auto found = cases[i].values.find(slot);
            EXPECT_EQ(contacts[i].values[std::size_t(slot)],
                      found == cases[i].values.end() ? QString() : found->second)
                << "hit " << i << ", value " << slot;
        }
    EXPECT_EQ(contacts[0].values[DisplayName], u"Jörg Müller");
    EXPECT_EQ(contacts[3].values[DisplayName], u"Nordbank AG Filiale Mitte");

    // With the ASCII choice the German letters go in the DOS code page.
    WindowsAdressbuch book(nullptr, Book());
    book.SetFromRecordField(QStringLiteral("Müller  "), Auskunftstreffer::Name, true, false, false,
                            true);
    // The trailing blanks are gone, and ü has become the character 0x81, its place in the DOS code
    // page.
    EXPECT_EQ(book.Value(Surname), QStringLiteral("M\u0081ller"));
}

TEST_F(Adressbuch, TheAsciiChoiceLeavesTheGermanLettersOfTheAddressBookAlone)
{
    // A profile may bring the ASCII choice along to the address book, which holds any character;
    // a reader of the file must find "Müller", not the DOS code page's letters.
    const Austauschformat* format = Austauschformate::Find(27);
    // Both are needed below: the entry for the format, and its function that creates a writer.
    ASSERT_TRUE(format && format->writer);
    Textoptionen options = Textoptionen::PresetFor(27);
    // Set on top of the preset, as a profile would do it, and handed to the writer together with
    // the same format number.
    options.ascii = true;
    const std::unique_ptr<ExportWriter> writer = format->writer(27, options);
    const std::vector<Auskunftstreffer::Hit> hits = {
        {"Müller", "Jörg", "", "", "", "Hauptstraße", "5", "50667", "Köln", "", "", ""}};
    const QString path = PathOf(QStringLiteral("ascii.vcf"));
    EXPECT_EQ(RunExport(hits, Auskunftstreffer::Columns(), *writer, path, {}, nullptr).written, 1);
    std::vector<Contact> contacts;
    ASSERT_EQ(Read(path, contacts), ReadStatus::Ok);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].values[Surname], u"Müller");
    EXPECT_EQ(contacts[0].values[GivenName], u"Jörg");
    EXPECT_EQ(contacts[0].values[HomeStreet], u"Hauptstraße 5");
    EXPECT_EQ(contacts[0].values[HomeCity], u"Köln");
}
