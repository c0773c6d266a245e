// Printing from the address window's menu as a user does: the print dialog, the label position
// it remembers, the index card printed at once, and the messages of what cannot be printed.

#include "SampleFormats.h"
#include "addressfile/formats/Formatkatalog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRelation.h"
#include "addresswindow/MarkedRecords.h"
#include "formats/AdressDruckDialog.h"
#include "formats/EtikettenLayout.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/printing/LPrintPreview.h"
#include "foundation/printing/PreviewPages.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Printing.h"
#include "shell/ApplicationPrinter.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "support/ButtonsWithIcons.h"
#include "support/DesktopThemes.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <numeric>
#include <set>

class PrintWorkflow : public AppFixture
{
protected:
    QString StartWithFormats(int records)
    {
        const QString path = WriteSample(records);
        EXPECT_TRUE(WriteSampleFormats(path));
        EXPECT_TRUE(Start({path}));
        return path;
    }
    QString Stored(const QString& name)
    {
        return Settings().String(Session::Current().UserName(), name);
    }
    static void ClickPreview(AdressDruckDialog& dialog)
    {
        for (auto* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text::PreviewButton.Str())
                button->click();
        }
    }
};

TEST_F(PrintWorkflow, LabelsFromAChosenPositionRememberWhereTheNextPrintStarts)
{
    const QString path = StartWithFormats(30);
    const QString pdf = Folder() + QStringLiteral("/etiketten.pdf");
    bool startedAtCurrent = false;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        startedAtCurrent = RangeButton(dialog, text::RangeCurrent)->isChecked();
        RangeButton(dialog, text::RangeAll)->setChecked(true);
        dialog.findChild<QSpinBox*>()->setValue(5);
        SaveAsPdf(pdf);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::PrintLabels));
    EXPECT_TRUE(startedAtCurrent);
    // 20 labels fill the first sheet from position 5, the other 10 the second from position 1.
    const QString printed = PdfText(pdf);
    EXPECT_EQ(printed.count(QChar(u'\f')), 2);
    // Every line fits its label: none is cut short with dots.
    EXPECT_FALSE(printed.contains(u"...") || printed.contains(u'\u2026')) << printed.toStdString();
    EXPECT_EQ(Stored(LabelPositionKey(path, QStringLiteral("Adressetikett 70 x 35"))),
              QStringLiteral("11"));
    EXPECT_EQ(LastFormat(KatalogArt::Etikett, path), QStringLiteral("Adressetikett 70 x 35"));
    EXPECT_TRUE(Messages().Done());
}

// Printed without a printer, a list, labels and an index card offer their PDF under the name of
// their format, not a name of the program's.
TEST_F(PrintWorkflow, APdfOfAFormatIsOfferedUnderTheFormatsName)
{
    StartWithFormats(3);
    const struct
    {
        const Command* command;
        bool dialog;
        QString offered;
    } cases[] = {{&command::PrintList, true, QStringLiteral("Telefonliste.pdf")},
                 {&command::PrintLabels, true, QStringLiteral("Adressetikett 70 x 35.pdf")},
                 {&command::PrintIndexCard, true, QStringLiteral("Karteikarte A6.pdf")}};
    for (const auto& c : cases) {
        QString offered;
        const QString pdf = Folder() + QStringLiteral("/gedruckt.pdf");
        const auto choose = [&offered, pdf] {
            WhenShown<QFileDialog>([&offered, pdf](QFileDialog& files) {
                if (auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    offered = name->text();
                ChooseFile(files, pdf);
                QMetaObject::invokeMethod(&files, "accept");
            });
        };
        if (c.dialog)
            WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
                choose();
                dialog.accept();
            });
        else
            choose();
        ASSERT_TRUE(Trigger(*c.command));
        EXPECT_EQ(offered, c.offered);
        EXPECT_TRUE(QFile::remove(pdf)) << c.offered.toStdString();
    }
    EXPECT_TRUE(Messages().Done());
}

// Where the style gives OK and Abbrechen icons, "Vorschau" and "Drucker..." beside them have
// theirs too.
TEST_F(PrintWorkflow, EveryButtonOfThePrintDialogHasAnIconWhereTheStyleShowsThem)
{
    StartWithFormats(3);
    FindTheDesktopsThemes();
    const QString styleName = UseButtonsWithIcons();
    const auto restore = qScopeGuard([&] { QApplication::setStyle(styleName); });
    QStringList plain;
    int buttons = 0;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
            ++buttons;
            if (button->icon().isNull())
                plain << button->text();
        }
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::PrintList));
    EXPECT_EQ(buttons, 4);
    EXPECT_TRUE(plain.isEmpty()) << plain.join(u", ").toStdString();
}

