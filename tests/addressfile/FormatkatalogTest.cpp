#include "addressfile/formats/Formatkatalog.h"

#include "AddressFileFixture.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/formats/Formatobjekt.h"
#include "addressfile/formats/TabellenFormat.h"
#include "resources/texts/AddressFile.h"
#include "support/FileChoice.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>

using FormatkatalogTest = AddressFileTest;

namespace {

QString Entry(std::initializer_list<const char*> items)
{
    QStringList list;
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list.join(QChar(31));
}

} // namespace

TEST(Formatobjekt, ReadsItemsByTheTokenizersRule)
{
    const auto object = Formatobjekt::FromEntry(Entry({"96", " 12abc", "20"}));
    EXPECT_EQ(object.Kind(), ObjektArt::Einstellungen);
    EXPECT_EQ(object.Number(1), 12);
    EXPECT_EQ(object.Item(5), u"20"); // past the end: the last item again
    EXPECT_EQ(Formatobjekt::FromEntry(Entry({"96", "1", ""})).Item(4), u"");
    EXPECT_EQ(LeadingNumber(u"-7x"), -7);
    EXPECT_EQ(LeadingNumber(u"x7"), 0);
}

TEST_F(FormatkatalogTest, CreatesAMissingCatalogueOnlyForDesigners)
{
    const QString path = Formatkatalog::PathFor(AddressFile(), KatalogArt::Etikett);
    EXPECT_TRUE(path.endsWith(u"Kunden.etk"));
    EXPECT_FALSE(Formatkatalog::Open(path, Formatkatalog::Missing::Refuse));
    auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->List().empty());
    catalogue.reset();
    auto table = OpenTable(path, 121);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Fields()[120].name, "FELD120");
    EXPECT_EQ(table->Fields()[120].length, 254);

    // A file of no bytes holds no format: the readers find none without a word, a designer
    // makes it anew (it was refused as a file that cannot be opened, by the designers too).
    const QString empty = Formatkatalog::PathFor(AddressFile(), KatalogArt::Karteikarte);
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    EXPECT_FALSE(Formatkatalog::Holds(empty));
    EXPECT_FALSE(Formatkatalog::Open(empty, Formatkatalog::Missing::Refuse));
    auto made = Formatkatalog::Open(empty, Formatkatalog::Missing::Create);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->List().empty());
    made.reset();
    EXPECT_TRUE(Formatkatalog::Holds(empty));

    ASSERT_TRUE(
        CreateTable(PathOf(u"Kunden.lst"_qs), {{"FORMAT", dbase::FieldType::Character, 30}}));
    messages.ExpectContaining(u"Die Datei ist keine Tolvarin-Datei:"_qs);
    EXPECT_FALSE(Formatkatalog::Open(PathOf(u"Kunden.lst"_qs), Formatkatalog::Missing::Create));
}

TEST_F(FormatkatalogTest, SavesChangesAndKeepsDuplicatesApart)
{
    const QString path = Formatkatalog::PathFor(AddressFile(), KatalogArt::Liste);
    auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
    ASSERT_TRUE(catalogue);
    const QString name31 = QString(31, u'N');
    const auto first = catalogue->Save({}, name31, {Entry({"70", "0", "a"})}, AddressFile());
    ASSERT_EQ(first.recNo, 1u);
    // The name is cut before the duplicate test, so the same 30 letters are a duplicate.
    messages.Expect(text::FormatNameExists, Answer::Ok);
    ASSERT_TRUE(ConfirmFormatName(*catalogue, KatalogArt::Liste, QString(32, u'N'), {}));
    const auto second =
        catalogue->Save({}, QString(30, u'N'), {Entry({"70", "0", "b"})}, AddressFile());
    ASSERT_EQ(second.recNo, 2u);
    EXPECT_TRUE(ConfirmFormatName(*catalogue, KatalogArt::Liste, u"n"_qs, {})); // case counts

    // Changing the second of two same-named formats changes that one, not the first.
    auto loaded = catalogue->Load(second.recNo);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, QString(30, u'N'));
    // Keeping its own name is no duplicate, though the first format has it too.
    EXPECT_TRUE(ConfirmFormatName(*catalogue, KatalogArt::Liste, loaded->name, *loaded));
    messages.Expect(text::FormatNameExists, Answer::Cancel);
    EXPECT_FALSE(ConfirmFormatName(*catalogue, KatalogArt::Liste, loaded->name, {}));
    ASSERT_EQ(
        catalogue->Save(*loaded, u"Zweite"_qs, {Entry({"70", "0", "c"})}, AddressFile()).recNo, 2u);
    EXPECT_EQ(catalogue->Load(1)->entries, QStringList{Entry({"70", "0", "a"})});
    EXPECT_EQ(catalogue->Load(2)->name, u"Zweite");
    EXPECT_EQ(catalogue->Find(u"Zweite"_qs), 2u);
}

