#include "foundation/Messages.h"

#include "foundation/LApplication.h"
#include "foundation/controls/LProgramStyle.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"
#include "support/AccessKeys.h"
#include "support/DesktopThemes.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/TextCases.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Fails in the handling of its events as a command gone wrong would.
class FailingHandler : public QObject
{
public:
    static constexpr auto kFails = QEvent::Type(QEvent::User);
    static constexpr auto kRunsOutOfMemory = QEvent::Type(QEvent::User + 1);

    bool event(QEvent* event) override
    {
        if (event->type() == kFails)
            throw std::runtime_error("record vanished");
        if (event->type() == kRunsOutOfMemory)
            throw std::bad_alloc();
        return QObject::event(event);
    }
};

} // namespace

TEST(ReportException, AFailureInAnEventIsReportedAndTheProgramGoesOn)
{
    MessageScript script;
    script.Expect(text::UnexpectedError).Expect(text::OutOfMemory).Expect(text::UnexpectedError);
    FailingHandler handler;
    QEvent fails(FailingHandler::kFails);
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &fails));
    QEvent memory(FailingHandler::kRunsOutOfMemory);
    QCoreApplication::sendEvent(&handler, &memory);
    QCoreApplication::postEvent(&handler, new QEvent(FailingHandler::kFails));
    QCoreApplication::processEvents();

    ASSERT_EQ(script.Shown().size(), 3u);
    EXPECT_EQ(script.Shown()[0].icon, Icon::Error);
    EXPECT_EQ(script.Shown()[1].icon, Icon::Error);
    EXPECT_EQ(script.Shown()[1].buttons, Buttons::Ok);
}

// A box that names no icon still gets one: a question where it offers a choice, a warning where
// it only reports. It offers no minimise or maximise button, only the one that closes it.
TEST(ShowMessage, EveryBoxHasAnIconAndOnlyACloseButton)
{
    struct Case
    {
        Buttons buttons;
        Icon icon;
        QMessageBox::Icon shown;
    };
    const Case cases[] = {
        {Buttons::Ok, Icon::None, QMessageBox::Warning},
        {Buttons::YesNo, Icon::None, QMessageBox::Question},
        {Buttons::OkCancel, Icon::None, QMessageBox::Question},
        {Buttons::RetryCancel, Icon::None, QMessageBox::Warning},
        {Buttons::Ok, Icon::Information, QMessageBox::Information},
        {Buttons::Ok, Icon::Error, QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowFlags flags;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            flags = box->windowFlags();
            box->reject();
        });
        ShowMessageText(QStringLiteral("Hinweis"), c.buttons, c.icon);
        EXPECT_EQ(icon, c.shown) << int(c.buttons) << ' ' << int(c.icon);
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

namespace {

// A style that puts icons on the buttons of dialogs, as the desktop's does.
class IconButtonsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// How the box lays the text out: the label's height at its width and without any break, and the
// box's width.
struct LaidOut
{
    int height = 0;
    int unwrappedHeight = 0;
    int boxWidth = 0;
    // A line that neither wraps nor fits is cut at the box's edge.
    bool cut = false;
};

LaidOut Shown(const QString& text, Icon icon)
{
    LaidOut laid;
    QTimer::singleShot(0, [&laid] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        laid.height = label->heightForWidth(label->width());
        laid.unwrappedHeight = label->heightForWidth(QWIDGETSIZE_MAX);
        laid.boxWidth = box->frameGeometry().width();
        laid.cut = !label->wordWrap() && label->minimumSizeHint().width() > label->width();
        box->accept();
    });
    ShowMessageText(text, Buttons::Ok, icon);
    return laid;
}

// The text of the box that shows the message, as the box holds it.
QString ShownBoxText(const QString& text)
{
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->reject();
    });
    ShowMessageText(text, Buttons::Ok, Icon::Information);
    return shown;
}

