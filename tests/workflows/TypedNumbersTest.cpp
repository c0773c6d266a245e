// Numbers typed beyond a dialog's range, and texts that are no number: each keeps what was typed
// and OK refuses it with the range allowed, leaving the dialog open and nothing stored, or the
// number is corrected to the range as it is typed. A plain spin box drops the keystroke that would
// leave its range or is no digit instead ("2,5" becomes 25), and an emptied one goes back to the
// number it had. Those dialogs, and the others of fields only, keep one size.
#include "addressfile/range/DatenbereichDialog.h"
#include "communication/EMailUebertragungDialog.h"
#include "designer/LinealeDialog.h"
#include "designer/RahmenDialog.h"
#include "designer/RasterDialog.h"
#include "designer/SchreibweiseDialog.h"
#include "formats/EtikettenLayoutDialog.h"
#include "foundation/dialogs/KalenderDialog.h"
#include "lookup/RoutingEinstellungenDialog.h"
#include "pictures/BildGroesseDialog.h"
#include "pictures/PosterDialog.h"
#include "pictures/ZoomVorschauDialog.h"
#include "platform/Settings.h"
#include "resources/texts/Pictures.h"
#include "resources/texts/WordProcessor.h"
#include "shell/Session.h"
#include "shell/SpeechDialog.h"
#include "support/MessageScript.h"
#include "wordprocessing/dialogs/AbsatzDialog.h"
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"
#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"
#include "wordprocessing/dialogs/TabellenEigenschaftenDialog.h"
#include "wordprocessing/dialogs/ZeichenDialog.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Opened
{
    std::unique_ptr<QDialog> dialog;
    QAbstractSpinBox* box;
};

struct Case
{
    const char* dialog;
    std::function<Opened()> open;
    // Typed over the selected number; an empty one empties the box.
    const char* typed;
    // The range OK names; empty when the number is corrected as typed.
    const char* refusal;
    // What the box shows once typed.
    const char* shown;
};

template <typename Dialog, typename Box>
std::function<Opened()> Open(std::function<Dialog*()> make, Box (Dialog::*box)() const)
{
    return [make, box] {
        Dialog* dialog = make();
        return Opened{std::unique_ptr<QDialog>(dialog), (dialog->*box)()};
    };
}

// A dialog without its own way to its boxes, and the one of them that comes first.
template <typename Dialog>
std::function<Opened()> OpenFirst(std::function<Dialog*()> make)
{
    return [make] {
        Dialog* dialog = make();
        return Opened{std::unique_ptr<QDialog>(dialog),
                      dialog->template findChildren<QAbstractSpinBox*>().front()};
    };
}

const auto kRaster = [] {
    return [] {
        auto* dialog = new RasterDialog(nullptr, DesignerArt::Maske);
        return Opened{std::unique_ptr<QDialog>(dialog), dialog->Box(0)};
    };
};

