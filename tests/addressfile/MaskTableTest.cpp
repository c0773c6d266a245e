/*
 * Writes mask tables to disk, opens them again through MaskTable and compares the objects read
 * with the ones written. Card and Edit build objects in memory, FirstFields cuts the current field
 * list down to an older layout, and AppendOld fills raw records of such a layout. Tests of damaged
 * files write a mask first, change its bytes, and announce the expected message before the call
 * that shows it. The conversion test turns a table of the oldest layout into the current one and
 * follows the change into the table layout file beside it.
 */
#include "addressfile/mask/MaskTable.h"

#include "AddressFileFixture.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskLayout.h"
#include "addressfile/mask/MaskTemplate.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/Scrambler.h"
#include "resources/texts/AddressFile.h"

#include <functional>

namespace {

// Everything but kind and caption keeps its default, so a test sets the owner or password itself
// where it needs one.
MaskObject Card(const QString& caption)
{
    MaskObject card;
    card.kind = MaskKind::Card;
    card.text = caption;
    return card;
}

// Gives the object fixed geometry, fill colour and borders, which the round trip test compares
// after reading. The label repeats the field name, so a test that needs another text overwrites
// it.
MaskObject Edit(const QString& number, const QString& field, int length)
{
    MaskObject edit;
    edit.kind = MaskKind::Edit;
    edit.number = number;
    edit.field = field;
    edit.text = field;
    edit.length = length;
    edit.rect = QRect(10, 40, 120, 20);
    edit.fillColor = QColor(250, 250, 240);
    edit.frame = QStringLiteral("1");
    edit.borderTop = edit.borderRight = true;
    return edit;
}

// Works because the older layouts tested here are prefixes of the current field list. The count
// must not exceed the size of that list: resize would then append empty field descriptions instead
// of cutting.
std::vector<dbase::Field> FirstFields(int count)
{
    std::vector<dbase::Field> fields = MaskFields();
    fields.resize(count);
    return fields;
}

} // namespace

using MaskTableTest = AddressFileTest;

TEST_F(MaskTableTest, WritesAndReadsEveryObjectInOrder)
{
    MaskObject first = Card(QStringLiteral("&Allgemein"));
    first.owner = QStringLiteral("Meier");
    first.password = QStringLiteral("geheim1~");
    MaskObject list = Edit(QStringLiteral("001"), QStringLiteral("ANREDE"), 20);
    list.kind = MaskKind::ListBox;
    // The literal is split after each \x1D because a hex escape takes in as many hex digits as
    // follow it, and the F of "Frau" would be read as one. Two separators in a row make an empty
    // entry, which must not survive the round trip.
    list.text = QStringLiteral("Herr\x1D"
                               "Frau\x1D\x1D"
                               "Firma");
    MaskObject sort;
    sort.kind = MaskKind::SortDefinition;
    sort.text = QStringLiteral("NACH NAME");
    sort.field = QStringLiteral("NACHNAME");
    MaskObject duplicate;
    duplicate.kind = MaskKind::DuplicateDefinition;
    duplicate.number = QStringLiteral("000");
    duplicate.text = QStringLiteral("NACHNAME");
    // Sets the width alone: the default QRect keeps its origin and a height of 0.
    duplicate.rect.setWidth(12);
    // A sort record first: nothing may pass over the first record.
    const std::vector<MaskObject> objects{sort, first, Edit("000", "NACHNAME", 30), list,
                                          duplicate};
    ASSERT_TRUE(WriteMaskTable(AddressFile(), objects));
    EXPECT_TRUE(Files().contains(u"Kunden.msk"_qs)) << Files().join(u' ').toStdString();

    auto mask = MaskTable::Open(AddressFile());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Format(), MaskFormat::Current);
    EXPECT_EQ(mask->Table().RecCount(), 7u); // the list box's two further entries
    const auto read = mask->Read();
    ASSERT_TRUE(read);
    // Read folds the three records of the list box back into one object, so the seven records give
    // the five objects again, in the order they were written.
    ASSERT_EQ(read->size(), 5u);
    EXPECT_EQ((*read)[0].kind, MaskKind::SortDefinition);
    EXPECT_EQ((*read)[1].owner, u"Meier");
    EXPECT_EQ((*read)[1].password, u"geheim1~");
    EXPECT_EQ((*read)[2].field, u"NACHNAME");
    EXPECT_EQ((*read)[2].rect, QRect(10, 40, 120, 20));
    EXPECT_EQ((*read)[2].fillColor, QColor(250, 250, 240));
    // The left border was not set by Edit and must come back unset, which shows that the borders
    // are stored one by one.
    EXPECT_TRUE((*read)[2].borderTop && (*read)[2].borderRight && !(*read)[2].borderLeft);
    EXPECT_EQ((*read)[3].text, u"Herr\x1D"
                               "Frau\x1D"
                               "Firma"_qs);
    EXPECT_EQ((*read)[4].rect.width(), 12);
}

