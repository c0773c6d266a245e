// The word-processor window in the running program: a text opens from the start, typing marks
// it changed, and closing asks first; Cancel keeps window and text, a failed save too.
#include "resources/texts/WordProcessor.h"

#include "foundation/Messages.h"
#include "foundation/controls/combos/LZoomComboBox.h"
#include "foundation/controls/fonts/LFontCombo.h"
#include "foundation/printing/LPrintPreview.h"
#include "resources/commands/Application.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Application.h"
#include "resources/texts/Controls.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/MenuModel.h"
#include "support/DesktopThemes.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"
#include "wordprocessing/dialogs/ZeichenDialog.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

class WordProcessor : public AppFixture
{
protected:
    QString WriteText(const QByteArray& html)
    {
        const QString path = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return path;
    }
    // Runs the header and footer dialog with a header distance and the first-page switch.
    void SetHeaderFooter(int kopfMillimeter, bool ersteSeite)
    {
        WhenShown<KopfFusszeileDialog>([=](KopfFusszeileDialog& dialog) {
            dialog.findChildren<QSpinBox*>().front()->setValue(kopfMillimeter);
            dialog.findChild<QCheckBox*>()->setChecked(ersteSeite);
            dialog.accept();
        });
        ASSERT_TRUE(Trigger(command::HeaderFooterProperties));
    }
    TextverarbeitungDoc* Text()
    {
        const auto open = Documents::OfKind(DocumentKind::WordProcessor);
        return open.empty() ? nullptr : static_cast<TextverarbeitungDoc*>(open.front());
    }
    struct Narrowed
    {
        QMdiSubWindow* window = nullptr;
        QWidget* behind = nullptr;    // a tool that waits behind the arrow: the last one of the row
        QToolButton* arrow = nullptr; // of the format bar, shown
    };
    // Opens a letter in a window narrower than its format bar's first row: its last tool waits
    // behind the bar's arrow, and the text has the focus.
    Narrowed OpenNarrowed()
    {
        LFontCombo* font = StartWithAnArialWord();
        if (!font)
            return {};
        TextverarbeitungRahmen& frame = *Text()->Frame();
        Narrowed narrowed{qobject_cast<QMdiSubWindow*>(frame.parentWidget()),
                          ToolOf(command::IndentMore)};
        auto* bar = qobject_cast<QToolBar*>(font->parentWidget());
        if (!narrowed.window || !bar)
            return {};
        narrowed.window->showNormal();
        narrowed.window->resize(420, 400);
        QApplication::processEvents();
        narrowed.arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (!narrowed.arrow || !narrowed.arrow->isVisible())
            narrowed.arrow = nullptr;
        frame.Editor().setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return narrowed;
    }
    // Opens a letter whose first word is stored as Arial; its format bar's face box, or null.
    LFontCombo* StartWithAnArialWord()
    {
        if (!Start({WriteText("<p><span style=\"font-family:Arial\">Gruss</span> und</p>")}))
            return nullptr;
        return Text()->Frame()->findChild<LFontCombo*>();
    }
    // The control of the window's bars that shows the command.
    QWidget* ToolOf(const Command& command)
    {
        QAction* action = CommandRouter::Instance().Action(command);
        for (QToolBar* bar : Text()->Frame()->findChildren<QToolBar*>())
            if (QWidget* tool = bar->widgetForAction(action))
                return tool;
        return nullptr;
    }
    static bool Holds(const QWidget* control)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }
    // Each row shows, keeps one row of tools and shows every one of them, none behind its arrow.
    static void ExpectEveryToolShownInOneRow(const std::vector<QToolBar*>& rows)
    {
        for (QToolBar* row : rows) {
            row->layout()->activate();
            EXPECT_TRUE(row->isVisible());
            const auto* arrow =
                row->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(!arrow || !arrow->isVisible());
            int tallest = 0;
            for (QAction* action : row->actions()) {
                if (QWidget* tool = row->widgetForAction(action); tool && !action->isSeparator()) {
                    EXPECT_TRUE(tool->isVisible()) << action->iconText().toStdString();
                    tallest = std::max(tallest, tool->height());
                }
            }
            EXPECT_LT(row->height(), 2 * tallest);
        }
    }
};

