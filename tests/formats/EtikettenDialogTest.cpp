// The label sheet dialogs: values kept in their ranges as typed, and label types taken over
// whole, or not at all without a selected type.

#include "formats/EtikettenDialog.h"

#include "LabelTable.h"
#include "formats/EtikettenLayoutDialog.h"
#include "resources/texts/Printing.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QDoubleSpinBox* LengthBox(EtikettenLayoutDialog& dialog, int index)
{
    return dialog.findChildren<QDoubleSpinBox*>().at(index);
}

void TypeInto(QDoubleSpinBox* box, const QString& typed)
{
    auto* edit = box->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    box->interpretText();
    QTest::keyClick(box, Qt::Key_Tab);
}

} // namespace

TEST(EtikettenLayoutDialog, TypedLengthsStayWithinTheirRange)
{
    EtikettenLayoutDialog dialog(EtikettenLayout{}, nullptr);
    dialog.show();
    QDoubleSpinBox* width = LengthBox(dialog, 4);
    TypeInto(width, QStringLiteral("60"));
    EXPECT_EQ(dialog.Layout().width, 5000);
    TypeInto(width, QStringLiteral("0"));
    EXPECT_EQ(dialog.Layout().width, 10);
    width->setValue(4.1);
    EXPECT_EQ(dialog.Layout().width, 410);
    LengthBox(dialog, 0)->setValue(0.29);
    EXPECT_EQ(dialog.Layout().top, 29);
}

TEST(EtikettenLayoutDialog, AnArrowStepsOnlyWithinTheRange)
{
    struct Case
    {
        int box; // 0 the top margin, 4 the label width
        double from;
        int step;
        Zehntelmm stored;
    };
    const Case cases[] = {
        {0, 49.95, 1, 4995}, // a step up would pass 50 cm: nothing happens
        {0, 49.9, 1, 5000},
        {4, 0.15, -1, 15}, // a label keeps at least 0,1 cm
        {4, 0.2, -1, 10},
    };
    EtikettenLayoutDialog dialog(EtikettenLayout{}, nullptr);
    for (const Case& c : cases) {
        QDoubleSpinBox* box = LengthBox(dialog, c.box);
        box->setValue(c.from);
        box->stepBy(c.step);
        const EtikettenLayout layout = dialog.Layout();
        EXPECT_EQ(c.box == 0 ? layout.top : layout.width, c.stored) << c.from << " by " << c.step;
    }
}

TEST(EtikettenLayoutDialog, OkWithoutChangesChangesNothing)
{
    EtikettenLayout layout;
    layout.top = 29;
    layout.width = 410;
    EtikettenLayoutDialog dialog(layout, nullptr);
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(dialog.Layout(), layout);
    LengthBox(dialog, 5)->setValue(3.6);
    EXPECT_TRUE(dialog.Changed());
}

// Three labels of 7 cm beside a side margin of 0,5 cm reach over an A4 page: OK says so and keeps
// the dialog with the values as typed; labels that fit close it.
TEST(EtikettenLayoutDialog, OkRefusesASheetLargerThanThePage)
{
    MessageScript messages;
    EtikettenLayout layout;
    layout.side = 0;
    layout.perRow = 3;
    layout.width = 700;
    EtikettenLayoutDialog dialog(layout, nullptr, QSize(2100, 2970));
    dialog.show();
    LengthBox(dialog, 1)->setValue(0.5);
    messages.ExpectContaining(QStringLiteral("215 x 288,5 mm groß, die Seite 210 x 297 mm"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Layout().side, 50);
    // One paragraph: the figures, then what to do, with no blank line between them.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown().front().text,
              QStringLiteral("Die Etiketten passen so nicht auf die Seite: Der Etikettenbogen ist "
                             "215 x 288,5 mm "
                             "groß, die Seite 210 x 297 mm. Verkleinern Sie die Ränder, die "
                             "Abstände, die Etiketten oder ihre Anzahl."));
    LengthBox(dialog, 4)->setValue(6.8);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(messages.Shown().size(), 1u);
}

class EtikettenDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(WriteLabelTable(QStringLiteral(TOLVARIN_LABEL_TYPES), m_dir.path(), nullptr), 0);
        auto types = Etikettentypen::Read(m_dir.filePath(QStringLiteral("DBLAB_D.DAT")));
        ASSERT_TRUE(types);
        m_types = std::move(*types);
    }
    QTemporaryDir m_dir;
    Etikettentypen m_types;
};