// Looks at the raw field through the dBASE layer, since Read would hand back the password already
// in plain form.
TEST_F(MaskTableTest, OwnerAndPasswordAreStoredScrambled)
{
    MaskObject first = Card(QStringLiteral("Karte"));
    first.password = QStringLiteral("abc");
    ASSERT_TRUE(WriteMaskTable(AddressFile(), {first}));
    auto table = OpenTable(MaskTable::PathFor(AddressFile()), 38);
    ASSERT_TRUE(table);
    // Go, like Append and SetNumber, gives a result that is true on failure, so ASSERT_FALSE
    // demands success here.
    ASSERT_FALSE(table->Go(1));
    const std::string stored(table->Record().Bytes(*table->FieldIndex("OEFFNEN")));
    // The password is padded with blanks to eight characters before it is scrambled: "abc" becomes
    // "abc" and five blanks. Scrambling the three letters alone would not give the stored bytes.
    EXPECT_EQ(stored, ScrambleText("abc     ", ScramblerAddend()));
}

// The tables differ in their number of fields and hold no records, so the count is what tells the
// formats apart. 25, 31, 32 and 38 are accepted, while 37, one short of the current layout, is
// refused.
TEST_F(MaskTableTest, FieldCountGivesTheFormatVersion)
{
    struct Case
    {
        int fields;
        MaskFormat format;
    };
    for (const Case& c : {Case{25, MaskFormat::Fields25}, Case{31, MaskFormat::Fields31},
                          Case{32, MaskFormat::Oldest}, Case{38, MaskFormat::Current}}) {
        const QString path = PathOf(QStringLiteral("v%1.msk").arg(c.fields));
        ASSERT_TRUE(CreateTable(path, FirstFields(c.fields)));
        // Open is given the mask's own path here; other tests give it the address file's path, and
        // it finds the mask that belongs to it.
        auto mask = MaskTable::Open(path);
        ASSERT_TRUE(mask) << c.fields;
        EXPECT_EQ(mask->Format(), c.format);
    }
    ASSERT_TRUE(CreateTable(PathOf(u"v37.msk"_qs), FirstFields(37)));
    // Named with its path; the advice is a mask's: the addresses are untouched and the mask file
    // is restored. A new file with the records imported would lose what its new mask lacks.
    messages.ExpectContaining(text::MaskOldOrDamaged.Str() + u'\n' + PathOf(u"v37.msk"_qs) + u'\n' +
                              text::MaskOldOrDamagedAdvice.Str());
    EXPECT_FALSE(MaskTable::Open(PathOf(u"v37.msk"_qs)));
    // Must come before back(), which is undefined on an empty list.
    ASSERT_FALSE(messages.Shown().empty());
    const QString advice = messages.Shown().back().text;
    EXPECT_TRUE(advice.contains(u"Datensicherung"_qs)) << advice.toStdString();
    EXPECT_FALSE(advice.contains(u"importieren"_qs)) << advice.toStdString();
    messages.ExpectContaining(u"Die Datei existiert nicht:"_qs);
    EXPECT_FALSE(MaskTable::Open(PathOf(u"Fehlt.tvn"_qs)));
    // An empty file is told so, as a damaged one is.
    const QString empty = PathOf(u"Leer.tvn"_qs);
    QFile none(MaskTable::PathFor(empty));
    // Opening for writing is enough to create the file; nothing is written, so it has no bytes at
    // all.
    ASSERT_TRUE(none.open(QIODevice::WriteOnly));
    none.close();
    messages.ExpectContaining(FileProblemText(text::FileOfNoBytes.Str(), MaskTable::PathFor(empty),
                                              {text::MaskTableDamaged.Str()}));
    EXPECT_FALSE(MaskTable::Open(empty));
    EXPECT_TRUE(messages.Done());
}