// The lines of a label's text as the label lays them out in a width, the widest and their height.
struct Lines
{
    QStringList texts;
    int widest = 0;
    int height = 0;
};

Lines ShownLines(const QLabel& label, int width)
{
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    QTextOption wrap = document.defaultTextOption();
    wrap.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(wrap);
    document.setTextWidth(width);
    document.setPlainText(label.text());
    Lines lines;
    lines.height = int(std::ceil(document.size().height()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            lines.texts << block.text().mid(line.textStart(), line.textLength());
            lines.widest = std::max(lines.widest, int(std::ceil(line.naturalTextWidth())));
        }
    }
    return lines;
}

} // namespace

// The look the program runs with: breeze icons, and a style that puts icons on the buttons of
// dialogs, where it takes those of "Nein" and "Abbrechen" both from "dialog-cancel".
class DesktopButtonIcons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FindTheDesktopsThemes();
        QIcon::setThemeName(QStringLiteral("breeze"));
        if (!QIcon::hasThemeIcon(QStringLiteral("dialog-cancel")) ||
            !QIcon::hasThemeIcon(QStringLiteral("dialog-close")))
            GTEST_SKIP() << "no breeze icons";
        QApplication::setStyle(new IconButtonsStyle(QStringLiteral("Fusion")));
    }
    // The program's own style again, over the style it was made on, for the tests after these.
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(LProgramStyle::BaseName()));
        LProgramStyle::Install();
        QIcon::setThemeName(m_theme);
    }

private:
    const QString m_theme = QIcon::themeName();
};

// "Nein" and "Abbrechen" side by side never carry the same icon.
TEST_F(DesktopButtonIcons, NoAndCancelLookDifferent)
{
    QImage no, cancel;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        no = box->button(QMessageBox::No)->icon().pixmap(16, 16).toImage();
        cancel = box->button(QMessageBox::Cancel)->icon().pixmap(16, 16).toImage();
        box->reject();
    });
    ShowMessageText(QStringLiteral("Sollen die Änderungen gespeichert werden?"),
                    Buttons::YesNoCancel, Icon::Question);
    ASSERT_FALSE(no.isNull());
    ASSERT_FALSE(cancel.isNull());
    EXPECT_NE(no, cancel);
}

// Every button of every box carries an icon where the style shows them: "Wiederholen" had none
// beside "Abbrechen".
TEST_F(DesktopButtonIcons, EveryButtonHasAnIcon)
{
    for (const Buttons buttons : {Buttons::Ok, Buttons::OkCancel, Buttons::YesNo,
                                  Buttons::YesNoCancel, Buttons::RetryCancel}) {
        QStringList bare;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton* button : box->buttons())
                if (button->icon().isNull())
                    bare << button->text();
            box->reject();
        });
        ShowMessageText(QStringLiteral("Hinweis"), buttons, Icon::Warning);
        EXPECT_TRUE(bare.isEmpty()) << int(buttons) << ' ' << bare.join(u", ").toStdString();
    }
}

// The file dialog's own question before it replaces a file gives "Nein" the same icon as the
// program's questions do: the letter's "Speichern als" showed the cancel icon on it.
TEST_F(DesktopButtonIcons, TheFileDialogsQuestionMarksNoAsTheProgramDoes)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("brief1.brf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QImage no;
    LFileDialog dialog(false, PreviewKind::None, dir.path(), QStringLiteral("brf"));
    ChooseFile(dialog, existing.fileName());
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        if (QAbstractButton* button = box.button(QMessageBox::No)) {
            no = button->icon().pixmap(16, 16).toImage();
            button->click();
        } else {
            box.reject();
        }
    });
    dialog.accept();
    DropPendingDialogActions();
    ASSERT_FALSE(no.isNull());
    EXPECT_EQ(no, QIcon::fromTheme(QStringLiteral("dialog-close")).pixmap(16, 16).toImage());
}