TEST_F(WordProcessor, ClosingAChangedTextAsksAndCancelKeepsIt)
{
    const QString path = WriteText("<p>Hallo</p>");
    QFile file(path);
    ASSERT_TRUE(Start({path}));
    TextverarbeitungDoc* doc = Text();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->Text().IsModified());
    doc->Frame()->Editor().setFocus();
    Press(Qt::Key_End, Qt::ControlModifier);
    TypeHere(QStringLiteral(" Welt"));
    EXPECT_TRUE(doc->Text().IsModified());

    Messages().Expect(text::SaveChangedDocument, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::Close));
    ASSERT_EQ(Text(), doc);
    EXPECT_TRUE(doc->Text().IsModified());
    EXPECT_TRUE(doc->Text().Text().toPlainText().contains(QStringLiteral("Welt")));

    // Saving into a folder that is gone fails, says so and keeps the window.
    ASSERT_TRUE(QDir(Folder()).mkdir(QStringLiteral("weg")));
    const QString gone = QDir(Folder()).filePath(QStringLiteral("weg/gruss.htm"));
    ASSERT_TRUE(QDir(Folder()).rmdir(QStringLiteral("weg")));
    Messages().ExpectContaining(text::SaveFailed.Str());
    EXPECT_FALSE(doc->SaveToFile(gone, false));
    EXPECT_EQ(Text(), doc);
    EXPECT_TRUE(doc->Text().IsModified());

    Messages().Expect(text::SaveChangedDocument, Answer::Yes);
    ASSERT_TRUE(Trigger(command::Close));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Documents::OfKind(DocumentKind::WordProcessor).empty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Hallo Welt"));
    EXPECT_TRUE(Messages().Done());
}

// Two users in one letter file: whoever saves second is asked before the other's version goes.
// "Nein" and "Abbrechen" keep the file as the other saved it and the text in the window; "Ja"
// replaces it. A file the other deleted or renamed is made anew only on "Ja".
TEST_F(WordProcessor, ASaveOverAnotherUsersVersionAsksFirst)
{
    const QString path = WriteText("<p>Hallo</p>");
    ASSERT_TRUE(Start({path}));
    TextverarbeitungDoc* doc = Text();
    ASSERT_NE(doc, nullptr);
    const auto typeAtEnd = [doc, this](const QString& typed) {
        doc->Frame()->Editor().setFocus();
        Press(Qt::Key_End, Qt::ControlModifier);
        TypeHere(typed);
    };
    const auto holds = [&path](const char* part) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(part);
    };
    const auto otherSaves = [&path](const QByteArray& html) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(html);
    };
    const QString changed = text::DocumentChangedElsewhere.Str().arg(QStringLiteral("gruss.htm"),
                                                                     text::KeepBySaveAs.Str());
    const QString gone = text::DocumentGoneElsewhere.Str().arg(QStringLiteral("gruss.htm"),
                                                               text::KeepBySaveAs.Str());

    typeAtEnd(QStringLiteral(" von A"));
    otherSaves("<p>Hallo von B</p>");
    for (const Answer keep : {Answer::No, Answer::Cancel}) {
        Messages().ExpectContaining(changed, keep);
        ASSERT_TRUE(Trigger(command::SaveText));
        EXPECT_TRUE(holds("Hallo von B"));
        EXPECT_TRUE(doc->Text().IsModified());
        EXPECT_TRUE(doc->Text().Text().toPlainText().contains(QStringLiteral("Hallo von A")));
    }
    // Closing asks to save; the other's version still stops the save, and the window stays.
    Messages().Expect(text::SaveChangedDocument, Answer::Yes).ExpectContaining(changed, Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
    QCoreApplication::processEvents();
    ASSERT_EQ(Text(), doc);
    Messages().ExpectContaining(changed, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveText));
    EXPECT_TRUE(holds("Hallo von A"));
    EXPECT_FALSE(doc->Text().IsModified());
    // Its own last save is no other's: saved again, nothing is asked.
    typeAtEnd(QStringLiteral(" und A"));
    ASSERT_TRUE(Trigger(command::SaveText));
    EXPECT_TRUE(holds("Hallo von A und A"));
    EXPECT_TRUE(Messages().Done());

    // Deleted meanwhile, or renamed: told, and made anew only on "Ja".
    typeAtEnd(QStringLiteral(" noch"));
    ASSERT_TRUE(QFile::rename(path, QDir(Folder()).filePath(QStringLiteral("umbenannt.htm"))));
    Messages().ExpectContaining(gone, Answer::No);
    ASSERT_TRUE(Trigger(command::SaveText));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(doc->Text().IsModified());
    Messages().ExpectContaining(gone, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveText));
    EXPECT_TRUE(holds("und A noch"));
    EXPECT_FALSE(doc->Text().IsModified());
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Messages().Done());
}

// Looking at the header and footer changes nothing; what is typed into them does.
TEST_F(WordProcessor, TheHeaderViewOnAndOffLeavesTheTextUnchanged)
{
    ASSERT_TRUE(Start({WriteText("<p>Eine Seite</p>")}));
    TextverarbeitungDoc* doc = Text();
    TextEditor& editor = doc->Frame()->Editor();
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Kopf));
    EXPECT_FALSE(doc->Text().IsModified());
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_EQ(editor.AktiveArt(), 0);
    EXPECT_FALSE(doc->Text().IsModified());

    ASSERT_TRUE(Trigger(command::HeaderFooter));
    editor.setFocus();
    TypeHere(QStringLiteral("Kopf"));
    EXPECT_TRUE(doc->Text().IsModified());
    Messages().Expect(text::SaveChangedDocument, Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Messages().Done());
}