// A mask file that cannot be read for its content (its header damaged, cut inside it, cut to a
// few bytes, or overwritten so that it is of no known format) cannot be opened: what is wrong
// first, then its path, what it holds and a mask's remedy: the addresses are untouched, the
// mask file is restored from a backup.
TEST_F(MaskTableTest, AMaskUnreadableForItsContentSaysWhyWithAMasksRemedy)
{
    // Each case pairs one kind of damage with the text that must name it. The text is held by
    // reference, so it has to be bound to something that outlives the cases, as the text constants
    // do.
    struct Case
    {
        const char* name;
        std::function<void(QByteArray&)> damage;
        const Text& told;
    };
    // Bytes 8 and 9 of a dBASE header hold the header's length, low byte first. Swapped, they
    // point beyond the end of this small file; lowered by 32, the size of one field descriptor,
    // they no longer agree with the field list. The cuts at 200 and 20 bytes both end inside the
    // header. The overwritten case leaves bytes 8 and 9 alone, so the length stays right and the
    // refusal comes from the bytes before it.
    const Case cases[] = {
        {"swapped", [](QByteArray& bytes) { std::swap(bytes[8], bytes[9]); },
         text::TableHeaderBeyondFile},
        {"lowered",
         [](QByteArray& bytes) {
             // quint8 keeps a byte above 0x7F from turning negative where char is signed, which
             // would set the upper bits of the result. The shift binds tighter than the |, so the
             // high byte is moved up before the two are joined.
             const int length = quint8(bytes[8]) | quint8(bytes[9]) << 8;
             bytes[8] = char((length - 32) & 0xFF);
             bytes[9] = char((length - 32) >> 8);
         },
         text::TableHeaderLengthWrong},
        {"cut", [](QByteArray& bytes) { bytes.truncate(200); }, text::TableHeaderCut},
        {"stub", [](QByteArray& bytes) { bytes.truncate(20); }, text::TableHeaderCut},
        {"overwritten", [](QByteArray& bytes) { bytes.replace(0, 8, "XXXXXXXX"); },
         text::MaskOfNoKnownFormat},
    };
    for (const Case& c : cases) {
        const QString path = PathOf(QString::fromLatin1(c.name) + u".msk"_qs);
        // Each case writes a file of its own, so the damage of one does not carry over to the
        // next.
        ASSERT_TRUE(WriteMaskTableAt(path, {Card(QStringLiteral("&Allgemein"))})) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << c.name;
        QByteArray bytes = file.readAll();
        c.damage(bytes);
        // Without emptying the file first, the old tail would remain behind the shorter content of
        // the "cut" and "stub" cases. It also brings the position, left at the end by readAll,
        // back to the start for the write.
        file.resize(0);
        file.write(bytes);
        file.close();
        // What is wrong, the path on its own line, then what the file holds, what cannot be
        // done without it, that it stays as it is and what to do.
        const QString told = FileProblemText(c.told.Str(), path, {text::MaskTableDamaged.Str()});
        // ExpectContaining would accept further text around the expected one; the callback
        // compares the whole message while it is shown, so nothing may be added to it. It refers
        // to told, which must therefore live until Open has returned.
        messages.ExpectContaining(told).WhileShown(
            [&] { EXPECT_EQ(messages.Shown().back().text.toStdString(), told.toStdString()); });
        EXPECT_FALSE(MaskTable::Open(path)) << c.name;
        EXPECT_TRUE(messages.Done()) << c.name;
    }
}