TEST_F(FormatkatalogTest, RefusesEntriesThatDoNotFit)
{
    auto catalogue = Formatkatalog::Open(PathOf(u"Kunden.krt"_qs), Formatkatalog::Missing::Create);
    ASSERT_TRUE(catalogue);
    const QStringList entries{Entry({"70", "0", "kurz"}), QString(255, u'x')};
    messages.Expect(text::FormatEntryTooLong);
    const auto saved = catalogue->Save({}, u"Karte"_qs, entries, AddressFile());
    EXPECT_EQ(saved.recNo, 0u);
    EXPECT_EQ(saved.tooLong, 1);
    EXPECT_TRUE(catalogue->List().empty());
}

TEST_F(FormatkatalogTest, ReadersTakeAll120EntriesAndStopAtABlankOne)
{
    auto catalogue = Formatkatalog::Open(PathOf(u"Kunden.lst"_qs), Formatkatalog::Missing::Create);
    ASSERT_TRUE(catalogue);
    QStringList full;
    for (int i = 0; i < 120; ++i)
        full << Entry({"70", QByteArray::number(i).constData(), "t"});
    ASSERT_EQ(catalogue->Save({}, u"Voll"_qs, full, AddressFile()).recNo, 1u);
    EXPECT_EQ(catalogue->Load(1)->entries.size(), 120);

    QStringList gap{Entry({"70", "0"}), QString(), Entry({"70", "2"})};
    ASSERT_EQ(catalogue->Save({}, u"Lücke"_qs, gap, AddressFile()).recNo, 2u);
    EXPECT_EQ(catalogue->Load(2)->entries.size(), 1);
}

TEST_F(FormatkatalogTest, AChangeWhoseRecordAnotherUserDeletedIsOnlyAppendedWhenAskedFor)
{
    const QString path = PathOf(u"Kunden.lst"_qs);
    auto designer = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
    ASSERT_TRUE(designer);
    ASSERT_EQ(designer->Save({}, u"A"_qs, {Entry({"70"})}, AddressFile()).recNo, 1u);
    ASSERT_EQ(designer->Save({}, u"B"_qs, {Entry({"70"})}, AddressFile()).recNo, 2u);
    const auto loadedA = designer->Load(1);
    {
        // Another user deletes "A"; while the first designer has the file open it is not packed.
        auto other = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->Delete(1));
        EXPECT_EQ(other->List().size(), 1u);
    }
    // The change is not written: the caller asks, and stores it anew as a new format.
    const auto refused = designer->Save(*loadedA, u"A"_qs, {Entry({"70", "1"})}, AddressFile());
    EXPECT_TRUE(refused.deletedElsewhere);
    EXPECT_EQ(refused.recNo, 0u);
    EXPECT_EQ(designer->List().size(), 1u);
    const auto saved = designer->Save({}, u"A"_qs, {Entry({"70", "1"})}, AddressFile());
    EXPECT_EQ(saved.recNo, 3u);
    const auto names = designer->List();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, u"B");
    EXPECT_EQ(names[1].name, u"A");

    // Alone with the file, a deletion packs it.
    ASSERT_TRUE(designer->Delete(2));
    designer.reset();
    auto table = OpenTable(path, 121);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RecCount(), 1u);
}

