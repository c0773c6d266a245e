// The ruler works with the mouse: dragging the indent marker moves the paragraph, a click below
// the scale sets a tab stop, and dragging the stop off the ruler removes it.
#include "wordprocessing/editor/Lineal.h"

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/editor/TextEditor.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window showing the text under its ruler.
struct RulerWindow
{
    explicit RulerWindow(TextDokument& dokument)
        : editor(new TextEditor(dokument))
        , lineal(new Lineal(*editor))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(lineal);
        layout->addWidget(editor);
        window.resize(1000, 700);
        window.show();
    }

    QWidget window;
    TextEditor* editor;
    Lineal* lineal;
};

TEST(LinealTest, IndentsAndTabStopsFollowTheMouse)
{
    TextDokument dokument;
    RulerWindow shown(dokument);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    TextEditor* editor = shown.editor;
    Lineal* lineal = shown.lineal;
    editor->SetZoom(100);
    QTest::keyClicks(editor, QStringLiteral("Absatz"));

    const double cm = seitenmass::Dpi() / 2.54;
    const int textLeft = int(editor->PaperLeftInWidget() + editor->TextArea().left());
    // The box under the left indent moves the whole paragraph by two centimetres.
    const QPoint box(textLeft, 22);
    QTest::mousePress(lineal, Qt::LeftButton, {}, box);
    QTest::mouseMove(lineal, box + QPoint(int(2 * cm), 0));
    QTest::mouseRelease(lineal, Qt::LeftButton, {}, box + QPoint(int(2 * cm), 0));
    const QTextBlockFormat moved = dokument.Text().begin().blockFormat();
    EXPECT_NEAR(moved.leftMargin(), 2 * cm, 1.0);
    EXPECT_NEAR(moved.textIndent(), 0, 1.0);

    // A click at 8 cm sets a tab stop there; dragged far below, it goes again.
    const QPoint tab(textLeft + int(8 * cm), 22);
    QTest::mouseClick(lineal, Qt::LeftButton, {}, tab);
    const auto tabs = dokument.Text().begin().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_NEAR(tabs.front().position, 8 * cm, 1.0);
    QTest::mousePress(lineal, Qt::LeftButton, {}, tab);
    QTest::mouseMove(lineal, tab + QPoint(0, 80));
    QTest::mouseRelease(lineal, Qt::LeftButton, {}, tab + QPoint(0, 80));
    EXPECT_TRUE(dokument.Text().begin().blockFormat().tabPositions().isEmpty());
}

// The scale numbers every centimetre at the usual zooms and fewer of them at the small ones
// (down to 10 %), always with room between two numbers as wide as "21".
TEST(LinealTest, NumbersOfTheScaleNeverTouch)
{
    const double cm = seitenmass::Dpi() / 2.54;
    const int wide = 12;
    EXPECT_EQ(Lineal::NumberStep(cm, wide), 1);
    EXPECT_EQ(Lineal::NumberStep(cm / 2, wide), 1);
    for (int zoom : {10, 15, 25, 35, 50, 75, 100, 200, 400}) {
        const double centimetre = cm * zoom / 100;
        const int step = Lineal::NumberStep(centimetre, wide);
        EXPECT_GE(step * centimetre, wide + 4) << zoom;
    }
    EXPECT_EQ(Lineal::NumberStep(cm * 0.15, wide), 5);
}

// A new page setup shows on the ruler at once, not only after the caret moves.
TEST(LinealTest, ANewPageSetupRepaintsTheRuler)
{
    TextDokument dokument;
    RulerWindow shown(dokument);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    QApplication::processEvents();
    struct Paints : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
    } paints;
    shown.lineal->installEventFilter(&paints);
    TextSeite quer = dokument.Seite();
    std::swap(quer.breite, quer.hoehe);
    dokument.SetSeitenMasse(quer);
    QApplication::processEvents();
    EXPECT_GT(paints.count, 0);
}

// A number of the scale stands whole inside its band: at margins of whole centimetres the paper's
// edges fall on a number ("2" left, "19" right on A4), which was drawn across the band's frame.
TEST(LinealTest, NoNumberIsDrawnAcrossTheScalesEnds)
{
    TextDokument dokument;
    RulerWindow shown(dokument);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    for (const int zoom : {100, 200}) {
        shown.editor->SetZoom(zoom);
        QApplication::processEvents();
        const QImage image = shown.lineal->grab().toImage();
        const QPoint offset = shown.editor->mapTo(&shown.window, QPoint(0, 0)) -
                              shown.lineal->mapTo(&shown.window, QPoint(0, 0));
        const double left = shown.editor->PaperLeftInWidget() + offset.x();
        const double right = left + shown.editor->PaperSize().width() * shown.editor->Scale();
        for (const double edge : {left, right}) {
            if (edge < 4 || edge > image.width() - 5)
                continue;
            int dark = 0;
            for (int x = int(edge) - 4; x <= int(edge) + 4; ++x)
                for (int y = 5; y < 17; ++y)
                    dark += image.pixelColor(x, y).lightness() < 100;
            EXPECT_EQ(dark, 0) << "zoom " << zoom << " at " << edge;
        }
    }
}

} // namespace
