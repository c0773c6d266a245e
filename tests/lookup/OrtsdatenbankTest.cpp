// The place-name database: packed names, the name lists and the coordinates of an address.

#include "lookup/geo/GeoDatei.h"
#include "platform/Windows1252.h"
#include "support/AuskunftTestdaten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PlaceNames : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testdaten::WritePlaceNameDatabase(dir.path()));
        ASSERT_TRUE(sb.Open(dir.path()));
        ASSERT_EQ(index.Load(sb, dir.path()), 0);
        ASSERT_TRUE(geo.Open(index, sb, dir.path()));
    }

    QTemporaryDir dir;
    SbDatei sb;
    OrtsIndex index;
    GeoDatei geo;
};

TEST_F(PlaceNames, PackedNamesUnpack)
{
    std::string name;
    ASSERT_TRUE(
        sb.Unpack(testdaten::PackName(cp1252::Encode(QStringLiteral("Mönckebergstr."))), name));
    EXPECT_EQ(cp1252::Decode(name), u"Mönckebergstr.");
    // "HAUPT" and a reference to fragment 0 ("str."): code 0, one digit, digit value 0.
    std::string packed = testdaten::PackName("HAUPT");
    packed.pop_back(); // drop the end code; HAUPT is five codes, so the last byte is 0x?0
    std::string reference = packed;
    reference.back() = char((static_cast<unsigned char>(reference.back()) & 0xF0) | 0x0);
    reference += char(0x11); // k = 1, digit 1
    reference += char(0x00); // end
    ASSERT_TRUE(sb.Unpack(reference, name));
    EXPECT_EQ(name, "HAUPTstr.");
    // Codes that end before the end code, or an escape cut short, unpack to nothing.
    EXPECT_FALSE(sb.Unpack(std::string("\x12\x34", 2), name));
    EXPECT_FALSE(sb.Unpack(std::string("\x1F", 1), name));
}

TEST_F(PlaceNames, NamesCompareAsTheListsSortThem)
{
    EXPECT_EQ(NameCompare(cp1252::Encode(QStringLiteral("Köln")), "KOELN", false), 0);
    EXPECT_EQ(NameCompare("Bad-Homburg", "BAD HOMBURG", false), 0);
    EXPECT_EQ(NameCompare("Hamburg-Altona", "HAMBURG", true), 0);
    EXPECT_LT(NameCompare("Hamburg", "Hannover", false), 0);
}

TEST_F(PlaceNames, AnAddressGetsItsCoordinates)
{
    const auto street = geo.FindCoordinates(QStringLiteral("Hamburg"), QStringLiteral("20095"),
                                            QStringLiteral("Mönckebergstr."));
    ASSERT_TRUE(street);
    EXPECT_TRUE(street->street);
    EXPECT_EQ(street->point, QPoint(3566120, 5935040));
    // A street kept by its packed name only; a place given with an addition in brackets.
    const auto packed = geo.FindCoordinates(QStringLiteral("Hamburg (Harburg)"),
                                            QStringLiteral("22043"), QStringLiteral("Zollweg"));
    ASSERT_TRUE(packed);
    EXPECT_TRUE(packed->street);
    EXPECT_EQ(packed->point, QPoint(3572300, 5937090));
    // An unknown street: the postal code's point, and not found.
    const auto code = geo.FindCoordinates(QStringLiteral("München"), QStringLiteral("80331"),
                                          QStringLiteral("Sendlinger Str."));
    ASSERT_TRUE(code);
    EXPECT_FALSE(code->street);
    EXPECT_EQ(code->point, QPoint(4468000, 5334000));
    EXPECT_FALSE(geo.FindCoordinates(QStringLiteral("Berlin"), QStringLiteral("10115"), {}));
    // The last entry of a street list is found, too.
    EXPECT_EQ(index.Streets().FindExact(cp1252::Encode(QStringLiteral("Mönckebergstr."))), 2);
    EXPECT_EQ(index.PostalCodes().FindExact("80331"), 3);
}

TEST_F(PlaceNames, DamagedFilesAreRefused)
{
    // Counts beyond the file's end.
    QFile file(QDir(dir.path()).filePath(QStringLiteral("geo.bin")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(8);
    const char huge[4] = {'\xff', '\xff', '\xff', '\x0f'};
    file.write(huge, 4);
    file.close();
    GeoDatei damaged;
    EXPECT_FALSE(damaged.Open(index, sb, dir.path()));

    QFile idx(QDir(dir.path()).filePath(QStringLiteral("idx.bin")));
    ASSERT_TRUE(idx.open(QIODevice::ReadWrite));
    idx.seek(8);
    idx.write(huge, 4);
    idx.close();
    OrtsIndex broken;
    EXPECT_NE(broken.Load(sb, dir.path()), 0);

    SbDatei foreign;
    QFile sbFile(QDir(dir.path()).filePath(QStringLiteral("sb.bin")));
    ASSERT_TRUE(sbFile.open(QIODevice::ReadWrite));
    sbFile.seek(8);
    sbFile.write(huge, 4);
    sbFile.close();
    EXPECT_FALSE(foreign.Open(dir.path()));
}

} // namespace
