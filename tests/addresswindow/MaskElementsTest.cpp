// Where mask elements put their content and which card tab a key shows.
#include "addresswindow/form/KartenReiter.h"
#include "addresswindow/form/MaskenElement.h"

#include <gtest/gtest.h>

namespace {

MaskObject Label(const QString& frame, int width, bool t, bool b, bool l, bool r)
{
    MaskObject object;
    object.kind = MaskKind::Label;
    object.rect = QRect(10, 20, 100, 40);
    object.frame = frame;
    object.borderWidth = width;
    object.borderTop = t;
    object.borderBottom = b;
    object.borderLeft = l;
    object.borderRight = r;
    return object;
}

} // namespace

TEST(MaskenElement, TheBorderStyleDecidesWhereTheContentGoes)
{
    const struct
    {
        const char* frame;
        int width;
        bool t, b, l, r;
        QRect inner;
    } cases[] = {
        {"0", 3, true, true, true, true, QRect(10, 20, 100, 40)},
        // Sunken and raised: one pixel all round, whatever width and sides say.
        {"1", 5, false, false, false, false, QRect(11, 21, 98, 38)},
        {"Y", 5, true, false, false, false, QRect(11, 21, 98, 38)},
        {"2", 3, false, true, false, false, QRect(11, 21, 98, 38)},
        // Flat sides: only the flagged ones.
        {"3", 2, false, false, true, true, QRect(12, 20, 96, 40)},
        {"3", 2, true, false, false, false, QRect(10, 22, 100, 38)},
        // Flat with shadow, all sides: room for the shadow, moved right.
        {"4", 2, true, true, true, true, QRect(16, 22, 92, 32)},
        // Shadow at the upper left: moved right and down.
        {"4", 1, true, false, true, false, QRect(13, 23, 96, 36)},
    };
    for (const auto& c : cases) {
        const MaskenElement element(
            Label(QString::fromLatin1(c.frame), c.width, c.t, c.b, c.l, c.r));
        EXPECT_EQ(element.InnerRect(), c.inner) << c.frame << " " << c.width;
    }
    MaskObject frame = Label(QStringLiteral("4"), 3, true, true, true, true);
    frame.kind = MaskKind::GroupFrame;
    EXPECT_EQ(MaskenElement(frame).InnerRect(), frame.rect);
}

TEST(MaskenElement, AMissingPictureIsNoFaultButAnUnreadableOneIs)
{
    MaskObject object;
    object.kind = MaskKind::PictureField;
    MaskenElement element(object);
    EXPECT_TRUE(element.LoadPicture(QStringLiteral("/nonexistent/bild.png")));
    EXPECT_FALSE(element.HasPicture());
    EXPECT_FALSE(
        element.LoadPicture(QString::fromUtf8(TOLVARIN_TEST_DATA) + u"/tdbf/kunden.dbf"_qs));
    EXPECT_FALSE(element.HasPicture());
}

TEST(KartenReiter, TheHotkeyIsTheCharacterAfterTheFirstAmpersand)
{
    const struct
    {
        const char16_t* caption;
        QChar hotkey;
    } cases[] = {
        {u"&Adresse", u'A'},      {u"Kommuni&kation", u'K'}, {u"Karte &2", u'2'},
        {u"&&Co", QChar()},       {u"Ende&", QChar()},       {u"&", QChar()},
        {u"&Übersicht", QChar()}, {u"Ohne", QChar()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KartenReiter::ParseHotkey(QString::fromUtf16(c.caption)), c.hotkey)
            << QString::fromUtf16(c.caption).toStdString();
}