// The preview shows the text's own paper, as the printout has it: a landscape page in landscape.
TEST_F(WordProcessor, ThePreviewShowsTheTextsOwnPaper)
{
    ASSERT_TRUE(Start({WriteText("<p>Quer</p>")}));
    TextSeite seite = Text()->Text().Seite();
    std::swap(seite.breite, seite.hoehe);
    Text()->Text().SetSeitenMasse(seite);
    QRect paper;
    MeasureNextPreviewsPaper(paper);
    ASSERT_TRUE(Trigger(command::ListPreview));
    // 297 by 210 millimetres.
    ASSERT_FALSE(paper.isEmpty());
    EXPECT_NEAR(double(paper.width()) / paper.height(), 297.0 / 210.0, 0.03)
        << paper.width() << " x " << paper.height();
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

TEST_F(WordProcessor, FirstPageHeaderComesAndGoesWithTheDialog)
{
    ASSERT_TRUE(Start({WriteText("<p>Eine Seite</p>")}));
    TextEditor& editor = Text()->Frame()->Editor();
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Kopf));
    EXPECT_TRUE(Text()->Frame()->HeaderFooterBar().isVisibleTo(Text()->Frame()));

    // On a one-page text a different first page is edited on that page.
    SetHeaderFooter(20, true);
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::ErsteKopf));
    EXPECT_EQ(Text()->Text().Seite().kopfAbstand, 1134);
    EXPECT_TRUE(Text()->Text().Seite().ErsteSeiteAnders());

    // Switched off again, editing goes on in the standard header.
    SetHeaderFooter(20, false);
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Kopf));
    EXPECT_FALSE(Text()->Text().Seite().ErsteSeiteAnders());

    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_EQ(editor.AktiveArt(), 0);
    Messages().Expect(text::SaveChangedDocument, Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
}

} // namespace

namespace {

// The entries that the File menu lists behind the print commands.
QStringList RecentEntries()
{
    QMenu* file = nullptr;
    for (QAction* action : CMainFrame::Instance()->menuBar()->actions())
        if (action->menu() && action->text().remove(u'&') == QStringLiteral("Datei"))
            file = action->menu();
    if (!file)
        return {};
    emit file->aboutToShow();
    QStringList entries;
    for (const QAction* action : file->actions()) {
        const int id = action->data().toInt();
        if (id >= command::RecentText.id && id < command::RecentText.id + command::kRecentTexts)
            entries << action->text();
    }
    return entries;
}

} // namespace

