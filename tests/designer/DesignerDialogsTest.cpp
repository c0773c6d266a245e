/*
 * Runs the designer's settings dialogs, style pickers and preview painters without a user. Dialogs
 * are filled through their widgets, closed with accept() and judged by Values(). Where a message
 * box is due, a MessageScript has to hold the expected text and answer before accept() is called,
 * and Done() then tells whether it was shown. Previews are painted into a QImage and judged by
 * counting pixels of one colour.
 */
#include "resources/texts/DesignerDialogs.h"

#include "Tiles.h"
#include "designer/HintergrundDialog.h"
#include "designer/HintergrundVorschau.h"
#include "designer/KachelVorlagenView.h"
#include "designer/LinealeDialog.h"
#include "designer/PasswortDialog.h"
#include "designer/RahmenAuswahl.h"
#include "designer/RahmenDialog.h"
#include "designer/RahmenVorschau.h"
#include "designer/RasterDialog.h"
#include "foundation/Drawing.h"
#include "resources/texts/AddressFile.h"
#include "support/MessageScript.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keeps the order of the set, so a position in the result is also the button's index in the
// picker.
std::vector<int> Values(const SymbolAuswahl::Satz& set)
{
    std::vector<int> values;
    for (const auto& symbol : set.symbols)
        values.push_back(symbol.value);
    return values;
}

// Counts exact matches only; a pixel blended even slightly towards another colour is left out.
int CountPixels(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

} // namespace

TEST(RasterDialog, ShowsTheSnappingTheDesignerUsesWhileNothingIsStored)
{
    EXPECT_TRUE(RasterEinstellungen::Load(DesignerArt::Maske).snap);
    RasterDialog dialog(nullptr, DesignerArt::Maske);
    EXPECT_EQ(dialog.Values(), RasterEinstellungen{});
    // Changed before the refusals below, so that the check for unchanged settings also shows that
    // a refused OK stores none of the other boxes.
    dialog.Box(3)->setValue(5);
    // A step typed outside 3 to 50 keeps its digits and is refused at OK, with the focus on it
    // and nothing stored; the arrows stop at the range.
    for (const char* typed : {"60", "2"}) {
        // Selecting first makes the typed digits replace the old value instead of joining it.
        dialog.Box(0)->selectAll();
        QTest::keyClicks(dialog.Box(0), QString::fromLatin1(typed));
        EXPECT_EQ(dialog.Box(0)->cleanText(), QString::fromLatin1(typed));
        // A new script for each value, so each refusal has to bring its own message.
        MessageScript messages;
        messages.ExpectContaining(u"zwischen 3 und 50"_qs);
        dialog.accept();
        EXPECT_TRUE(messages.Done()) << typed;
        EXPECT_EQ(RasterEinstellungen::Load(DesignerArt::Maske), RasterEinstellungen{});
    }
    dialog.Box(0)->setValue(50);
    // Stepping up from 50, the top of the range, has no effect, so the value accepted below is
    // valid.
    dialog.Box(0)->stepUp();
    EXPECT_EQ(dialog.Box(0)->value(), 50);
    dialog.accept();
    const RasterEinstellungen stored = RasterEinstellungen::Load(DesignerArt::Maske);
    EXPECT_TRUE(stored.snap); // confirming the dialog unchanged does not switch snapping off
    EXPECT_EQ(stored.snapVertical, 5);
    // Settings are kept per DesignerArt: what was just stored for Maske does not show up under
    // Format.
    const RasterEinstellungen format = RasterEinstellungen::Load(DesignerArt::Format);
    EXPECT_EQ(format.horizontal, 3);
}

// The units are named in German; the index stored for each stays what it was.
TEST(LinealeDialog, NamesTheUnitsInGermanAndKeepsTheirIndex)
{
    // The last value is the unit's index in the combo box; 0 selects Zoll.
    LinealeDialog dialog(nullptr, {true, false, 0});
    auto* unit = dialog.findChild<QComboBox*>();
    ASSERT_NE(unit, nullptr);
    QStringList shown;
    for (int i = 0; i < unit->count(); ++i)
        shown << unit->itemText(i);
    EXPECT_EQ(shown, (QStringList{u"Zoll"_qs, u"Zentimeter"_qs, u"Millimeter"_qs}));
    EXPECT_EQ(unit->currentText(), u"Zoll"_qs);
    unit->setCurrentIndex(2);
    // Only the index moves, from 0 to 2 for Millimeter; the two flags come back as they were
    // given.
    EXPECT_EQ(dialog.Values(), (LinealWerte{true, false, 2}));
}

