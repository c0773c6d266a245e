#include "shell/ApplicationCommands.h"

#include "dbase/Table.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/printing/PageSetupDialog.h"
#include "foundation/printing/PrinterChoice.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Desktop.h"
#include "resources/texts/Printing.h"
#include "shell/ApplicationPrinter.h"
#include "shell/FileDelete.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/StartBild.h"
#include "shell/TipFile.h"
#include "shell/TippDialog.h"
#include "shell/commands/CommandTable.h"
#include "support/AccessKeys.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WriteProtectedFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

namespace {

// The modal dialog opened over the one given, once it shows; none after two seconds.
QWidget* ShownOver(const QWidget& dialog)
{
    (void)QTest::qWaitFor([&] { return QApplication::activeModalWidget() != &dialog; }, 2000);
    QWidget* shown = QApplication::activeModalWidget();
    return shown == &dialog ? nullptr : shown;
}

// Chooses the PDF file in the printer setup and opens its properties.
void OpenPropertiesOfTheFile(QPrintDialog& dialog)
{
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
        printers->setCurrentIndex(printers->count() - 1);
    if (auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties"))) {
        button->setEnabled(true);
        button->click();
    }
}

// The properties opened over the printer setup, once they show, with their unit box (null where
// they have none); both null when no properties showed.
struct Properties
{
    QWidget* shown = nullptr;
    QComboBox* unit = nullptr;
};

Properties PropertiesOver(const QPrintDialog& dialog)
{
    QWidget* shown = ShownOver(dialog);
    return {shown, shown ? shown->findChild<QComboBox*>(QStringLiteral("unitCombo")) : nullptr};
}

// Chooses the unit as the user does from the list; false when the list has none of it.
bool ChooseUnit(QComboBox& unit, QPageLayout::Unit to)
{
    const int index = unit.findData(QVariant::fromValue(to));
    if (index < 0)
        return false;
    unit.setCurrentIndex(index);
    emit unit.activated(index);
    return true;
}

// The four margins as the properties show them, top, bottom, left, right.
QStringList MarginsShown(const QWidget& properties)
{
    QStringList shown;
    for (const char* name : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"})
        if (auto* box = properties.findChild<QDoubleSpinBox*>(QString::fromLatin1(name)))
            shown << box->text();
    return shown;
}

// Runs the printer setup with the properties of the PDF file open and does in them what is
// given; the setup is left with OK, printing into the file given, or with Abbrechen where none is
// given. Whether the properties showed.
bool InThePropertiesOfTheFile(const std::function<void(QWidget&)>& inProperties,
                              const QString& file = {})
{
    bool shownAtAll = false;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        QTimer::singleShot(0, [&] {
            if (QWidget* shown = ShownOver(dialog)) {
                shownAtAll = true;
                inProperties(*shown);
            }
        });
        OpenPropertiesOfTheFile(dialog);
        if (file.isEmpty()) {
            dialog.reject();
            return;
        }
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(file);
        dialog.accept();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    return shownAtAll;
}

void Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void MakeTable(const QString& path, std::vector<dbase::Field> fields)
{
    auto table = dbase::Table::Create(QFile::encodeName(path).toStdString(), std::move(fields));
    ASSERT_TRUE(table.Ok());
}

std::vector<dbase::Field> AddressFields()
{
    using dbase::FieldType;
    std::vector<dbase::Field> fields{{"NAME", FieldType::Character, 30}};
    for (const char* name : {"NUMER", "CTY_NR1", "CTY_PL1", "CTY_PP1", "CTY_NR2", "CTY_PL2",
                             "CTY_PP2", "SE_NAME", "SA_NAME"})
        fields.push_back({name, FieldType::Character, 8});
    fields.push_back({"SE_DATE", FieldType::Date, 8});
    fields.push_back({"SA_DATE", FieldType::Date, 8});
    for (const char* name : {"MEMO1", "MEMO2", "MEMO3"})
        fields.push_back({name, FieldType::Memo, 10});
    return fields;
}

// The application's printer lives as long as the program: each test starts with it as a start
// finds it, without the output file an earlier test chose.
class ApplicationPrinterTest : public testing::Test
{
protected:
    void SetUp() override { ApplicationPrinter::Printer().setOutputFileName(QString()); }
};

} // namespace

TEST(TipFileTest, WalksTheTipsAcrossShowingsSkipsCommentsAndStartsAgainWhenChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tipps.txt"));
    Write(path, "; comment\nerster Tipp\n\n zweiter ist Kommentar\n\tauch\nzweiter Tipp\n");
    Settings().RemoveSection(u"Tip");
    {
        TipFile tips(path);
        EXPECT_EQ(tips.Tip(), QStringLiteral("erster Tipp"));
    }
    {
        TipFile tips(path);
        EXPECT_EQ(tips.Tip(), QStringLiteral("zweiter Tipp")) << "the next showing goes on";
        ASSERT_TRUE(tips.Next());
        EXPECT_EQ(tips.Tip(), QStringLiteral("erster Tipp")) << "after the last, the first";
    }
    // A changed file starts at its first tip.
    Write(path, "neuer Tipp\nnoch einer\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime);
    file.close();
    TipFile changed(path);
    EXPECT_EQ(changed.Tip(), QStringLiteral("neuer Tipp"));
}

TEST(TipFileTest, ALongTipWithUmlautsIsOneTipAndWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tipps.txt"));
    // 999 letters, more than 999 bytes in UTF-8; the cut would fall inside an "ü".
    const QString tip = QStringLiteral("ab") + QString(499, u'ü') + QString(498, u'b');
    Write(path, (tip + QStringLiteral("\nkurz\n")).toUtf8());
    Settings().RemoveSection(u"Tip");
    TipFile tips(path);
    EXPECT_EQ(tips.Tip(), tip);
    ASSERT_TRUE(tips.Next());
    EXPECT_EQ(tips.Tip(), QStringLiteral("kurz"));
}

TEST(TipFileTest, AFileWithoutTipsOrWithoutFileEndsTheSearch)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tipps.txt"));
    Write(path, "; nur Kommentare\n\n");
    TipFile empty(path);
    EXPECT_FALSE(empty.Next());
    TipFile missing(dir.filePath(QStringLiteral("fehlt.txt")));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Tip(),
              QStringLiteral("Tipps-Datei ist im vorgeschriebenen Verzeichnis nicht vorhanden"));
}