// A mask cut short, chosen as the template of a new file, would give it a mask without what it
// lost: it is refused, with the loss and the advice.
TEST_F(MaskTableTest, ATemplateMaskCutShortIsRefused)
{
    ASSERT_TRUE(WriteMaskTable(AddressFile(), {Card(QStringLiteral("&Allgemein")),
                                               Edit(QStringLiteral("000"), u"NACHNAME"_qs, 30),
                                               Edit(QStringLiteral("001"), u"VORNAME"_qs, 30)}));
    const QString mask = MaskTable::PathFor(AddressFile());
    // The whole mask is accepted as a template first, so the refusal below can only come from the
    // cut.
    ASSERT_TRUE(ReadTemplateMask(AddressFile()));
    {
        // Opened for its record length alone; the block closes it before the mask is read as a
        // template. With a record of 400 bytes, say, 1 + 200 bytes go, and the header still counts
        // three records where two and a half are left.
        auto table = dbase::Table::Open(NativePath(mask));
        ASSERT_TRUE(table);
        // Half the last record is left; the end-of-file mark goes too.
        ASSERT_TRUE(QFile::resize(mask, QFileInfo(mask).size() - 1 - (*table)->RecordLength() / 2));
    }
    messages.ExpectContaining(mask + u"\n"_qs + text::MaskTemplateIncomplete.Str());
    EXPECT_FALSE(ReadTemplateMask(AddressFile()));
    EXPECT_TRUE(messages.Done());
}

// Both masks are open at once and are read in the reverse order of opening, so anything shared
// between the two objects would show up as the wrong caption.
TEST_F(MaskTableTest, EachUserReadsItsOwnFilesMask)
{
    const QString other = PathOf(u"Lieferanten.tvn"_qs);
    ASSERT_TRUE(WriteMaskTable(AddressFile(), {Card(u"Kunden"_qs)}));
    ASSERT_TRUE(WriteMaskTable(other, {Card(u"Lieferanten"_qs)}));
    auto first = MaskTable::Open(AddressFile());
    auto second = MaskTable::Open(other);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Read()->front().text, u"Lieferanten");
    EXPECT_EQ(first->Read()->front().text, u"Kunden");
}

TEST_F(MaskTableTest, OlderLayoutsReadWithDefaults)
{
    const QString path = PathOf(u"alt.msk"_qs);
    auto table = CreateTable(path, FirstFields(25));
    ASSERT_TRUE(table);
    // Starts the record from blanks, so the fields that are not set below are stored empty.
    table->Blank();
    auto& record = table->Record();
    record.SetNumber(*table->FieldIndex("OBJEKT"), 3);
    record.SetText(*table->FieldIndex("ZUGRIFF"), "F");
    record.SetText(*table->FieldIndex("BEZEICHN"), "Name");
    ASSERT_FALSE(table->Append());
    // Closes the raw table, so that the record is read back from the file through a second handle.
    table.reset();
    auto mask = MaskTable::Open(path);
    ASSERT_TRUE(mask);
    const auto objects = mask->Read();
    ASSERT_EQ(objects->size(), 1u);
    // "F" in ZUGRIFF reads as invisible. Border width and field name were never set in the record:
    // 1 and the empty string are what Read gives for them.
    EXPECT_EQ(objects->front().access, MaskAccess::Invisible);
    EXPECT_EQ(objects->front().borderWidth, 1);
    EXPECT_EQ(objects->front().field, u"");
}

TEST_F(MaskTableTest, AFailedWriteKeepsTheOldMask)
{
    ASSERT_TRUE(WriteMaskTable(AddressFile(), {Card(u"Alt"_qs)}));
    // A caption of 200 characters does not fit its field. It stands second, so the write fails
    // after a good first object and not before anything was done.
    MaskObject tooLong = Card(QString(200, u'x'));
    messages.Expect(text::RecordWriteFailed);
    EXPECT_FALSE(WriteMaskTable(AddressFile(), {Card(u"Neu"_qs), tooLong}));
    auto mask = MaskTable::Open(AddressFile());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Read()->front().text, u"Alt");
    // The old mask is the one file in the directory: the failed attempt leaves no partly written
    // table behind.
    EXPECT_EQ(Files(), QStringList{u"Kunden.msk"_qs});
}