const Case kCases[] = {
    {"Kopf- und Fußzeile, Komma",
     OpenFirst<KopfFusszeileDialog>([] { return new KopfFusszeileDialog; }), "2,5",
     "zwischen 0 und 100", "2,5"},
    {"Kopf- und Fußzeile, Minus",
     OpenFirst<KopfFusszeileDialog>([] { return new KopfFusszeileDialog; }), "-5",
     "zwischen 0 und 100", "-5"},
    {"Kopf- und Fußzeile, Buchstabe",
     OpenFirst<KopfFusszeileDialog>([] { return new KopfFusszeileDialog; }), "1a5",
     "zwischen 0 und 100", "1a5"},
    {"Raster, Komma", kRaster(), "2,5", "zwischen 3 und 50", "2,5"},
    {"Raster, geleert", kRaster(), "", "zwischen 3 und 50", ""},
    {"Tabelle einfügen, geleert",
     OpenFirst<TabelleEinfuegenDialog>([] { return new TabelleEinfuegenDialog; }), "",
     "zwischen 1 und 1000", ""},
    {"Tabelle einfügen, Buchstabe",
     OpenFirst<TabelleEinfuegenDialog>([] { return new TabelleEinfuegenDialog; }), "4x",
     "zwischen 1 und 1000", "4x"},
    {"Absatz, zwei Kommas",
     Open<AbsatzDialog>([] { return new AbsatzDialog(QTextBlockFormat()); },
                        &AbsatzDialog::LeftBox),
     "1,5,5", "Zahl zwischen -5,00 und 30,00", "1,5,5"},
    {"Etiketten-Layout, Buchstabe",
     Open<EtikettenLayoutDialog>([] { return new EtikettenLayoutDialog({}, nullptr); },
                                 &EtikettenLayoutDialog::WidthBox),
     "5b", "Zahl zwischen", "5b"},
    {"Zoom-Vorschau, Höhe",
     Open<ZoomVorschauDialog>([] { return new ZoomVorschauDialog; },
                              &ZoomVorschauDialog::HeightBox),
     "3000", "zwischen 10 und 300", "3000"},
    {"Zoom-Vorschau, Zoom",
     Open<ZoomVorschauDialog>([] { return new ZoomVorschauDialog; }, &ZoomVorschauDialog::ZoomBox),
     "50", "zwischen 110 und 1000", "50"},
    {"Poster", Open<PosterDialog>([] { return new PosterDialog; }, &PosterDialog::SizeBox), "120",
     "zwischen 1 und 99", "120"},
    {"Bildgröße, Breite",
     Open<BildGroesseDialog>([] { return new BildGroesseDialog(QSize(400, 300)); },
                             &BildGroesseDialog::WidthBox),
     "25000", "zwischen 1 und 20.000", "25000"},
    {"Bildgröße, elf Ziffern",
     Open<BildGroesseDialog>([] { return new BildGroesseDialog(QSize(400, 300)); },
                             &BildGroesseDialog::WidthBox),
     "12345678901", "zwischen 1 und 20.000", "12345678901"},
    {"Bildgröße, Höhe",
     Open<BildGroesseDialog>([] { return new BildGroesseDialog(QSize(400, 300)); },
                             &BildGroesseDialog::HeightBox),
     "0", "zwischen 1 und 20.000", "0"},
    {"Absatz, Einzug links",
     Open<AbsatzDialog>([] { return new AbsatzDialog(QTextBlockFormat()); },
                        &AbsatzDialog::LeftBox),
     "45", "Zahl zwischen -5,00 und 30,00", "45,00"},
    {"Absatz, Abstand vor",
     Open<AbsatzDialog>([] { return new AbsatzDialog(QTextBlockFormat()); },
                        &AbsatzDialog::BeforeBox),
     "250", "zwischen 0 und 200", "250"},
    {"Tabelleneigenschaften, Zellenabstand",
     Open<TabellenEigenschaftenDialog>(
         [] { return new TabellenEigenschaftenDialog(QTextTableFormat()); },
         &TabellenEigenschaftenDialog::PaddingBox),
     "45", "Zahl zwischen 0,0 und 30,0", "45,0"},
    {"Tabelleneigenschaften, Breite",
     Open<TabellenEigenschaftenDialog>(
         [] { return new TabellenEigenschaftenDialog(QTextTableFormat()); },
         &TabellenEigenschaftenDialog::WidthBox),
     "5", "zwischen 10 und 100", "5"},
    {"Etiketten-Layout, Breite",
     Open<EtikettenLayoutDialog>([] { return new EtikettenLayoutDialog({}, nullptr); },
                                 &EtikettenLayoutDialog::WidthBox),
     "100", "", "50,00"},
    {"Etiketten-Layout, Anzahl in der Zeile",
     Open<EtikettenLayoutDialog>([] { return new EtikettenLayoutDialog({}, nullptr); },
                                 &EtikettenLayoutDialog::PerRowBox),
     "150", "zwischen 1 und 99", "150"},
};

} // namespace

