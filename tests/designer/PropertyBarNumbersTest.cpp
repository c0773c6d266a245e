// The number boxes of the designers' property bars, which have no OK: a text that is no number
// of the range stays as typed, Enter refuses it with the range and keeps the focus, leaving the
// box puts back the number the bar showed and says so; nothing wrong is handed on. A plain spin
// box dropped the comma of "2,5" and stored 25 without a word.
#include "designer/EigenschaftLeiste.h"
#include "resources/texts/Designer.h"
#include "resources/texts/TableDesigner.h"
#include "support/MessageScript.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

EigenschaftLeiste::Aufbau Layout()
{
    EigenschaftLeiste::Aufbau layout{
        text::BarFormat, text::BarObject, text::BarColumnTitle, text::BarFieldName, {}};
    layout.numbers = {{{text::BarPositionX, 0, 2000, true},
                       {text::BarPositionY, 0, 1000, true},
                       {text::BarWidth, 12, 2000, true},
                       {text::BarHeight, 6, 1000, true}}};
    return layout;
}

} // namespace

TEST(PropertyBarNumbers, ATextThatIsNoNumberOfTheRangeIsNeverHandedOn)
{
    struct Case
    {
        const char* typed;
        const char* range;
    };
    const Case cases[] = {
        {"2,5", "zwischen 12 und 2000"},  {"5", "zwischen 12 und 2000"},
        {"2500", "zwischen 12 und 2000"}, {"4a", "zwischen 12 und 2000"},
        {"-20", "zwischen 12 und 2000"},  {"", "zwischen 12 und 2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<int> edited;
        QStringList notes;
        EigenschaftLeiste bar(Layout());
        bar.Fill(QStringLiteral("Spalte"), QStringLiteral("Name"), QStringLiteral("NAME"));
        bar.SetNumber(EigenschaftLeiste::Zahl::X, 10);
        bar.SetNumber(EigenschaftLeiste::Zahl::Y, 20);
        bar.SetNumber(EigenschaftLeiste::Zahl::Width, 100);
        bar.SetNumber(EigenschaftLeiste::Zahl::Height, 30);
        bar.RememberValues();
        QObject::connect(&bar, &EigenschaftLeiste::NumberEdited, &bar,
                         [&](EigenschaftLeiste::Zahl, int value) { edited.push_back(value); });
        QObject::connect(&bar, &EigenschaftLeiste::NumberPutBack, &bar,
                         [&](const QString& note) { notes << note; });
        bar.show();
        QApplication::setActiveWindow(&bar);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
        auto boxes = bar.findChildren<QAbstractSpinBox*>();
        ASSERT_EQ(boxes.size(), 4);
        QAbstractSpinBox* width = boxes[2];
        width->setFocus();
        width->selectAll();
        if (*c.typed)
            QTest::keyClicks(width, QString::fromUtf8(c.typed));
        else
            QTest::keyClick(width, Qt::Key_Delete);
        {
            MessageScript messages;
            messages.ExpectContaining(QString::fromUtf8(c.range));
            QTest::keyClick(width, Qt::Key_Return);
            EXPECT_TRUE(messages.Done());
        }
        EXPECT_TRUE(width->hasFocus());
        EXPECT_EQ(width->text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(edited.empty());
        // Leaving the box puts back what the bar showed, and says so.
        QTest::keyClick(width, Qt::Key_Tab);
        EXPECT_FALSE(width->hasFocus());
        EXPECT_EQ(width->text(), u"100");
        EXPECT_EQ(bar.Number(EigenschaftLeiste::Zahl::Width), 100);
        EXPECT_TRUE(edited.empty());
        EXPECT_EQ(notes.join(u'|').toStdString(),
                  text::BarNumberPutBack.Str().arg(u"12", u"2000").toStdString());
        // A number of the range is taken on Enter.
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("250"));
        QTest::keyClick(width, Qt::Key_Return);
        EXPECT_EQ(edited, std::vector<int>{250});
        EXPECT_TRUE(width->alignment() & Qt::AlignRight);
    }
}

// The kind beside "Objektart:" is never an empty row: without a current object it says so,
// greyed like the emptied boxes below it.
TEST(PropertyBarNumbers, TheKindSaysWhenNothingIsMarked)
{
    EigenschaftLeiste bar(Layout());
    auto* kind = bar.findChild<QLabel*>(QStringLiteral("Objektart"));
    ASSERT_NE(kind, nullptr);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(kind->text(), text::PropertyNothingMarked.Str());
        EXPECT_FALSE(kind->isEnabled());
        bar.Fill(QStringLiteral("Spalte"), QStringLiteral("Name"), QStringLiteral("NAME"));
        EXPECT_EQ(kind->text(), u"Spalte");
        EXPECT_TRUE(kind->isEnabled());
        bar.Clear();
    }
}