TEST(TabellenFormat, WritesAndReadsALayout)
{
    TabellenFormat format;
    format.name = QStringLiteral("Tabelle1");
    format.rowHeight = 22;
    format.titleRow = false;
    TabellenSpalte name = NewTableColumn();
    name.fields = QStringLiteral("VORNAME+NACHNAME");
    name.title = QStringLiteral("Name");
    name.width = 150;
    name.font.bold = true;
    name.noFill = false;
    format.columns = {name, NewTableColumn()};
    const QStringList entries = TableFormatEntries(format);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[2], Entry({"90", "", "", "", "", "", "", "", "MS Sans Serif", "0", "12", "0",
                                 "0", "0", "0", "0"}));
    EXPECT_EQ(entries[3], Entry({"96", "1", "20", "0", "0", "1"}));

    const auto designer = ReadTableFormat({format.name, 1, entries}, TabellenLeser::Designer);
    ASSERT_EQ(designer.columns.size(), 2u);
    EXPECT_EQ(designer.columns[0].FieldNames(), (QStringList{u"VORNAME"_qs, u"NACHNAME"_qs}));
    EXPECT_EQ(designer.columns[0].width, 150);
    EXPECT_TRUE(designer.columns[0].font.bold);
    EXPECT_FALSE(designer.columns[0].noFill);
    EXPECT_EQ(designer.rowHeight, 22);
    EXPECT_FALSE(designer.titleRow);
    EXPECT_EQ(designer.titleRowHeight, 0);
    EXPECT_EQ(ReadTableFormat({format.name, 1, entries}, TabellenLeser::Ansicht).columns[0].noFill,
              true);
}

TEST(TabellenFormat, TableWideEntryFollowsTheTokenizersRule)
{
    struct Case
    {
        QString entry;
        bool titleRow;
        int titleHeight;
        bool equal;
    };
    const Case cases[] = {
        {Entry({"96", "0", "0"}), false, 0, false},
        {Entry({"96", "1", "20", ""}), true, 18, true},
        {Entry({"96", "1", "20", "1", "25", "0"}), true, 25, false},
    };
    for (const Case& c : cases) {
        const auto format = ReadTableFormat({u"T"_qs, 1, {c.entry}}, TabellenLeser::Ansicht);
        EXPECT_EQ(format.titleRow, c.titleRow) << c.entry.toStdString();
        EXPECT_EQ(format.titleRowHeight, c.titleHeight) << c.entry.toStdString();
        EXPECT_EQ(format.equalRowHeights, c.equal) << c.entry.toStdString();
    }
    // Only columns: defaults for the rest; the view takes the first column's row height.
    const auto columns = ReadTableFormat(
        {u"T"_qs,
         1,
         {Entry({"3", "0", "A", "A", "80", "30"}), Entry({"3", "1", "B", "B", "80", "40"}),
          Entry({"50", "x"}), Entry({"0"}), Entry({"3", "3", "C"})}},
        TabellenLeser::Ansicht);
    EXPECT_EQ(columns.columns.size(), 2u);
    EXPECT_EQ(columns.rowHeight, 30);
    EXPECT_EQ(columns.titleFont.face, u"MS Sans Serif");
    EXPECT_TRUE(columns.cursorColumn);
}

TEST(TabellenFormat, ATableLayoutOfTheLargestSizeKeepsItsSettings)
{
    TabellenFormat format;
    format.columns.assign(MaxObjects(KatalogArt::Tabelle), NewTableColumn());
    const QStringList entries = TableFormatEntries(format);
    EXPECT_EQ(entries.size(), 120);
    EXPECT_EQ(Formatobjekt::FromEntry(entries.last()).Kind(), ObjektArt::Einstellungen);
    EXPECT_EQ(MaxObjects(KatalogArt::Etikett), 119);
    EXPECT_EQ(MaxObjects(KatalogArt::Liste), 120);
}