TEST(PasswortDialog, OwnerStandsInForAMissingPasswordAndBothStayHidden)
{
    MessageScript messages;
    {
        // No passwords are stored here, so the owner box is filled from the third argument, with
        // its trailing blanks cut.
        PasswortDialog dialog(nullptr, {}, u"geheim  "_qs);
        EXPECT_EQ(dialog.OwnerBox()->text(), u"geheim"_qs); // the login password, unseen
        EXPECT_EQ(dialog.OwnerBox()->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.PasswordBox()->maxLength(), 8);
        dialog.OwnerBox()->setText(u" chef  "_qs);
        dialog.accept();
        // Trailing blanks go but the leading one stays, and the empty password takes over the
        // owner's: \" chef  \" gives \" chef\" twice.
        EXPECT_EQ(dialog.Values(), (MaskenPasswoerter{u" chef"_qs, u" chef"_qs}));
    }
    {
        PasswortDialog dialog(nullptr, {u"chef"_qs, u"offen"_qs}, u"geheim"_qs);
        EXPECT_EQ(dialog.OwnerBox()->text(), u"chef"_qs);
        // A password without an owner is the refused case: offen is still in the other box.
        dialog.OwnerBox()->clear();
        messages.Expect(text::PasswordWithoutOwner);
        dialog.accept();
        // Rejected is also the result a QDialog starts with, so this shows that accept() did not
        // go through.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        // With both boxes empty the dialog closes without a message, and the mask has no
        // passwords.
        dialog.PasswordBox()->clear();
        dialog.accept();
        EXPECT_EQ(dialog.Values(), MaskenPasswoerter{});
    }
    EXPECT_TRUE(messages.Done());
}

TEST(RahmenDialog, TypesSetTheSidesAndAWrongShadowIsCorrectedOnRequest)
{
    // The four flags are the sides in the order of Side(0) to Side(3), top and bottom first; then
    // come the frame width and the shadow width.
    RahmenDialog dialog(nullptr, {RahmenTyp::Kasten, true, false, true, false, 3, 4}, Qt::white,
                        Qt::black, RahmenModus::Maske);
    dialog.Types()->button(int(RahmenTyp::Vertieft))->click();
    // This type always has all four sides, so the boxes are ticked and locked, even the two that
    // were off at the start.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dialog.Side(i)->isChecked());
        EXPECT_FALSE(dialog.Side(i)->isEnabled());
    }
    EXPECT_FALSE(dialog.WidthBox()->isEnabled());
    dialog.Types()->button(int(RahmenTyp::Kasten))->click();
    EXPECT_TRUE(dialog.Side(0)->isEnabled());
    // Side 3 was off when the dialog opened. Going back to Kasten unlocks the boxes but keeps the
    // ticks the other type set.
    EXPECT_TRUE(dialog.Side(3)->isChecked());
    EXPECT_TRUE(dialog.WidthBox()->isEnabled());

    dialog.Types()->button(int(RahmenTyp::Schattiert))->click();
    dialog.Side(0)->setChecked(true); // top and bottom meet at no corner
    dialog.Side(3)->setChecked(false);
    EXPECT_FALSE(ValidShadowSides(dialog.Values()));
    MessageScript messages;
    // Two answers for two calls of accept(): No leaves the dialog open with the sides as they are,
    // Yes corrects them and closes it.
    messages.Expect(text::ShadowSidesWrong, Answer::No).Expect(text::ShadowSidesWrong, Answer::Yes);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.accept();
    const RahmenWerte chosen = dialog.Values();
    // The correction sets bottom and right, a pair that meets at a corner, and leaves the widths 3
    // and 4 alone.
    EXPECT_EQ(chosen, (RahmenWerte{RahmenTyp::Schattiert, false, true, false, true, 3, 4}));
    EXPECT_TRUE(messages.Done());

    // The mode decides which types can be chosen: a table has no shadow, and a format has no
    // raised frame.
    RahmenDialog table(nullptr, {RahmenTyp::Kasten, true, true, true, true, 8, 0}, Qt::white,
                       Qt::black, RahmenModus::Tabelle);
    EXPECT_FALSE(table.Types()->button(int(RahmenTyp::Schattiert))->isEnabled());
    EXPECT_EQ(table.Values().width, 8);
    RahmenDialog format(nullptr, {RahmenTyp::Kasten, true, true, true, true, 10, 0}, Qt::white,
                        Qt::black, RahmenModus::Format);
    EXPECT_FALSE(format.Types()->button(int(RahmenTyp::Erhoeht))->isEnabled());
    // In Format mode the width is not a number of pixels: 10 is drawn about 4 pixels wide, give or
    // take one for rounding.
    EXPECT_NEAR(format.Preview()->WidthInPixels(format.Values()), 4, 1);
}