// The file dialogs ask whether a file is to be replaced as every message of the program asks:
// under the program's name, the whole path on a line of its own, the question icon, the box as
// wide as its title. The letter's "Speichern als" asked in Qt's words under a title cut short
// ("Dokument speic… n/exportieren als").
TEST(ShowMessage, TheFileDialogsQuestionIsTheProgramsOwn)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("meinbrief.doc")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    LFileDialog dialog(false, PreviewKind::None, dir.path(), QStringLiteral("doc"));
    dialog.setWindowTitle(text::SaveDocumentAs);
    ChooseFile(dialog, existing.fileName());
    QString title;
    QString said;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int width = 0;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        said = box.text();
        icon = box.icon();
        width = box.width();
        box.reject();
    });
    dialog.accept();
    DropPendingDialogActions();
    EXPECT_EQ(title, QGuiApplication::applicationDisplayName());
    EXPECT_TRUE(said.contains(u'\n' + QDir::toNativeSeparators(existing.fileName()) + u'\n'))
        << said.toStdString();
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_GE(width, LApplication::TitleWidth(title));
}

// A box whose title is shorter than its text kept the width of its title, its text on one line
// cut at the edge ("Keine Sortierfel"): the title widens a box, it never narrows one.
TEST(ShowMessage, ATextWiderThanTheTitleIsShownWhole)
{
    for (const QString& text :
         {QStringLiteral("Keine Sortierfelder vorhanden! Bitte korrigieren."),
          QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Er "
                         "hat geändert: „Vorname“ und „Straße“. Ja: Ihre Änderungen werden "
                         "gespeichert. Sollen Ihre Änderungen gespeichert werden?")}) {
        const LaidOut laid = Shown(text, Icon::Warning);
        EXPECT_FALSE(laid.cut) << text.toStdString();
        EXPECT_GE(laid.boxWidth,
                  LApplication::TitleWidth(QGuiApplication::applicationDisplayName()));
    }
}

// "Abbrechen" of a question is reached by Alt and its letter, as in the program's own dialogs, and
// no two buttons of a box share one: the letter window's "Sollen die Änderungen gespeichert
// werden?" offered Qt's "Abbrechen" without a letter.
// A message while a dialog asks comes over that dialog, even when another window is still the
// active one (the window manager has not yet given the dialog the keys).
TEST(ShowMessage, AMessageWhileADialogAsksComesOverIt)
{
    QWidget behind;
    behind.show();
    behind.activateWindow();
    QApplication::setActiveWindow(&behind);
    QDialog asking;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            owner = box->parentWidget();
            box->reject();
            asking.reject();
        });
        QApplication::setActiveWindow(&behind);
        ShowMessageText(QStringLiteral("Hinweis"), Buttons::Ok, Icon::Information);
    });
    asking.exec();
    EXPECT_EQ(owner, &asking);
}

TEST(ShowMessage, CancelHasAKeyLetterOfItsOwn)
{
    for (const Buttons buttons : {Buttons::OkCancel, Buttons::YesNoCancel, Buttons::RetryCancel}) {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton* button : box->buttons())
                texts << button->text();
            box->reject();
        });
        ShowMessageText(QStringLiteral("Sollen die Änderungen gespeichert werden?"), buttons);
        EXPECT_TRUE(texts.contains(u"&Abbrechen"_qs)) << texts.join(u", ").toStdString();
        EXPECT_EQ(SharedAccessKeys(texts), QStringList()) << int(buttons);
    }
}

// A key letter, with Alt or alone, answers the box at once. Qt's buttons show the click for a
// tenth of a second first, and the keys typed in that moment went to the box that was going
// instead of the window behind it.
TEST(ShowMessage, AKeyLetterAnswersAtOnce)
{
    for (const Qt::KeyboardModifiers modifiers : {Qt::AltModifier, Qt::NoModifier}) {
        bool gone = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key_N, modifiers);
            gone = !box->isVisible();
            if (!gone)
                QTimer::singleShot(1000, box, &QMessageBox::reject);
        });
        EXPECT_EQ(ShowMessageText(QStringLiteral("Sollen die Änderungen gespeichert werden?"),
                                  Buttons::YesNoCancel, Icon::Question, Answer::Yes),
                  Answer::No);
        EXPECT_TRUE(gone) << "still shown with " << int(modifiers);
    }
}