// A catalogue cut short, before it was opened or by another program while a designer holds it
// open, is never written: opening it says so, and a save or a deletion is refused, with its path
// and what to do, before anything is written. The first save over a catalogue cut while open
// wrote its record beyond the file's end and filled the formats lost with zero bytes.
TEST_F(FormatkatalogTest, ACutCatalogueIsToldOfAndNeverWritten)
{
    const QString path = PathOf(u"Kunden.lst"_qs);
    int recordLength = 0;
    {
        auto designer = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
        ASSERT_TRUE(designer);
        for (const char* name : {"A", "B", "C"})
            ASSERT_NE(
                designer->Save({}, QString::fromLatin1(name), {Entry({"70"})}, AddressFile()).recNo,
                0u);
        recordLength = OpenTable(path, 121)->RecordLength();
    }
    const qint64 whole = QFileInfo(path).size();
    // Cut within the last format, and between two formats, each while a designer has it open.
    for (const qint64 cut : {qint64(recordLength / 2 + 1), qint64(recordLength + 1)}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(QFile::resize(path, whole));
        auto designer = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
        ASSERT_TRUE(designer);
        const std::optional<Format> loaded = designer->Load(1);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(QFile::resize(path, whole - cut));
        const QByteArray before = FileContents(path);
        const QString lost =
            u"Die Datei ist unvollständig: Von ihren 3 Datensätzen sind nur 2 vorhanden.\n"_qs +
            path + u'\n';
        messages.ExpectContaining(lost + text::CatalogueIncompleteNotSaved.Str());
        EXPECT_EQ(designer->Save({}, u"D"_qs, {Entry({"70"})}, AddressFile()).recNo, 0u);
        messages.ExpectContaining(lost + text::CatalogueIncompleteNotSaved.Str());
        EXPECT_EQ(
            designer->Save(*loaded, u"A"_qs, {Entry({"70"}), Entry({"70"})}, AddressFile()).recNo,
            0u);
        messages.ExpectContaining(lost + text::CatalogueIncompleteNotDeleted.Str());
        EXPECT_FALSE(designer->Delete(1));
        EXPECT_TRUE(messages.Done());
        designer.reset();
        EXPECT_EQ(FileContents(path), before);
        // Opened again, it says so at once, and shows the formats it holds whole.
        messages.ExpectContaining(lost + text::CatalogueIncompleteOpened.Str());
        designer = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
        ASSERT_TRUE(designer);
        EXPECT_EQ(designer->List().size(), 2u);
        EXPECT_TRUE(messages.Done());
        // It opens and serves with what it holds: a warning, as for a mask cut short.
        EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
        EXPECT_TRUE(designer->CutShort());
    }
    // Cut within its only format, it holds none whole, and says so rather than opening empty.
    ASSERT_TRUE(QFile::resize(path, whole - 2 * recordLength - recordLength / 2 - 1));
    messages.ExpectContaining(
        u"Die Datei ist unvollständig: Von ihren 3 Datensätzen ist keiner vorhanden.\n"_qs + path);
    auto designer = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
    ASSERT_TRUE(designer);
    EXPECT_TRUE(designer->List().empty());
    EXPECT_EQ(messages.Shown().back().icon, Icon::Error);
}

// A catalogue whose first bytes were written over was called "keine Tolvarin-Datei", with no
// reason and no advice: it is told as damaged, with which formats it holds and what cannot be
// done with them, that the addresses are not affected and to restore it from a backup; chosen as
// a designer's template, that its formats are not taken. The file stays as it is. One cut inside
// its header (nearly 4 KB long) was called damaged, "Der Dateikopf gibt eine Länge an, die über
// das Dateiende hinausreicht.", where a mask or a table cut short is called incomplete: it is told
// as incomplete in the same words. A header whose length was written over stays damaged.
TEST_F(FormatkatalogTest, ACatalogueWithADamagedHeaderIsToldAsDamaged)
{
    const struct
    {
        KatalogArt art;
        const Text& formats;
    } kinds[] = {{KatalogArt::Tabelle, text::TableLayoutsDamaged},
                 {KatalogArt::Liste, text::ListFormatsDamaged},
                 {KatalogArt::Etikett, text::LabelFormatsDamaged},
                 {KatalogArt::Karteikarte, text::CardFormatsDamaged}};
    const struct
    {
        const char* what;
        std::function<void(QByteArray&)> damage;
        const Text& told;
    } damages[] = {
        {"overwritten", [](QByteArray& bytes) { bytes.replace(0, 64, QByteArray(64, 'X')); },
         text::TableHeaderUnreadable},
        {"cut inside the header", [](QByteArray& bytes) { bytes.truncate(2000); },
         text::TableHeaderCut},
        {"cut to a few bytes", [](QByteArray& bytes) { bytes.truncate(20); }, text::TableHeaderCut},
        {"length past the end", [](QByteArray& bytes) { bytes[9] = char(0xFF); },
         text::TableHeaderBeyondFile},
    };
    for (const auto& kind : kinds) {
        const QString path = Formatkatalog::PathFor(AddressFile(), kind.art);
        {
            auto catalogue = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
            ASSERT_TRUE(catalogue);
            ASSERT_NE(catalogue->Save({}, u"A"_qs, {Entry({"70"})}, AddressFile()).recNo, 0u);
        }
        const QByteArray whole = FileContents(path);
        for (const auto& damaged : damages) {
            SCOPED_TRACE(path.toStdString() + ", " + damaged.what);
            QByteArray before = whole;
            damaged.damage(before);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(before), before.size());
            file.close();
            const QString damage = damaged.told.Str() + path + u'\n';
            for (const auto missing :
                 {Formatkatalog::Missing::Refuse, Formatkatalog::Missing::Create}) {
                messages.ExpectContaining(damage + kind.formats.Str() + u' ' +
                                          text::CatalogueDamagedAdvice.Str());
                EXPECT_FALSE(Formatkatalog::Open(path, missing));
                EXPECT_EQ(messages.Shown().back().icon, Icon::Error);
                // What follows fits the damage: a file cut short is not called only damaged.
                const QString told = messages.Shown().back().text;
                EXPECT_FALSE(told.contains(u"unvollständig:"_qs) &&
                             told.contains(u"solange sie beschädigt ist"_qs))
                    << told.toStdString();
            }
            messages.ExpectContaining(damage + text::TemplateIncomplete.Str());
            EXPECT_FALSE(Formatkatalog::OpenTemplate(path));
            EXPECT_TRUE(messages.Done());
            EXPECT_EQ(FileContents(path), before);
        }
    }
}