namespace {

// A record as the oldest layout stores it, with kind and role as plain numbers. The deleted flag
// has a default, so only the case that needs it spells it out.
struct OldRecord
{
    int kind;
    const char* text;
    const char* frame;
    int role;
    bool deleted = false;
};

// Writes the record field by field instead of going through MaskObject, since the current writer
// produces the current layout only. The table must have the fields named here, because the result
// of FieldIndex is dereferenced unchecked.
void AppendOld(dbase::Table& table, const OldRecord& old)
{
    table.Blank();
    auto& record = table.Record();
    // An ASSERT returns from the function it stands in, here the lambda, which is why both the
    // lambda and AppendOld return void. A failure is recorded, but the caller goes on.
    auto set = [&](const char* name, double value) {
        ASSERT_FALSE(record.SetNumber(*table.FieldIndex(name), value)) << name;
    };
    set("OBJEKT", old.kind);
    set("BREITE", 100);
    set("HOEHE", 20);
    set("POS_X", 10);
    set("POS_Y", 10);
    set("EIGENSCH", old.role);
    set("F_STIL", 2);
    record.SetText(*table.FieldIndex("BEZEICHN"), old.text);
    record.SetText(*table.FieldIndex("RAHMEN"), old.frame);
    record.SetText(*table.FieldIndex("ZUGRIFF"), "T");
    // A record marked as deleted is still appended and takes up a record number; it is for the
    // conversion to leave it out.
    record.SetDeleted(old.deleted);
    ASSERT_FALSE(table.Append());
}

} // namespace