// The print dialogs of lists, labels and index cards keep the size of their contents: the
// window manager gives them no resize strip under their buttons.
TEST_F(PrintWorkflow, ThePrintDialogsKeepTheSizeOfTheirContents)
{
    StartWithFormats(3);
    for (const Command& print :
         {command::PrintList, command::PrintLabels, command::PrintIndexCard}) {
        QSize least, most, shown;
        WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
            least = dialog.minimumSize();
            most = dialog.maximumSize();
            shown = dialog.size();
            dialog.reject();
        });
        ASSERT_TRUE(Trigger(print)) << print.id;
        EXPECT_EQ(least, most) << print.id;
        EXPECT_EQ(shown, least) << print.id;
    }
}

TEST_F(PrintWorkflow, APrintThatIsNotMadeStoresNoPosition)
{
    const QString path = StartWithFormats(5);
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        // The file dialog for the PDF is cancelled: nothing is printed.
        WhenShown<QFileDialog>([](QFileDialog& files) { files.reject(); });
        dialog.findChild<QSpinBox*>()->setValue(7);
        dialog.accept();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::PrintLabels));
    EXPECT_TRUE(Stored(LabelPositionKey(path, QStringLiteral("Adressetikett 70 x 35"))).isEmpty());
    EXPECT_TRUE(LastFormat(KatalogArt::Etikett, path).isEmpty());
}

TEST_F(PrintWorkflow, ATypedStartPositionStaysOnTheSheet)
{
    StartWithFormats(3);
    std::vector<int> shown;
    QStringList texts;
    bool wideEnough = false;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        auto* start = dialog.findChild<QSpinBox*>();
        auto* edit = start->findChild<QLineEdit*>();
        // Four digits show whole, so that a number beyond the sheet shows before it is corrected.
        wideEnough = edit->contentsRect().width() - 4 >=
                     edit->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
        // The sample's label sheet holds 3 x 8 labels. A minus is not dropped to leave 5: the
        // number below the sheet becomes its first position.
        for (const char* typed : {"99", "0", "12", "-5", "1234"}) {
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(typed));
            shown.push_back(dialog.StartPosition());
            texts << start->cleanText();
        }
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::PrintLabels));
    EXPECT_EQ(shown, (std::vector<int>{24, 1, 12, 1, 24}));
    EXPECT_EQ(texts, (QStringList{"24", "1", "12", "1", "24"}));
    EXPECT_TRUE(wideEnough);
}

// The start position is read as a number as it is typed: a comma or a letter was dropped, so that
// "2,5" became 25 (the sheet's last position) and "1a5" 15, and a box left with a letter printed
// from its old number.
TEST_F(PrintWorkflow, ATypedStartPositionIsReadAsANumber)
{
    StartWithFormats(3);
    struct Case
    {
        const char* typed;
        const char* shown;
        int position;
    };
    const std::vector<Case> cases{
        {"2,5", "2,5", 2}, {"1a5", "1a5", 1}, {"a", "1", 1}, {"7x", "7x", 7}, {"3,9", "3,9", 3}};
    QStringList texts;
    std::vector<int> positions;
    QString emptied;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        auto* edit = dialog.findChild<QSpinBox*>()->findChild<QLineEdit*>();
        for (const Case& one : cases) {
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(one.typed));
            texts << edit->text();
            positions.push_back(dialog.StartPosition());
        }
        // An emptied box is left alone while typing and becomes the first position when left.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        const bool leftEmpty = edit->text().isEmpty();
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(dialog.findChild<QSpinBox*>(), &left);
        emptied = leftEmpty ? edit->text() : QStringLiteral("corrected while empty");
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::PrintLabels));
    QStringList shown;
    std::vector<int> expected;
    for (const Case& one : cases) {
        shown << QString::fromLatin1(one.shown);
        expected.push_back(one.position);
    }
    EXPECT_EQ(texts, shown);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(emptied, QStringLiteral("1"));
}