TEST_F(FormatkatalogTest, TheLastFormatIsRememberedPerFileAndKind)
{
    const QString other = PathOf(u"Lieferanten.tvn"_qs);
    SetLastFormat(KatalogArt::Etikett, AddressFile(), u"Avery"_qs);
    SetLastFormat(KatalogArt::Liste, AddressFile(), u"Telefonliste"_qs);
    EXPECT_EQ(LastFormat(KatalogArt::Etikett, AddressFile()), u"Avery");
    EXPECT_EQ(LastFormat(KatalogArt::Liste, AddressFile()), u"Telefonliste");
    EXPECT_EQ(LastFormat(KatalogArt::Etikett, other), u"");
}

// Two users: a catalogue that another user puts in place of the one a designer holds open (a
// restore from a backup renames its copy over it) took the designer's next format into the file
// no longer there, lost. It goes into the catalogue the path names now.
TEST_F(FormatkatalogTest, AFormatSavedAfterTheCatalogueWasReplacedGoesIntoTheNewOne)
{
    const QString path = PathOf(u"Kunden.lst"_qs);
    auto designer = Formatkatalog::Open(path, Formatkatalog::Missing::Create);
    ASSERT_TRUE(designer);
    ASSERT_NE(designer->Save({}, u"A"_qs, {Entry({"70"})}, AddressFile()).recNo, 0u);
    const QString copy = PathOf(u"Kopie.lst"_qs);
    {
        auto restored = Formatkatalog::Open(copy, Formatkatalog::Missing::Create);
        ASSERT_TRUE(restored);
        ASSERT_NE(restored->Save({}, u"Gesichert"_qs, {Entry({"70"})}, AddressFile()).recNo, 0u);
    }
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()),
              0);
    // The designer loaded the format from the catalogue now in place, as a designer opened after
    // the restore would.
    const Format loaded{u"Gesichert"_qs, 1, {Entry({"70"})}};
    ASSERT_NE(designer->Save(loaded, u"Gesichert"_qs, {Entry({"70"}), Entry({"70"})}, AddressFile())
                  .recNo,
              0u);
    ASSERT_NE(designer->Save({}, u"B"_qs, {Entry({"70"})}, AddressFile()).recNo, 0u);
    designer.reset();
    auto reader = Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
    ASSERT_TRUE(reader);
    const auto formats = reader->List();
    ASSERT_EQ(formats.size(), 2u);
    EXPECT_EQ(formats[0].name, u"Gesichert");
    EXPECT_EQ(reader->Load(formats[0].recNo)->entries.size(), 2);
    EXPECT_EQ(formats[1].name, u"B");
}