TEST(ShortcutTest, OnlyWebAddressesAreOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Norvex.url"));
    const struct
    {
        QByteArray content;
        QString expected;
    } cases[] = {
        {"[InternetShortcut]\r\nURL=https://example.org/tolvarin\r\n",
         QStringLiteral("https://example.org/tolvarin")},
        {"[InternetShortcut]\nurl=http://example.org\n", QStringLiteral("http://example.org")},
        {"[InternetShortcut]\nURL=file:///etc/passwd\n", QString()},
        {"[InternetShortcut]\nURL=/usr/bin/xterm\n", QString()},
        {"[Other]\nURL=https://example.org\n", QString()},
        {"", QString()},
    };
    for (const auto& [content, expected] : cases) {
        Write(path, content);
        EXPECT_EQ(ShortcutAddress(path).toString(), expected) << content.toStdString();
    }
}

// The shortcuts stay in the menu without the installation's files: choosing one beeps and says
// which file is missing or names no web page, and where it belongs, instead of greying the entry
// for a reason the user cannot see or leaving him with a beep he may not hear.
TEST(ShortcutTest, AMissingOrEmptyShortcutFileIsSaidWhenChosenNotGreyed)
{
    CommandTable commands;
    InstallApplicationCommands(commands);
    std::vector<Refusal> refusals;
    SetRefusalHook([&refusals](Refusal refusal) { refusals.push_back(refusal); });
    for (const Command& shortcut : {command::WebSite, command::Support}) {
        const QString file = ProgramFolder::File(
            shortcut.id == command::WebSite.id ? u"Norvex.url" : u"Support.url");
        ASSERT_FALSE(QFileInfo::exists(file));
        const CommandHandler* handler = commands.Find(shortcut.id);
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(!handler->enabled || handler->enabled());
        EXPECT_FALSE(handler->whileBusy);
        const QString name = QString(shortcut.MenuText()).remove(u'&');
        const QString shown = QDir::toNativeSeparators(file);
        {
            MessageScript messages;
            messages.ExpectContaining(text::ShortcutFileMissing.Str().arg(name, shown));
            handler->run();
            ASSERT_TRUE(messages.Done());
            EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
        }
        Write(file, "[InternetShortcut]\nURL=file:///etc/passwd\n");
        {
            MessageScript messages;
            messages.ExpectContaining(text::ShortcutFileWithoutAddress.Str().arg(name, shown));
            handler->run();
            ASSERT_TRUE(messages.Done());
        }
        QFile::remove(file);
    }
    SetRefusalHook({});
    EXPECT_EQ(refusals, std::vector<Refusal>(4, Refusal::NotPossible));
}

TEST(FileDeleteTest, OnlyAnAddressTableIsDeletedAndAllItsCompanionsGoWithIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kunden.tvn"));
    MakeTable(file, AddressFields());
    MakeTable(dir.filePath(QStringLiteral("kunden.msk")),
              {{"NUMMER", dbase::FieldType::Character, 8}});
    MakeTable(dir.filePath(QStringLiteral("kunden_.TVS")), AddressFields());
    Write(dir.filePath(QStringLiteral("KUNDEN.STW")), "x");
    Write(dir.filePath(QStringLiteral("andere.dbt")), "x");
    Write(dir.filePath(QStringLiteral("notiz.txt")), "kein dBASE");

    EXPECT_EQ(FileDelete::Examine(dir.filePath(QStringLiteral("kunden.msk"))),
              FileDelete::Check::NotAnAddress)
        << "a mask never takes its address file with it";
    EXPECT_EQ(FileDelete::Examine(dir.filePath(QStringLiteral("notiz.txt"))),
              FileDelete::Check::NotADbfFile);
    EXPECT_EQ(FileDelete::Examine(file), FileDelete::Check::AddressTable);
    // Another user's hold is told as such, not as a file that cannot be read.
    {
        auto other = dbase::Table::Open(QFile::encodeName(file).toStdString());
        ASSERT_TRUE(other);
        EXPECT_EQ(FileDelete::Examine(file), FileDelete::Check::Locked);
    }

    EXPECT_TRUE(FileDelete::DeleteSet(file).isEmpty());
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("andere.dbt"), QStringLiteral("notiz.txt")}));
}

TEST(TippDialogTest, CloseStoresTheStartSwitchAndTheCloseBoxKeepsIt)
{
    Settings().SetValue(Session::Current().UserName(), u"TipsTricks", 1);
    ProgramSettings::Current().tipsAtStart = true;
    WhenShown<TippDialog>([](TippDialog& dialog) {
        dialog.AtStartBox()->setChecked(false);
        dialog.reject();
    });
    TippDialog::Run(nullptr);
    EXPECT_TRUE(ProgramSettings::Current().tipsAtStart);
    EXPECT_EQ(Settings().Int(Session::Current().UserName(), u"TipsTricks", -1), 1);

    WhenShown<TippDialog>([](TippDialog& dialog) {
        dialog.AtStartBox()->setChecked(false);
        dialog.accept();
    });
    TippDialog::Run(nullptr);
    EXPECT_FALSE(ProgramSettings::Current().tipsAtStart);
    EXPECT_EQ(Settings().Int(Session::Current().UserName(), u"TipsTricks", -1), 0);

    // A dialog of a fixed size: the window manager gives it neither a resize strip under its
    // buttons nor a maximise button.
    QSize least, most;
    WhenShown<TippDialog>([&](TippDialog& dialog) {
        least = dialog.minimumSize();
        most = dialog.maximumSize();
        dialog.reject();
    });
    TippDialog::Run(nullptr);
    EXPECT_EQ(least, most);
}