// A frame width typed outside the mode's range keeps its digits and is refused at OK.
TEST(RahmenDialog, AWidthTypedOutsideTheRangeIsRefusedAtOk)
{
    RahmenDialog dialog(nullptr, {RahmenTyp::Kasten, true, true, true, true, 3, 4}, Qt::white,
                        Qt::black, RahmenModus::Maske);
    QSpinBox* width = dialog.WidthBox();
    // Without the selection the digits would be added to the 3 already there.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("999"));
    // The text must survive as typed; a spin box that clamped it would leave OK nothing to refuse.
    EXPECT_EQ(width->cleanText(), QStringLiteral("999"));
    MessageScript messages;
    messages.ExpectContaining(u"Bitte geben Sie eine ganze Zahl zwischen"_qs);
    dialog.accept();
    EXPECT_TRUE(messages.Done());
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the dialog stays open";
}

TEST(RahmenVorschau, DrawsDummyTextOnlyWhenThereIsRoomAndTableLinesThin)
{
    const QColor text(200, 0, 0), frameColor = GetStandardColor(1);
    // Each call paints on a fresh grey image, so the counts of one case never include pixels of
    // another.
    const auto Draw = [&](QSize size, RahmenWerte frame, int width, RahmenModus mode) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        DrawFramePreview(painter, image.rect(), frame, width, Qt::white, text, mode);
        return image;
    };
    // The text stands in as lines softened towards the fill, never as bars of the text colour.
    const QColor line((200 + 255) / 2, 255 / 2, 255 / 2);
    // All four sides, width 5, colour 1; the same frame serves both sizes and both modes, so only
    // these make the difference.
    const RahmenWerte box{RahmenTyp::Kasten, true, true, true, true, 5, 1};
    const QImage roomy = Draw({100, 60}, box, 5, RahmenModus::Maske);
    EXPECT_GT(CountPixels(roomy, line), 0);
    EXPECT_EQ(CountPixels(roomy, text), 0);
    EXPECT_EQ(CountPixels(Draw({100, 28}, box, 5, RahmenModus::Maske), line), 0);
    // Table lines are one pixel whatever the width: 4 sides of a 90 x 50 content.
    const QImage table = Draw({100, 60}, box, 8, RahmenModus::Tabelle);
    // The four corner pixels belong to two sides each and are taken off once: 180 + 100 - 4 = 276.
    EXPECT_EQ(CountPixels(table, frameColor), 2 * 90 + 2 * 50 - 4);
    // A valid shadow is drawn in half the colour.
    const QColor half(frameColor.red() / 2, frameColor.green() / 2, frameColor.blue() / 2);
    // Bottom and right are switched on, the pair the dialog accepts as a shadow.
    EXPECT_GT(CountPixels(Draw({100, 60}, {RahmenTyp::Schattiert, false, true, false, true, 2, 1},
                               2, RahmenModus::Maske),
                          half),
              0);
}