TEST(TypedNumbers, ANumberTypedBeyondTheRangeIsRefusedAtOkOrCorrectedToIt)
{
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.dialog);
        const Settings before;
        const QString zoomHeight =
            before.String(Session::Current().UserName(), u"ZoomVorschauGroesse", QString());
        Opened opened = row.open();
        auto* edit = opened.box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        opened.box->selectAll();
        if (*row.typed)
            QTest::keyClicks(opened.box, QString::fromUtf8(row.typed));
        else
            QTest::keyClick(opened.box, Qt::Key_Delete);
        QTest::keyClick(opened.box, Qt::Key_Return);
        const QString shown =
            opened.box->text().remove(opened.box->property("suffix").toString()).trimmed();
        EXPECT_EQ(shown, QString::fromUtf8(row.shown));
        if (!*row.refusal)
            continue;
        MessageScript messages;
        messages.ExpectContaining(QString::fromUtf8(row.refusal));
        opened.dialog->accept();
        EXPECT_TRUE(messages.Done());
        EXPECT_EQ(opened.dialog->result(), QDialog::Rejected);
        const Settings after;
        EXPECT_EQ(after.String(Session::Current().UserName(), u"ZoomVorschauGroesse", QString()),
                  zoomHeight);
    }
}

// The poster's size goes from 1 to 99 pages a side, starts at 3 and offers the size last taken.
TEST(TypedNumbers, ThePosterSizeGoesToNinetyNineAndIsRemembered)
{
    Settings().Remove(u"Picture", u"PosterPage");
    {
        PosterDialog dialog;
        EXPECT_EQ(dialog.SizeBox()->value(), 3);
        dialog.SizeBox()->selectAll();
        QTest::keyClicks(dialog.SizeBox(), QStringLiteral("98"));
        QTest::keyClick(dialog.SizeBox(), Qt::Key_Up);
        QTest::keyClick(dialog.SizeBox(), Qt::Key_Up);
        EXPECT_EQ(dialog.SizeBox()->value(), 99);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.PosterSize(), 99);
    }
    PosterDialog again;
    EXPECT_EQ(again.SizeBox()->value(), 99);
    Settings().Remove(u"Picture", u"PosterPage");
}

// Under an emptied or wrong size the line names the range instead of a count, and the dialog
// keeps its width whatever is typed: it had grown with every digit of the count. The box is as
// wide as its two digits need, not as wide as the line.
TEST(TypedNumbers, ThePosterKeepsItsWidthAndNamesTheRangeForAWrongSize)
{
    Settings().Remove(u"Picture", u"PosterPage");
    PosterDialog dialog;
    dialog.show();
    QApplication::processEvents();
    const int width = dialog.width();
    QLabel* count = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text::PosterPages.Str().arg(9))
            count = label;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(dialog.SizeBox()->width(), dialog.SizeBox()->sizeHint().width());
    EXPECT_LT(dialog.SizeBox()->width(), count->width() / 2);
    const QString range = text::EnterNumberBetween.Str().arg(u"1"_qs, u"99"_qs);
    const struct
    {
        const char* typed;
        QString line;
    } cases[] = {
        {"99", text::PosterPages.Str().arg(9801)},
        {"", range},
        {"7x", range},
        {"0", range},
        {"100", range},
        {"1", text::PosterOnePage.Str()},
        {"12", text::PosterPages.Str().arg(144)},
    };
    for (const auto& [typed, line] : cases) {
        dialog.SizeBox()->selectAll();
        if (*typed)
            QTest::keyClicks(dialog.SizeBox(), QString::fromLatin1(typed));
        else
            QTest::keyClick(dialog.SizeBox(), Qt::Key_Delete);
        QApplication::processEvents();
        EXPECT_EQ(dialog.width(), width) << typed;
        EXPECT_EQ(count->text(), line) << typed;
    }
    dialog.hide();
}

// Each box shows the widest number of its range with its unit whole, and four digits at least, so
// that a number typed beyond a small range shows before OK refuses it.
TEST(TypedNumbers, EachBoxShowsTheWidestNumberOfItsRange)
{
    for (const Case& row : kCases) {
        SCOPED_TRACE(row.dialog);
        Opened opened = row.open();
        opened.dialog->show();
        QApplication::processEvents();
        QStringList widest{QStringLiteral("0000")};
        if (auto* box = dynamic_cast<CheckedSpinBox*>(opened.box))
            widest << QString::number(box->ArrowMinimum()) << QString::number(box->ArrowMaximum());
        if (auto* box = dynamic_cast<CheckedDoubleSpinBox*>(opened.box))
            for (double bound : {box->ArrowMinimum(), box->ArrowMaximum()})
                widest << box->locale().toString(bound, 'f', box->decimals());
        EXPECT_TRUE(opened.box->alignment() & Qt::AlignRight);
        const auto* edit = opened.box->findChild<QLineEdit*>();
        const QString suffix = opened.box->property("suffix").toString();
        for (const QString& number : widest)
            EXPECT_GE(edit->contentsRect().width() - 4,
                      edit->fontMetrics().horizontalAdvance(number + suffix))
                << number.toStdString();
        opened.dialog->hide();
    }
}