// On a sheet of more than 999 labels every position can be typed: the box used to stop at three
// digits, so that 1150 lost its last digit.
TEST_F(PrintWorkflow, AStartPositionOnALargeSheetKeepsEveryDigit)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    EtikettenLayout small;
    small.top = small.side = 0;
    small.width = 50;
    small.height = 90;
    small.perRow = 40;
    small.perColumn = 30;
    auto catalogue = Formatkatalog::Open(Formatkatalog::PathFor(path, KatalogArt::Etikett),
                                         Formatkatalog::Missing::Create);
    ASSERT_TRUE(catalogue);
    const QString name = QStringLiteral("Klein 5 x 9");
    ASSERT_NE(catalogue->Save(Format{}, name, {EtikettenLayoutEntry(small)}, path).recNo, 0u);
    ASSERT_TRUE(catalogue->Close());
    ASSERT_TRUE(Start({path}));
    std::vector<int> shown;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        auto* formats = dialog.findChild<QComboBox*>();
        formats->setCurrentIndex(formats->findText(name));
        auto* edit = dialog.findChild<QSpinBox*>()->findChild<QLineEdit*>();
        for (const char* typed : {"1150", "2000", "999"}) {
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(typed));
            shown.push_back(dialog.StartPosition());
        }
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::PrintLabels));
    EXPECT_EQ(shown, (std::vector<int>{1150, 1200, 999}));
}

TEST_F(PrintWorkflow, WhileTheFilterIsOnAListPrintsTheFoundRecords)
{
    StartWithFormats(30);
    FensterRelation::Search search;
    search.filter = QStringLiteral(".NOT.DELETED().AND.UPPER(ORT)<'M'");
    ASSERT_FALSE(Doc().Relation().Run(search));
    const std::vector<std::uint32_t> found = Doc().Relation().Found();
    ASSERT_GT(found.size(), 1u);
    ASSERT_LT(found.size(), 30u);
    Doc().ApplyFilter(search, found, {});
    const QString pdf = Folder() + QStringLiteral("/gefunden.pdf");
    bool startedAtFound = false;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        startedAtFound = RangeButton(dialog, text::RangeFound)->isChecked();
        SaveAsPdf(pdf);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::PrintList));
    EXPECT_TRUE(startedAtFound);
    const QString text = PdfText(pdf);
    // One row per found record, numbered from 1.
    static const QRegularExpression row(QStringLiteral(R"(^\s*(\d+)\.\s)"),
                                        QRegularExpression::MultilineOption);
    std::vector<int> numbers;
    for (auto it = row.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured(1).toInt());
    ASSERT_EQ(numbers.size(), found.size());
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), int(found.size()));
}

TEST_F(PrintWorkflow, TheMarkedRangeWithoutMarkedRowsPrintsNothing)
{
    StartWithFormats(5);
    ASSERT_TRUE(Trigger(command::Table));
    // The table view has no row marked.
    SetMarkedRecordsSource([](FensterDoc&) { return std::vector<std::uint32_t>(); });
    Messages().Expect(text::NoRecord);
    bool stayed = false;
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        RangeButton(dialog, text::RangeMarkedOne)->setChecked(true);
        dialog.accept();
        stayed = dialog.isVisible();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::PrintList));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(Messages().Done());
}

TEST_F(PrintWorkflow, TheToolBarsPrintButtonPrintsTheCurrentIndexCardAtOnce)
{
    StartWithFormats(5);
    const QString pdf = Folder() + QStringLiteral("/karte.pdf");
    SaveAsPdf(pdf);
    ASSERT_TRUE(Trigger(command::PrintDirect));
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(QChar(u'\f')), 1);
    EXPECT_TRUE(text.contains(Shown(QStringLiteral("NACHNAME"))));
}

TEST_F(PrintWorkflow, AMissingListFileIsReported)
{
    const QString path = StartWithFormats(3);
    QFile::remove(Formatkatalog::PathFor(path, KatalogArt::Liste));
    // The designer of lists is at hand, so the message offers it.
    Messages().Expect(text::ListFileMissingAsk, Answer::No);
    ASSERT_TRUE(Trigger(command::PrintList));
    EXPECT_TRUE(Messages().Done());
}