TEST(RahmenAuswahl, EachPickerOffersItsStylesInItsOrder)
{
    // The numbers are the style values stored for a frame, not positions: the third button stands
    // for style 8.
    EXPECT_EQ(Values(FeldRahmenAuswahl()), (std::vector<int>{0, 1, 8, 9, 11}));
    EXPECT_EQ(Values(TabelleRahmenAuswahl()).back(), 10);
    EXPECT_EQ(Values(TabelleRahmenAuswahl()).size(), 10u);
    EXPECT_EQ(Values(MaskeRahmenAuswahl())[1], 8);
    EXPECT_EQ(Values(MaskeRahmenAuswahl())[3], 1);
    EXPECT_EQ(Values(VorlageRahmenAuswahl()).size(), 12u);

    // The picker opens with the button of the current value marked: 8 is at index 2.
    SymbolAuswahl picker(FeldRahmenAuswahl(), 8);
    EXPECT_TRUE(picker.Button(2)->isChecked());
    // Pick returns only after a choice or a close, so the click is queued first and runs while
    // Pick is waiting.
    QTimer::singleShot(0, [&] { picker.Button(3)->click(); });
    EXPECT_EQ(picker.Pick(QRect(100, 100, 20, 20)), 9);
    QTimer::singleShot(0, [&] { picker.close(); });
    // Closing without a choice gives nullopt, which the caller can tell from style 0.
    EXPECT_EQ(picker.Pick(QRect(100, 100, 20, 20)), std::nullopt);
}

// Gives each test its own temporary folder of tiles, with one file removed to stand for a missing
// tile. The folder goes when the fixture is destroyed, so dialogs built on its path must not
// outlive the test.
class HintergrundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteTiles(m_tiles.path()));
        // Tile indexes start at 0, so 39 is the fortieth and last tile.
        QFile::remove(KachelVorlagenView::TilePath(m_tiles.path(), 39));
    }
    QTemporaryDir m_tiles;
};

TEST_F(HintergrundTest, ChoosingATileSetsPictureFileAndTiling)
{
    MaskenHintergrund before; // a mask without background records: tile 0 is marked
    HintergrundDialog dialog(nullptr, before, m_tiles.path());
    KachelVorlagenView& gallery = *dialog.Gallery();
    EXPECT_EQ(gallery.Selected(), 0);
    // Choosing the marked tile again clears the choice; -1 stands for no tile, as 0 is a real one.
    gallery.Choose(0); // clicking it once takes it back
    EXPECT_EQ(dialog.Values().tile, -1);
    EXPECT_TRUE(dialog.Values().picture.isNull());

    gallery.Choose(3);
    MaskenHintergrund values = dialog.Values();
    EXPECT_EQ(values.pictureMode, MaskenHintergrund::Gekachelt);
    // The file number is one above the index: tile 3 is number 04.
    EXPECT_TRUE(values.pictureFile.endsWith(u"MUSTER04.HGR"));
    EXPECT_FALSE(values.picture.isNull());
    EXPECT_TRUE(values.DiffersFrom(before));

    gallery.setFocus();
    QTest::keyClick(&gallery, Qt::Key_Right);
    EXPECT_EQ(gallery.Selected(), 4);
    // The mode is changed by hand before another tile is chosen; the check below shows that the
    // new tile does not bring tiling back.
    dialog.Modes()->button(MaskenHintergrund::Zentriert)->click();
    gallery.Choose(36);
    // Down moves by a row of four, from 36 to 40, but the indexes end at 39, so the selection
    // stays.
    QTest::keyClick(&gallery, Qt::Key_Down); // 40 is past the end
    EXPECT_EQ(gallery.Selected(), 36);
    EXPECT_EQ(dialog.Values().pictureMode, MaskenHintergrund::Zentriert);
    // End goes to index 39, whose file SetUp removed.
    QTest::keyClick(&gallery, Qt::Key_End); // tile 40 is missing: refused
    EXPECT_EQ(gallery.Selected(), 36);
    EXPECT_FALSE(gallery.Available(39));

    // Tile 36 is still marked, so this choice takes it back and empties the picture file too.
    gallery.Choose(36);
    EXPECT_EQ(dialog.Values().pictureFile, QString());
}

