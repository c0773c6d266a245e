// Alt and a letter reach one control in each dialog of the letter window: "Fett" and "Farbe:"
// shared the F in the character dialog, "Höhe:" and "Hochformat" the H in the page setup.
#include "resources/texts/WordProcessor.h"
#include "support/AccessKeys.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "wordprocessing/dialogs/AbsatzDialog.h"
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"
#include "wordprocessing/dialogs/NummerierungDialog.h"
#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"
#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"
#include "wordprocessing/dialogs/TabellenEigenschaftenDialog.h"
#include "wordprocessing/dialogs/ZeichenDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QSpinBox>
#include <QTest>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>
#include <QTextTableFormat>

#include <gtest/gtest.h>
#include <memory>

TEST(LetterDialogs, EachAccessKeyLeadsToOneControl)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<ZeichenDialog>(QTextCharFormat{}));
    dialogs.push_back(std::make_unique<AbsatzDialog>(QTextBlockFormat{}));
    dialogs.push_back(std::make_unique<NummerierungDialog>(QTextListFormat{}));
    dialogs.push_back(std::make_unique<SeiteEinrichtenDialog>(TextSeite{}));
    dialogs.push_back(std::make_unique<TabelleEinfuegenDialog>());
    dialogs.push_back(std::make_unique<TabellenEigenschaftenDialog>(QTextTableFormat{}));
    dialogs.push_back(std::make_unique<KopfFusszeileDialog>());
    for (const auto& dialog : dialogs) {
        const QStringList shared = SharedAccessKeys(*dialog);
        EXPECT_TRUE(shared.isEmpty())
            << dialog->windowTitle().toStdString() << ": " << shared.join(u"; ").toStdString();
    }
}

// A distance typed beyond the largest keeps every digit and is refused when OK is pressed, the
// header's as the footer's, instead of losing its last digit on the way: 150 would become 15.
TEST(LetterDialogs, ADistanceTypedBeyondTheLargestIsRefusedAtOkNotCut)
{
    KopfFusszeileDialog dialog;
    dialog.kopfMillimeter = 10;
    dialog.fussMillimeter = 10;
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            ok = button;
    ASSERT_NE(ok, nullptr);
    MessageScript messages;
    messages.ExpectContaining(text::EnterNumberBetween.Str().arg(0).arg(100))
        .ExpectContaining(text::EnterNumberBetween.Str().arg(0).arg(100));
    WhenShown<KopfFusszeileDialog>([&](KopfFusszeileDialog&) {
        // A box takes the focus only in the active window; on a loaded machine the dialog may
        // not be active yet when it shows.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (QSpinBox* box : boxes) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("150"));
            EXPECT_EQ(box->cleanText(), QStringLiteral("150"));
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(box->hasFocus());
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("100"));
        }
        // The header's arrows stop at the largest distance.
        QTest::keyClick(boxes[0], Qt::Key_Up);
        EXPECT_EQ(boxes[0]->value(), 100);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(messages.Done());
    EXPECT_EQ(dialog.kopfMillimeter, 100);
    EXPECT_EQ(dialog.fussMillimeter, 100);
}

// The table's size is corrected as it is typed: 1200 rows become 1000 and 0 or a negative count
// becomes 1 at once, never the most; no digit typed is silently refused.
TEST(LetterDialogs, ATableSizeOutsideTheRangeIsCorrectedAsItIsTyped)
{
    TabelleEinfuegenDialog dialog;
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    QSpinBox* rows = boxes[0];
    QSpinBox* columns = boxes[1];
    const struct
    {
        QSpinBox* box;
        const char* typed;
        int shown;
    } cases[] = {{rows, "1200", 1000}, {rows, "0", 1},      {rows, "999", 999}, {rows, "-5", 1},
                 {columns, "-3", 1},   {columns, "70", 50}, {columns, "12", 12}};
    for (const auto& [box, typed, shown] : cases) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QApplication::processEvents();
        EXPECT_EQ(box->cleanText(), QString::number(shown)) << typed;
        EXPECT_EQ(box->value(), shown) << typed;
    }
}

// The table's first field, the rows, stands on top and takes the caret with its number selected,
// so that a number typed at once replaces it.
TEST(LetterDialogs, InsertingATableStartsInTheFirstField)
{
    TabelleEinfuegenDialog dialog;
    dialog.rows = 4;
    const QList<QSpinBox*> boxes = dialog.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    WhenShown<TabelleEinfuegenDialog>([&](TabelleEinfuegenDialog&) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return boxes[0]->hasFocus(); }, 2000));
        EXPECT_LT(boxes[0]->mapTo(&dialog, QPoint()).y(), boxes[1]->mapTo(&dialog, QPoint()).y());
        QTest::keyClicks(boxes[0], QStringLiteral("7"));
        QTest::keyClick(boxes[0], Qt::Key_Return);
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.rows, 7);
}