// The dialog keeps one size, so a long tip (a line may hold up to 999 characters) makes it
// taller instead of being cut at the tip area's edge.
TEST(TippDialogTest, ALongTipMakesTheDialogTallEnoughForItsWholeText)
{
    const QString path = ProgramFolder::File(u"tipps.txt");
    QFile shipped(path);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray kept = shipped.readAll();
    shipped.close();
    QByteArray tip = "Ein langer Tipp:";
    while (tip.size() < 950)
        tip += " Das Programm merkt sich den Ordner, aus dem Sie zuletzt eine Datei geholt haben.";
    Write(path, "kurzer Tipp\n" + tip + "\n");
    Settings().RemoveSection(u"Tip");

    QSize shortTip, longTip;
    int tipHeight = 0;
    WhenShown<TippDialog>([&](TippDialog& dialog) {
        shortTip = dialog.size();
        dialog.OnNext();
        QCoreApplication::processEvents();
        longTip = dialog.size();
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(16);
        // The text stands right of the bulb's band, within the dialog's width.
        tipHeight = QFontMetrics(font)
                        .boundingRect(QRect(0, 0, longTip.width() - 100, QWIDGETSIZE_MAX),
                                      Qt::TextWordWrap, dialog.Tip())
                        .height();
        dialog.reject();
    });
    TippDialog::Run(nullptr);
    Write(path, kept);
    Settings().RemoveSection(u"Tip");
    EXPECT_GT(longTip.height(), shortTip.height());
    EXPECT_GT(longTip.height(), tipHeight);
}

TEST(StartBildTest, TheAboutWindowShowsOurPictureAndRefusesWithoutIt)
{
    // While the first start still copies it, the picture is read from the shipped files, which
    // other test programs read too and which this test must not put aside.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return StartBild::PicturePath().startsWith(ProgramFolder::Path() + u'/'); }, 10000));
    const QString picture = StartBild::PicturePath();
    ASSERT_TRUE(QFileInfo::exists(picture)) << "the program folder gets the shipped picture";
    StartBild about(StartBild::Mode::About);
    ASSERT_TRUE(about.Load(picture)) << "a picture despite its extension";
    EXPECT_GE(about.width(), 400);

    std::vector<Refusal> refusals;
    SetRefusalHook([&refusals](Refusal refusal) { refusals.push_back(refusal); });
    const QString aside = picture + QStringLiteral(".aside");
    ASSERT_TRUE(QFile::rename(picture, aside));
    StartBild::ShowAbout(nullptr);
    QFile::rename(aside, picture);
    SetRefusalHook({});
    EXPECT_EQ(refusals.size(), 1u);
}

// The picture's bytes decide its format, whatever the name says: those Qt reads itself and any
// other that a picture reader knows; a file that only begins like a picture is none.
TEST(StartBildTest, ThePictureIsReadInTheFormatItsBytesName)
{
    QTemporaryDir folder;
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x60, 0xa0));
    struct Case
    {
        const char* format;
        bool loads;
    };
    for (const Case& test : {Case{"png", true}, Case{"bmp", true}, Case{"jpeg", true},
                             Case{"BM-broken", false}, Case{"text", false}}) {
        const QString path = folder.filePath(QString::fromLatin1(test.format) + ".LOG");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        if (QByteArray(test.format) == "BM-broken")
            file.write("BM not a picture");
        else if (QByteArray(test.format) == "text")
            file.write("Tolvarin");
        else
            ASSERT_TRUE(picture.save(&file, test.format));
        file.close();
        StartBild splash(StartBild::Mode::Splash);
        EXPECT_EQ(splash.Load(path), test.loads) << test.format;
        if (test.loads) {
            EXPECT_EQ(splash.size(), QSize(60, 40)) << test.format;
        }
    }
}

// The window manager may leave the keyboard with the main window: a key or click there closes
// the about window, and the key runs no command of the main window on the way.
TEST(StartBildTest, TheAboutWindowClosesOnAKeyOrClickElsewhereInTheProgram)
{
    QWidget owner;
    int helpShown = 0;
    auto* help = new QAction(&owner);
    help->setShortcut(Qt::Key_F1);
    owner.addAction(help);
    QObject::connect(help, &QAction::triggered, [&helpShown] { ++helpShown; });
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        StartBild::ShowAbout(&owner);
        QPointer<StartBild> about = owner.findChild<StartBild*>();
        ASSERT_TRUE(about && about->isVisible());
        owner.activateWindow();
        if (byKey)
            QTest::keyClick(&owner, Qt::Key_F1);
        else
            QTest::mouseClick(&owner, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&about] { return about.isNull(); }, 1000));
    }
    EXPECT_EQ(helpShown, 0);
}

// With its settings shown, every tab, check box, option and label that leads to a control has a
// key letter of its own: "Sortieren" and "Seiten" had none, and once they had, "Optionen" lost
// its to the options Qt hides ("Auswahl", "Aktuelle Seite").
TEST_F(ApplicationPrinterTest, ThePrinterSetUpIsCalledAsItsCommandAndOnlyChoosesThePrinter)
{
    QString title, ok, file;
    QStringList buttonTexts, tabTexts, labels, unlettered;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().endsWith(u">>"_qs))
                button->click();
        QStringList texts;
        const auto look = [&](const QWidget& widget, const QString& words) {
            if (!widget.isVisibleTo(&dialog) || words.isEmpty())
                return;
            texts << words;
            if (AccessKey(words).isNull())
                unlettered << words;
        };
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (!qobject_cast<const QToolButton*>(button))
                look(*button, button->text());
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy())
                look(*label, label->text());
        for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                look(*tabs, tabs->tabText(i));
        unlettered << SharedAccessKeys(texts);
        title = dialog.windowTitle();
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            file = QFileInfo(name->text()).fileName();
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
            ok = buttons->button(QDialogButtonBox::Ok)->text();
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            buttonTexts << button->text();
        if (auto* tabs = dialog.findChild<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                tabTexts << tabs->tabText(i);
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text().remove(u'&');
        dialog.reject();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    EXPECT_EQ(title, QStringLiteral("Druckereinrichtung"));
    EXPECT_EQ(unlettered.join(u" | ").toStdString(), "");
    // The expanded settings: the first tab is not named as the copies field it holds, and the
    // odd or even pages are chosen in the program's words.
    // (Its key letter is whichever the dialog's other texts leave it.)
    EXPECT_EQ(tabTexts.value(0).remove(u'&'), text::PrintPagesTab.Str().remove(u'&'));
    EXPECT_FALSE(labels.contains(u"Seiten-Satz:"_qs));
    EXPECT_TRUE(labels.contains(QString(text::PrintPageSet).remove(u'&')));
    EXPECT_EQ(ok, QStringLiteral("&OK"));
    // With no file set up yet, the file is offered under the program's German name.
    EXPECT_EQ(file, QStringLiteral("Druck.pdf"));
    // "Eigenschaften" and "Einstellungen >>" each have a letter of their own.
    EXPECT_GT(buttonTexts.size(), 2);
    EXPECT_TRUE(SharedAccessKeys(buttonTexts).isEmpty())
        << SharedAccessKeys(buttonTexts).join(u"; ").toStdString();
}