// The rows of a closing message (a label, tabs, a figure) are shown whole on a screen as narrow
// as 800 points, where the box's own wrapping put "Bytes)" of the backup's result on a line of
// its own. The box wraps a text wider than half the screen, at most 500 points: the desktop's
// font is taken at the size that makes the widest row wider than that on the screen at hand,
// and still narrower than the room the screen gives.
TEST(ShowMessage, RowsOfFiguresAreNotBroken)
{
    const QString text = QStringLiteral("Dateien erfolgreich gesichert!\n\n"
                                        "Dateien:\t\t647,32 KB  (662.859 Bytes)\n"
                                        "Archiv:\t\t54,97 KB  (56.288 Bytes)\n"
                                        "Komprimierung:\t91,51 %");
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    const int wraps = std::min(screenWidth / 2, 500);
    const auto widestRow = [&](const QFont& font) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setPlainText(text.section(u'\n', 2, 2));
        return int(std::ceil(document.idealWidth()));
    };
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPixelSize(13);
    while (widestRow(desktop) <= wraps + 20 && desktop.pixelSize() < 128)
        desktop.setPixelSize(desktop.pixelSize() + 1);
    ASSERT_LT(widestRow(desktop), screenWidth * 3 / 4) << screenWidth;
    // The desktop's font, as the program gets it under X.
    const QFont font = QApplication::font();
    QApplication::setFont(desktop);
    const LaidOut laid = Shown(text, Icon::Information);
    QApplication::setFont(font);
    EXPECT_EQ(laid.height, laid.unwrappedHeight);
    EXPECT_LE(laid.boxWidth, QApplication::primaryScreen()->availableGeometry().width());
}

// "Die Datei …/Norvex Software GmbH/Tolvarin/NATIONNR.TXT kann nicht geöffnet werden!" broke
// inside the path: a line that names a file stays on one line where the screen has room.
TEST(ShowMessage, APathIsNotBrokenInside)
{
    for (const QString& text :
         {u"Die Datei /home/eva/.local/share/Norvex Software GmbH/Tolvarin/NATIONNR.TXT fehlt!"_qs,
          u"Datei:\n\n/tmp/Liste 2 Kunden/ein langer Ordnername/Adressen der Kunden 2026.csv"_qs}) {
        const LaidOut laid = Shown(text, Icon::Warning);
        EXPECT_EQ(laid.height, laid.unwrappedHeight) << text.toStdString();
        EXPECT_FALSE(laid.cut) << text.toStdString();
    }
    // A short path below a long line: the box was made as wide as the path, and the long line,
    // no longer wrapped, was cut ("Die Datei ist unvollständ").
    const LaidOut laid = Shown(
        u"Die Datei ist unvollständig: Von ihren 300 Datensätzen sind nur 299 vorhanden. Datei > "
        u"Reorganisieren macht sie wieder ganz.\n/tmp/a/Kunden.tvn"_qs,
        Icon::Error);
    EXPECT_FALSE(laid.cut);
}