// A list file whose first bytes were written over was called "keine Tolvarin-Datei" and then
// missing or empty, the designer offered; a label file cut within its only format was told so,
// then called missing or empty too, and Ja told it again as the designer opened. Each is told
// once, as what it is, and nothing follows. A list file of no bytes is empty.
TEST_F(PrintWorkflow, ADamagedListOrLabelFileIsToldOnceAndNotCalledMissing)
{
    const QString path = StartWithFormats(3);
    const QString lists = Formatkatalog::PathFor(path, KatalogArt::Liste);
    QFile file(lists);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_EQ(file.write(QByteArray(64, 'X')), 64);
    file.close();
    Messages().ExpectContaining(text::TableHeaderUnreadable.Str() + lists + u'\n' +
                                text::ListFormatsDamaged.Str() + u' ' +
                                text::CatalogueDamagedAdvice.Str());
    ASSERT_TRUE(Trigger(command::PrintList));
    EXPECT_TRUE(Messages().Done());
    const QString labels = Formatkatalog::PathFor(path, KatalogArt::Etikett);
    ASSERT_TRUE(QFile::resize(labels, 8000));
    Messages().ExpectContaining(QStringLiteral("Die Datei ist unvollständig: "));
    ASSERT_TRUE(Trigger(command::PrintLabels));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Messages().Shown().back().text.endsWith(labels + u'\n' +
                                                        text::CatalogueIncompleteOpened.Str()));
    QApplication::processEvents();
    EXPECT_TRUE(Documents::OfKind(DocumentKind::FormatDesigner).empty());
    // A list file of no bytes holds no format: it is called empty, and the designer it offers
    // makes it anew (it told that the file cannot be opened).
    ASSERT_TRUE(QFile::resize(lists, 0));
    Messages().Expect(text::ListFileMissingAsk, Answer::Yes);
    ASSERT_TRUE(Trigger(command::PrintList));
    EXPECT_TRUE(Messages().Done());
    QApplication::processEvents();
    const auto designers = Documents::OfKind(DocumentKind::FormatDesigner);
    ASSERT_EQ(designers.size(), 1u);
    EXPECT_TRUE(Formatkatalog::Holds(lists));
    ASSERT_TRUE(static_cast<VorlageDesignerDoc*>(designers.front())->CloseDesigner(false));
    QApplication::processEvents();
}

TEST_F(PrintWorkflow, ThePreviewShowsTheCurrentCardAndItsPrintButtonPrintsIt)
{
    StartWithFormats(5);
    ASSERT_TRUE(Trigger(command::NextRecord));
    const QString pdf = Folder() + QStringLiteral("/vorschau.pdf");
    bool shown = false;
    int upper = 0, lower = 0;
    WhenShown<LPrintPreview>([&](LPrintPreview& preview) {
        shown = true;
        // The card stands at the top of the paper, as it is printed: what is neither the grey
        // around the page nor blank paper lies in the upper half of the view.
        QWidget* pages = preview.findChild<PreviewPages*>()->viewport();
        QApplication::processEvents();
        const QImage view = pages->grab().toImage();
        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                const QColor pixel = view.pixelColor(x, y);
                if (pixel != QColor(Qt::gray) && pixel != QColor(Qt::white))
                    ++(y < view.height() / 2 ? upper : lower);
            }
        }
        SaveAsPdf(pdf);
        preview.findChild<QToolBar*>()->actions().front()->trigger();
    });
    ASSERT_TRUE(Trigger(command::PrintPreview));
    EXPECT_TRUE(shown);
    EXPECT_GT(upper, 2 * lower);
    // The print starts once the preview has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pdf).size() > 0; }, 5000));
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(QChar(u'\f')), 1);
    EXPECT_TRUE(text.contains(Shown(QStringLiteral("NACHNAME"))));
}

// The preview shows the paper the printout is made on: a sheet turned to landscape in the page
// setup is landscape in the preview of the card and in that of the print dialog.
TEST_F(PrintWorkflow, ThePreviewShowsThePaperOfThePageSetup)
{
    StartWithFormats(3);
    QPrinter& printer = ApplicationPrinter::Printer();
    const QPageLayout before = printer.pageLayout();
    printer.setPageOrientation(QPageLayout::Landscape);
    QRect card, list;
    MeasureNextPreviewsPaper(card);
    EXPECT_TRUE(Trigger(command::PrintPreview));
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        MeasureNextPreviewsPaper(list);
        ClickPreview(dialog);
        dialog.reject();
    });
    EXPECT_TRUE(Trigger(command::PrintList));
    // The lists of the side windows and dialogs (secondary addresses, catalogues, favourites).
    QRect rows;
    LListCtrl plain;
    plain.InsertColumn(0, QStringLiteral("Name"));
    plain.InsertItem(0, {QStringLiteral("Bauer")});
    MeasureNextPreviewsPaper(rows);
    plain.PrintPreview(QStringLiteral("Liste"));
    printer.setPageLayout(before);
    EXPECT_GT(card.width(), card.height()) << card.width() << " x " << card.height();
    EXPECT_GT(list.width(), list.height()) << list.width() << " x " << list.height();
    EXPECT_GT(rows.width(), rows.height()) << rows.width() << " x " << rows.height();
}