// The printer setup gives each control a key letter of its own within the whole dialog, its tabs
// too ("&Seiten von" and the duplex "Au&s"), with its settings shown and hidden again
// ("Einstellungen <<" and the greyed "Seiten" each with their own, "Seitenauswahl:" and the output
// file's browse button with one), and its properties label the unit box and the margins, with a
// space before each unit.
TEST_F(ApplicationPrinterTest, ThePrinterSetUpAndItsPropertiesReachEveryControlByALetter)
{
    QStringList faults;
    QStringList properties;
    const auto look = [&faults](const QWidget& dialog, const QString& where) {
        faults << KeyLetterFaults(dialog, where, true);
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisibleTo(&dialog) && label->buddy() && AccessKey(label->text()).isNull())
                faults << where + QStringLiteral("label without letter: ") + label->text();
        }
    };
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        look(dialog, QStringLiteral("setup: "));
        QPushButton* more = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral(">>")))
                more = button;
        if (!more) {
            faults << QStringLiteral("no Einstellungen >>");
            dialog.reject();
            return;
        }
        for (const char* shown : {"settings shown: ", "settings hidden: "}) {
            more->click();
            QApplication::processEvents();
            look(dialog, QString::fromLatin1(shown));
        }
        if (auto* set = dialog.findChild<QLabel*>(QStringLiteral("pageSetLabel")))
            if (AccessKey(set->text()).isNull())
                faults << QStringLiteral("label without letter: ") + set->text();
        if (auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser")))
            if (AccessKey(browse->text()).isNull())
                faults << QStringLiteral("browse button without letter: ") + browse->text();
        QTimer::singleShot(0, [&] {
            QWidget* shown = ShownOver(dialog);
            if (!shown)
                return;
            look(*shown, QStringLiteral("properties: "));
            for (const QDoubleSpinBox* box : shown->findChildren<QDoubleSpinBox*>()) {
                properties << box->objectName() + u'=' + box->text();
                if (!box->text().contains(QStringLiteral(" mm")))
                    faults << QStringLiteral("unit without room: ") + box->text();
            }
            // Qt writes the units anew for another unit.
            if (auto* unit = shown->findChild<QComboBox*>(QStringLiteral("unitCombo"))) {
                unit->setCurrentIndex(1);
                for (const QDoubleSpinBox* box : shown->findChildren<QDoubleSpinBox*>())
                    if (!box->suffix().startsWith(u' '))
                        faults << QStringLiteral("unit without room: ") + box->text();
            }
            // Each margin and the unit box are led to by a label.
            for (const char* name :
                 {"unitCombo", "topMargin", "leftMargin", "rightMargin", "bottomMargin"}) {
                bool labelled = false;
                for (const QLabel* label : shown->findChildren<QLabel*>())
                    labelled = labelled || (label->buddy() && label->buddy()->objectName() ==
                                                                  QString::fromLatin1(name));
                if (!labelled)
                    faults << QStringLiteral("no label: ") + QString::fromLatin1(name);
            }
            shown->close();
        });
        OpenPropertiesOfTheFile(dialog);
        dialog.reject();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    EXPECT_GE(properties.size(), 4);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The printer setup's "..." asks for the file in the program's own file dialog, titled without
// the menu's dots, and its "Eigenschaften" fit on the screen centred over the setup with their
// buttons in view. The file is named as the print dialogs name it, and its properties offer
// nothing of a print server's job options.
TEST_F(ApplicationPrinterTest, PrintToFileAsksInTheProgramsDialogAndThePropertiesFit)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ausdruck.pdf"));
    QString fileTitle, chosen, fileEntry;
    bool ownDialog = false;
    QStringList tabs;
    QRect properties, area, ok;
    bool fixed = false;
    bool setupFixed = false, setupFixedWhenWider = false;
    int setupCentre = 0;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        setupCentre = dialog.frameGeometry().center().y();
        // The setup keeps its size too, with its settings shown or hidden.
        setupFixed = dialog.minimumSize() == dialog.maximumSize();
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral(">>"))) {
                const int shorter = dialog.height();
                button->click();
                QApplication::processEvents();
                setupFixedWhenWider =
                    dialog.minimumSize() == dialog.maximumSize() && dialog.height() > shorter;
                button->click();
                QApplication::processEvents();
                setupFixed = setupFixed && dialog.minimumSize() == dialog.maximumSize() &&
                             dialog.height() == shorter;
            }
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            fileEntry = printers->itemText(printers->count() - 1);
        WhenShown<QFileDialog>([&](QFileDialog& files) {
            ownDialog = qobject_cast<LFileDialog*>(&files) != nullptr;
            fileTitle = files.windowTitle();
            ChooseFile(files, target);
            QMetaObject::invokeMethod(&files, "accept");
        });
        if (auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"))) {
            browse->setEnabled(true);
            browse->click();
        }
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            chosen = name->text();
            // The path is shown whole, its start not cut off, a long one too.
            name->setText(dir.filePath(QStringLiteral("Druckausgaben/Monatsliste.pdf")));
            QCoreApplication::processEvents();
            EXPECT_GE(name->contentsRect().width(),
                      name->fontMetrics().horizontalAdvance(name->text()))
                << name->width();
        }
        QTimer::singleShot(0, [&] {
            QWidget* shown = ShownOver(dialog);
            if (!shown)
                return;
            properties = shown->frameGeometry();
            fixed = shown->minimumSize() == shown->maximumSize() &&
                    shown->size() == shown->minimumSize();
            area = shown->screen()->availableGeometry();
            for (const QTabWidget* pages : shown->findChildren<QTabWidget*>())
                for (int i = 0; i < pages->count(); ++i)
                    if (pages->isTabVisible(i))
                        tabs << pages->tabText(i);
            if (auto* buttons = shown->findChild<QDialogButtonBox*>())
                if (QPushButton* button = buttons->button(QDialogButtonBox::Ok))
                    ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            shown->close();
        });
        if (auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
            button->click();
        dialog.reject();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    EXPECT_TRUE(ownDialog);
    EXPECT_EQ(fileTitle, QStringLiteral("In PDF-Datei drucken"));
    EXPECT_EQ(fileEntry, text::PdfPrinter.Str());
    EXPECT_FALSE(tabs.isEmpty());
    EXPECT_FALSE(tabs.join(u'|').contains(QStringLiteral("Druckauftrag")))
        << tabs.join(u'|').toStdString();
    EXPECT_EQ(chosen, target);
    ASSERT_FALSE(properties.isNull());
    // Centred over the setup it was opened from, as far as the screen allows: not pushed down
    // below the setup's top to the screen's foot.
    EXPECT_TRUE(area.contains(properties)) << properties.height() << " " << area.height();
    const int centred = std::clamp(setupCentre - properties.height() / 2, area.top(),
                                   area.bottom() + 1 - properties.height());
    EXPECT_NEAR(properties.top(), centred, 2) << properties.height();
    EXPECT_TRUE(area.contains(ok));
    // They keep one size, as the program's other dialogs do, with no resize strip of the window
    // manager under their buttons.
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(setupFixed);
    EXPECT_TRUE(setupFixedWhenWider);
}

