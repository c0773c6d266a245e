// The print-format object records and the label layout as the catalogue stores them.

#include "formats/Druckobjekt.h"

#include "formats/EtikettenLayout.h"

#include <gtest/gtest.h>

namespace {

// Character 31 separates the items of a stored entry. It stands between items and not after the
// last, so splitting an entry gives back exactly the items joined.
const QChar kSep(31);

// Builds an entry from its items, so that an index in the list is the item's position in the
// stored entry.
Formatobjekt Entry(const QStringList& items)
{
    return Formatobjekt::FromEntry(items.join(kSep));
}

} // namespace

TEST(Druckobjekt, AnEntryOfSeparatorsOnlyIsAnEmptyDataField)
{
    // The "3" marks a data field; with the 28 empty items after it the entry has the full 29 that
    // DruckobjektEntry writes.
    const auto object = ReadDruckobjekt(Entry({QStringLiteral("3"),
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {}}));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->kind, ObjektArt::Datenfeld);
    EXPECT_TRUE(object->text.isEmpty());
    EXPECT_EQ(object->x, 0);
    EXPECT_EQ(object->width, 0);
    EXPECT_TRUE(object->font.face.isEmpty());
    // An empty character set reads as 1, while the other empty numbers read as 0 and an empty flag
    // as false.
    EXPECT_EQ(object->font.charset, 1);
    EXPECT_EQ(object->font.size, 0);
    EXPECT_EQ(object->frameWidth, 0);
    EXPECT_FALSE(object->frameTop);
}

// The values are chosen to differ from one another where they can, so that two numeric items
// swapped on reading would show up in the comparison.
TEST(Druckobjekt, WritesAndReadsBackEveryItem)
{
    Druckobjekt object = NewDruckobjekt(ObjektArt::Datenfeld, VorlageArt::Liste);
    object.text = QStringLiteral("VORNAME+NACHNAME");
    object.x = 120;
    object.y = 340;
    object.width = 500;
    object.height = 2400;
    object.font = {QStringLiteral("Times New Roman"), 0, 7, 11, true, true, false, true};
    object.textColor = 9;
    object.fill = QColor(10, 20, 30);
    object.noFill = true;
    object.alignment = 3;
    object.frameWidth = 6;
    object.frameColor = 12;
    object.frameTop = false;
    object.textCase = 2;
    // The second argument is not part of the object: it is written as item 1, checked below.
    const QString entry = DruckobjektEntry(object, 4);
    EXPECT_EQ(entry.split(kSep).size(), 29);
    EXPECT_EQ(entry.split(kSep)[1], QStringLiteral("4"));
    // Face and character set share one item, joined by "@".
    EXPECT_EQ(entry.split(kSep)[8], QStringLiteral("Times New Roman@0"));
    const auto read = ReadDruckobjekt(Formatobjekt::FromEntry(entry));
    ASSERT_TRUE(read);
    // A character set of 0 reads back as 1; everything else as written.
    Druckobjekt expected = object;
    expected.font.charset = 1;
    // Two objects count as the same when they write the same entry. Both are written with the
    // number 0, so item 1 cannot make them differ; a member that the entry does not carry goes
    // unnoticed here.
    const auto same = [](const Druckobjekt& a, const Druckobjekt& b) {
        return DruckobjektEntry(a, 0) == DruckobjektEntry(b, 0);
    };
    EXPECT_TRUE(same(*read, expected)) << DruckobjektEntry(*read, 0).toStdString();
    // The test never sets frameType, so the 1 comes from NewDruckobjekt and has survived the round
    // trip.
    EXPECT_EQ(read->frameType, 1); // a list's new data field is framed
}

