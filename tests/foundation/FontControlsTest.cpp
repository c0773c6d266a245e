#include "foundation/controls/LProgramStyle.h"
#include "foundation/controls/flatlook/LFlatStyle.h"
#include "foundation/controls/fonts/FontStyleNames.h"
#include "foundation/controls/fonts/LBarFontCombo.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/controls/fonts/LFontSizeCombo.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/controls/fonts/StoredFont.h"
#include "platform/Settings.h"
#include "resources/texts/Controls.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(LFontSizeCombo, ReadsSizesInTwips)
{
    struct Case
    {
        const char* text;
        int twips;
    };
    const Case cases[] = {{"", -1},      {"  ", -1},     {"10", 200}, {" 10\t", 200}, {"10x", -2},
                          {"10,5", 210}, {"10.55", 211}, {"-3", 0},   {"zehn", -2}};
    for (const Case& c : cases)
        EXPECT_EQ(LFontSizeCombo::ParseTwips(QString::fromLatin1(c.text)), c.twips) << c.text;

    LFontSizeCombo sizes;
    sizes.FillSizes(QStringLiteral("Liberation Sans"));
    EXPECT_EQ(sizes.count(), 16);
    EXPECT_EQ(sizes.itemText(15), "72");
    sizes.SetTwipSize(210);
    EXPECT_EQ(sizes.currentText(), "11");
    EXPECT_EQ(sizes.LastTwipSize(), 210);
    sizes.SetTwipSize(-1);
    EXPECT_EQ(sizes.currentText(), "");
}

TEST(LFormatBar, ShowsTheOwnersFormatAndSendsChanges)
{
    LFormatBar bar;
    QSignalSpy applied(&bar, &LFormatBar::FormatApplied);
    bar.UpdateFromOwner(std::nullopt);
    EXPECT_FALSE(bar.FaceCombo()->isEnabled());

    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Liberation Serif")});
    format.setFontPointSize(12);
    bar.UpdateFromOwner(format);
    EXPECT_TRUE(bar.FaceCombo()->isEnabled());
    EXPECT_EQ(bar.FaceCombo()->currentText(), "Liberation Serif");
    EXPECT_EQ(bar.SizeCombo()->currentText(), "12");
    EXPECT_EQ(applied.count(), 0);

    QTextCharFormat mixed;
    mixed.setFontFamilies({text::MixedFace.Str()});
    bar.UpdateFromOwner(mixed);
    EXPECT_FALSE(bar.SizeCombo()->isEnabled());
    EXPECT_EQ(bar.SizeCombo()->currentText(), "");
    QTextCharFormat none;
    none.setFontFamilies({text::NoTextFace.Str()});
    bar.UpdateFromOwner(none);
    EXPECT_FALSE(bar.FaceCombo()->isEnabled());
    EXPECT_EQ(bar.FaceCombo()->currentText(), "");

    // No size from the owner: the bar falls back to 8 points and says so.
    format.setFontPointSize(0);
    bar.UpdateFromOwner(format);
    EXPECT_EQ(bar.SizeCombo()->currentText(), "8");
    ASSERT_EQ(applied.count(), 1);
    EXPECT_DOUBLE_EQ(applied.last().first().value<QTextCharFormat>().fontPointSize(), 8);

    MessageScript script;
    script.Expect(text::FontHeightInvalid);
    bar.SizeCombo()->setEditText(QStringLiteral("2000"));
    emit bar.SizeCombo()->lineEdit()->editingFinished();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(applied.count(), 1);
    bar.SizeCombo()->setEditText(QStringLiteral("14"));
    emit bar.SizeCombo()->lineEdit()->editingFinished();
    ASSERT_EQ(applied.count(), 2);
    EXPECT_DOUBLE_EQ(applied.last().first().value<QTextCharFormat>().fontPointSize(), 14);
}