// A path wider than three quarters of the screen was broken where the label found room: at a
// blank inside a folder's name ("Norvex Software / GmbH"). It is broken only after a separator,
// into lines the box holds. A selection of its text copied holds the path as it is, without
// the breaks.
TEST(ShowMessage, APathTooWideIsBrokenOnlyAfterASeparator)
{
    QString path = QStringLiteral("/home/eva");
    for (int folder = 1; folder <= 12; ++folder)
        path += QStringLiteral("/Norvex Software GmbH %1").arg(folder);
    path += QStringLiteral("/Kunden-Liste 2026.tvn");
    const QString text =
        u"Die Datei "_qs + path + u" kann nicht geöffnet werden!\nBitte prüfen."_qs;
    QStringList lines;
    QStringList copied;
    int labelWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        labelWidth = label->width();
        lines = ShownLines(*label, label->width()).texts;
        // The whole text selected and copied, and a part across a break.
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString shown = label->text();
        // (Its blanks inside the path do not break.)
        const qsizetype from = shown.indexOf(u"GmbH\u00A02");
        const qsizetype to = shown.indexOf(u"GmbH\u00A09");
        ASSERT_TRUE(from > 0 && to > from);
        for (const auto& [start, length] :
             {std::pair{qsizetype(0), shown.size()}, std::pair{from, to - from}}) {
            clipboard->clear();
            label->setSelection(int(start), int(length));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied << clipboard->text();
        }
        box->accept();
    });
    ShowMessageText(text, Buttons::Ok, Icon::Error);
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    ASSERT_GT(lines.size(), 3);
    EXPECT_LE(labelWidth, screenWidth * 3 / 4 + 1);
    // Every line of the path but its last ends with a separator.
    // The lines as they read: the label's marks for its wrapping take no room.
    for (QString& line : lines)
        line = line.remove(QChar(0x200B)).remove(QChar(0x2060)).replace(QChar(0xA0), u' ');
    const qsizetype last =
        std::ranges::find_if(
            lines, [](const QString& line) { return line.contains(u"Kunden-Liste 2026.tvn"); }) -
        lines.begin();
    ASSERT_LT(last, lines.size()) << lines.join(u'|').toStdString();
    for (qsizetype l = 0; l < last; ++l) {
        EXPECT_TRUE(lines[l].trimmed().endsWith(u'/')) << lines[l].toStdString();
    }
    ASSERT_EQ(copied.size(), 2);
    EXPECT_EQ(copied[0], text);
    EXPECT_EQ(copied[1],
              text.mid(text.indexOf(u"GmbH 2"), text.indexOf(u"GmbH 9") - text.indexOf(u"GmbH 2")));
}

// On a 1600 pixels wide screen the label was made wider than the box let it be: a long path
// with umlauts lost its last line ("Kunden.tvn"), one in plain letters ran past the box's edge.
// Every line the label shows lies inside the box, whole, at its width.
TEST(ShowMessageOnAWideScreen, EveryLineOfAPathIsShownWhole)
{
    if (QApplication::primaryScreen()->availableGeometry().width() < 1280)
        GTEST_SKIP() << "needs a wide screen";
    const QString head = u"Die Datei ist beschädigt: Die Satzlänge stimmt nicht mit der Summe der "
                         u"Feldlängen überein.\n/home/eva/Daten/Kundenverwaltung Niederlassung "_qs;
    for (const QString& path :
         {u"Süd/Archiv der Jahre 2019 bis 2024/Bereinigte Bestände/Ehemalige Großkunden und "
          u"Partner/Rückläufer/Kunden.tvn"_qs,
          u"Sued/Archiv der Jahre 2019 bis 2024/Bereinigte Bestaende/Ehemalige Grosskunden und "
          u"Partner/Ruecklaeufer/Kunden.tvn"_qs}) {
        SCOPED_TRACE(path.toStdString());
        Lines shown;
        int textWidth = 0, labelHeight = 0, labelRight = 0, boxRight = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            labelRight = label->geometry().right();
            boxRight = box->contentsRect().right();
            labelHeight = label->contentsRect().height();
            // The lines as the label lays them out, in the room its text has.
            textWidth = label->contentsRect().width() - std::max(0, label->indent());
            shown = ShownLines(*label, textWidth);
            box->accept();
        });
        ShowMessageText(head + path, Buttons::Ok, Icon::Error);
        const std::string joined = shown.texts.join(u'|').toStdString();
        EXPECT_LE(labelRight, boxRight);
        EXPECT_LE(shown.widest, textWidth) << joined;
        EXPECT_LE(shown.height, labelHeight) << joined;
        ASSERT_FALSE(shown.texts.isEmpty());
        EXPECT_TRUE(shown.texts.last().endsWith(u"Kunden.tvn")) << joined;
    }
}

