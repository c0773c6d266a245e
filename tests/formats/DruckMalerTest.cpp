// What a print element shows for a record and whether it fits: data fields by field or display
// name, the running number, logicals and address numbers, picture fields by whole entry.

#include "formats/DruckMaler.h"

#include "PrintFixture.h"
#include "formats/AdressDaten.h"
#include "platform/Windows1252.h"

#include <QImage>
#include <QPainter>

namespace {

// The box is 80 mm wide and 6 mm high, since format lengths are tenths of a millimetre. The art
// matters because NewDruckobjekt sets different defaults by it: a list's field starts with a
// frame, for instance.
Druckobjekt DataField(const QString& fields, VorlageArt art = VorlageArt::Etikett)
{
    Druckobjekt object = NewDruckobjekt(ObjektArt::Datenfeld, art);
    object.text = fields;
    object.width = 800;
    object.height = 60;
    return object;
}

} // namespace

// One table and one m_data serve the whole test. m_data reads the record the table stands on at
// the time of each call, so a SetField shows up in the next Shown without building m_data again.
class DruckMalerTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        OpenSample(3);
        // GoToRecNo gives a value that tests false on success. Every expectation taken from
        // Field(1, ...) relies on the table standing on record 1.
        ASSERT_FALSE(m_table->GoToRecNo(1));
        // With false as its last argument, an address number standing alone loses its leading
        // zeros; the test of address numbers builds a second object with true, which keeps them.
        m_data = std::make_unique<AdressDaten>(*m_table, m_mask, false);
    }
    QString Shown(const QString& fields, int number = 1, VorlageArt art = VorlageArt::Etikett)
    {
        return ElementText(DataField(fields, art),
                           DruckLage{.mode = art, .number = number, .data = m_data.get()});
    }
    // The bytes go in as given, so the caller encodes text to Windows-1252 and supplies stored
    // forms such as a date's eight blanks. A failed ASSERT here leaves only this helper, and the
    // test runs on.
    void SetField(const char* name, const std::string& bytes)
    {
        // The result is dereferenced unchecked: the name must be a field of the sample table.
        const int index = *m_table->FieldIndex(QString::fromLatin1(name));
        if (m_table->Fields()[size_t(index)].type == dbase::FieldType::Memo)
            ASSERT_FALSE(m_table->Record().SetMemo(index, bytes));
        else
            ASSERT_FALSE(m_table->Record().SetText(index, bytes));
    }

    std::unique_ptr<AdressDaten> m_data;
};

TEST_F(DruckMalerTest, TheRunningNumberStandsWhereItIsNamedAndTheFieldsStay)
{
    const QString name = Field(1, "NACHNAME");
    EXPECT_EQ(Shown(QStringLiteral("Lfd.+NACHNAME"), 5, VorlageArt::Liste),
              QStringLiteral("5. ") + name);
    // The number's own full stop is part of its text and the parts are joined by one blank, so no
    // second separator appears after "5.".
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME+Lfd."), 5, VorlageArt::Liste),
              name + QStringLiteral(" 5."));
    EXPECT_EQ(Shown(QStringLiteral("NR")), QStringLiteral("1."));
    // Blanks around the plus sign belong to neither name; the output still has exactly one between
    // the two values.
    EXPECT_EQ(Shown(QStringLiteral("VORNAME + NACHNAME")), Field(1, "VORNAME") + u' ' + name);
    // Names the table lacks, and tokens too long for a field name, print nothing.
    EXPECT_EQ(Shown(QStringLiteral("GIBTESNICHT+NACHNAME+")), name);
}

TEST_F(DruckMalerTest, AFieldIsFoundByItsNameElseByTheNameTheListsShow)
{
    SetField("SE_NAME", "Beispiel");
    EXPECT_EQ(Shown(QStringLiteral("SE_NAME")), QStringLiteral("Beispiel"));
    // No stored field is called SeName, so this goes through the second lookup, by display name,
    // and must reach the same SE_NAME value.
    EXPECT_EQ(Shown(QStringLiteral("SeName")), QStringLiteral("Beispiel"));
}

