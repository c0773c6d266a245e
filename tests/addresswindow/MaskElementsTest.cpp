// Where mask elements put their content, which card tab a key shows, and which card a field
// appears on.
#include "addresswindow/FensterView.h"
#include "addresswindow/form/FormBuilder.h"
#include "addresswindow/form/KartenReiter.h"
#include "addresswindow/form/MaskenElement.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// The rectangle is fixed at (10, 20) with 100 by 40 pixels, and the expected rectangles below are
// to be read as insets from it. The flags come in the order top, bottom, left, right.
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
    // Worked through: style 3 with width 2 on the left and right gives left 10 + 2 = 12 and width
    // 100 - 4 = 96. Style 4 with width 2 on all sides takes 2 at the top and right but 6 at the
    // left and bottom, the line's 2 and 4 more for the shadow. With width 1 at top and left it
    // takes 3 there and 1 on the two other sides.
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
    // The same frame on a group frame takes nothing away: its inner rectangle is the whole one,
    // whatever style and width say.
    frame.kind = MaskKind::GroupFrame;
    EXPECT_EQ(MaskenElement(frame).InnerRect(), frame.rect);
}

TEST(MaskenElement, AFramedLabelAsLowAsAnEditFieldStillShowsItsText)
{
    // As the designer draws a new label: framed, on the height of an edit field.
    MaskObject label = Label(QStringLiteral("1"), 1, true, true, true, true);
    label.rect = QRect(0, 0, 105, 23);
    label.type = 1;
    label.text = QStringLiteral("Hobby:");
    label.fontName = QStringLiteral("Liberation Sans");
    label.fontHeight = 12;
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in a block of its own so that painting has ended before the pixels are
        // read.
        QPainter painter(&image);
        MaskenElement(label).Draw(painter);
    }
    int dark = 0;
    // Rows 2 to 20 and columns 5 to 99 lie inside the frame of a label 105 by 23, so its dark
    // lines are not counted as text.
    for (int y = 2; y < 21; ++y) {
        for (int x = 5; x < 100; ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    }
    EXPECT_GT(dark, 20);
}

TEST(MaskenElement, AFramedLabelTooLowForItsInsetKeepsItsLetterWithinTheFrame)
{
    // Letters with descenders on a framed label no higher than its line and the frame: the frame
    // crosses none of them, at 100 % and 200 %. A label with room keeps its text at the inset.
    const auto darkInside = [](int height, int scale, int* firstRow) {
        MaskObject label = Label(QStringLiteral("1"), 1, true, true, true, true);
        label.rect = QRect(0, 0, 80, height);
        label.text = QStringLiteral("gypjq");
        label.fontName = QStringLiteral("Liberation Sans");
        label.fontHeight = 10;
        const MaskenElement element(label);
        QImage image(90 * scale, (height + 4) * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(scale, scale);
            element.Draw(painter);
        }
        // Only what stands between the frame's lines is seen.
        const QRect inner = element.InnerRect();
        int dark = 0;
        *firstRow = -1;
        // QRect's bottom() and right() name the last pixel inside. Starting one further in and
        // stopping before them leaves out the outermost ring on all four sides. For a height of 16
        // at 200 %, the inner rectangle reaches from 1 to 14 and rows 4 to 27 of the image are
        // read.
        for (int y = (inner.top() + 1) * scale; y < inner.bottom() * scale; ++y)
            for (int x = (inner.left() + 1) * scale; x < inner.right() * scale; ++x)
                if (qGray(image.pixel(x, y)) < 100) {
                    ++dark;
                    // Divided by the scale, the row can be compared at both sizes: row 10 at 200 %
                    // is row 5 of the label.
                    if (*firstRow < 0)
                        *firstRow = y / scale;
                }
        return dark;
    };
    for (const int scale : {1, 2}) {
        int tallTop = 0, lowTop = 0;
        const int whole = darkInside(40, scale, &tallTop);
        ASSERT_GT(whole, 20);
        // One pixel of frame and four of inset, so the first dark row is 5 or lower down.
        EXPECT_GE(tallTop, 1 + 4) << "the text of a label with room starts at the inset";
        for (const int height : {16, 18, 20}) {
            // The tall label gives the measure, since nothing is cut off there. Up to 3 % may be
            // missing: of 200 dark pixels 194 must remain. The multiplication comes first, because
            // 97 / 100 alone would be 0 in whole numbers.
            EXPECT_GE(darkInside(height, scale, &lowTop), whole * 97 / 100)
                << height << " pixels high at " << scale * 100 << " %";
        }
    }
}