// At 200 % a message of the start (the user table damaged, its folder named at length) was
// reported hard against the screen's right edge, and a folder name longer than the box was cut
// at the box's edge. A message shown before any window is centred on the screen, lies inside
// it, and shows every line whole: a name too long for a line breaks inside it.
TEST(ShowMessage, AMessageBeforeAnyWindowIsCentredOnTheScreenAndShownWhole)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    ASSERT_TRUE(std::none_of(windows.begin(), windows.end(),
                             [](const QWidget* window) { return window->isVisible(); }));
    const QString name = u"Tolvarin-Daten-der-Hauptstelle-Buero-Muenchen-Abteilung-Vertrieb-und-"
                         u"Kundendienst-Sicherung-vom-Januar-2027"_qs;
    const QString text = u"Die Benutzerdatei kann nicht gelesen werden.\n/home/eva/"_qs + name +
                         u"/DBUSER.DAT\nDie Datei ist beschädigt: Der Dateikopf kann nicht "
                         u"gelesen werden. Das Programm wird abgebrochen."_qs;
    QRect frame, screen;
    Lines shown;
    int textWidth = 0, labelRight = 0, boxRight = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        frame = box->frameGeometry();
        screen = box->screen()->availableGeometry();
        labelRight = label->geometry().right();
        boxRight = box->contentsRect().right();
        textWidth = label->contentsRect().width() - std::max(0, label->indent());
        shown = ShownLines(*label, textWidth);
        box->accept();
    });
    ShowMessageText(text, Buttons::Ok, Icon::Error);
    const std::string joined = shown.texts.join(u'|').toStdString();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.width();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 2) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 2) << frame.y();
    EXPECT_LE(labelRight, boxRight);
    EXPECT_LE(shown.widest, textWidth) << joined;
}

// A narrow box broke "Es wurden 6 / Datensätze importiert." between the count and its noun: the
// box joins them with a no-break space, and leaves a line that names a path as it is.
TEST(ShowMessage, ACountStaysWithItsNoun)
{
    QString shown =
        ShownBoxText(QStringLiteral("Import beendet. Es wurden 6 Datensätze importiert."));
    // (Where the box must wrap the line, it breaks it after the first sentence.)
    EXPECT_EQ(shown.replace(QChar(0x2028), u' '),
              u"Import beendet. Es wurden 6\u00A0Datensätze importiert.");

    ExpectEachBecomes(
        [](const QString& text) { return KeepCountsWithNouns(text); },
        {
            {u" Es wurden 1.234 Datensätze exportiert.",
             u" Es wurden 1.234\u00A0Datensätze exportiert."},
            {u"12 Dubletten wurden ignoriert.\n(3 Werte)",
             u"12\u00A0Dubletten wurden ignoriert.\n(3\u00A0Werte)"},
            {u"Datei:\n\n/tmp/Liste 2 Kunden.csv", u"Datei:\n\n/tmp/Liste 2 Kunden.csv"},
            {u"Zeile A1 fehlt", u"Zeile A1 fehlt"},
        });
}