TEST_F(DruckMalerTest, LogicalsDatesAndAddressNumbers)
{
    SetField("NEWSLETTER", "T");
    // "Ja" is padded with two blanks to the four characters of "Nein".
    EXPECT_EQ(Shown(QStringLiteral("NEWSLETTER")), QStringLiteral("Ja  "));
    SetField("NEWSLETTER", "F");
    EXPECT_EQ(Shown(QStringLiteral("NEWSLETTER")), QStringLiteral("Nein"));
    SetField("GEBURTSTAG", "        ");
    EXPECT_EQ(Shown(QStringLiteral("GEBURTSTAG")), QString());
    // KUNDENNR is an address-number field of the sample's mask.
    const QString name = Field(1, "NACHNAME");
    SetField("KUNDENNR", "000000042");
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), QStringLiteral("42"));
    // Only a data field that is the address number alone drops the zeros; in a longer field
    // list the number stays as stored.
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR+NACHNAME")), QStringLiteral("000000042 ") + name);
    EXPECT_EQ(Shown(QStringLiteral("Lfd.+KUNDENNR")), QStringLiteral("1. 000000042"));
    // Nine nines print as nothing at all, although they are a valid run of digits.
    SetField("KUNDENNR", "999999999");
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), QString());
    AdressDaten keeping(*m_table, m_mask, true);
    SetField("KUNDENNR", "000000042");
    EXPECT_EQ(ElementText(DataField(QStringLiteral("KUNDENNR")), DruckLage{.data = &keeping}),
              QStringLiteral("000000042"));
}

TEST_F(DruckMalerTest, APictureFieldFindsItsOwnEntryOnly)
{
    // "BILD:" also occurs inside "PASSBILD:", so a plain substring search would return
    // /bilder/pass.png. The literal is split after \x1f because the B that follows is a hex digit
    // and would be read as part of the escape.
    SetField("MEMO3", cp1252::Encode(QStringLiteral("PASSBILD:/bilder/pass.png\x1f"
                                                    "BILD:/bilder/haus.png\x1f")));
    EXPECT_EQ(m_data->PicturePath(QStringLiteral("BILD")), QStringLiteral("/bilder/haus.png"));
    // With no BILD entry of its own, the memo must give an empty path and not the tail of the
    // PASSBILD entry.
    SetField("MEMO3", cp1252::Encode(QStringLiteral("PASSBILD:/bilder/pass.png\x1f")));
    EXPECT_TRUE(m_data->PicturePath(QStringLiteral("BILD")).isEmpty());
}

TEST_F(DruckMalerTest, AListFieldLowerThanALineNeverFitsAndSaysSo)
{
    QImage page(800, 800, QImage::Format_RGB32);
    QPainter painter(&page);
    // The painter now takes tenths of a millimetre: 254 of them become 96 pixels. The 600 deep
    // column used below is about 227 pixels, well inside the 800 pixel image.
    painter.setTransform(FormatToDevice(96));
    Druckobjekt column = DataField(QStringLiteral("NACHNAME"), VorlageArt::Liste);
    column.frameType = RahmenOhne;
    column.height = 10;
    const DruckElement low{column, {}};
    const DruckLage lage{.mode = VorlageArt::Liste, .data = m_data.get()};
    EXPECT_FALSE(DrawElement(painter, low, lage));
    // lage sets no offset, so the whole column is still free. A need above the room even here
    // means that moving the row to a fresh page would not help.
    const Zeilenbedarf need = ListNeed(painter, low, lage);
    EXPECT_GT(need.height, need.room);
    column.height = 600;
    const DruckElement high{column, {}};
    EXPECT_TRUE(DrawElement(painter, high, lage));
    // Deeper than its column area, nothing fits.
    EXPECT_FALSE(DrawElement(
        painter, high,
        DruckLage{.mode = VorlageArt::Liste, .offset = QPoint(0, 600), .data = m_data.get()}));
}

TEST(FitPicture, ThePictureTakesTheBoxByItsFit)
{
    const QRect box(100, 100, 400, 200);
    struct Case
    {
        QSize image;
        int fit;
        QRect expected;
    };
    // Worked through for 800 by 200 with fit 0: the width allows a factor of 0.5 and the height 1,
    // the smaller wins, giving 400 by 100, and centring puts the top at 100 + (200 - 100) / 2 =
    // 150. Fit 3 on 100 by 400 scales by 200 / 400 to a width of 50, with its left edge at 100 +
    // (400 - 50) / 2 = 275.
    const Case cases[] = {
        {{50, 50}, 1, box},                         // stretched
        {{50, 20}, 2, QRect(275, 190, 50, 20)},     // original size, centred
        {{800, 200}, 2, QRect(100, 150, 400, 100)}, // too large: scaled as fit 0
        {{800, 200}, 0, QRect(100, 150, 400, 100)}, // wider than the box
        {{100, 400}, 3, QRect(275, 100, 50, 200)},  // taller: the box's height
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(box, c.image, c.fit), c.expected)
            << c.image.width() << "x" << c.image.height() << " fit " << c.fit;
}