// Five old records, one of them deleted, become four objects of the current layout under the same
// path, and the columns of the table layout beside the mask are rewritten along with them.
TEST_F(MaskTableTest, ConvertsTheOldestLayout)
{
    const QString maskPath = MaskTable::PathFor(AddressFile());
    {
        auto table = CreateTable(maskPath, FirstFields(32));
        ASSERT_TRUE(table);
        AppendOld(*table, {0, "~Adresse", "0", 0});
        AppendOld(*table, {70, "Na~me", "1", 19});
        AppendOld(*table, {3, "Telefon", "N", 20, true});
        AppendOld(*table, {3, "Fax", "N", 20});
        AppendOld(*table, {3, "Bank", "0", 24});
    }
    // A table layout beside it, with one framed column, one plain one, and one after a gap.
    const QString layouts = PathOf(u"Kunden.tab"_qs);
    {
        std::vector<dbase::Field> fields{{"FORMAT", dbase::FieldType::Character, 30}};
        // Makes FELD001 to FELD120, padded with zeros to three digits. With FORMAT in front that
        // is 121 fields, the number given to OpenTable further down.
        for (int i = 1; i <= 120; ++i)
            fields.push_back({QStringLiteral("FELD%1").arg(i, 3, 10, QChar(u'0')).toStdString(),
                              dbase::FieldType::Character, 254});
        auto table = CreateTable(layouts, fields);
        ASSERT_TRUE(table);
        table->Blank();
        QStringList framed;
        // Builds 29 entries: 3, then 101 to 119, then 5 in place 20, then 121 to 128. Since nearly
        // every entry shows its own place as 100 + i, an entry that was moved or overwritten is
        // easy to spot in the result. The plain column differs in place 20 alone, where it has 0.
        for (int i = 0; i < 29; ++i)
            framed << QString::number(i == 20 ? 5 : i + 100);
        framed[0] = u"3"_qs;
        QStringList plain = framed;
        plain[20] = u"0"_qs;
        // Field indices count from 0, so 1 is FELD001. Index 4 stays blank, and that is the gap in
        // front of the column at index 5.
        table->Record().SetText(1, "Tabelle1");
        table->Record().SetText(2, framed.join(QChar(31)).toStdString());
        table->Record().SetText(3, plain.join(QChar(31)).toStdString());
        table->Record().SetText(5, framed.join(QChar(31)).toStdString());
        ASSERT_FALSE(table->Append());
    }

    auto old = MaskTable::Open(AddressFile());
    ASSERT_TRUE(old);
    ASSERT_EQ(old->Format(), MaskFormat::Oldest);
    auto mask = ConvertMaskTable(*old);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Format(), MaskFormat::Current);
    const auto objects = mask->Read();
    ASSERT_EQ(objects->size(), 4u);
    // A tilde at the start of the card's caption becomes an ampersand, while the one inside
    // "Na~me" is dropped.
    EXPECT_EQ((*objects)[0].text, u"&Adresse");
    EXPECT_EQ((*objects)[0].rect, QRect(10, 10, 100, 20));
    EXPECT_EQ((*objects)[1].text, u"Name");
    // The stored rectangle was 10, 10, 100, 20. This object grows by 2 in width and height and
    // moves 1 to the left; its top edge stays.
    EXPECT_EQ((*objects)[1].rect, QRect(9, 10, 102, 22));
    EXPECT_EQ((*objects)[1].role, 21);
    EXPECT_EQ((*objects)[1].type, 1); // transparent
    // Index 2 is "Fax", because the deleted "Telefon" before it was left out. Its role 20 has
    // become 19 in role set 2, whereas the role 19 of the object before became 21, and the 24 of
    // "Bank" stays.
    EXPECT_EQ((*objects)[2].role, 19);
    EXPECT_EQ((*objects)[2].roleSet, 2);
    EXPECT_EQ((*objects)[3].role, 24);
    EXPECT_FALSE((*objects)[3].bold);
    EXPECT_TRUE((*objects)[3].borderTop && (*objects)[3].borderLeft);
    // The converted mask has taken the old one's place, with no temporary file or copy left over.
    EXPECT_EQ(Files(), (QStringList{u"Kunden.msk"_qs, u"Kunden.tab"_qs}));

    auto table = OpenTable(layouts, 121);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->Go(1));
    const QStringList rewritten = QString::fromStdString(table->Record().Text(2)).split(QChar(31));
    ASSERT_EQ(rewritten.size(), 29);
    // Places 19 to 28 of the framed column: the 5 in place 20 has become 0, place 21 has gone from
    // 121 to 1, places 23 to 26 are cleared, and 119, 122, 127 and 128 are as they were.
    EXPECT_EQ(rewritten.mid(19, 10),
              (QStringList{u"119"_qs, u"0"_qs, u"1"_qs, u"122"_qs, u"0"_qs, u"0"_qs, u"0"_qs,
                           u"0"_qs, u"127"_qs, u"128"_qs}));
    // The plain column, with 0 in place 20, keeps its 121.
    EXPECT_EQ(QString::fromStdString(table->Record().Text(3)).split(QChar(31))[21], u"121");
    // This column is framed just like the one at index 2 and is still unchanged: the conversion
    // does not go past the blank column at index 4.
    EXPECT_EQ(QString::fromStdString(table->Record().Text(5)).split(QChar(31))[21], u"121");
}

TEST_F(MaskTableTest, AnEmptyOldestTableIsNotConverted)
{
    ASSERT_TRUE(CreateTable(MaskTable::PathFor(AddressFile()), FirstFields(32)));
    auto old = MaskTable::Open(AddressFile());
    ASSERT_TRUE(old);
    // The table opens as a valid oldest layout, but without records the conversion gives nothing
    // back instead of an empty current mask.
    EXPECT_FALSE(ConvertMaskTable(*old));
}

TEST_F(MaskTableTest, CreatesAnEmptyMaskTableOfTheCurrentLayout)
{
    auto mask = MaskTable::Create(AddressFile());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Format(), MaskFormat::Current);
    EXPECT_EQ(mask->Table().Fields().size(), 38u);
    EXPECT_TRUE(mask->Read()->empty());
    // Closed explicitly because Close returns a result, which the end of the scope could not
    // report.
    EXPECT_TRUE(mask->Close());
    EXPECT_EQ(Files(), QStringList{u"Kunden.msk"_qs});
}