// A label sheet laid out for upright paper runs off a landscape page: its preview and its
// printout tell the user so, instead of cutting the last rows off without a word.
TEST_F(PrintWorkflow, ALabelSheetLargerThanThePaperIsNeitherPrintedNorPreviewedCut)
{
    StartWithFormats(30);
    QPrinter& printer = ApplicationPrinter::Printer();
    const QPageLayout before = printer.pageLayout();
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QString pdf = Folder() + QStringLiteral("/quer.pdf");
    bool previewed = false;
    // 3 x 8 labels of 70 x 35 mm below a top margin of 8.5 mm.
    const QString told =
        QStringLiteral("(210 x 288,5 mm) passt nicht auf das Papier (297 x 210 mm)");
    Messages().ExpectContaining(told).ExpectContaining(told);
    WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
        WhenShown<LPrintPreview>(
            [&previewed](LPrintPreview& preview) {
                previewed = true;
                preview.reject();
            },
            500);
        ClickPreview(dialog);
        RangeButton(dialog, text::RangeAll)->setChecked(true);
        SaveAsPdf(pdf);
        dialog.accept();
        // The dialog stays open for another paper or format.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_TRUE(Trigger(command::PrintLabels));
    printer.setPageLayout(before);
    EXPECT_TRUE(Messages().Done());
    // The figures and the advice in one paragraph.
    for (const auto& message : Messages().Shown())
        EXPECT_FALSE(message.text.contains(u'\n')) << message.text.toStdString();
    EXPECT_FALSE(previewed);
    EXPECT_FALSE(QFile::exists(pdf));
}

// The preview of the print dialog shows every page that printing the chosen range makes, from
// whichever record the window stands on, and its print button prints them all: each row of a list
// once, each label of the sheets from the start position, each card.
TEST_F(PrintWorkflow, ThePreviewShowsAndPrintsEveryPageOfTheRange)
{
    constexpr int records = 300;
    const QString path = StartWithFormats(records);
    ASSERT_TRUE(Trigger(command::NextRecord));
    const auto printFromPreview = [&](const Command& print, const QString& pdf, int start) {
        int shownPages = 0;
        WhenShown<AdressDruckDialog>([&, pdf, start](AdressDruckDialog& dialog) {
            RangeButton(dialog, text::RangeAll)->setChecked(true);
            if (auto* position = dialog.findChild<QSpinBox*>())
                position->setValue(start);
            WhenShown<LPrintPreview>([pdf, &shownPages](LPrintPreview& preview) {
                shownPages = preview.findChild<PreviewPages*>()->pageCount();
                SaveAsPdf(pdf);
                preview.findChild<QToolBar*>()->actions().front()->trigger();
            });
            ClickPreview(dialog);
            dialog.reject();
        });
        EXPECT_TRUE(Trigger(print));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(pdf).size() > 0; }, 20000));
        return shownPages;
    };

    const QString list = Folder() + QStringLiteral("/liste.pdf");
    const int listPages = printFromPreview(command::PrintList, list, 1);
    QString text = PdfText(list);
    EXPECT_GT(listPages, 3);
    EXPECT_EQ(text.count(QChar(u'\f')), listPages);
    static const QRegularExpression row(QStringLiteral(R"(^\s*(\d+)\.\s)"),
                                        QRegularExpression::MultilineOption);
    std::vector<int> numbers;
    for (auto it = row.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured(1).toInt());
    std::vector<int> expected(records);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(numbers, expected);

    // From position 22 of the sheet of 24: three labels on the first sheet, then full sheets.
    const QString labels = Folder() + QStringLiteral("/etiketten.pdf");
    const int labelPages = printFromPreview(command::PrintLabels, labels, 22);
    EXPECT_EQ(labelPages, 1 + (records - 3 + 23) / 24);
    EXPECT_EQ(PdfText(labels).count(QChar(u'\f')), labelPages);
    // Only the dialog's own print remembers where the next label print starts.
    EXPECT_TRUE(Stored(LabelPositionKey(path, QStringLiteral("Adressetikett 70 x 35"))).isEmpty());

    const QString cards = Folder() + QStringLiteral("/karten.pdf");
    const int cardPages = printFromPreview(command::PrintIndexCard, cards, 1);
    EXPECT_EQ(cardPages, records);
    EXPECT_EQ(PdfText(cards).count(QChar(u'\f')), records);
    EXPECT_TRUE(Messages().Done());
}