TEST(MaskenElement, ASunkenOrRaisedFrameReadsSoOnEveryFill)
{
    // The light side stands lighter than what the frame lies on and the shadow darker, on the
    // window's grey, a dark colour and a picture alike; over white (an empty picture field) the
    // light side is a pale shade, so the field shows all four edges. At 100 % and 200 %.
    const QColor grey = QApplication::palette().color(QPalette::Window);
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(QColor(70, 130, 60));
    QImage blank(60, 40, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const struct
    {
        const char* name;
        QColor fill;
        QImage picture;
        bool transparent;
    } fills[] = {
        {"white", Qt::white, {}, false},
        {"grey", grey, {}, false},
        {"transparent", Qt::white, {}, true},
        {"dark", QColor(0, 0, 128), {}, false},
        {"medium", QColor(128, 128, 128), {}, false},
        {"picture", Qt::white, photo, false},
        {"white picture", grey, blank, false},
    };
    // The least difference in lightness, on QColor's scale of 0 to 255, that counts as visible
    // here.
    constexpr int kSeen = 12;
    for (const auto& f : fills) {
        for (const char* style : {"1", "2"}) {
            for (const int scale : {1, 2}) {
                MaskObject field = Label(QString::fromLatin1(style), 1, true, true, true, true);
                field.kind = MaskKind::PictureField;
                field.fillColor = f.fill;
                // Type 1 makes the picture field transparent, so that the grey the image was
                // filled with shows through.
                field.type = f.transparent ? 1 : 0;
                field.decimals = 1; // a picture fills the field
                const MaskenElement element(field, f.picture);
                QImage image(130 * scale, 70 * scale, QImage::Format_RGB32);
                image.fill(grey);
                {
                    QPainter painter(&image);
                    painter.scale(scale, scale);
                    element.Draw(painter);
                }
                const QRect inner = element.InnerRect();
                // What the frame is compared with. For a transparent field that is the grey
                // beneath it; otherwise the drawn centre is read, which gives the fill colour or
                // the picture, whichever ended up on top.
                const QColor under =
                    f.transparent ? grey : QColor(image.pixel(inner.center() * scale));
                // Takes unscaled coordinates and reads the upper left pixel of the block they
                // cover: (30, 25) is read at (60, 50) at 200 %.
                const auto at = [&](int x, int y) {
                    return QColor(image.pixel(x * scale, y * scale));
                };
                const QColor left = at(inner.left(), inner.center().y());
                const QColor top = at(inner.center().x(), inner.top());
                const QColor right = at(inner.right(), inner.center().y());
                const QColor bottom = at(inner.center().x(), inner.bottom());
                const bool sunken = *style == '1';
                // A sunken frame is light at the right and bottom and dark at the left and top; a
                // raised one is the other way round. The two sides of each pair must have exactly
                // the same colour.
                const QColor light = sunken ? right : left, shadow = sunken ? left : right;
                const std::string what = std::string(f.name) + " style " + style + " at " +
                                         std::to_string(scale * 100) + " %";
                EXPECT_EQ(sunken ? bottom : top, light) << what;
                EXPECT_EQ(sunken ? top : bottom, shadow) << what;
                EXPECT_GE(light.lightness() - shadow.lightness(), kSeen) << what;
                EXPECT_GE(under.lightness() - shadow.lightness(), kSeen) << what;
                // From 240 on there is hardly room for something 12 lighter, as the scale ends at
                // 255. The light side must then be darker than the fill: over white at most 243,
                // and the shadow, 12 below that again, at most 231.
                if (under.lightness() < 240)
                    EXPECT_GE(light.lightness() - under.lightness(), kSeen) << what;
                else
                    EXPECT_GE(under.lightness() - light.lightness(), kSeen) << what;
            }
        }
    }
}

TEST(MaskenElement, AMissingPictureIsNoFaultButAnUnreadableOneIs)
{
    MaskObject object;
    object.kind = MaskKind::PictureField;
    MaskenElement element(object);
    // The return value tells only whether something was wrong with the file, and a missing one
    // counts as fine. Whether there is a picture to draw has to be asked of HasPicture().
    EXPECT_TRUE(element.LoadPicture(QStringLiteral("/nonexistent/bild.png")));
    EXPECT_FALSE(element.HasPicture());
    // This file is there but is a table and no picture, which is the case reported as a failure.
    EXPECT_FALSE(
        element.LoadPicture(QString::fromUtf8(TOLVARIN_TEST_DATA) + u"/tdbf/kunden.dbf"_qs));
    EXPECT_FALSE(element.HasPicture());
}

TEST(KartenReiter, TheHotkeyIsTheCharacterAfterTheFirstAmpersand)
{
    // A null QChar means no hotkey. A small letter is given back as a capital (k as K) and digits
    // count, while a doubled ampersand, one with nothing after it, and an umlaut give none.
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

TEST(FormBuilder, ACardLeftOutKeepsTheNumbersOfTheCardsAfterIt)
{
    const auto card = [](const QString& caption, int number, MaskAccess access) {
        MaskObject object;
        object.kind = MaskKind::Card;
        object.text = caption;
        object.card = number;
        object.access = access;
        return object;
    };
    const auto field = [](const QString& name, int number) {
        MaskObject object;
        object.kind = MaskKind::Edit;
        object.field = name;
        object.card = number;
        object.rect = QRect(150, 40, 200, 22);
        return object;
    };
    const std::vector<MaskObject> mask = {
        card(u"&Adresse"_qs, 0, MaskAccess::Writable),  field(u"NAME"_qs, 0),
        card(u"&Intern"_qs, 1, MaskAccess::Invisible),  field(u"INTERN"_qs, 1),
        card(u"&Weiteres"_qs, 2, MaskAccess::Writable), field(u"ORT"_qs, 2)};
    const std::vector<dbase::Field> fields = {{"NAME", dbase::FieldType::Character, 30, 0, 0},
                                              {"INTERN", dbase::FieldType::Character, 30, 0, 0},
                                              {"ORT", dbase::FieldType::Character, 30, 0, 0}};
    FensterView view;
    FormBackground background;
    ASSERT_TRUE(FormBuilder::BuildForm(view, mask, fields, false, background));
    // Position and number differ once a card is left out: Cards() holds only the two cards built,
    // at positions 0 and 1, while Card() gives the number from the mask, 0 and 2. ShowCard and
    // CurrentCard work with the mask's number.
    ASSERT_EQ(view.CardCount(), 2);
    EXPECT_EQ(view.Cards()[1].Caption(), u"&Weiteres");
    EXPECT_EQ(view.Cards()[1].Card(), 2);
    // The tabs touch: the second starts where the first ends.
    EXPECT_EQ(view.Cards()[1].Rect().left(), view.Cards()[0].Rect().right() + 1);

    view.ShowCard(2);
    EXPECT_EQ(view.CurrentCard(), 2);
    // The view itself is never shown, so isVisible() would be false throughout; isVisibleTo tells
    // whether the control would appear along with the view. ShownControl goes by the position
    // among the table's fields, and the field of the invisible card has a control too, which stays
    // hidden.
    EXPECT_TRUE(view.ShownControl(2)->isVisibleTo(&view));
    EXPECT_FALSE(view.ShownControl(1)->isVisibleTo(&view));
    // The hidden card cannot be shown; its number gives the first card.
    view.ShowCard(1);
    EXPECT_EQ(view.CurrentCard(), 0);
    EXPECT_FALSE(view.ShownControl(1)->isVisibleTo(&view));
}

TEST(MaskenElement, TheDefaultFontWrittenOutIsDrawnAsTheFontNoneNamed)
{
    const auto font = [](const QString& face, int height, bool bold = false) {
        MaskObject object = Label(u"0"_qs, 1, false, false, false, false);
        object.fontName = face;
        object.fontHeight = height;
        object.bold = bold;
        return MaskenElement(object).DrawingFont();
    };
    // No face and a height of 0 give the default font. Blanks at the end of the name, its capitals
    // and the sign of the height must make no difference to it, while another height or bold must.
    const QFont none = font(QString(), 0);
    for (const auto& [face, height] :
         {std::pair(u"MS Sans Serif"_qs, 12), std::pair(u"MS Sans Serif  "_qs, 12),
          std::pair(u"ms sans serif"_qs, -12), std::pair(QString(), 12)})
        EXPECT_EQ(font(face, height), none) << face.toStdString() << height;
    EXPECT_NE(font(u"MS Sans Serif"_qs, 14), none);
    EXPECT_NE(font(u"MS Sans Serif"_qs, 12, true), none);
}