TEST(Druckobjekt, ItemsAsTheDesignerAndFontDialogsLeaveThem)
{
    struct Case
    {
        QString bold, face;
        bool expectBold;
        QString expectFace;
        int expectCharset;
    };
    // The face item is cut at its first "@": the part before it is the face, blanks at its end
    // included, and the next part is the character set. "@Gothic@128" therefore has an empty face,
    // and "Gothic", being no number, gives character set 1. A stored 0 gives 1 as well.
    const Case cases[] = {
        {QStringLiteral("3"), QStringLiteral("Arial@1"), true, QStringLiteral("Arial"), 1},
        // A weight of 600 from a font dialog is stored as normal.
        {QStringLiteral("600"), QStringLiteral("Arial@0"), false, QStringLiteral("Arial"), 1},
        // A vertical font's leading "@" splits the item there.
        {QStringLiteral("0"), QStringLiteral("@Gothic@128"), false, QString(), 1},
        {QStringLiteral("0"), QStringLiteral("Courier New   @2"), false,
         QStringLiteral("Courier New   "), 2},
    };
    for (const Case& c : cases) {
        // Starts with 29 empty strings, so the items not set below read as empty and only the face
        // and the weight vary between cases.
        QStringList items(29);
        items[0] = QStringLiteral("70");
        items[8] = c.face;
        items[11] = c.bold;
        const auto object = ReadDruckobjekt(Entry(items));
        ASSERT_TRUE(object);
        EXPECT_EQ(object->font.bold, c.expectBold) << c.face.toStdString();
        EXPECT_EQ(object->font.face, c.expectFace) << c.face.toStdString();
        EXPECT_EQ(object->font.charset, c.expectCharset) << c.face.toStdString();
    }
}

// Entries of these kinds give an empty result, so a caller has to test it before use. The 96 is
// also the first item that EtikettenLayoutEntry writes.
TEST(Druckobjekt, TheLabelLayoutAndTheTitleRowAreNoObjects)
{
    EXPECT_FALSE(ReadDruckobjekt(Entry({QStringLiteral("96"), QStringLiteral("85")})));
    EXPECT_FALSE(ReadDruckobjekt(Entry({QStringLiteral("90"), QStringLiteral("x")})));
}

TEST(EtikettenLayout, TheDefaultLayoutIsStoredAsItsWholeNumbers)
{
    EXPECT_EQ(EtikettenLayoutEntry(EtikettenLayout{}),
              QStringList({"96", "85", "0", "0", "0", "700", "350", "3", "8"}).join(kSep));
}

// Lengths are whole hundredths of a centimetre, the same size as the tenths of a millimetre of
// print objects. In binary floating point 0.29 * 100 comes out just under 29 and 4.1 * 100 just
// under 410, so cutting off the fraction would give 28 and 409.
TEST(EtikettenLayout, LengthsInCentimetresRoundToTheirHundredthAndStayThere)
{
    EXPECT_EQ(FromCentimetres(0.29), 29);
    EXPECT_EQ(FromCentimetres(4.1), 410);
    EXPECT_EQ(FromCentimetres(0.85), 85);
    EtikettenLayout layout;
    layout.width = FromCentimetres(4.1);
    layout.top = FromCentimetres(0.29);
    // Saved and read again any number of times, a length keeps its value.
    for (int round = 0; round < 3; ++round)
        layout = *ReadEtikettenLayout(Formatobjekt::FromEntry(EtikettenLayoutEntry(layout)));
    EXPECT_EQ(layout.width, 410);
    EXPECT_EQ(layout.top, 29);
}

// Counts of zero are treated as one, since working out a row by dividing by zero labels across has
// no result. Positions count from 1, so with one label per row position 3 lies in the third row:
// nothing across and two row steps down, even though the sheet holds a single label.
TEST(EtikettenLayout, ALayoutWithoutLabelsAcrossStillPlacesOne)
{
    EtikettenLayout layout;
    layout.perRow = 0;
    layout.perColumn = 0;
    EXPECT_EQ(layout.PerSheet(), 1);
    EXPECT_EQ(layout.Offset(3), QPoint(0, 2 * layout.RowStep()));
}
