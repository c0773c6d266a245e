/*
 * Checks how the fields of a form's mask become picker entries, and how a picked entry gets into a
 * text document. feldauswahl::Einfuegen returns only once its pop-up has closed, so a test that
 * opens it first queues a zero timer. The timer's callback runs while the pop-up is open, finds it
 * as the active pop-up widget and clicks or presses Escape. Queued after the call, it would come
 * too late to close the pop-up.
 */
#include "wordprocessing/merge/Feldauswahl.h"

#include "foundation/controls/popups/LTextPopupBar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

MaskObject Field(MaskKind kind, const char* field, int role = 0)
{
    MaskObject object;
    object.kind = kind;
    object.field = QString::fromLatin1(field);
    object.role = role;
    return object;
}

TEST(FieldPicker, ListsEachShownFieldOnceByItsDisplayName)
{
    // A label has a text but no field, so it must give no entry: of the six objects, this one and
    // the second NACHNAME drop out, which leaves four.
    MaskObject label;
    label.kind = MaskKind::Label;
    label.text = QStringLiteral("Name:");
    const std::vector<MaskObject> mask = {
        label,
        Field(MaskKind::Edit, "NACHNAME", 3),
        Field(MaskKind::Edit, "KUNDE_NR"),
        Field(MaskKind::ComboBox, "NACHNAME", 3), // shown twice on the form
        Field(MaskKind::CheckBox, "NEWSLETTER"),
        Field(MaskKind::Edit, "STRASSE", 12),
    };
    const auto eintraege = feldauswahl::Eintraege(mask);
    ASSERT_EQ(eintraege.size(), 4u);
    EXPECT_EQ(eintraege[0].anzeige, QStringLiteral("Nachname"));
    EXPECT_EQ(eintraege[0].rolle, 3);
    // The display name drops the underscore and starts each part with a capital, KUNDE_NR becoming
    // KundeNr, while feld keeps the raw name for the placeholder.
    EXPECT_EQ(eintraege[1].anzeige, QStringLiteral("KundeNr"));
    EXPECT_EQ(eintraege[1].feld, QStringLiteral("KUNDE_NR"));
    EXPECT_EQ(eintraege[2].anzeige, QStringLiteral("Newsletter"));
    // The street is shown as German spells it and inserted by its field name.
    EXPECT_EQ(eintraege[3].anzeige, u"Straße");
    EXPECT_EQ(eintraege[3].feld, QStringLiteral("STRASSE"));
}

TEST(FieldPicker, APickedEntryIsInsertedAsItsPlaceholderAndEscapePicksNothing)
{
    const std::vector<feldauswahl::Eintrag> eintraege = {
        {QStringLiteral("Nachname"), QStringLiteral("NACHNAME"), 3},
        {QStringLiteral("KundeNr"), QStringLiteral("KUNDE_NR"), 0}};
    QTextDocument document;
    QTextCursor cursor(&document);

    QTimer::singleShot(0, [] {
        auto* popup = dynamic_cast<LTextPopupBar*>(QApplication::activePopupWidget());
        ASSERT_TRUE(popup);
        // Samples each button two pixels in from its bottom right corner: the entry with role 3 is
        // expected on light yellow, the one with role 0 on light grey.
        EXPECT_EQ(
            popup->grab().toImage().pixelColor(popup->ButtonRect(0).bottomRight() - QPoint(2, 2)),
            QColor(0xFF, 0xFF, 0xDC));
        EXPECT_EQ(
            popup->grab().toImage().pixelColor(popup->ButtonRect(1).bottomRight() - QPoint(2, 2)),
            QColor(0xF6, 0xF6, 0xF6));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->ButtonRect(1).center());
    });
    EXPECT_TRUE(feldauswahl::Einfuegen(eintraege, QRect(100, 100, 20, 20), cursor));
    // The placeholder is built from feld, not from the name shown, and a space follows it.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("{KUNDE_NR} "));

    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
    });
    EXPECT_FALSE(feldauswahl::Einfuegen(eintraege, QRect(100, 100, 20, 20), cursor));
    // The text is still that of the first pick, so Escape has neither added nor removed anything.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("{KUNDE_NR} "));
}

// Opened low in its window, the picker moves up to stay inside it instead of running over the
// status bar; a grid of more rows than the screen has room for gets more columns instead.
TEST(FieldPicker, ThePickerStaysInsideItsWindowAndTheScreen)
{
    QWidget window;
    // The window ends 300 pixels above the bottom of the available screen, so a pop-up running
    // over the window's edge could still fit on the screen; the check against the window catches
    // that.
    window.setGeometry(
        QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, 0, -300));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
    // The test platform shows a pop-up off by its frame's two pixels.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, 2, 2);
    for (const int count : {23, 250}) {
        std::vector<feldauswahl::Eintrag> eintraege;
        for (int i = 0; i < count; ++i)
            eintraege.push_back({QStringLiteral("Feld%1").arg(i), QStringLiteral("F%1").arg(i), 0});
        QTextDocument document;
        QTextCursor cursor(&document);
        QRect shown;
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_TRUE(popup);
            // Taken before Escape, while the pop-up is still open.
            shown = popup->geometry();
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        // Only about 60 pixels remain below this caret, too few for 23 rows, so the pop-up has to
        // move up.
        const QRect caret(inside.left() + 100, inside.bottom() - 60, 1, 1);
        EXPECT_FALSE(feldauswahl::Einfuegen(eintraege, caret, cursor, &window));
        // 250 entries may outgrow the window, so they are held only to the screen.
        if (count == 23)
            EXPECT_TRUE(inside.contains(shown)) << shown.y() << "+" << shown.height();
        else
            EXPECT_TRUE(screen.contains(shown))
                << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height()
                << " in " << screen.width() << "x" << screen.height();
    }
}

} // namespace