TEST_F(WordProcessor, TheFileMenuListsTheLastTextsAndForgetsOneThatIsGone)
{
    const QString first = WriteText("<p>Erster</p>");
    const QString second = QDir(Folder()).filePath(QStringLiteral("zweiter.txt"));
    {
        QFile file(second);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Zweiter");
    }
    ASSERT_TRUE(Start({first}));
    // Opening another text in the window puts it first.
    WhenShown<QFileDialog>([second](QFileDialog& dialog) {
        ChooseFile(dialog, second);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(Trigger(command::OpenText));
    EXPECT_EQ(Text()->Path(), second);
    // The list is the program's, shared with what ran before.
    EXPECT_EQ(RecentEntries().mid(0, 2),
              (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(second),
                           QStringLiteral("&2 ") + QDir::toNativeSeparators(first)}));

    // The second entry opens again.
    CommandRouter::Instance().UpdateStates();
    ASSERT_TRUE(CommandRouter::Instance().Trigger(command::RecentText.id + 1));
    EXPECT_EQ(Text()->Path(), first);
    EXPECT_TRUE(Text()->Text().Text().toPlainText().contains(QStringLiteral("Erster")));

    // A file that is gone is said to be so and leaves the list.
    ASSERT_TRUE(QFile::remove(second));
    RecentEntries();
    Messages().ExpectContaining(text::FileDoesNotExistColon.Str());
    ASSERT_TRUE(CommandRouter::Instance().Trigger(command::RecentText.id + 1));
    EXPECT_TRUE(Messages().Done());
    const QStringList left = RecentEntries();
    EXPECT_EQ(left.value(0), QStringLiteral("&1 ") + QDir::toNativeSeparators(first));
    EXPECT_FALSE(left.join(u'|').contains(QDir::toNativeSeparators(second)));
    EXPECT_EQ(Text()->Path(), first);
    ASSERT_TRUE(Trigger(command::Close));
}

TEST_F(WordProcessor, ADroppedWebAddressBecomesALinkAtTheDropPoint)
{
    ASSERT_TRUE(Start({WriteText("<p>Siehe</p>")}));
    TextEditor& editor = Text()->Frame()->Editor();
    auto* data = new QMimeData;
    data->setText(QStringLiteral("https://norvex.example/preise"));
    const QPoint below(editor.viewport()->width() / 2, editor.viewport()->height() - 5);
    QDragEnterEvent enter(below, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(below, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    delete data;
    const QString text = Text()->Text().Text().toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Siehenorvex.example/preise ")))
        << text.toStdString();
    const QTextCursor link = feld::FieldAt(&Text()->Text().Text(), 6);
    EXPECT_EQ(feld::ZielVon(link.charFormat()), QStringLiteral("https://norvex.example/preise"));
    EXPECT_TRUE(Text()->Text().IsModified());
    Messages().Expect(text::SaveChangedDocument, Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
}

TEST_F(WordProcessor, SaveAsShowsWhatTheChosenFormatKept)
{
    ASSERT_TRUE(Start({WriteText("<p><b>Fett</b> und normal</p>")}));
    const QString plain = QDir(Folder()).filePath(QStringLiteral("schlicht.txt"));
    WhenShown<QFileDialog>([plain](QFileDialog& dialog) {
        for (const QString& filter : dialog.nameFilters())
            if (filter.startsWith(QStringLiteral("Textdateien")))
                dialog.selectNameFilter(filter);
        ChooseFile(dialog, plain);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(Trigger(command::SaveTextAs));
    EXPECT_EQ(Text()->Path(), plain);
    EXPECT_EQ(Text()->Text().Format(), textformat::Text);
    // Plain text keeps no bold: the window shows the text as the file holds it.
    QTextCursor word(&Text()->Text().Text());
    word.setPosition(2);
    EXPECT_LE(word.charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(Text()->Text().Text().toPlainText(), QStringLiteral("Fett und normal"));
    EXPECT_FALSE(Text()->Text().IsModified());
    ASSERT_TRUE(Trigger(command::Close));
}

// "Zeichen..." on a selection of bold and plain words, confirmed without a change, leaves each
// word as it was; a style the user changes reaches all of them.
TEST_F(WordProcessor, TheCharacterDialogChangesOnlyWhatTheUserChanged)
{
    ASSERT_TRUE(Start({WriteText("<p><b>Fett</b> und normal</p>")}));
    Text()->Frame()->Editor().setFocus();
    ASSERT_TRUE(Trigger(command::TextSelectAll));
    const auto weightAt = [this](int position) {
        QTextCursor at(&Text()->Text().Text());
        at.setPosition(position);
        return at.charFormat().fontWeight();
    };
    WhenShown<ZeichenDialog>([](ZeichenDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::CharDialog));
    EXPECT_GT(weightAt(2), QFont::Normal);
    EXPECT_LE(weightAt(8), QFont::Normal);
    WhenShown<ZeichenDialog>([](ZeichenDialog& dialog) {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == text::CharItalicText.Str())
                box->setChecked(true);
        }
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::CharDialog));
    QTextCursor word(&Text()->Text().Text());
    word.setPosition(8);
    EXPECT_TRUE(word.charFormat().fontItalic());
    EXPECT_GT(weightAt(2), QFont::Normal);
    EXPECT_LE(weightAt(8), QFont::Normal);
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

TEST_F(WordProcessor, TheFormatBarNamesTheFaceAsTheTextStoresIt)
{
    auto* box = StartWithAnArialWord();
    ASSERT_NE(box, nullptr);
    TextEditor& editor = Text()->Frame()->Editor();
    const auto caretAt = [&editor](int position) {
        QTextCursor at(&editor.Dokument().Text());
        at.setPosition(position);
        editor.SetTextCursor(at);
        QApplication::processEvents();
    };
    // Arial, drawn here by another face, is named as it is stored; so is the letter's own face.
    caretAt(2);
    EXPECT_EQ(box->currentText(), u"Arial");
    caretAt(8);
    EXPECT_EQ(box->currentText(), editor.Dokument().Text().defaultFont().family());
    // Taking the face shown changes nothing; a name that is no installed face is refused.
    caretAt(2);
    emit box->textActivated(QStringLiteral("Arial"));
    EXPECT_FALSE(Text()->Text().IsModified());
    std::vector<Refusal> refusals;
    SetRefusalHook([&refusals](Refusal refusal) { refusals.push_back(refusal); });
    emit box->textActivated(QStringLiteral("Keine Schrift"));
    SetRefusalHook({});
    EXPECT_EQ(refusals, std::vector<Refusal>{Refusal::NotPossible});
    EXPECT_FALSE(Text()->Text().IsModified());
    EXPECT_EQ(box->currentText(), u"Arial");
    ASSERT_TRUE(Trigger(command::Close));
}

TEST_F(WordProcessor, AFaceTypedIntoTheFormatBarIsTakenOrRefused)
{
    // Enter after a typed name gives the box no list entry to activate: the typed line itself is
    // what counts.
    auto* box = StartWithAnArialWord();
    ASSERT_NE(box, nullptr);
    TextEditor& editor = Text()->Frame()->Editor();
    const QStringList families = QFontDatabase::families();
    ASSERT_TRUE(families.contains(u"Liberation Serif"_qs));
    QTextCursor word(&editor.Dokument().Text());
    word.setPosition(0);
    word.setPosition(5, QTextCursor::KeepAnchor);
    editor.SetTextCursor(word);
    QApplication::processEvents();
    ASSERT_EQ(box->currentText(), u"Arial");
    const auto type = [box](const QString& typed) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QApplication::processEvents();
    };
    // A name that is no face is refused and the stored face shown again.
    std::vector<Refusal> refusals;
    SetRefusalHook([&refusals](Refusal refusal) { refusals.push_back(refusal); });
    type(QStringLiteral("Keine Schrift"));
    SetRefusalHook({});
    EXPECT_EQ(refusals, std::vector<Refusal>{Refusal::NotPossible});
    EXPECT_EQ(box->currentText(), u"Arial");
    EXPECT_FALSE(Text()->Text().IsModified());
    // A listed face is given to the marked word.
    type(QStringLiteral("Liberation Serif"));
    QTextCursor at(&editor.Dokument().Text());
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), u"Liberation Serif");
    EXPECT_TRUE(Text()->Text().IsModified());
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// The size box takes a size of 1 to 1638 points; anything else is refused with the format bar's
// messages and the box shows the text's size again, and no typed text becomes an entry.
TEST_F(WordProcessor, ASizeTypedIntoTheFormatBarIsTakenOrRefused)
{
    ASSERT_TRUE(StartWithAnArialWord());
    TextverarbeitungRahmen& frame = *Text()->Frame();
    TextEditor& editor = frame.Editor();
    QComboBox* box = nullptr;
    for (QComboBox* candidate : frame.findChildren<QComboBox*>())
        if (candidate->toolTip() == text::FontSizeBoxTip.Str())
            box = candidate;
    ASSERT_NE(box, nullptr);
    QTextCursor word(&editor.Dokument().Text());
    word.setPosition(0);
    word.setPosition(5, QTextCursor::KeepAnchor);
    editor.SetTextCursor(word);
    QApplication::processEvents();
    const QString shown = box->currentText();
    const int entries = box->count();
    const auto type = [box](const QString& typed, Qt::Key key) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
        if (key == Qt::Key_Return)
            QTest::keyClick(box->lineEdit(), key);
        else
            box->lineEdit()->clearFocus();
        QApplication::processEvents();
    };
    const struct
    {
        const char* typed;
        const ::Text& message;
        Qt::Key key;
    } refused[] = {{"abc", text::FontHeightInvalid, Qt::Key_Return},
                   {"0", text::FontHeightRange, Qt::Key_Return},
                   {"2000", text::FontHeightRange, Qt::Key_Return},
                   {"abc", text::FontHeightInvalid, Qt::Key_Tab}};
    for (const auto& one : refused) {
        Messages().Expect(one.message);
        type(QString::fromLatin1(one.typed), one.key);
        EXPECT_TRUE(Messages().Done()) << one.typed;
        EXPECT_EQ(box->currentText(), shown) << one.typed;
        EXPECT_EQ(box->count(), entries) << one.typed;
    }
    EXPECT_FALSE(Text()->Text().IsModified());
    type(QStringLiteral("13"), Qt::Key_Return);
    QTextCursor at(&editor.Dokument().Text());
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontPointSize(), 13);
    EXPECT_EQ(box->count(), entries);
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// A keyboard user reaches every tool of the format bar from the text and comes back from any of
// them: F6 and Shift+F6 both ways, Escape back, Tab through the tools in the order shown and on
// into the text; Space or Return on a tool acts on the marked word and the focus is back in the
// text. Shift+Tab in the text stays there, where it went to the zoom box. The bar keeps one row
// in a narrow window: the walk opens its extension arrow to reach the tools behind it, and the
// arrow closes again once the walk has left the bar.
TEST_F(WordProcessor, TheKeysLeadBetweenTheTextAndEveryToolOfTheFormatBar)
{
    auto* font = StartWithAnArialWord();
    ASSERT_NE(font, nullptr);
    TextverarbeitungRahmen& frame = *Text()->Frame();
    TextEditor& editor = frame.Editor();
    auto* zoom = frame.findChild<LZoomComboBox*>();
    ASSERT_NE(zoom, nullptr);
    // Narrower than the bar's first row: its last tools wait behind the arrow; the zoom stands
    // in the second row of a screen at 200 %.
    auto* window = qobject_cast<QMdiSubWindow*>(frame.parentWidget());
    ASSERT_NE(window, nullptr);
    window->showNormal();
    window->resize(420, 400);
    QApplication::processEvents();
    QToolBar* bar = nullptr;
    for (QToolBar* each : frame.findChildren<QToolBar*>()) {
        if (each->isAncestorOf(font))
            bar = each;
    }
    ASSERT_NE(bar, nullptr);
    auto* arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(arrow && arrow->isVisible());
    QWidget* behind = ToolOf(command::IndentMore);
    ASSERT_NE(behind, nullptr);
    EXPECT_TRUE(behind->isHidden());
    EXPECT_TRUE(zoom->isVisible());
    EXPECT_LT(bar->height(), 2 * font->sizeHint().height());
    // Each tool, reached as a keyboard user does: Tab from the text.
    const auto reach = [&](QWidget* tool) {
        editor.setFocus(Qt::TabFocusReason);
        Press(Qt::Key_F6);
        for (int i = 0; i < 40 && !Holds(tool); ++i)
            Press(Qt::Key_Tab);
        return Holds(tool);
    };
    QTextCursor word(&editor.Dokument().Text());
    word.setPosition(0);
    word.setPosition(5, QTextCursor::KeepAnchor);
    editor.SetTextCursor(word);
    editor.setFocus();
    QApplication::processEvents();

    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Holds(&editor));
    Press(Qt::Key_F6);
    EXPECT_TRUE(Holds(font));
    std::vector<QWidget*> walked;
    for (int i = 0; i < 40 && !Holds(&editor); ++i) {
        walked.push_back(QApplication::focusWidget());
        Press(Qt::Key_Tab);
    }
    // Walking through the boxes changed nothing in the text.
    EXPECT_TRUE(Holds(&editor));
    EXPECT_FALSE(Text()->Text().IsModified());
    const auto place = [&walked](QWidget* tool) {
        const auto at = std::find_if(walked.begin(), walked.end(), [tool](QWidget* focus) {
            return focus == tool || tool->isAncestorOf(focus);
        });
        return at - walked.begin();
    };
    const Command shown[] = {command::CharBold,      command::CharItalic,  command::CharUnderline,
                             command::TextAlignLeft, command::AlignCenter, command::TextAlignRight,
                             command::AlignJustify,  command::IndentMore,  command::ZoomPageHeight};
    qsizetype before = place(font);
    EXPECT_EQ(before, 0);
    for (const Command& command : shown) {
        QWidget* tool = ToolOf(command);
        ASSERT_NE(tool, nullptr) << command.id;
        EXPECT_GT(place(tool), before) << command.id;
        before = place(tool);
    }
    EXPECT_LT(place(zoom), place(ToolOf(command::ZoomPageHeight)));
    // Back in the text, the tools behind the arrow wait there again; Shift+F6 leads to the
    // last tool, the second row's.
    QApplication::processEvents();
    EXPECT_FALSE(arrow->isChecked());
    EXPECT_TRUE(behind->isHidden());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(Holds(ToolOf(command::ZoomPageHeight)));
    Press(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(Holds(&editor));
    EXPECT_TRUE(behind->isHidden());

    // The ways back to the text, from the boxes and the tools; and F6 or Shift+F6 into the bar.
    const struct
    {
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool toText;
    } ways[] = {
        {font, Qt::Key_F6, Qt::NoModifier, true},
        {font, Qt::Key_Escape, Qt::NoModifier, true},
        {ToolOf(command::CharBold), Qt::Key_F6, Qt::ShiftModifier, true},
        {ToolOf(command::AlignCenter), Qt::Key_Escape, Qt::NoModifier, true},
        {zoom, Qt::Key_F6, Qt::NoModifier, true},
        {zoom, Qt::Key_F6, Qt::ShiftModifier, true},
        {&editor, Qt::Key_F6, Qt::ShiftModifier, false},
    };
    for (const auto& way : ways) {
        if (way.from == &editor)
            editor.setFocus(Qt::TabFocusReason);
        else
            ASSERT_TRUE(reach(way.from));
        Press(way.key, way.modifiers);
        const auto bars = frame.findChildren<QToolBar*>();
        const bool inBar = std::any_of(bars.begin(), bars.end(), [](QToolBar* bar) {
            return bar->isAncestorOf(QApplication::focusWidget());
        });
        EXPECT_EQ(Holds(&editor), way.toText) << way.key << " " << way.modifiers.toInt();
        EXPECT_EQ(inBar, !way.toText) << way.key << " " << way.modifiers.toInt();
    }

    // Space and Return press the tool on the marked word.
    for (const auto& [command, key] :
         {std::pair{command::CharBold, Qt::Key_Space}, {command::CharItalic, Qt::Key_Return}}) {
        ASSERT_TRUE(reach(ToolOf(command)));
        Press(key);
        EXPECT_TRUE(Holds(&editor)) << command.id;
    }
    QTextCursor inWord(&editor.Dokument().Text());
    inWord.setPosition(2);
    EXPECT_GT(inWord.charFormat().fontWeight(), QFont::Normal);
    EXPECT_TRUE(inWord.charFormat().fontItalic());
    EXPECT_EQ(editor.Dokument().Text().toPlainText(), u"Gruss und");
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// A screen at 200 % is 800 pixels wide, too narrow for the format bar: the zoom box and the zoom
// buttons go on in a second row instead of behind the bar's arrow, every tool shows, and the text
// gives up only that row.
TEST_F(WordProcessor, AtTwoHundredPercentTheZoomShowsInASecondRow)
{
    LFontCombo* font = StartWithAnArialWord();
    ASSERT_NE(font, nullptr);
    TextverarbeitungRahmen& frame = *Text()->Frame();
    QApplication::processEvents();
    const std::vector<QToolBar*> rows = frame.FormatRows();
    ASSERT_EQ(rows.size(), 2u);
    ExpectEveryToolShownInOneRow(rows);
    auto* zoom = frame.findChild<LZoomComboBox*>();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(rows[1]->isAncestorOf(zoom));
    for (const Command& command : {command::ZoomPageWidth, command::ZoomPageHeight})
        EXPECT_TRUE(rows[1]->isAncestorOf(ToolOf(command))) << command.id;
    EXPECT_TRUE(rows[0]->isAncestorOf(ToolOf(command::IndentMore)));
    // The text keeps most of the window's height.
    const int page = frame.Editor().height();
    EXPECT_GT(page, 2 * frame.height() / 3) << page << " of " << frame.height();
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// The zoom box in the second row is reached by the keys from the text as in one row: Return
// takes the zoom typed and leaves the box the focus; Escape shows the text's zoom again and
// leads back to the text, so that what is typed next goes into the letter.
TEST_F(WordProcessor, EscapeLeadsFromTheZoomBoxInTheSecondRowBackToTheText)
{
    ASSERT_TRUE(Start({WriteText("<p>Gruss</p>")}));
    TextverarbeitungRahmen& frame = *Text()->Frame();
    TextEditor& editor = frame.Editor();
    QApplication::processEvents();
    const std::vector<QToolBar*> rows = frame.FormatRows();
    ASSERT_EQ(rows.size(), 2u);
    auto* zoom = frame.findChild<LZoomComboBox*>();
    ASSERT_TRUE(zoom && rows[1]->isAncestorOf(zoom));
    editor.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Press(Qt::Key_F6, Qt::ShiftModifier);
    for (int i = 0; i < 5 && !Holds(zoom); ++i)
        Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(Holds(zoom));
    zoom->lineEdit()->selectAll();
    TypeHere(QStringLiteral("150"));
    Press(Qt::Key_Return);
    EXPECT_EQ(editor.Zoom(), 150);
    EXPECT_TRUE(Holds(zoom));
    TypeHere(QStringLiteral("8"));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Holds(&editor));
    EXPECT_EQ(zoom->currentText(), u"150%");
    EXPECT_EQ(editor.Zoom(), 150);
    TypeHere(QStringLiteral("x"));
    EXPECT_TRUE(Text()->Text().Text().toPlainText().contains(u'x'));
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// At 200 % the header and footer bar is too wide for the screen as well: its last tools go on in
// a second row instead of behind its arrow, every tool shows, the text gives up only that row,
// and the rows go with the bar when the header is left.
TEST_F(WordProcessor, AtTwoHundredPercentEveryToolOfTheHeaderFooterBarShows)
{
    ASSERT_TRUE(Start({WriteText("<p>Eine Seite</p>")}));
    TextverarbeitungRahmen& frame = *Text()->Frame();
    QApplication::processEvents();
    const int before = frame.Editor().height();
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    QApplication::processEvents();
    const std::vector<QToolBar*> rows = frame.HeaderFooterRows();
    ASSERT_EQ(rows.size(), 2u);
    ExpectEveryToolShownInOneRow(rows);
    for (const Command& command :
         {command::HeaderFooterSwitch, command::HeaderFooterFirst, command::HeaderFooterStandard,
          command::InsertPageNumber, command::HeaderFooterProperties, command::HeaderFooter}) {
        const QWidget* tool = ToolOf(command);
        ASSERT_NE(tool, nullptr) << command.id;
        EXPECT_TRUE(tool->isVisible()) << command.id;
    }
    EXPECT_TRUE(rows[1]->isAncestorOf(ToolOf(command::HeaderFooter)));
    // The text keeps most of the window's height.
    const int page = frame.Editor().height();
    EXPECT_GT(page, 2 * frame.height() / 3) << page << " of " << frame.height();
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    QApplication::processEvents();
    for (QToolBar* row : rows)
        EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(frame.Editor().height(), before);
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// A click on the bar's arrow opens the tools behind it also when the press and the release come
// at once: the press lets the window take the focus from the text for a moment, which must not
// close again the bar the click opens. Leaving the bar with the mouse closes it, as Qt's bars do.
TEST_F(WordProcessor, AQuickClickOnTheArrowOpensTheToolsBehindIt)
{
    const Narrowed narrowed = OpenNarrowed();
    ASSERT_TRUE(narrowed.behind && narrowed.arrow);
    QWidget* behind = narrowed.behind;
    QToolButton* arrow = narrowed.arrow;
    for (int click = 0; click < 4; ++click) {
        ASSERT_TRUE(behind->isHidden()) << click;
        const QPoint middle = arrow->rect().center();
        QTest::mousePress(arrow, Qt::LeftButton, {}, middle);
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, middle);
        EXPECT_TRUE(QTest::qWaitFor([&] { return behind->isVisible(); }, 2000)) << click;
        QTest::qWait(50);
        EXPECT_TRUE(arrow->isChecked()) << click << ": the bar closed again";
        EXPECT_TRUE(behind->isVisible()) << click;
        QTest::mouseClick(arrow, Qt::LeftButton, {}, middle);
        EXPECT_TRUE(QTest::qWaitFor([&] { return behind->isHidden(); }, 2000)) << click;
    }
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// Escape closes the tools behind the bar's arrow also when the mouse opened them, as it closes
// those the keys opened, and the focus stays in the text.
TEST_F(WordProcessor, EscapeClosesTheToolsTheMouseOpened)
{
    const Narrowed narrowed = OpenNarrowed();
    ASSERT_TRUE(narrowed.behind && narrowed.arrow);
    QWidget* behind = narrowed.behind;
    QToolButton* arrow = narrowed.arrow;
    QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return behind->isVisible(); }, 2000));
    Press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return behind->isHidden(); }, 2000));
    EXPECT_FALSE(arrow->isChecked());
    EXPECT_TRUE(Holds(&Text()->Frame()->Editor()));
    // The text window stays open: the key closed the tools only.
    EXPECT_TRUE(narrowed.window->isVisible());
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// The zoom box takes nothing but a zoom: a letter typed never shows, Return takes a percentage
// held within 10 to 400 and leaves the focus in the box, and a number typed but not taken goes
// when the box is left or at Escape.
TEST_F(WordProcessor, TheZoomBoxTakesOnlyAZoom)
{
    ASSERT_TRUE(Start({WriteText("<p>Gruss</p>")}));
    TextverarbeitungRahmen& frame = *Text()->Frame();
    TextEditor& editor = frame.Editor();
    auto* zoom = frame.findChild<LZoomComboBox*>();
    ASSERT_NE(zoom, nullptr);
    const auto type = [&](const QString& typed) {
        ShowTool(*zoom);
        zoom->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        zoom->lineEdit()->clear();
        TypeHere(typed);
    };
    type(QStringLiteral("1x5"));
    EXPECT_EQ(zoom->currentText(), u"15");
    Press(Qt::Key_Return);
    EXPECT_EQ(editor.Zoom(), 15);
    EXPECT_EQ(zoom->currentText(), u"15%");
    EXPECT_TRUE(Holds(zoom));
    type(QStringLiteral("1000%"));
    Press(Qt::Key_Return);
    EXPECT_EQ(editor.Zoom(), 400);
    EXPECT_EQ(zoom->currentText(), u"400%");
    type(QStringLiteral("80"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(zoom->currentText(), u"400%");
    type(QStringLiteral("80"));
    Press(Qt::Key_F6);
    EXPECT_TRUE(Holds(&editor));
    EXPECT_EQ(zoom->currentText(), u"400%");
    EXPECT_EQ(editor.Zoom(), 400);
    ASSERT_TRUE(Trigger(command::ZoomOriginal));
    EXPECT_EQ(zoom->currentText(), u"100%");
    ASSERT_TRUE(Trigger(command::Close));
}

// The numbering styles and the bullets are alternatives: every one of them shows its check box in
// the menu, the current one checked, while the tool bar keeps the pictures of its two.
TEST_F(WordProcessor, TheNumberingMenuMarksEveryStyleAlike)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteText("<ol type=\"A\"><li>Gruss</li></ol>")}));
    QMenu* numbering = MenuModel::FindMenu(*CMainFrame::Instance()->menuBar(), u"Nummerierung"_qs);
    ASSERT_NE(numbering, nullptr);
    emit numbering->aboutToShow();
    QStringList checked;
    int styles = 0;
    for (QAction* action : numbering->actions()) {
        if (!action->isCheckable())
            continue;
        ++styles;
        EXPECT_TRUE(action->icon().isNull() || !action->isIconVisibleInMenu())
            << action->text().toStdString();
        if (action->isChecked())
            checked << action->text().remove(u'&');
    }
    EXPECT_EQ(styles, 6);
    EXPECT_EQ(checked, QStringList{u"A, B, C"_qs});
    for (const Command& command : {command::NumberDecimal, command::Bullets}) {
        auto* tool = qobject_cast<QToolButton*>(ToolOf(command));
        ASSERT_NE(tool, nullptr);
        EXPECT_FALSE(tool->icon().isNull());
    }
    Text()->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}