// An output file on a write-protected medium is refused by the setup with why, not as a file that
// is write-protected (it does not exist); one that exists is asked for as the save dialogs ask,
// with its whole path on a line of its own and the question icon, not in Qt's words with the bare
// name. Either way (Nein to the question) the setup stays for another file to be chosen.
TEST_F(ApplicationPrinterTest, AnOutputFileThatCannotBeOrIsWrittenIsToldInTheProgramsWords)
{
    QTemporaryDir dir;
    const WriteProtectedFolder folder(WriteProtectedFolder::Kind::Medium,
                                      dir.filePath(QStringLiteral("cd")));
    const QString refused = QDir(folder.Path()).filePath(QStringLiteral("Druck.pdf"));
    const QString existing = dir.filePath(QStringLiteral("Druck.pdf"));
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("%PDF");
    }
    const struct
    {
        const char* name;
        QString target;
        QString told;
        QMessageBox::Icon icon;
    } cases[] = {
        {"write-protected medium", refused,
         text::PrintFileRefused.Str() + refused + u'\n' + text::ReadOnlyMedium.Str() + u' ' +
             text::PrintFileChooseOther.Str(),
         QMessageBox::Warning},
        {"existing file", existing,
         u"Die Datei besteht bereits:\n"_qs + QDir::toNativeSeparators(existing) +
             u"\nSoll sie ersetzt werden?"_qs,
         QMessageBox::Question},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        if (item.target == refused && !folder.Ready())
            continue;
        QString told;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool stayed = false;
        WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
            auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(printers && name && buttons);
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(item.target);
            WhenShown<QMessageBox>([&](QMessageBox& box) {
                told = box.text();
                icon = box.icon();
                box.button(QMessageBox::No) ? box.button(QMessageBox::No)->click() : box.accept();
            });
            buttons->button(QDialogButtonBox::Ok)->click();
            stayed = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            dialog.reject();
        });
        ApplicationPrinter::OnFilePrintSetup(nullptr);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(told.toStdString(), item.told.toStdString());
        EXPECT_EQ(icon, item.icon);
    }
}

// The output file the printer setup chose is every print job's; a setup left with Abbrechen
// keeps the one before.
TEST_F(ApplicationPrinterTest, EveryJobPrintsToTheOutputFileOfTheSetup)
{
    QTemporaryDir dir;
    const auto setUp = [](const QString& file, bool ok) {
        WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                name->setText(file);
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        });
        ApplicationPrinter::OnFilePrintSetup(nullptr);
    };
    const QString target = dir.filePath(QStringLiteral("print.pdf"));
    setUp(target, true);
    setUp(dir.filePath(QStringLiteral("anders.pdf")), false);
    QPrinter job;
    ApplicationPrinter::SetUpJob(job);
    if (job.outputFileName().isEmpty() && PrinterChoice::HasPrinter())
        GTEST_SKIP() << "the setup chose a printer";
    EXPECT_EQ(job.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(job.outputFileName(), target);
}

// The page setup is the program's own, as the letters': labelled margins in millimetres, as the
// printer's properties give them, small
// enough for a screen of 800 × 500. A margin taken over keeps the settings' hundredths of a
// millimetre; the others stay as they were.
TEST_F(ApplicationPrinterTest, ThePageSetupShowsTheMarginsInMillimetresAndKeepsTheOthers)
{
    ProgramSettings& s = ProgramSettings::Current();
    s.marginLeft = 1234;
    s.marginTop = 2000;
    s.marginRight = 1500;
    s.marginBottom = 999;
    bool seen = false;
    WhenShown<PageSetupDialog>([&](PageSetupDialog& dialog) {
        seen = true;
        EXPECT_LE(dialog.sizeHint().width(), 800);
        EXPECT_LE(dialog.sizeHint().height(), 500 - 48);
        const auto boxes = dialog.findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(boxes.size(), 6);
        for (const QDoubleSpinBox* box : boxes)
            EXPECT_TRUE(box->text().endsWith(u" mm")) << box->text().toStdString();
        // The paper as the printer has it, not rounded down through points (A4: 210,00 mm).
        const QSizeF paper =
            ApplicationPrinter::Printer().pageLayout().fullRect(QPageLayout::Millimeter).size();
        EXPECT_NEAR(boxes[0]->value(), paper.width(), 0.0051);
        EXPECT_NEAR(boxes[1]->value(), paper.height(), 0.0051);
        // The margins as the settings keep them and the printer's properties show them, in
        // hundredths of a millimetre.
        QStringList margins;
        for (QDoubleSpinBox* box : boxes.mid(2))
            margins << box->text();
        margins.sort();
        EXPECT_EQ(margins.join(u" | "), QStringLiteral("12,34 mm | 15,00 mm | 20,00 mm | 9,99 mm"));
        // A named paper fixes its size, as the printer's properties do; "Benutzerdefiniert"
        // frees it. The margins are always open.
        auto* format = dialog.findChild<QComboBox*>();
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->currentText(), u"A4");
        EXPECT_FALSE(boxes[0]->isEnabled());
        EXPECT_FALSE(boxes[1]->isEnabled());
        for (const QDoubleSpinBox* box : boxes.mid(2))
            EXPECT_TRUE(box->isEnabled());
        const int user = format->count() - 1;
        format->setCurrentIndex(user);
        emit format->activated(user);
        EXPECT_TRUE(boxes[0]->isEnabled());
        EXPECT_TRUE(boxes[1]->isEnabled());
        for (QDoubleSpinBox* box : boxes)
            if (box->text() == QStringLiteral("20,00 mm"))
                box->setValue(25); // the top margin
        dialog.accept();
    });
    ApplicationPrinter::OnFilePageSetup(nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(s.marginTop, 2500);
    EXPECT_EQ(s.marginLeft, 1234);
    EXPECT_EQ(s.marginRight, 1500);
    EXPECT_EQ(s.marginBottom, 999);
}