// A number typed as the dialog opens replaces the number of its first box instead of standing
// before it: 1000 typed into Raster's 9 gave 10009.
TEST(TypedNumbers, ANumberTypedAtOnceReplacesTheFirstBoxsNumber)
{
    RasterDialog dialog(nullptr, DesignerArt::Maske);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(dialog.Box(0)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(dialog.Box(0)->cleanText(), QStringLiteral("12"));
}

// With the proportions kept, the other size follows only a number OK takes: a digit typed on the
// way to a text that is no number, or to a size out of range, gives the other back what it showed.
TEST(TypedNumbers, TheLinkedPictureSizeFollowsOnlyANumber)
{
    BildGroesseDialog dialog(QSize(400, 300));
    const struct
    {
        QSpinBox* box;
        const char* typed;
        int other;
    } cases[] = {{dialog.WidthBox(), "1a5", 300},  {dialog.WidthBox(), "2,5", 300},
                 {dialog.WidthBox(), "200", 150},  {dialog.HeightBox(), "3b", 200},
                 {dialog.HeightBox(), "600", 800}, {dialog.WidthBox(), "0", 600},
                 {dialog.WidthBox(), "-5", 600},   {dialog.WidthBox(), "25000", 600},
                 {dialog.WidthBox(), "8x", 600}};
    for (const auto& [box, typed, other] : cases) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        QApplication::processEvents();
        QSpinBox* linked = box == dialog.WidthBox() ? dialog.HeightBox() : dialog.WidthBox();
        EXPECT_EQ(linked->value(), other) << typed;
        // Leaving the box ends the typing.
        emit box->editingFinished();
    }
}

// Dialogs of fields only keep one size: one the user could resize gets a resize strip under its
// buttons and stretches its fields into empty space.
TEST(TypedNumbers, DialogsOfFieldsKeepOneSize)
{
    std::unique_ptr<QDialog> dialogs[] = {
        std::make_unique<PosterDialog>(),
        std::make_unique<BildGroesseDialog>(QSize(400, 300)),
        std::make_unique<ZoomVorschauDialog>(),
        std::make_unique<EtikettenLayoutDialog>(EtikettenLayout{}, nullptr),
        std::make_unique<EMailUebertragungDialog>(),
        std::make_unique<RasterDialog>(nullptr, DesignerArt::Maske),
        std::make_unique<LinealeDialog>(nullptr, LinealWerte{}),
        std::make_unique<SchreibweiseDialog>(nullptr, 0),
        std::make_unique<RoutingEinstellungenDialog>(RoutenEinstellung{}, nullptr),
        std::make_unique<ZeichenDialog>(QTextCharFormat()),
        std::make_unique<KalenderDialog>(nullptr, QString(), false, QRect()),
        std::make_unique<RahmenDialog>(nullptr, RahmenWerte{}, Qt::white, Qt::black,
                                       RahmenModus::Maske),
        std::make_unique<SpeechDialog>(),
        std::make_unique<DatenbereichDialog>(DatenbereichLage{}, nullptr, QString())};
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        if (qobject_cast<SpeechDialog*>(dialog.get())) {
            // Wide enough for a voice's long name and sliders one can set finely.
            EXPECT_GE(dialog->width(), dialog->fontMetrics().averageCharWidth() * 56);
        }
        dialog->hide();
    }
}

// The picture window's dialogs name pixels with one word: "Pixel", as its properties do.
TEST(TypedNumbers, ThePictureDialogsNamePixelsAlike)
{
    const BildGroesseDialog resize(QSize(400, 300));
    const ZoomVorschauDialog zoom;
    for (const QSpinBox* box : {resize.WidthBox(), resize.HeightBox(), zoom.HeightBox()})
        EXPECT_EQ(box->suffix(), u" Pixel"_qs) << box->suffix().toStdString();
}