// At 200 % (a screen 800 points wide) "Export erfolgreich beendet. Es wurden 300 Datensätze
// exportiert." broke after "wurden", the count kept with its noun on the second line and room
// left on the first: a line the box wraps into two breaks after a sentence where both parts fit.
// A text that fits, or that needs more than two lines, is left to the box.
TEST(ShowMessage, ATwoLineTextBreaksAfterASentence)
{
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    QFont font = QApplication::font();
    // The desktop's font at the size that makes the text wider than the box's soft limit (half
    // the screen) and narrower than twice it, as at 200 %.
    const QString text = u"Export erfolgreich beendet. Es wurden 300 Datensätze exportiert."_qs;
    const int softLimit = std::min(screenWidth / 2, 500);
    for (int size = 6; size < 40; ++size) {
        font.setPointSize(size);
        const int width = QFontMetrics(font).horizontalAdvance(text);
        if (width > softLimit && width < softLimit * 3 / 2)
            break;
    }
    const QFont kept = QApplication::font();
    QApplication::setFont(font);
    const QString shown = ShownBoxText(text);
    const QString fits = ShownBoxText(u"Kein Datensatz exportiert."_qs);
    QApplication::setFont(kept);
    EXPECT_EQ(shown, u"Export erfolgreich beendet.\u2028Es wurden 300\u00A0Datensätze exportiert.");
    EXPECT_EQ(fits, u"Kein Datensatz exportiert.");
}

// The text of a box could neither be selected with the mouse nor copied with Strg+C. The mouse
// selects a part of it, and Strg+C copies that; with nothing selected Strg+C copies the whole
// message, its path whole and without the marks that lead the box's wrapping. Qt's own boxes
// (those its dialogs ask with) do the same.
TEST(ShowMessage, TheTextIsSelectedWithTheMouseAndCopiedWithTheKeys)
{
    const QString path = u"/home/eva/Daten/Kundenverwaltung Niederlassung Süd/Archiv der Jahre "
                         u"2019 bis 2024/Bereinigte Bestände/Ehemalige Großkunden und "
                         u"Partner/Rückläufer-Liste/Kunden.tvn"_qs;
    const QString text = u"Die Datei ist beschädigt: Die Satzlänge stimmt nicht mit der Summe der "
                         u"Feldlängen überein.\n"_qs +
                         path;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copy = [](QWidget& box) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &box ? focus : &box, Qt::Key_C,
                        Qt::ControlModifier);
    };
    QString selected;
    QString whole;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->activateWindow();
        (void)QTest::qWaitForWindowActive(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QRect inside = label->contentsRect();
        const QPoint from = inside.topLeft() + QPoint(1, 4);
        const QPoint to = inside.bottomRight() - QPoint(1, 4);
        clipboard->clear();
        QTest::mousePress(label, Qt::LeftButton, {}, from);
        QTest::mouseMove(label, (from + to) / 2);
        QTest::mouseMove(label, to);
        QTest::mouseRelease(label, Qt::LeftButton, {}, to);
        copy(*box);
        selected = clipboard->text();
        // A click leaves nothing selected.
        QTest::mouseClick(label, Qt::LeftButton, {}, from);
        clipboard->clear();
        copy(*box);
        whole = clipboard->text();
        box->accept();
    });
    ShowMessageText(text, Buttons::Ok, Icon::Error);
    EXPECT_TRUE(selected.contains(u"Satzlänge stimmt nicht"_qs)) << selected.toStdString();
    EXPECT_TRUE(selected.contains(u"Niederlassung Süd/Archiv der Jahre 2019"_qs))
        << selected.toStdString();
    for (const QChar mark : {QChar(0x200B), QChar(0x2060), QChar(0xA0), QChar(0x2029)})
        EXPECT_FALSE(selected.contains(mark)) << selected.toStdString();
    EXPECT_EQ(whole, text);

    QMessageBox qts(QMessageBox::Question, u"Speichern"_qs,
                    u"Die Datei „Kunden 2 Süd.tvn“ existiert bereits.\nSoll sie ersetzt werden?"_qs,
                    QMessageBox::Yes | QMessageBox::No);
    qts.show();
    qts.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qts));
    clipboard->clear();
    copy(qts);
    EXPECT_EQ(clipboard->text(), qts.text());
}