// Closed by a click, as by a key, the about window hands the keyboard back to the window it was
// opened from, so that the menus' keys work at once.
TEST(StartBildTest, TheWindowTheAboutWindowCameFromGetsTheKeyboardBack)
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    StartBild::ShowAbout(&owner);
    StartBild* about = owner.findChild<StartBild*>();
    ASSERT_TRUE(about && about->isVisible());
    // A window manager that gives the window the keyboard on the click.
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }));
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }, 1000))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                         : "none");
}

// The about window never takes the keyboard, clicked or not: the window it was opened from stays
// the active one, and so does the window inside it whose menu opened the box (its title stayed
// grey and Strg+F4 did nothing after a click had closed the box).
TEST(StartBildTest, TheAboutWindowLeavesTheActiveWindowAsItWas)
{
    QMdiArea owner;
    owner.resize(600, 400);
    QMdiSubWindow* letter = owner.addSubWindow(new QWidget);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    owner.setActiveSubWindow(letter);
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "click" : "key");
        StartBild::ShowAbout(&owner);
        QPointer<StartBild> about = owner.findChild<StartBild*>();
        ASSERT_TRUE(about && about->isVisible());
        // What the window manager is told: the window takes no keyboard, by click nor on showing.
        // (The test platform activates every window shown, whatever it is told.)
        ASSERT_TRUE(about->windowHandle());
        EXPECT_TRUE(about->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_TRUE(about->testAttribute(Qt::WA_ShowWithoutActivating));
        if (byClick)
            QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(20, 20));
        else
            QTest::keyClick(&owner, Qt::Key_A);
        ASSERT_TRUE(QTest::qWaitFor([&about] { return about.isNull(); }, 1000));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &owner);
        EXPECT_EQ(owner.activeSubWindow(), letter);
    }
}