TEST_F(EtikettenDialogTest, ATypeGivesItsSheetLayout)
{
    const Etikettentyp* a4 =
        m_types.Find(true, QStringLiteral("A4-Bogen, 3 Spalten"), QStringLiteral("70 x 35 mm"));
    ASSERT_TRUE(a4);
    EXPECT_EQ(a4->Layout(), EtikettenLayout{}); // the default layout is this sheet
    const Etikettentyp* continuous =
        m_types.Find(false, QStringLiteral("Endlos, 2-bahnig"), QStringLiteral("89 x 36 mm"));
    ASSERT_TRUE(continuous);
    EXPECT_EQ(continuous->Layout().gapAcross, 30);
    EXPECT_EQ(continuous->Layout().gapDown, 21);
    // Types of a kind by their size: 99,1 mm before 105 mm.
    const QStringList two = m_types.Types(true, QStringLiteral("A4-Bogen, 2 Spalten"));
    EXPECT_TRUE(two.front().startsWith(QStringLiteral("99,1")));
}

TEST_F(EtikettenDialogTest, NeedlePrintersOfferTheContinuousLabels)
{
    EtikettenDialog dialog(m_types, nullptr);
    dialog.findChildren<QRadioButton*>().at(1)->setChecked(true);
    ASSERT_TRUE(dialog.Selected());
    EXPECT_FALSE(dialog.Selected()->laser);
    EXPECT_TRUE(dialog.Selected()->kind.startsWith(QStringLiteral("Endlos")));
}

TEST_F(EtikettenDialogTest, OkWithoutASelectedTypeTakesNothing)
{
    EtikettenDialog dialog(m_types, nullptr);
    dialog.show();
    dialog.findChild<QListWidget*>()->clearSelection();
    EXPECT_FALSE(dialog.Selected());
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(Etikettentypen, AMissingTableIsReported)
{
    MessageScript messages;
    messages.Expect(text::LabelTypesMissing);
    QTemporaryDir dir;
    EXPECT_FALSE(Etikettentypen::Read(dir.filePath(QStringLiteral("DBLAB_D.DAT"))));
    EXPECT_TRUE(messages.Done());
}

// The label-type table that comes with the program, its header written over or the file cut
// short, was called "keine Tolvarin-Datei" or "leer": it is told as damaged or incomplete, with
// its path, what it holds, that the layout can still be typed, that addresses and formats are not
// affected and what to do. Cut within its records, it offers the types it still holds whole.
TEST(Etikettentypen, ADamagedTableIsToldAsDamagedAndACutOneOffersWhatItHolds)
{
    QTemporaryDir dir;
    ASSERT_GT(WriteLabelTable(QStringLiteral(TOLVARIN_LABEL_TYPES), dir.path(), nullptr), 0);
    const QString path = dir.filePath(QStringLiteral("DBLAB_D.DAT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const int headerLength = quint8(whole[8]) | quint8(whole[9]) << 8;
    const int recordLength = quint8(whole[10]) | quint8(whole[11]) << 8;
    const int records = (int(whole.size()) - headerLength) / recordLength;
    ASSERT_GT(records, 3);
    const QString after = u'\n' + QDir::toNativeSeparators(path) + u'\n';
    const QString advice = u' ' + text::LabelTypesDamagedAdvice.Str();
    const struct
    {
        const char* what;
        QByteArray bytes;
        QString told;
        Icon icon;
        int left; // types offered, -1 for none
    } cases[] = {
        {"overwritten", QByteArray(64, 'X') + whole.mid(64),
         u"Die Datei ist beschädigt: Der Dateikopf kann nicht gelesen werden."_qs + after +
             text::LabelTypesDamaged.Str() + advice,
         Icon::Error, -1},
        {"cut inside the header", whole.left(headerLength / 2),
         u"Die Datei ist unvollständig: Sie endet, bevor ihr Dateikopf vollständig ist."_qs +
             after + text::LabelTypesDamaged.Str() + advice,
         Icon::Error, -1},
        {"cut inside the first record", whole.left(headerLength + recordLength / 2),
         u"Die Datei ist unvollständig: Von ihren %1 Datensätzen ist keiner vorhanden."_qs.arg(
             records) +
             after + text::LabelTypesDamaged.Str() + advice,
         Icon::Error, -1},
        {"cut inside the fourth record", whole.left(headerLength + 3 * recordLength + 5),
         u"Die Datei ist unvollständig: Von ihren %1 Datensätzen sind nur 3 vorhanden."_qs.arg(
             records) +
             after + text::LabelTypesIncomplete.Str() + advice,
         Icon::Warning, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        MessageScript messages;
        messages.ExpectContaining(c.told);
        const auto types = Etikettentypen::Read(path);
        ASSERT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().back().text, c.told);
        EXPECT_EQ(messages.Shown().back().icon, c.icon);
        EXPECT_EQ(types ? int(types->All().size()) : -1, c.left);
    }
}