TEST(LFlatStyle, IdleControlsAreFlatUntilHoveredOrFocused)
{
    LFlatStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    QStyleOptionFrame option;
    option.rect = QRect(0, 0, 40, 20);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    option.lineWidth = 1;
    auto paint = [&](QStyle::State extra) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionFrame drawn = option;
        drawn.state |= extra;
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &drawn, &painter);
        return image;
    };
    const QImage idle = paint(QStyle::State_None);
    EXPECT_EQ(idle.pixel(0, 10), option.palette.color(QPalette::Mid).rgb());
    EXPECT_NE(paint(QStyle::State_HasFocus), idle);
    EXPECT_NE(paint(QStyle::State_MouseOver), idle);

    QStyleOptionButton box;
    box.rect = QRect(0, 0, 13, 13);
    box.palette = option.palette;
    box.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    EXPECT_FALSE(LFlatStyle::IsActive(box, false));
    EXPECT_TRUE(LFlatStyle::IsActive(box));
}

TEST(LFlatStyle, InstalledOnlyWhenTheSettingAsks)
{
    QStyle* before = QApplication::style();
    const QString name = LProgramStyle::BaseName();
    Settings().SetValue(u"Cool", u"CoolControls", 0);
    EXPECT_FALSE(InstallFlatLook());
    EXPECT_EQ(QApplication::style(), before);
    Settings().SetValue(u"Cool", u"CoolControls", 1);
    ASSERT_TRUE(InstallFlatLook());
    EXPECT_NE(qobject_cast<LFlatStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(LProgramStyle::BaseName(), name);
    QApplication::setStyle(QStyleFactory::create(name));
    LProgramStyle::Install();
    Settings().Remove(u"Cool", u"CoolControls");
}

// A scroll bar's thumb stands out from its groove: the style's own is nearly white on light grey,
// hard to find in a long list.
TEST(LProgramStyle, AScrollBarsThumbStandsOutFromItsGroove)
{
    ASSERT_NE(qobject_cast<LProgramStyle*>(QApplication::style()), nullptr);
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 1000);
    // A page of the whole: the thumb fills the upper half of the groove.
    bar.setPageStep(1000);
    bar.resize(bar.sizeHint().width(), 300);
    const QImage image = bar.grab().toImage();
    const int x = image.width() / 2;
    const int thumb = QColor(image.pixel(x, image.height() / 4)).lightness();
    const int groove = QColor(image.pixel(x, image.height() * 8 / 10)).lightness();
    EXPECT_GE(groove - thumb, 40) << thumb << " " << groove;
}

// A disabled picture is plainly paler than the same picture enabled: a dark outline icon of a
// command that cannot run must not pass for one that can.
TEST(LProgramStyle, ADisabledPictureIsPlainlyPaler)
{
    ASSERT_NE(qobject_cast<LProgramStyle*>(QApplication::style()), nullptr);
    QPixmap outline(22, 22);
    outline.fill(Qt::transparent);
    {
        QPainter painter(&outline);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(4, 4, 14, 14);
    }
    const auto ink = [](const QPixmap& pixmap) {
        const QImage image = pixmap.toImage();
        double sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                sum += c.alphaF() * (1.0 - c.lightnessF());
            }
        }
        return sum;
    };
    QStyleOption option;
    option.palette = QApplication::palette();
    const QPixmap disabled =
        QApplication::style()->generatedIconPixmap(QIcon::Disabled, outline, &option);
    ASSERT_EQ(disabled.size(), outline.size());
    EXPECT_LT(ink(disabled), 0.5 * ink(outline));
}

// The arrow of a bar too narrow for its entries is made when it is first drawn, and is the
// style's own, in either direction.
TEST(LProgramStyle, TheArrowOfANarrowBarIsTheStylesOwn)
{
    ASSERT_NE(qobject_cast<LProgramStyle*>(QApplication::style()), nullptr);
    QStyle* base = QStyleFactory::create(LProgramStyle::BaseName());
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon shown = QApplication::style()->standardIcon(arrow, &option);
            const QIcon own = base->standardIcon(arrow, &option);
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(shown.pixmap(16).toImage(), own.pixmap(16).toImage());
        }
        EXPECT_EQ(QApplication::style()->standardIcon(arrow).pixmap(16).toImage(),
                  base->standardIcon(arrow).pixmap(16).toImage());
    }
    delete base;
}