// A paper size without a name, as the page setup sets it, is shown by the printer's properties as
// what it is, the custom size with its dimensions, not as the first size of Qt's list.
TEST_F(ApplicationPrinterTest, ThePropertiesShowACustomPaperSizeAsSuch)
{
    QPrinter& printer = ApplicationPrinter::Printer();
    const QPageLayout before = printer.pageLayout();
    printer.setPageSize(QPageSize(QSizeF(148.5, 297) * (72 / 25.4), QPageSize::Point));
    printer.setPageOrientation(QPageLayout::Portrait);
    QString paper;
    double width = 0, height = 0;
    bool widthEnabled = false;
    QString unit;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        QTimer::singleShot(0, [&] {
            QWidget* shown = ShownOver(dialog);
            if (!shown)
                return;
            if (auto* sizes = shown->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
                paper = sizes->currentText();
            if (auto* box = shown->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"))) {
                width = box->value();
                widthEnabled = box->isEnabled();
            }
            if (auto* box = shown->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"))) {
                height = box->value();
                unit = box->suffix();
            }
            shown->close();
        });
        OpenPropertiesOfTheFile(dialog);
        dialog.reject();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    printer.setPageLayout(before);
    EXPECT_EQ(paper, QStringLiteral("Benutzerdefiniert"));
    EXPECT_TRUE(widthEnabled);
    EXPECT_NEAR(width, 148.5, 0.5);
    EXPECT_NEAR(height, 297, 0.5);
    // The unit keeps the space before it that the program gives Qt's units.
    EXPECT_TRUE(unit.startsWith(u' ')) << unit.toStdString();
}

// Opened again after Abbrechen, the properties still write their units with a space before them:
// Qt writes them anew as it takes back what the cancelled showing changed.
TEST_F(ApplicationPrinterTest, ThePropertiesKeepTheSpaceBeforeTheirUnitsWhenOpenedAgain)
{
    QStringList units;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        const auto look = [&] {
            QWidget* shown = ShownOver(dialog);
            if (!shown)
                return;
            for (const char* name : {"pageWidth", "topMargin"})
                if (auto* box = shown->findChild<QDoubleSpinBox*>(QString::fromLatin1(name)))
                    units << box->text();
            QMetaObject::invokeMethod(shown, "reject");
        };
        QTimer::singleShot(0, look);
        OpenPropertiesOfTheFile(dialog);
        QTimer::singleShot(0, look);
        if (auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
            button->click();
        dialog.reject();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    ASSERT_EQ(units.size(), 4);
    for (const QString& shown : units)
        EXPECT_TRUE(shown.endsWith(u" mm")) << shown.toStdString();
}

// Choosing another unit in the properties, as the user does, only shows the margins in it: back
// in millimetres they are what they were, every unit keeps its space, and no unit is named with a
// wrong sign. Opened again after the user left them with Abbrechen, OK is the default once more.
TEST_F(ApplicationPrinterTest, ThePropertiesUnitsOnlyShowTheMarginsAndOkStaysTheDefault)
{
    QStringList faults;
    QStringList before, after;
    bool okDefault = false, cancelDefault = true;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        QTimer::singleShot(0, [&] {
            const auto [shown, unit] = PropertiesOver(dialog);
            if (!shown)
                return;
            if (!unit) {
                faults << QStringLiteral("no unit box");
                QMetaObject::invokeMethod(shown, "reject");
                return;
            }
            for (int index = 0; index < unit->count(); ++index)
                if (unit->itemText(index).contains(QChar(0x20BD)) ||
                    unit->itemText(index).contains(QChar(0x0338)))
                    faults << QStringLiteral("unit with a wrong sign: ") + unit->itemText(index);
            const int millimetres = unit->currentIndex();
            before = MarginsShown(*shown);
            // Zoll, Punkte, Pica, then back to Millimeter, each chosen as from the list.
            for (const QPageLayout::Unit to : {QPageLayout::Inch, QPageLayout::Point,
                                               QPageLayout::Pica, QPageLayout::Millimeter}) {
                if (!ChooseUnit(*unit, to))
                    continue;
                for (const QDoubleSpinBox* box : shown->findChildren<QDoubleSpinBox*>())
                    if (!box->suffix().startsWith(u' ') || box->suffix().contains(QChar(0x0338)))
                        faults << unit->currentText() + QStringLiteral(": unit shown as: ") +
                                      box->text();
            }
            if (unit->currentIndex() != millimetres)
                faults << QStringLiteral("not back in millimetres");
            after = MarginsShown(*shown);
            // The user leaves with Abbrechen, which has the focus as it is clicked.
            QPushButton* cancel = nullptr;
            for (QDialogButtonBox* buttons : shown->findChildren<QDialogButtonBox*>())
                cancel = cancel ? cancel : buttons->button(QDialogButtonBox::Cancel);
            if (!cancel) {
                faults << QStringLiteral("no Abbrechen");
                QMetaObject::invokeMethod(shown, "reject");
                return;
            }
            cancel->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            cancel->click();
        });
        OpenPropertiesOfTheFile(dialog);
        QTimer::singleShot(0, [&] {
            QWidget* shown = ShownOver(dialog);
            if (!shown)
                return;
            QApplication::processEvents();
            for (QDialogButtonBox* buttons : shown->findChildren<QDialogButtonBox*>()) {
                if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                    okDefault = ok->isDefault();
                if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
                    cancelDefault = cancel->isDefault();
            }
            QMetaObject::invokeMethod(shown, "reject");
        });
        if (auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
            button->click();
        dialog.reject();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(before.size(), 4);
    EXPECT_EQ(after, before) << after.join(u'|').toStdString() << " for "
                             << before.join(u'|').toStdString();
    EXPECT_TRUE(okDefault);
    EXPECT_FALSE(cancelDefault);
}

// OK pressed while the properties show the margins in another unit than their own keeps them
// exact (10 mm shown as 0,39 in are 10 mm again, not 9,91 mm) and takes a margin the user typed
// in the unit shown as typed; opened again, in millimetres, they read as before.
TEST_F(ApplicationPrinterTest, OkInAnotherUnitKeepsTheMarginsExactAndTakesATypedOneAsTyped)
{
    QTemporaryDir dir;
    QPrinter& printer = ApplicationPrinter::Printer();
    const QPageLayout before = printer.pageLayout();
    QStringList faults, reopened;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        QTimer::singleShot(0, [&] {
            const auto [shown, unit] = PropertiesOver(dialog);
            if (!shown)
                return;
            auto* top = shown->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
            auto* buttons = shown->findChild<QDialogButtonBox*>();
            // 10 mm all round, typed in millimetres.
            for (const char* name : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"})
                if (auto* box = shown->findChild<QDoubleSpinBox*>(QString::fromLatin1(name)))
                    box->setValue(10);
            if (!unit || !top || !buttons || !ChooseUnit(*unit, QPageLayout::Inch)) {
                faults << QStringLiteral("no unit box, margin or buttons");
                QMetaObject::invokeMethod(shown, "reject");
                return;
            }
            // Typed as the user types: 0,33 in are 8,382 mm.
            top->setValue(0.33);
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        OpenPropertiesOfTheFile(dialog);
        QTimer::singleShot(0, [&] {
            const auto [shown, unit] = PropertiesOver(dialog);
            if (!shown)
                return;
            if (unit)
                ChooseUnit(*unit, QPageLayout::Millimeter);
            reopened = MarginsShown(*shown);
            QMetaObject::invokeMethod(shown, "reject");
        });
        if (auto* button = dialog.findChild<QPushButton*>(QStringLiteral("properties")))
            button->click();
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(dir.filePath(QStringLiteral("Rand.pdf")));
        dialog.accept();
    });
    ApplicationPrinter::OnFilePrintSetup(nullptr);
    const QMarginsF taken = printer.pageLayout().margins(QPageLayout::Millimeter);
    const double typed = printer.pageLayout().margins(QPageLayout::Inch).top();
    printer.setPageLayout(before);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(reopened.join(u'|'), QStringLiteral("8,38 mm|10,00 mm|10,00 mm|10,00 mm"));
    EXPECT_NEAR(typed, 0.33, 1e-9);
    for (const double margin : {taken.bottom(), taken.left(), taken.right()})
        EXPECT_NEAR(margin, 10, 1e-9);
}

// The properties' margins are the program's: confirmed with OK there and in the printer setup,
// they are what the printer setup shows when opened anew, with the paper's direction, what the
// page setup shows and what every print uses.
TEST_F(ApplicationPrinterTest, ThePropertiesMarginsConfirmedTwiceAreKeptForTheNextSetupAndThePrint)
{
    QTemporaryDir dir;
    ProgramSettings& s = ProgramSettings::Current();
    const ProgramSettings settings = s;
    s.marginLeft = s.marginRight = 1000;
    s.marginTop = s.marginBottom = 0;
    QPrinter& printer = ApplicationPrinter::Printer();
    const QPageLayout before = printer.pageLayout();
    QStringList faults, reopened;
    bool landscape = false;
    const auto margins = [](const QWidget& shown) {
        QStringList texts;
        for (const char* name : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"})
            if (auto* box = shown.findChild<QDoubleSpinBox*>(QString::fromLatin1(name)))
                texts << box->text();
        return texts.join(u'|');
    };
    const bool shownFirst = InThePropertiesOfTheFile(
        [&](QWidget& shown) {
            auto* bottom = shown.findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"));
            auto* across = shown.findChild<QAbstractButton*>(QStringLiteral("landscape"));
            auto* buttons = shown.findChild<QDialogButtonBox*>();
            if (!bottom || !across || !buttons) {
                faults << QStringLiteral("no margin, Querformat or buttons");
                QMetaObject::invokeMethod(&shown, "reject");
                return;
            }
            bottom->setValue(20);
            across->click();
            buttons->button(QDialogButtonBox::Ok)->click();
        },
        dir.filePath(QStringLiteral("Rand.pdf")));
    const bool shownAgain = InThePropertiesOfTheFile([&](QWidget& shown) {
        reopened << margins(shown);
        if (auto* across = shown.findChild<QAbstractButton*>(QStringLiteral("landscape")))
            landscape = across->isChecked();
        QMetaObject::invokeMethod(&shown, "reject");
    });
    const int bottom = s.marginBottom, top = s.marginTop, left = s.marginLeft;
    QPrinter job;
    ApplicationPrinter::SetUpJob(job);
    const QMarginsF printed = job.pageLayout().margins(QPageLayout::Millimeter);
    s = settings;
    printer.setPageLayout(before);
    EXPECT_TRUE(shownFirst && shownAgain);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(reopened.join(u'\n').toStdString(), "0,00 mm|20,00 mm|10,00 mm|10,00 mm");
    EXPECT_TRUE(landscape);
    EXPECT_EQ(bottom, 2000);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 1000);
    EXPECT_NEAR(printed.bottom(), 20, 1e-9);
}

// Whatever makes Qt write the units anew (the paper's direction, chosen by click or key letter,
// the unit, the paper), each keeps its space.
TEST_F(ApplicationPrinterTest, EveryUnitKeepsItsSpaceWhateverChanges)
{
    QStringList faults;
    EXPECT_TRUE(InThePropertiesOfTheFile([&](QWidget& properties) {
        QWidget* shown = &properties;
        const auto check = [&](const QString& after) {
            for (const QDoubleSpinBox* box : shown->findChildren<QDoubleSpinBox*>())
                if (!box->suffix().startsWith(u' '))
                    faults << after + QStringLiteral(": ") + box->text();
        };
        for (const char* name : {"landscape", "portrait", "reverseLandscape"}) {
            if (auto* button = shown->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
                button->click();
                check(QString::fromLatin1(name));
            }
        }
        if (auto* unit = shown->findChild<QComboBox*>(QStringLiteral("unitCombo"))) {
            const int inch = unit->findData(QVariant::fromValue(QPageLayout::Inch));
            unit->setCurrentIndex(inch);
            emit unit->activated(inch);
            check(QStringLiteral("Zoll"));
            if (auto* across = shown->findChild<QAbstractButton*>(QStringLiteral("landscape")))
                across->click();
            check(QStringLiteral("Zoll, Querformat"));
        }
        QMetaObject::invokeMethod(shown, "reject");
    }));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A named paper is shown at its exact size in every unit and direction (A4 is 595,28 × 841,89 pt,
// not Qt's whole points), a custom one as the user gave it.
TEST_F(ApplicationPrinterTest, ThePropertiesShowANamedPaperExactlyInEveryUnit)
{
    struct Case
    {
        QPageLayout::Unit unit;
        bool across;
        double width, height;
    };
    const std::vector<Case> cases{
        {QPageLayout::Point, false, 595.28, 841.89}, {QPageLayout::Pica, false, 49.61, 70.16},
        {QPageLayout::Inch, false, 8.27, 11.69},     {QPageLayout::Point, true, 841.89, 595.28},
        {QPageLayout::Cicero, true, 65.57, 46.36},   {QPageLayout::Millimeter, true, 297, 210},
    };
    QStringList faults;
    EXPECT_TRUE(InThePropertiesOfTheFile([&](QWidget& properties) {
        QWidget* shown = &properties;
        auto* unit = shown->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        auto* width = shown->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
        auto* height = shown->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
        auto* paper = shown->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (!unit || !width || !height || !paper || paper->currentText() != u"A4") {
            faults << QStringLiteral("no unit, paper size or A4");
            QMetaObject::invokeMethod(shown, "reject");
            return;
        }
        for (const Case& c : cases) {
            const char* direction = c.across ? "landscape" : "portrait";
            if (auto* button = shown->findChild<QAbstractButton*>(direction))
                button->click();
            const int index = unit->findData(QVariant::fromValue(c.unit));
            unit->setCurrentIndex(index);
            emit unit->activated(index);
            if (std::abs(width->value() - c.width) > 0.001 ||
                std::abs(height->value() - c.height) > 0.001)
                faults << unit->currentText() + u' ' + QString::fromLatin1(direction) +
                              QStringLiteral(": ") + width->text() + QStringLiteral(" × ") +
                              height->text();
        }
        QMetaObject::invokeMethod(shown, "reject");
    }));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The paper's and the margins' boxes are one width, whichever unit and direction show them, so that
// the numbers end under one another and the boxes around them keep their size.
TEST_F(ApplicationPrinterTest, ThePropertiesBoxesKeepOneWidthInEveryUnit)
{
    QStringList widths;
    EXPECT_TRUE(InThePropertiesOfTheFile([&](QWidget& properties) {
        QWidget* shown = &properties;
        auto* unit = shown->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        auto* across = shown->findChild<QAbstractButton*>(QStringLiteral("landscape"));
        for (int index = 0; unit && across && index <= 2 * unit->count(); ++index) {
            const int at = index % unit->count();
            // Each unit upright, then each across, the direction chosen as by key letter.
            if (index == unit->count())
                across->click();
            unit->setCurrentIndex(at);
            emit unit->activated(at);
            QApplication::processEvents();
            QStringList row;
            for (const char* name : {"pageWidth", "pageHeight", "topMargin", "bottomMargin",
                                     "leftMargin", "rightMargin"})
                if (auto* box = shown->findChild<QDoubleSpinBox*>(QString::fromLatin1(name)))
                    row << QString::number(box->width());
            row.removeDuplicates();
            widths << row.join(u',');
        }
        QMetaObject::invokeMethod(shown, "reject");
    }));
    ASSERT_GE(widths.size(), 4);
    const QStringList first(widths.size(), widths.front());
    EXPECT_EQ(widths.join(u" | ").toStdString(), first.join(u" | ").toStdString());
    EXPECT_FALSE(widths.front().contains(u',')) << widths.front().toStdString();
}