// At 200 % a screen of 1600 × 1000 pixels is one of 800 × 500: the dialog fits there with its
// OK and Abbrechen, and still shows two rows of tiles.
TEST_F(HintergrundTest, TheDialogFitsAScreenOf800By500)
{
    HintergrundDialog dialog(nullptr, {}, m_tiles.path());
    // The size hint covers the dialog without its window frame, so the limits are set below the
    // screen size, at 784 by 452.
    const QSize least = dialog.minimumSizeHint();
    EXPECT_LE(least.width(), 800 - 16);
    EXPECT_LE(least.height(), 500 - 48);
    // Shrunk to the least size, the worst case for the space left to the tiles.
    dialog.resize(least);
    dialog.show();
    // The parent is measured because its height limits how much of the gallery can be seen.
    const QWidget* tiles = dialog.Gallery()->parentWidget();
    EXPECT_GE(tiles->height(), 2 * KachelVorlagenView::Cell);
}

// A chosen file that holds no picture is said once, as a file that cannot be opened, and the
// picture before it stays.
TEST_F(HintergrundTest, AFileThatHoldsNoPictureIsSaidOnce)
{
    HintergrundDialog dialog(nullptr, {}, m_tiles.path());
    // Sets a valid picture first, so that there is something the failed load could wrongly
    // replace.
    dialog.Gallery()->Choose(3);
    const QString tile = dialog.Values().pictureFile;
    const QString notes = m_tiles.path() + QStringLiteral("/notiz.png");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .png and the file can be read; only its content makes the load fail.
    file.write("kein Bild");
    file.close();
    MessageScript messages;
    messages.ExpectContaining(text::FileCannotBeOpened.Str() + notes);
    EXPECT_FALSE(dialog.LoadPicture(notes));
    EXPECT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().size(), 1u);
    // Both the file name and the picture must stay, or the dialog would name one picture and hold
    // another.
    EXPECT_EQ(dialog.Values().pictureFile, tile);
    EXPECT_FALSE(dialog.Values().picture.isNull());
}

TEST(HintergrundVorschau, LimitsThePictureSoThatTheTilingShows)
{
    // Width and height are limited separately, without keeping the proportions: 300 x 200 becomes
    // a square of 90, while a width of 40 is kept beside a height cut from 1400 to 160.
    EXPECT_EQ(PreviewPictureSize({300, 200}, {220, 160}, {1280, 800}), QSize(90, 90));
    EXPECT_EQ(PreviewPictureSize({40, 1400}, {220, 160}, {1280, 800}), QSize(40, 160));

    // Without fill and picture nothing is drawn: the dialog's own background shows.
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    DrawBackgroundPreview(painter, image.rect(), {}, {});
    // 50 x 50 pixels, every one still the grey painted before the call.
    EXPECT_EQ(CountPixels(image, Qt::gray), 2500);
    MaskenHintergrund filled;
    filled.fillOn = true;
    filled.fillColor = Qt::yellow;
    filled.pictureMode = MaskenHintergrund::Gekachelt; // but no picture: the fill shows
    DrawBackgroundPreview(painter, image.rect(), filled, {});
    EXPECT_EQ(CountPixels(image, Qt::yellow), 2500);
}

// A width that is no number stays as typed and is refused at OK; meanwhile the preview draws the
// least width, not a number far below any width.
TEST(RahmenDialog, AWidthThatIsNoNumberIsRefusedAndDrawnAsTheLeast)
{
    RahmenDialog dialog(nullptr, {RahmenTyp::Kasten, true, true, true, true, 3, 4}, Qt::white,
                        Qt::black, RahmenModus::Maske);
    QSpinBox* width = dialog.WidthBox();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("2x"));
    EXPECT_EQ(width->cleanText(), QStringLiteral("2x"));
    // The preview works from Values(), so even unreadable text has to give a width that can be
    // drawn; anything from 0 to the starting width of 3 passes.
    EXPECT_GE(dialog.Values().width, 0);
    EXPECT_LE(dialog.Values().width, 3);
    MessageScript messages;
    messages.ExpectContaining(QStringLiteral("ganze Zahl zwischen"));
    dialog.accept();
    EXPECT_TRUE(messages.Done());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