// A bar narrowed until the box after a separator waits behind its arrow shows no line in front
// of the arrow, nor at its start or beside another separator; between two tools shown it does.
TEST(LProgramStyle, ABarShowsNoSeparatorAtItsEnds)
{
    ASSERT_NE(qobject_cast<LProgramStyle*>(QApplication::style()), nullptr);
    QMainWindow window;
    auto* bar = window.addToolBar(QStringLiteral("bar"));
    bar->setMovable(false);
    QAction* leading = bar->addSeparator();
    bar->addAction(QStringLiteral("A"));
    QAction* between = bar->addSeparator();
    bar->addAction(QStringLiteral("B"));
    QAction* before = bar->addSeparator();
    QAction* twice = bar->addSeparator();
    auto* box = new QLineEdit;
    box->setMinimumWidth(400);
    bar->addWidget(box);
    window.resize(700, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // What the separator paints of itself, on a clear picture.
    const auto drawn = [bar](QAction* separator) {
        QWidget* line = bar->widgetForAction(separator);
        if (!line || line->isHidden())
            return false;
        QImage image(line->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        line->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(drawn(leading));
    EXPECT_TRUE(drawn(between));
    EXPECT_TRUE(drawn(before) != drawn(twice)) << "one of two separators side by side";
    window.resize(bar->widgetForAction(before)->geometry().right() + 60, 200);
    QTest::qWait(20);
    ASSERT_TRUE(box->isHidden()) << "the box waits behind the arrow";
    EXPECT_TRUE(drawn(between));
    EXPECT_FALSE(drawn(before));
    EXPECT_FALSE(drawn(twice));
}

TEST(StoredFont, AFaceDrawnBySubstituteIsShownAsItAndKeptUnlessAnotherIsChosen)
{
    // "Arial" is not installed; Liberation Sans draws it.
    QFont arial(QStringLiteral("Arial"), 12);
    ASSERT_FALSE(QFontDatabase::hasFamily(arial.family()));
    const QString drawn = QFontInfo(arial).family();
    ASSERT_NE(drawn, arial.family());
    EXPECT_EQ(FontForDialog(arial).family(), drawn);
    EXPECT_EQ(FontForDialog(arial).pointSize(), 12);

    QFont kept = FontForDialog(arial);
    kept.setPointSize(14);
    kept.setBold(true);
    EXPECT_EQ(FontFromDialog(kept, arial).family(), "Arial");
    EXPECT_EQ(FontFromDialog(kept, arial).pointSize(), 14);
    EXPECT_TRUE(FontFromDialog(kept, arial).bold());

    QFont other(QStringLiteral("Liberation Serif"), 12);
    EXPECT_EQ(FontFromDialog(other, arial).family(), "Liberation Serif");
    // An installed face goes through as it is.
    const QFont serif(QStringLiteral("Liberation Serif"), 10);
    EXPECT_EQ(FontForDialog(serif).family(), "Liberation Serif");
    EXPECT_EQ(FontFromDialog(QFont(QStringLiteral("Liberation Sans")), serif).family(),
              "Liberation Sans");
}

// A stored face that is not installed ("MS Sans Serif" of the masks) shows as the face that draws
// it; keeping that face stores nothing, another face is sent.
TEST(LFormatBar, AFaceDrawnBySubstituteShowsAsItAndStaysStoredWhileKept)
{
    const QString stored = QStringLiteral("MS Sans Serif");
    ASSERT_FALSE(QFontDatabase::hasFamily(stored));
    const QString drawn = QFontInfo(QFont(stored)).family();
    ASSERT_TRUE(QFontDatabase::hasFamily(drawn));
    EXPECT_EQ(FaceThatDraws(stored), drawn);
    EXPECT_EQ(FaceThatDraws(QStringLiteral("Liberation Serif")), "Liberation Serif");

    LFormatBar bar;
    QSignalSpy applied(&bar, &LFormatBar::FormatApplied);
    QTextCharFormat format;
    format.setFontFamilies({stored});
    format.setFontPointSize(8);
    bar.UpdateFromOwner(format);
    EXPECT_EQ(bar.FaceCombo()->currentText(), drawn);
    emit bar.FaceCombo()->lineEdit()->editingFinished();
    EXPECT_EQ(applied.count(), 0);
    bar.FaceCombo()->setEditText(QStringLiteral("Liberation Serif"));
    emit bar.FaceCombo()->lineEdit()->editingFinished();
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.last().first().value<QTextCharFormat>().fontFamilies().toStringList(),
              QStringList{"Liberation Serif"});
}

// Bold and italic survive a dialog that was only looked at, and the styles read in German.
// Enter in the list of styles takes the font chosen there and Escape drops it, as in every
// dialog: neither leaves the dialog open without its font part.
TEST(LFontDialog, EnterAndEscapeInTheListsEndTheWholeDialog)
{
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        LFontDialog dialog(QFont(QStringLiteral("Liberation Sans"), 11), Qt::black);
        dialog.show();
        auto* fonts = dialog.findChild<QFontDialog*>();
        QListView* styles = nullptr;
        for (QLineEdit* edit : fonts->findChildren<QLineEdit*>()) {
            auto* list = qobject_cast<QListView*>(edit->focusProxy());
            auto* rows = list ? qobject_cast<QStringListModel*>(list->model()) : nullptr;
            if (rows && rows->stringList().contains(u"Bold"_qs))
                styles = list;
        }
        ASSERT_NE(styles, nullptr);
        styles->setFocus();
        QTest::keyClick(styles, Qt::Key(key));
        EXPECT_FALSE(dialog.isVisible()) << key;
        EXPECT_EQ(dialog.result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
    }
    LFontDialog dialog(QFont(QStringLiteral("Liberation Sans"), 11), Qt::black);
    dialog.show();
    // The lists and "Farbe:" below them begin at one left edge.
    QWidget* faces = dialog.findChild<QFontDialog*>()->findChildren<QLineEdit*>().value(0);
    ASSERT_NE(faces, nullptr);
    QLabel* colour = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == text::ColorLabel.Str())
            colour = label;
    }
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(faces->mapTo(&dialog, QPoint()).x(), colour->mapTo(&dialog, QPoint()).x());
    QTest::keyClick(&dialog, Qt::Key_Return); // before any control has the focus
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A dialog opened from a window with an icon of its own (a designer's) carries the program's
// icon in its title bar, the font dialog as any other.
TEST(LFontDialog, CarriesTheProgramsIconWhateverWindowOpensIt)
{
    QWidget designer;
    designer.setWindowIcon(QIcon::fromTheme(QStringLiteral("draw-rectangle")));
    LFontDialog fonts(QFont(QStringLiteral("Liberation Sans"), 11), Qt::black, &designer);
    QDialog plain(&designer);
    for (QDialog* dialog : {static_cast<QDialog*>(&fonts), &plain}) {
        dialog->show();
        EXPECT_EQ(dialog->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        dialog->hide();
    }
}

TEST(StoredFont, TheFontDialogKeepsBoldAndItalicAndNamesTheStylesInGerman)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    arial.setBold(true);
    arial.setItalic(true);
    QString styleShown;
    QStringList stylesShown;
    QStringList rowsShown;
    WhenShown<LFontDialog>([&](LFontDialog& dialog) {
        auto* fonts = dialog.findChild<QFontDialog*>();
        for (QLineEdit* edit : fonts->findChildren<QLineEdit*>()) {
            auto* list = qobject_cast<QListView*>(edit->focusProxy());
            if (!list || !qobject_cast<QStringListModel*>(list->model()))
                continue;
            const QStringList rows = static_cast<QStringListModel*>(list->model())->stringList();
            if (!rows.contains(u"Bold"_qs))
                continue;
            styleShown = edit->text();
            rowsShown = rows;
            auto* shown = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
            for (const QString& row : rows)
                stylesShown += shown ? shown->displayText(row, QLocale()) : row;
        }
        dialog.accept();
    });
    QColor colour = Qt::black;
    ASSERT_TRUE(LFontDialog::GetFont(nullptr, arial, colour));
    EXPECT_EQ(arial.family(), u"Arial");
    EXPECT_TRUE(arial.bold());
    EXPECT_TRUE(arial.italic());
    EXPECT_EQ(arial.pointSize(), 12);
    EXPECT_EQ(styleShown, u"Fett Kursiv");
    EXPECT_TRUE(stylesShown.contains(u"Standard"_qs)) << stylesShown.join(u", ").toStdString();
    EXPECT_TRUE(stylesShown.contains(u"Fett"_qs));
    EXPECT_TRUE(stylesShown.contains(u"Kursiv"_qs));
    EXPECT_EQ(rowsShown, OfferedStyles(rowsShown)) << rowsShown.join(u", ").toStdString();

    // The font files list their styles in no order; the dialog from light to heavy, upright first.
    const QStringList dejaVu{u"Oblique"_qs,
                             u"Condensed Bold Oblique"_qs,
                             u"Bold"_qs,
                             u"Condensed Bold"_qs,
                             u"ExtraLight"_qs,
                             u"Condensed"_qs,
                             u"Condensed Oblique"_qs,
                             u"Bold Oblique"_qs,
                             u"Book"_qs};
    EXPECT_EQ(OrderedStyles(dejaVu),
              (QStringList{u"ExtraLight"_qs, u"Book"_qs, u"Oblique"_qs, u"Bold"_qs,
                           u"Bold Oblique"_qs, u"Condensed"_qs, u"Condensed Oblique"_qs,
                           u"Condensed Bold"_qs, u"Condensed Bold Oblique"_qs}));
    // A width cannot be stored: the narrow styles are left out where the face has others.
    EXPECT_EQ(OfferedStyles(dejaVu), (QStringList{u"ExtraLight"_qs, u"Book"_qs, u"Oblique"_qs,
                                                  u"Bold"_qs, u"Bold Oblique"_qs}));
    EXPECT_EQ(OfferedStyles({u"Condensed Bold"_qs, u"Condensed"_qs}),
              (QStringList{u"Condensed"_qs, u"Condensed Bold"_qs}));
    // A font of a mask or format keeps normal and bold only.
    EXPECT_EQ(OfferedStyles(dejaVu, FontWeights::NormalAndBold),
              (QStringList{u"Book"_qs, u"Oblique"_qs, u"Bold"_qs, u"Bold Oblique"_qs}));
    EXPECT_EQ(OfferedStyles({u"Light"_qs, u"Black"_qs}, FontWeights::NormalAndBold),
              (QStringList{u"Light"_qs, u"Black"_qs}));
    EXPECT_EQ(OrderedStyles({u"Bold"_qs, u"Regular"_qs, u"Italic"_qs, u"Bold Italic"_qs}),
              (QStringList{u"Regular"_qs, u"Italic"_qs, u"Bold"_qs, u"Bold Italic"_qs}));
    EXPECT_EQ(OrderedStyles({u"Black"_qs, u"Semibold"_qs, u"Light Italic"_qs, u"Medium"_qs}),
              (QStringList{u"Light Italic"_qs, u"Medium"_qs, u"Semibold"_qs, u"Black"_qs}));

    const struct
    {
        const char* english;
        const char16_t* german;
    } cases[] = {
        {"Regular", u"Standard"},        {"Bold Italic", u"Fett Kursiv"},
        {"Book Oblique", u"Schräg"},     {"Condensed Bold", u"Schmal Fett"},
        {"Extra Light", u"Extraleicht"}, {"SemiBold", u"Halbfett"},
        {"Demi Bold", u"Halbfett"},      {"Retina", u"Retina"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GermanStyleName(QString::fromLatin1(c.english)), QString::fromUtf16(c.german))
            << c.english;
}

TEST(StoredFont, TheDialogOffersNoWidthItCannotKeepButTheNarrowFaceByItsName)
{
    const QString face = u"DejaVu Sans"_qs;
    if (!QFontDatabase::hasFamily(face) || !QFontDatabase::hasFamily(face + u" Condensed"_qs))
        GTEST_SKIP() << "DejaVu Sans with its condensed face is not installed";
    QStringList styles;
    // Takes down the styles offered for the face and picks the one given, if any.
    const auto offered = [&styles](const QString& pick) {
        WhenShown<LFontDialog>([&styles, pick](LFontDialog& dialog) {
            auto* fonts = dialog.findChild<QFontDialog*>();
            for (QLineEdit* edit : fonts->findChildren<QLineEdit*>()) {
                auto* list = qobject_cast<QListView*>(edit->focusProxy());
                auto* model = list ? qobject_cast<QStringListModel*>(list->model()) : nullptr;
                if (model && model->stringList().contains(u"Bold"_qs))
                    styles = model->stringList();
            }
            if (!pick.isEmpty())
                fonts->setCurrentFont(QFont(pick, 11));
            dialog.accept();
        });
    };
    offered(u"DejaVu Sans Condensed"_qs);
    QFont font(face, 11);
    QColor colour = Qt::black;
    ASSERT_TRUE(LFontDialog::GetFont(nullptr, font, colour));
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& style : styles)
        EXPECT_FALSE(style.contains(u"Condensed"_qs)) << style.toStdString();
    EXPECT_TRUE(styles.contains(u"ExtraLight"_qs));
    EXPECT_EQ(font.family(), u"DejaVu Sans Condensed");

    // Where only normal and bold are kept, no other weight is offered.
    styles.clear();
    offered({});
    font = QFont(face, 11);
    ASSERT_TRUE(LFontDialog::GetFont(nullptr, font, colour, FontWeights::NormalAndBold));
    EXPECT_FALSE(styles.contains(u"ExtraLight"_qs)) << styles.join(u", ").toStdString();
    EXPECT_TRUE(styles.contains(u"Bold"_qs));
}

TEST(LFontDialog, TheListsShowTenRowsAndTheDialogFitsASmallScreen)
{
    // 800 x 500 is the screen of 1600 x 1000 pixels at 200 %, less a frame and a title bar.
    LFontDialog dialog(QFont(QStringLiteral("Liberation Sans"), 11), Qt::black);
    dialog.show();
    // A small screen gives the dialog no more than it needs.
    const QSize least = dialog.minimumSizeHint();
    EXPECT_LE(least.width(), 800 - 16);
    EXPECT_LE(least.height(), 500 - 48);
    dialog.resize(least);
    QApplication::processEvents();
    const auto lists = dialog.findChild<QFontDialog*>()->findChildren<QListView*>();
    ASSERT_EQ(lists.size(), 3);
    for (QListView* list : lists) {
        const int row = list->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        EXPECT_GE(list->viewport()->height(), 10 * row - 1);
    }
}

// A window's title bar too narrow for a file's path shows the path's end, the file's name,
// and cuts its middle; the window area's own cut kept only the folders.
TEST(LProgramStyle, ATitleTooLongForItsBarKeepsItsEnd)
{
    class Recorder : public QProxyStyle
    {
    public:
        using QProxyStyle::QProxyStyle;
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                QPainter* painter, const QWidget* widget) const override
        {
            if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option)) {
                shown = bar->text;
                // What the style itself draws: the text cut again at its end to the label's
                // width less its margins.
                const int label =
                    subControlRect(CC_TitleBar, bar, SC_TitleBarLabel, widget).width();
                drawn = painter->fontMetrics().elidedText(shown, Qt::ElideRight, label - 14);
            }
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        mutable QString shown;
        mutable QString drawn;
    };
    auto* recorder = new Recorder(QStyleFactory::create(QStringLiteral("Fusion")));
    LProgramStyle style(recorder);
    QMdiArea area;
    area.resize(600, 400);
    QMdiSubWindow* window = area.addSubWindow(new QLabel);
    window->setStyle(&style);
    const QString title = QStringLiteral("/tmp/ablage/kunden/hannover/nord/Kunden.tvn");
    window->setWindowTitle(title);
    window->resize(window->fontMetrics().horizontalAdvance(title) / 2 + 100, 150);
    area.show();
    window->grab();
    EXPECT_TRUE(recorder->shown.endsWith(u"Kunden.tvn")) << recorder->shown.toStdString();
    EXPECT_TRUE(recorder->shown.startsWith(u"/tmp")) << recorder->shown.toStdString();
    EXPECT_LT(recorder->shown.size(), title.size());
    EXPECT_EQ(recorder->drawn, recorder->shown);

    // Down to a bar that holds little more than the name, the name stays whole; the folders
    // give way first.
    const int nameWidth = window->fontMetrics().horizontalAdvance(u"/Kunden.tvn"_qs);
    for (int width = window->width(); width > nameWidth; width -= 8) {
        window->resize(width, 150);
        window->grab();
        SCOPED_TRACE(width);
        EXPECT_EQ(recorder->drawn, recorder->shown);
        if (!recorder->shown.endsWith(u"Kunden.tvn"))
            break;
    }
    EXPECT_LT(window->width(), nameWidth + 150);
    window->setStyle(nullptr);
}
