// Letters in the running program: Strg+F on an address opens the letter window on the file's
// template, filled from the record shown; the letter is saved into that record's documents.
#include "SampleLetter.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Editing.h"
#include "resources/commands/Records.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Communication.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/WordProcessor.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/MenuModel.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "support/DesktopLauncher.h"
#include "support/DiskRoom.h"
#include "support/FileChoice.h"
#include "support/MailLauncher.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/dialogs/AbsatzDialog.h"
#include "wordprocessing/dialogs/NummerierungDialog.h"
#include "wordprocessing/dialogs/SuchenDialog.h"
#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"
#include "wordprocessing/merge/Einzelbrief.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>

namespace {

class Letters : public AppFixture
{
protected:
    // The documents stored with the record of that address number.
    QStringList DocumentsOf(FensterDoc& doc, int number)
    {
        AdressTabelle& table = *doc.Table();
        EXPECT_TRUE(table.GoToNumber(number));
        const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
        const QStringList documents =
            Memo2::Parse(cp1252::Decode(table.Record().Memo(memo))).documents.Entries();
        table.GoToNumber(doc.CurrentNumber());
        return documents;
    }
    // A file of the test's own in the folder, by its name; its path.
    QString WriteOwnFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = Folder() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Opens the sample template, remembered for the address file, for editing.
    TextverarbeitungDoc* OpenSampleTemplate()
    {
        briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
        if (!Trigger(command::LetterTemplates))
            return nullptr;
        const auto open = Documents::OfKind(DocumentKind::WordProcessor);
        return open.empty() ? nullptr : dynamic_cast<TextverarbeitungDoc*>(open.front());
    }
    TextverarbeitungDoc* Letter()
    {
        const std::vector<Document*> letters = Documents::OfKind(DocumentKind::Letter);
        return letters.empty() ? nullptr : dynamic_cast<TextverarbeitungDoc*>(letters.front());
    }
    // Saves the letter and assigns it, naming the file in the save dialog.
    bool SaveAndAssign(const QString& path)
    {
        // A file that is there already is replaced.
        if (QFileInfo::exists(path))
            Messages().ExpectContaining(
                text::ReplaceExistingFile.Str().arg(QDir::toNativeSeparators(path)), Answer::Yes);
        WhenShown<QFileDialog>([path](QFileDialog& dialog) {
            ChooseFile(dialog, path);
            static_cast<QDialog&>(dialog).accept();
        });
        CMainFrame::Instance()->Activate(*Letter());
        return Trigger(command::SaveAndAssign);
    }
};

TEST_F(Letters, StrgFWritesTheLetterToTheShownAddressFromTheRememberedTemplate)
{
    const QString sample = WriteSample(5);
    ASSERT_TRUE(Start({sample}));
    QString problem;
    const QString vorlage = WriteSampleLetter(Folder(), &problem);
    ASSERT_FALSE(vorlage.isEmpty()) << problem.toStdString();
    briefvorlage::Merken(Doc().Path(), vorlage);
    const QString name = Shown(QStringLiteral("NACHNAME"));
    const QString place = Shown(QStringLiteral("ORT"));
    const QString customer = Shown(QStringLiteral("KUNDENNR"));
    ASSERT_FALSE(name.isEmpty());

    Press(Qt::Key_F, Qt::ControlModifier);

    const std::vector<Document*> letters = Documents::OfKind(DocumentKind::Letter);
    ASSERT_EQ(letters.size(), 1u);
    auto* letter = dynamic_cast<TextverarbeitungDoc*>(letters.front());
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->TemplatePath(), vorlage);
    EXPECT_TRUE(letter->Path().isEmpty());
    const QString text = letter->Text().Text().toPlainText();
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(place));
    // The customer number stands as the form shows it, without leading zeros.
    EXPECT_TRUE(text.contains(QStringLiteral("Kundennummer ") + customer + u'\n'))
        << customer.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("{NACHNAME}")));
    EXPECT_FALSE(text.contains(QStringLiteral("DATUM()")));
    EXPECT_FALSE(letter->Text().IsModified());
    // The template itself stays a template.
    EXPECT_EQ(CheckFileFormat(vorlage).format, FileFormat::Brief);
    // While the letter is open, the file writes no second one, and its mask stays as it is.
    CMainFrame::Instance()->Activate(*Documents::OfKind(DocumentKind::Address).front());
    EXPECT_FALSE(Trigger(command::SingleLetter));
    EXPECT_FALSE(Trigger(command::MaskDesigner));
    // An open letter is work in progress: leaving the program asks first.
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A tip that stood in the status bar as the letter window opened (of a tool button pointed at,
// or of the one the letter's tool bar puts under the resting pointer) does not stay there: it
// stood over the new window, "Ausschneiden" under a letter nobody had pointed at anything in.
TEST_F(Letters, ANewLetterWindowKeepsNoTipFromBefore)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QString problem;
    const QString vorlage = WriteSampleLetter(Folder(), &problem);
    ASSERT_FALSE(vorlage.isEmpty()) << problem.toStdString();
    briefvorlage::Merken(Doc().Path(), vorlage);
    CMainFrame& frame = *CMainFrame::Instance();
    QStatusTipEvent tip(QStringLiteral("Ausschneiden"));
    QCoreApplication::sendEvent(&frame, &tip);
    ASSERT_EQ(frame.statusBar()->currentMessage(), u"Ausschneiden");
    Press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(Documents::OfKind(DocumentKind::Letter).size(), 1u);
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty())
        << frame.statusBar()->currentMessage().toStdString();
    EXPECT_EQ(frame.Status().Text(2), text::StatusLine.Str() + u'1');
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// What changes nothing leaves the letter unchanged, without the "*" in its title, without the
// question to save it and without a step to undo: replacing a word that the letter does not
// hold, no numbering for paragraphs in no list, a dropped file that holds no picture, OK in the
// format dialogs without a change (an OK with one changes it, and one undo takes it back), and
// undoing every step typed since the letter was filled (a redo changes it again).
TEST_F(Letters, WorkThatChangesNothingLeavesTheLetterUnchanged)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QString problem;
    const QString vorlage = WriteSampleLetter(Folder(), &problem);
    ASSERT_FALSE(vorlage.isEmpty()) << problem.toStdString();
    briefvorlage::Merken(Doc().Path(), vorlage);
    Press(Qt::Key_F, Qt::ControlModifier);
    TextverarbeitungDoc* letter = Letter();
    ASSERT_TRUE(letter);
    auto* editor = letter->Frame()->findChild<TextEditor*>();
    ASSERT_TRUE(editor);
    const auto unchanged = [&](const char* what) {
        EXPECT_FALSE(letter->Text().IsModified()) << what;
        EXPECT_FALSE(letter->Frame()->isWindowModified()) << what;
    };
    unchanged("opened");

    ASSERT_TRUE(Trigger(command::TextReplace));
    auto* replace = letter->Frame()->findChild<SuchenDialog*>();
    ASSERT_TRUE(replace);
    const auto lines = replace->findChildren<QLineEdit*>();
    ASSERT_EQ(lines.size(), 2);
    lines[0]->setText(QStringLiteral("Nirgendwo im Brief"));
    lines[1]->setText(QStringLiteral("Anderswo"));
    for (QPushButton* button : replace->findChildren<QPushButton*>()) {
        if (button->text() == text::ReplaceAll.Str() || button->text() == text::ReplaceOne.Str()) {
            Messages().Expect(text::NotFound);
            button->click();
            unchanged(qPrintable(button->text()));
        }
    }
    EXPECT_TRUE(Messages().Done());
    replace->close();

    WhenShown<NummerierungDialog>([](NummerierungDialog& dialog) {
        dialog.findChild<QComboBox*>()->setCurrentIndex(0); // none
        dialog.accept();
    });
    CMainFrame::Instance()->Activate(*letter);
    ASSERT_TRUE(Trigger(command::NumberingDialog));
    unchanged("no numbering");

    const QString notAPicture = Folder() + QStringLiteral("/kein-bild.png");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("kein Bild") > 0);
    file.close();
    Messages().ExpectContaining(text::UnknownFileType.Str());
    emit editor->FilesDropped({notAPicture});
    EXPECT_TRUE(Messages().Done());
    unchanged("dropped");

    QTextCursor table(&letter->Text().Text());
    table.movePosition(QTextCursor::End);
    editor->SetTextCursor(table);
    WhenShown<TabelleEinfuegenDialog>([](TabelleEinfuegenDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::InsertTable));
    ASSERT_TRUE(editor->TextCursor().currentTable());
    letter->Text().SetModified(false); // as if the letter had been filled with the table
    const int steps = letter->Text().Text().availableUndoSteps();
    const auto okWithoutChange = [&](const Command& command) {
        CMainFrame::Instance()->Activate(*letter);
        WhenShown<QDialog>([](QDialog& dialog) { dialog.accept(); });
        ASSERT_TRUE(Trigger(command)) << command.ToolTip().toStdString();
        unchanged(qPrintable(command.ToolTip()));
        EXPECT_EQ(letter->Text().Text().availableUndoSteps(), steps)
            << command.ToolTip().toStdString();
    };
    for (const Command& command :
         {command::CharDialog, command::ParagraphDialog, command::NumberingDialog,
          command::TableProperties, command::TextPageSetup})
        okWithoutChange(command);
    WhenShown<AbsatzDialog>([](AbsatzDialog& dialog) {
        dialog.findChild<QComboBox*>()->setCurrentIndex(1);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::ParagraphDialog));
    EXPECT_TRUE(letter->Frame()->isWindowModified()) << "an OK with a change";
    editor->Undo();
    unchanged("the change undone");

    editor->SetTextCursor(table);
    QTest::keyClicks(editor, QStringLiteral("Nachtrag"));
    EXPECT_TRUE(letter->Frame()->isWindowModified());
    while (letter->Text().Text().availableUndoSteps() > steps)
        editor->Undo();
    unchanged("typing undone");
    editor->Redo();
    EXPECT_TRUE(letter->Frame()->isWindowModified()) << "redone";
    editor->Undo();
    unchanged("undone again");

    // Nothing to save: leaving asks only whether to end the program.
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

TEST_F(Letters, TheTemplateCommandOpensTheRememberedTemplateForEditing)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString vorlage = WriteSampleLetter(Folder());
    briefvorlage::Merken(Doc().Path(), vorlage);
    ASSERT_TRUE(Trigger(command::LetterTemplates));
    const std::vector<Document*> texts = Documents::OfKind(DocumentKind::WordProcessor);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->Path(), vorlage);
    EXPECT_TRUE(dynamic_cast<TextverarbeitungDoc*>(texts.front())
                    ->Text()
                    .Text()
                    .toPlainText()
                    .contains(QStringLiteral("{NACHNAME}")));

    // The template takes placeholders: the picker knows the form's fields, and the date comes
    // from the Insert menu. A header being edited takes none.
    auto* vorlageDoc = dynamic_cast<TextverarbeitungDoc*>(texts.front());
    EXPECT_FALSE(vorlageDoc->PickerEntries().empty());
    QTextCursor end(&vorlageDoc->Text().Text());
    end.movePosition(QTextCursor::End);
    vorlageDoc->Frame()->Editor().SetTextCursor(end);
    ASSERT_TRUE(Trigger(command::InsertDate));
    EXPECT_EQ(vorlageDoc->Text().Text().toPlainText().count(QStringLiteral("DATUM()")), 2);
    ASSERT_TRUE(Trigger(command::HeaderFooter));
    EXPECT_FALSE(Trigger(command::InsertDate));
    ASSERT_TRUE(Trigger(command::HeaderFooter));

    Messages().Expect(text::QuitProgram, Answer::Ok).Expect(text::SaveChangedDocument, Answer::No);
    Stop();
}

// A table put in before a right-aligned heading leaves the heading right-aligned, with its
// spacing, and one undo takes the table back.
TEST_F(Letters, ATableBeforeAHeadingLeavesTheHeadingsParagraphAsItWas)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    TextverarbeitungDoc* vorlage = OpenSampleTemplate();
    ASSERT_TRUE(vorlage);
    QTextDocument& text = vorlage->Text().Text();
    const auto heading = [&] { return text.find(QStringLiteral("Norvex Software GmbH")).block(); };
    ASSERT_TRUE(heading().isValid());
    const QTextBlockFormat before = heading().blockFormat();
    ASSERT_EQ(before.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    const QString whole = text.toHtml();
    vorlage->Frame()->Editor().SetTextCursor(QTextCursor(heading()));
    WhenShown<TabelleEinfuegenDialog>([](TabelleEinfuegenDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::InsertTable));
    ASSERT_TRUE(vorlage->Frame()->Editor().TextCursor().currentTable());
    EXPECT_FALSE(QTextCursor(heading()).currentTable());
    EXPECT_EQ(heading().blockFormat(), before);
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(text.toHtml(), whole);
    vorlage->Text().SetModified(false);
    ASSERT_TRUE(Trigger(command::Close));
}

// A table put into a letter shows its lines, on screen as on paper: its half-pixel border drew
// nothing at all, and the grid lines leave out a table with a border of its own. Its columns are
// of one width.
TEST_F(Letters, AnInsertedTableShowsItsLines)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    TextverarbeitungDoc* vorlage = OpenSampleTemplate();
    ASSERT_TRUE(vorlage);
    QTextDocument& text = vorlage->Text().Text();
    QTextCursor end(&text);
    end.movePosition(QTextCursor::End);
    vorlage->Frame()->Editor().SetTextCursor(end);
    WhenShown<TabelleEinfuegenDialog>([](TabelleEinfuegenDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::InsertTable));
    QTextTable* table = vorlage->Frame()->Editor().TextCursor().currentTable();
    ASSERT_TRUE(table);
    const QRect frame = text.documentLayout()->frameBoundingRect(table).toAlignedRect();
    QImage paper(frame.right() + 10, frame.bottom() + 10, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    text.drawContents(&painter);
    painter.end();
    // Down a column of the table, where only the lines between rows and around it cross.
    int drawn = 0;
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        drawn += qGray(paper.pixel(frame.center().x() - frame.width() / 4, y)) < 200;
    EXPECT_GE(drawn, table->rows());

    // The columns share the width evenly, whatever the first cell holds.
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Zelle"));
    const QRectF whole = text.documentLayout()->frameBoundingRect(table);
    const qreal second = text.documentLayout()
                             ->blockBoundingRect(table->cellAt(0, 1).firstCursorPosition().block())
                             .left();
    EXPECT_NEAR(second, whole.left() + whole.width() / table->columns(), 8);

    Messages().Expect(text::QuitProgram, Answer::Ok).Expect(text::SaveChangedDocument, Answer::No);
    Stop();
}

TEST_F(Letters, SaveAndAssignFilesTheLetterWithTheRecordItWasWrittenToOnce)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    FensterDoc& adressen = Doc();
    briefvorlage::Merken(adressen.Path(), WriteSampleLetter(Folder()));
    const int written = adressen.CurrentNumber();
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());
    EXPECT_EQ(Letter()->LetterRecord(), written);

    // Meanwhile the address window has moved on: the letter still belongs to its own record.
    CMainFrame::Instance()->Activate(adressen);
    ASSERT_TRUE(Trigger(command::NextRecord));
    const int shown = adressen.CurrentNumber();
    ASSERT_NE(shown, written);

    const QString path = QDir(Folder()).filePath(QStringLiteral("Brief an Bauer.doc"));
    ASSERT_TRUE(SaveAndAssign(path));
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(DocumentsOf(adressen, written), QStringList{QDir::toNativeSeparators(path)});
    EXPECT_TRUE(DocumentsOf(adressen, shown).isEmpty());
    EXPECT_EQ(adressen.CurrentNumber(), shown);
    // The letter keeps no path: the next time asks again, and the same file is listed once.
    EXPECT_TRUE(Letter()->Path().isEmpty());
    ASSERT_TRUE(SaveAndAssign(path));
    EXPECT_EQ(DocumentsOf(adressen, written).size(), 1);
    // A file whose name holds another listed one is a file of its own.
    const QString longer = path + QStringLiteral("x");
    ASSERT_TRUE(SaveAndAssign(longer));
    EXPECT_EQ(DocumentsOf(adressen, written),
              (QStringList{QDir::toNativeSeparators(path), QDir::toNativeSeparators(longer)}));

    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A letter is a file of the program's own type, which no desktop knows: opened from its
// record's documents it comes up in the program's word processor, not at the desktop.
TEST_F(Letters, AFiledLetterOpensFromTheRecordsDocumentsInTheProgramsOwnWindow)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& adressen = Doc();
    briefvorlage::Merken(adressen.Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());
    const QString path = QDir(Folder()).filePath(QStringLiteral("Brief an Bauer.brf"));
    ASSERT_TRUE(SaveAndAssign(path));
    CMainFrame::Instance()->Activate(adressen);
    auto* documents = adressen.Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(documents);
    {
        const DesktopLauncher desktop(3);
        documents->List().selectAll();
        documents->OpenSelected();
        EXPECT_TRUE(DesktopLauncher::Given().isEmpty()) << "nothing went to the desktop";
    }
    EXPECT_TRUE(Documents::FindByPath(DocumentKind::WordProcessor, path));

    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A letter the mail program did not take, sent as it is or as a ZIP file, leaves nothing of
// what was made for it in the temporary folder.
TEST_F(Letters, ALetterTheMailProgramDidNotTakeLeavesNothingBehind)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());
    const auto made = [] {
        return QDir(TempFolder::Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    const QStringList before = made();
    for (const Command* send : {&command::SendText, &command::SendTextZip}) {
        for (const int exitCode : {3, 4}) {
            SCOPED_TRACE(exitCode);
            const MailLauncher launcher(exitCode);
            Messages().ExpectContaining(
                (exitCode == 4 ? text::MailProgramFailed : text::NoMailProgram)
                    .Str()
                    .section(u' ', 0, 3));
            ASSERT_TRUE(Trigger(*send));
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(made(), before);
        }
    }
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// The letter window's Kommunikation menu has Senden and Senden als ZIP-Datei, and its tool bar
// the send tool. A mail program that fails only after the launcher's wait is told then, naming
// the letter as the user knows it, not the copy made for it, and that copy goes at once.
TEST_F(Letters, TheLetterIsSentFromItsMenuAndALateFailureIsToldAndLeavesNothing)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString vorlage = WriteSampleLetter(Folder());
    briefvorlage::Merken(Doc().Path(), vorlage);
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());
    CMainFrame::Instance()->Activate(*Letter());
    const auto entry = [](const Command& command) -> QAction* {
        for (QAction* popup : CMainFrame::Instance()->menuBar()->actions())
            if (popup->menu() && popup->text().remove(u'&') == u"Kommunikation")
                for (QAction* action : popup->menu()->actions())
                    if (action->data().toInt() == command.id)
                        return action;
        return nullptr;
    };
    bool tool = false;
    for (QToolBar* bar : CMainFrame::Instance()->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            tool = tool || (bar->isVisible() && action->data().toInt() == command::SendText.id);
    EXPECT_TRUE(tool);

    const QString name = QFileInfo(vorlage).completeBaseName();
    const auto made = [] {
        return QDir(TempFolder::Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    };
    const QStringList before = made();
    for (const auto& [send, exitCode] :
         {std::pair{&command::SendText, 3}, std::pair{&command::SendTextZip, 4}}) {
        SCOPED_TRACE(exitCode);
        QAction* action = entry(*send);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        const MailLauncher launcher(exitCode, 3.5);
        const size_t shown = Messages().Shown().size();
        action->trigger();
        EXPECT_EQ(Messages().Shown().size(), shown);
        EXPECT_NE(made(), before);
        const QString said =
            exitCode == 3 ? text::NoMailProgram.Str().arg(name + QStringLiteral(".doc"))
                          : text::MailProgramFailedForZip.Str().arg(name + QStringLiteral(".zip"),
                                                                    name + QStringLiteral(".doc"));
        Messages().ExpectContaining(said);
        for (int i = 0; i < 300 && !Messages().Done(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(Messages().Done());
        ASSERT_FALSE(Messages().Shown().empty());
        EXPECT_EQ(Messages().Shown().back().text, said);
        EXPECT_EQ(made(), before);
    }
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

TEST_F(Letters, ALetterIsSentToTheEMailAddressOfItsOwnRecord)
{
    // A mail launcher of the test's own that writes its arguments, one a line, into a file.
    QTemporaryDir bin;
    const QString script = bin.filePath(QStringLiteral("xdg-email"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The launcher goes from the path however the test ends, so no later test mails through it.
    struct PathBack
    {
        QByteArray path = qgetenv("PATH");
        ~PathBack() { qputenv("PATH", path); }
    } back;
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + back.path);

    ASSERT_TRUE(Start({WriteSample(4)}));
    FensterDoc& adressen = Doc();
    const QString vorlage = WriteSampleLetter(Folder());
    briefvorlage::Merken(adressen.Path(), vorlage);
    const QString recipient = Shown(QStringLiteral("EMAIL"));
    ASSERT_TRUE(recipient.contains(u'@'));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());
    // The address window moves on before the letter is sent.
    CMainFrame::Instance()->Activate(adressen);
    ASSERT_TRUE(Trigger(command::NextRecord));
    const int shown = adressen.CurrentNumber();
    ASSERT_NE(Shown(QStringLiteral("EMAIL")), recipient);

    CMainFrame::Instance()->Activate(*Letter());
    ASSERT_TRUE(Trigger(command::SendText));
    QFile arguments(script + QStringLiteral(".args"));
    for (int i = 0; i < 300 && !arguments.exists(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QStringList sent = QString::fromUtf8(arguments.readAll()).split(u'\n');
    EXPECT_TRUE(sent.contains(recipient)) << sent.join(u' ').toStdString();
    // The attachment is named after the letter's template.
    const qsizetype attach = sent.indexOf(u"--attach"_qs);
    ASSERT_GE(attach, 0);
    ASSERT_LT(attach + 1, sent.size());
    EXPECT_EQ(QFileInfo(sent[attach + 1]).fileName(),
              QFileInfo(vorlage).completeBaseName() + QStringLiteral(".doc"));
    // The window stays where the user took it.
    EXPECT_EQ(adressen.CurrentNumber(), shown);

    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A template or document is sent under its own name in the format it is in; one never saved
// goes as "Dokumentvorlage.brf", a template as well.
TEST_F(Letters, ATemplateIsSentUnderItsOwnNameInItsFormat)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString vorlage = WriteSampleLetter(Folder());
    const QString plain = WriteOwnFile(QStringLiteral("Notiz.txt"), "Bitte anrufen.\n");
    using Modus = TextverarbeitungDoc::Modus;
    const struct
    {
        QString path;
        Modus modus;
        QString sent;
        FileFormat format;
    } cases[] = {
        {vorlage, Modus::Vorlage, QFileInfo(vorlage).fileName(), FileFormat::Brief},
        {plain, Modus::Vorlage, QStringLiteral("Notiz.txt"), FileFormat::Text},
        {QString(), Modus::Neu, QStringLiteral("Dokumentvorlage.brf"), FileFormat::Brief},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent.toStdString());
        TextverarbeitungDoc* text = TextverarbeitungDoc::OpenInWindow(c.path, c.modus, &Doc());
        ASSERT_TRUE(text);
        CMainFrame::Instance()->Activate(*text);
        const MailLauncher launcher;
        ASSERT_TRUE(Trigger(command::SendText));
        const QStringList sent = launcher.Arguments();
        const qsizetype attach = sent.indexOf(u"--attach"_qs);
        ASSERT_GE(attach, 0);
        ASSERT_LT(attach + 1, sent.size());
        EXPECT_EQ(QFileInfo(sent[attach + 1]).fileName(), c.sent);
        EXPECT_EQ(CheckFileFormat(sent[attach + 1]).format, c.format);
        EXPECT_TRUE(text->CloseFile(false));
    }
}

// Öffnen offers the type chosen when a file was last opened, whatever the text was saved as.
TEST_F(Letters, OpenOffersTheTypeLastChosenForOpening)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    TextverarbeitungDoc* text = OpenSampleTemplate();
    ASSERT_TRUE(text);
    const QString page =
        WriteOwnFile(QStringLiteral("Seite.htm"), "<html><body><p>Hallo</p></body></html>");
    CMainFrame::Instance()->Activate(*text);
    ChooseInFileDialogAsType(page, QStringLiteral("*.htm"));
    ASSERT_TRUE(Trigger(command::OpenText));
    ASSERT_EQ(QFileInfo(text->Path()).fileName(), QStringLiteral("Seite.htm"));
    const QString saved = Folder() + QStringLiteral("/Seite.doc");
    ChooseInFileDialogAsType(saved, QStringLiteral("*.doc"));
    ASSERT_TRUE(Trigger(command::SaveTextAs));
    ASSERT_EQ(text->Path(), QFileInfo(saved).absoluteFilePath());
    QString type;
    WhenShown<LFileDialog>([&type](LFileDialog& dialog) {
        type = dialog.selectedNameFilter();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::OpenText));
    EXPECT_TRUE(type.contains(QStringLiteral("*.htm"))) << type.toStdString();
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// Kommunikation > E-Mail of a letter opens a message to the record of its address window, not
// a new, empty mail.
TEST_F(Letters, EMailOfALetterGoesToTheRecordOfItsAddressWindow)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    const QString recipient = Shown(QStringLiteral("EMAIL")).trimmed();
    ASSERT_TRUE(recipient.contains(u'@'));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());
    CMainFrame::Instance()->Activate(*Letter());
    const DesktopLauncher desktop(0);
    ASSERT_TRUE(Trigger(command::EMail));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(DesktopLauncher::Given(), QStringList{QStringLiteral("mailto:") + recipient});
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

TEST_F(Letters, ClosingTheAddressWindowClosesItsLetterAndRemembersTheTemplate)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& adressen = Doc();
    const QString path = adressen.Path();
    const QString vorlage = WriteSampleLetter(Folder());
    // Without a remembered template the letter asks for one.
    WhenShown<QFileDialog>([vorlage](QFileDialog& dialog) {
        ChooseFile(dialog, vorlage);
        static_cast<QDialog&>(dialog).accept();
    });
    CMainFrame::Instance()->Activate(adressen);
    ASSERT_TRUE(Trigger(command::SingleLetter));
    ASSERT_TRUE(Letter());

    CMainFrame::Instance()->Activate(adressen);
    ASSERT_TRUE(adressen.CloseFile(true));
    QCoreApplication::processEvents();
    EXPECT_EQ(Letter(), nullptr);
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
    EXPECT_EQ(
        Settings().String(Session::Current().UserName(), QStringLiteral("BriefVorlage:") + path),
        QFileInfo(vorlage).absoluteFilePath());
    Stop();
}

// What is typed into a letter exists nowhere else: every way out of it asks first, and Cancel
// keeps the text; at the program's exit Yes saves it into a file the user names.
TEST_F(Letters, ATypedLetterAsksBeforeItsTextGoesOnEveryWayOut)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    Press(Qt::Key_F, Qt::ControlModifier);
    TextverarbeitungDoc* letter = Letter();
    ASSERT_TRUE(letter);
    // Opened and filled, nothing typed yet: leaving it asks nothing.
    EXPECT_FALSE(letter->Text().IsModified());
    letter->Frame()->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    ASSERT_TRUE(letter->Text().Text().toPlainText().contains(QStringLiteral("Getippt")));
    for (const Command* way : {&command::NewText, &command::OpenText, &command::Close}) {
        CMainFrame::Instance()->Activate(*letter);
        Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Cancel);
        Trigger(*way);
        // The question names the letter, which has no file to be written back to.
        EXPECT_EQ(Messages().Shown().back().text,
                  text::LetterTitle.Str() + QFileInfo(letter->TemplatePath()).completeBaseName() +
                      u'\n' + text::SaveChanges.Str())
            << way->id;
        ASSERT_EQ(Letter(), letter) << way->id;
        EXPECT_TRUE(letter->Text().Text().toPlainText().contains(QStringLiteral("Getippt")))
            << way->id;
    }
    const QString saved = Folder() + QStringLiteral("/brief.doc");
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Messages().ExpectContaining(text::SaveChanges.Str(), Answer::Yes);
    WhenShown<QFileDialog>([saved](QFileDialog& dialog) {
        ChooseFile(dialog, saved);
        static_cast<QDialog&>(dialog).accept();
    });
    Stop();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Getippt"));
}

TEST_F(Letters, AStaleTemplateSettingIsEmptied)
{
    const QString sample = WriteSample(3);
    ASSERT_TRUE(Start({sample}));
    briefvorlage::Merken(Doc().Path(), Folder() + QStringLiteral("/weg.brf"));
    EXPECT_TRUE(briefvorlage::Gemerkt(Doc().Path()).isEmpty());
    EXPECT_TRUE(Settings()
                    .String(Session::Current().UserName(),
                            QStringLiteral("BriefVorlage:") + Doc().Path(), QStringLiteral("x"))
                    .isEmpty());
    Stop();
}

// A letter is titled by its template's name; every other text, a template or any other file
// opened for editing, by its path, and a new one as unnamed.
TEST_F(Letters, EveryTextWindowIsTitledByWhatItShows)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString vorlage = QFileInfo(WriteSampleLetter(Folder())).absoluteFilePath();
    const QString plain = WriteOwnFile(QStringLiteral("Notiz.txt"), "Bitte anrufen.\n");
    using Modus = TextverarbeitungDoc::Modus;
    const struct
    {
        QString path;
        Modus modus;
        QString title;
    } cases[] = {
        {vorlage, Modus::Brief, text::LetterTitle.Str() + QStringLiteral("Brief DIN 5008")},
        {vorlage, Modus::Vorlage, text::TemplateTitle.Str() + vorlage},
        {plain, Modus::Vorlage, text::TemplateTitle.Str() + QFileInfo(plain).absoluteFilePath()},
        {QString(), Modus::Neu, text::TemplateTitle.Str() + text::Untitled.Str()},
    };
    for (const auto& c : cases) {
        TextverarbeitungDoc* text = TextverarbeitungDoc::OpenInWindow(c.path, c.modus, &Doc());
        ASSERT_TRUE(text) << c.title.toStdString();
        EXPECT_EQ(text->Frame()->windowTitle().remove(QStringLiteral("[*]")), c.title);
        EXPECT_TRUE(text->CloseFile(false));
    }
}

// The status bar writes the page as every other text of the program writes a number: with the
// thousands point from five digits on ("10.001/10.001"), while four digits stay whole.
TEST_F(Letters, TheStatusBarGroupsAPageNumberOfFiveDigits)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    TextverarbeitungDoc* text =
        TextverarbeitungDoc::OpenInWindow(QString(), TextverarbeitungDoc::Modus::Neu, &Doc());
    ASSERT_TRUE(text);
    TextEditor& editor = text->Frame()->Editor();
    QTextCursor cursor = editor.TextCursor();
    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.beginEditBlock();
    for (int page = 2; page <= 10001; ++page)
        cursor.insertBlock(newPage);
    cursor.endEditBlock();
    for (const auto& [block, shown] : {std::pair{9998, QStringLiteral("9999/10.001")},
                                       {10000, QStringLiteral("10.001/10.001")}}) {
        cursor.setPosition(editor.TextCursor().document()->findBlockByNumber(block).position());
        editor.SetTextCursor(cursor);
        text->ShowStatusTexts();
        EXPECT_EQ(CMainFrame::Instance()->Status().Text(1), shown)
            << CMainFrame::Instance()->Status().Text(1).toStdString();
        EXPECT_EQ(CMainFrame::Instance()->Status().Text(2), text::StatusLine.Str() + u'1');
    }
    EXPECT_TRUE(text->CloseFile(false));
}

// "Neu" after a letter starts an untitled text at its top, on the same page, unchanged and with
// nothing to undo, as a new text from the start dialog does, and is titled as one. The letter keeps
// the letter's commands.
TEST_F(Letters, ANewTextStartsAtItsTopUnchangedWithNothingToUndo)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString vorlage = WriteSampleLetter(Folder());
    using Modus = TextverarbeitungDoc::Modus;
    const QString untitled = text::TemplateTitle.Str() + text::Untitled.Str();
    for (const Modus modus : {Modus::Brief, Modus::Neu}) {
        SCOPED_TRACE(int(modus));
        TextverarbeitungDoc* text = TextverarbeitungDoc::OpenInWindow(
            modus == Modus::Neu ? QString() : vorlage, modus, &Doc());
        ASSERT_TRUE(text);
        TextEditor& editor = text->Frame()->Editor();
        editor.setFocus();
        // The page's paper and margins stay: the new text stood left of the old one.
        TextSeite masse = text->Text().Seite();
        masse.links = 2268;
        masse.oben = 1701;
        text->Text().KeepUnchanged([&] { text->Text().SetSeitenMasse(masse); });
        Press(Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        Trigger(command::NewText);
        QApplication::processEvents();
        EXPECT_EQ(text->Frame()->windowTitle().remove(QStringLiteral("[*]")), untitled);
        EXPECT_EQ(text->Text().Seite().links, 2268);
        EXPECT_EQ(text->Text().Seite().oben, 1701);
        EXPECT_EQ(text->Text().Seite().breite, masse.breite);
        QMenu* file =
            MenuModel::FindMenu(*CMainFrame::Instance()->menuBar(), u"Datei.Speichern"_qs);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->actions().contains(CommandRouter::Instance().Find(command::SaveAndAssign)),
                  modus == Modus::Brief);
        EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_FALSE(text->Text().IsModified());
        Trigger(command::Undo);
        EXPECT_FALSE(text->Text().IsModified());
        // Ctrl+Pos1 brings the top back after typing below it.
        for (int line = 0; line < 80; ++line)
            Press(Qt::Key_Return);
        Press(Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(editor.verticalScrollBar()->value(), 0);
        EXPECT_TRUE(text->CloseFile(false));
    }
}

// A letter that finds no room left on the disk is reported as every other save reports it: what
// failed, the file, then why in the program's words, that a file of that name is unchanged, and
// to make room (warning icon, no blank line); the letter stays unsaved and saves once there is
// room again.
TEST_F(Letters, ALetterThatFindsTheDiskFullSaysSoAfterItsFile)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    TextverarbeitungDoc* letter = Letter();
    ASSERT_TRUE(letter);
    const QString path = QDir(Folder()).filePath(QStringLiteral("brief1.doc"));
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? "over an older file" : "a new file");
        if (old) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("alt");
        }
        DiskRoom disk(512);
        Messages().ExpectContaining(text::SaveFailed.Str());
        EXPECT_FALSE(letter->SaveToFile(path, false));
        ASSERT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text.toStdString(),
                  (text::SaveFailed.Str() + u'\n' + QDir::toNativeSeparators(path) + u'\n' +
                   text::NoRoomLeft.Str() + u' ' +
                   (old ? text::SaveOldFileKept.Str() + u' ' : QString()) +
                   text::SaveMakeRoom.Str())
                      .toStdString());
        EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
        QFile file(path);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                  old ? QByteArray("alt") : QByteArray());
    }
    QFile::remove(path);
    EXPECT_TRUE(letter->SaveToFile(path, false));
    EXPECT_GT(QFileInfo(path).size(), 512);

    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A letter cut short or with a damaged header is reported alike whether it is opened as a letter
// (Strg+F) or put into another text (Einfügen > Datei...): that it failed, the file once, then why
// in the program's own words.
TEST_F(Letters, ADamagedDocumentIsReportedAlikeWhereverItIsOpened)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QFile whole(WriteSampleLetter(Folder()));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QByteArray flipped = bytes;
    for (int i = 0; i < 16; ++i)
        flipped[i] = char(~flipped[i]);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"kurz.brf", bytes.left(bytes.size() / 2)}, {"flip.brf", flipped}};
    for (const auto& c : cases) {
        const QString damaged = Folder() + u'/' + QString::fromLatin1(c.name);
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GT(file.write(c.bytes), 0);
        file.close();

        const QString asLetter = BriefAusVorlage(damaged, {}).problem;
        TextDokument inserted;
        QString why;
        ASSERT_FALSE(inserted.Load(damaged, why));
        Messages().ExpectContaining(text::DocumentNotLoaded.Str());
        TextverarbeitungDoc::ReportLoadFailure(damaged, why);
        ASSERT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text, asLetter);
        EXPECT_TRUE(asLetter.startsWith(text::DocumentNotLoaded.Str() + u'\n' + damaged + u'\n'))
            << asLetter.toStdString();
        EXPECT_EQ(asLetter.count(damaged), 1) << asLetter.toStdString();
        EXPECT_FALSE(asLetter.contains(QStringLiteral("Text Control"))) << asLetter.toStdString();
    }
}

// A letter has no file of its own: Speichern, by Strg+S, the menu or the tool bar, asks for one as
// Speichern als... does, and the letter keeps asking each time.
TEST_F(Letters, SavingALetterAsksForItsFileByKeyAndByCommand)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    Press(Qt::Key_F, Qt::ControlModifier);
    TextverarbeitungDoc* letter = Letter();
    ASSERT_TRUE(letter);
    letter->Frame()->Editor().setFocus();
    TypeHere(QStringLiteral("Getippt"));
    for (const QString& name : {QStringLiteral("taste.doc"), QStringLiteral("befehl.doc")}) {
        const QString saved = QDir(Folder()).filePath(name);
        WhenShown<QFileDialog>([saved](QFileDialog& dialog) {
            ChooseFile(dialog, saved);
            static_cast<QDialog&>(dialog).accept();
        });
        CMainFrame::Instance()->Activate(*letter);
        if (name.startsWith(u't')) {
            letter->Frame()->Editor().setFocus();
            Press(Qt::Key_S, Qt::ControlModifier);
        } else {
            EXPECT_TRUE(Trigger(command::SaveText));
        }
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(file.readAll().contains("Getippt"));
        EXPECT_TRUE(letter->Path().isEmpty());
    }
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A letter is never saved under its template's name, nor a template by Speichern als under its
// own: the name is refused at once, while the file dialog stays open with it for another, and the
// dialog never first asks whether the file is to be replaced.
TEST_F(Letters, TheTemplatesOwnNameIsRefusedBeforeAnyQuestion)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString vorlage = QFileInfo(WriteSampleLetter(Folder())).absoluteFilePath();
    const QByteArray before = FileContents(vorlage);
    using Modus = TextverarbeitungDoc::Modus;
    for (const auto& [modus, refusal] : {std::pair{Modus::Brief, text::LetterNameSameAsTemplate},
                                         {Modus::Vorlage, text::TemplateAlreadyOpen}}) {
        SCOPED_TRACE(int(modus));
        TextverarbeitungDoc* text = TextverarbeitungDoc::OpenInWindow(vorlage, modus, &Doc());
        ASSERT_TRUE(text);
        text->Frame()->Editor().setFocus();
        TypeHere(QStringLiteral("Getippt"));
        bool asked = false;
        Messages().Expect(refusal);
        ChooseRefusedInFileDialog(vorlage, &asked);
        EXPECT_TRUE(Trigger(command::SaveTextAs));
        EXPECT_TRUE(Messages().Done());
        EXPECT_FALSE(asked) << "asked whether to replace the template";
        EXPECT_EQ(FileContents(vorlage), before);
        EXPECT_TRUE(text->CloseFile(false));
    }
}

// A letter saved as again over its last file, which another wrote, deleted or renamed meanwhile,
// asks one question: the window's, which names the other's change and, as the name was just
// chosen, leaves "Nein" to another name; over a file of no other change only the dialog's.
TEST_F(Letters, SavedAsOverAFileAnotherChangedTheLetterAsksOnce)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    TextverarbeitungDoc* letter = Letter();
    ASSERT_TRUE(letter);
    const QString path = QDir(Folder()).filePath(QStringLiteral("Angebot.rtf"));
    ChooseInFileDialogAsType(path, QStringLiteral("*.rtf"));
    ASSERT_TRUE(Trigger(command::SaveTextAs));
    ASSERT_TRUE(QFileInfo::exists(path));
    const QString changed = text::DocumentChangedElsewhere.Str().arg(QStringLiteral("Angebot.rtf"),
                                                                     text::KeepByOtherName.Str());
    int dialogAsked = 0;

    // Saved as over its own last save: only the file dialog asks.
    ChooseCountingReplaceQuestions(path, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveTextAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialogAsked, 1);

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\\rtf1 Fassung des anderen}");
    }
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        Messages().ExpectContaining(changed, answer);
        ChooseCountingReplaceQuestions(path, &dialogAsked);
        ASSERT_TRUE(Trigger(command::SaveTextAs));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(dialogAsked, 0);
        EXPECT_EQ(FileContents(path).contains("Fassung des anderen"), answer == Answer::No);
    }
    ASSERT_TRUE(QFile::rename(path, QDir(Folder()).filePath(QStringLiteral("Umbenannt.rtf"))));
    Messages().ExpectContaining(text::DocumentGoneElsewhere.Str().arg(QStringLiteral("Angebot.rtf"),
                                                                      text::KeepByOtherName.Str()),
                                Answer::No);
    ChooseCountingReplaceQuestions(path, &dialogAsked);
    ASSERT_TRUE(Trigger(command::SaveTextAs));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(QFileInfo::exists(path));

    // Saved as under a new name, the letter asks nothing of the file gone and goes there, as
    // plain text for a ".txt" name whatever row the type box shows.
    const QString other = QDir(Folder()).filePath(QStringLiteral("Neu.txt"));
    ChooseInFileDialogAsType(other, QStringLiteral("*.doc"));
    ASSERT_TRUE(Trigger(command::SaveTextAs));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(QFileInfo::exists(other));
    EXPECT_FALSE(FileContents(other).startsWith("{\\rtf"));
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// After a save that found the disk full, saving again offers the file just chosen, in its folder
// and type, and the letter is saved there once there is room; saved again after more typing, the
// letter is offered the file it was saved in and goes there once the replacing is confirmed.
TEST_F(Letters, SavingAgainTheDialogOffersTheLastName)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    TextverarbeitungDoc* letter = Letter();
    ASSERT_TRUE(letter);
    QDir(Folder()).mkdir(QStringLiteral("Briefe"));
    const QString path = QDir(Folder()).filePath(QStringLiteral("Briefe/Angebot.rtf"));
    {
        DiskRoom disk(512);
        Messages().ExpectContaining(text::SaveFailed.Str());
        ChooseInFileDialogAsType(path, QStringLiteral("*.rtf"));
        EXPECT_TRUE(Trigger(command::SaveText));
        ASSERT_TRUE(Messages().Done());
    }
    ASSERT_FALSE(QFileInfo::exists(path));
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again);
        if (again) {
            letter->Frame()->Editor().setFocus();
            TypeHere(QStringLiteral("Nachtrag"));
            Messages().ExpectContaining(
                text::ReplaceExistingFile.Str().arg(QDir::toNativeSeparators(path)), Answer::Yes);
        }
        QString offered;
        QString folder;
        QString type;
        WhenShown<LFileDialog>([&](LFileDialog& dialog) {
            offered = dialog.FileNameEdit()->text();
            folder = dialog.directory().absolutePath();
            type = dialog.selectedNameFilter();
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        CMainFrame::Instance()->Activate(*letter);
        EXPECT_TRUE(Trigger(command::SaveText));
        EXPECT_EQ(offered, QStringLiteral("Angebot.rtf"));
        EXPECT_EQ(folder, QFileInfo(path).absolutePath());
        EXPECT_TRUE(type.contains(QStringLiteral("*.rtf"))) << type.toStdString();
        EXPECT_EQ(CheckFileFormat(path).format, FileFormat::Rtf);
        EXPECT_EQ(FileContents(path).contains("Nachtrag"), again);
        EXPECT_FALSE(letter->Text().IsModified());
    }
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A remembered template that cannot be read (cut short) is said, then another is chosen: Strg+F
// offers the open dialog for a template, and the template command begins a new text, instead of
// both ending at the same message each time.
TEST_F(Letters, ADamagedRememberedTemplateLeadsToAnother)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    QDir(Folder()).mkdir(QStringLiteral("heil"));
    const QString whole = WriteSampleLetter(Folder() + QStringLiteral("/heil"));
    const QString damaged = Folder() + QStringLiteral("/Brief DIN 5008.brf");
    const QByteArray bytes = FileContents(whole);
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.left(bytes.size() / 2));
    file.close();
    briefvorlage::Merken(Doc().Path(), damaged);
    ASSERT_EQ(briefvorlage::Gemerkt(Doc().Path()), damaged);

    Messages().ExpectContaining(text::DocumentNotLoaded.Str());
    bool offered = false;
    WhenShown<LFileDialog>([&offered, whole](LFileDialog& dialog) {
        offered = dialog.IsOpenMode();
        ChooseFile(dialog, whole);
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_TRUE(Trigger(command::SingleLetter));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(offered);
    ASSERT_TRUE(Letter());
    EXPECT_EQ(QFileInfo(Letter()->TemplatePath()), QFileInfo(whole));
    EXPECT_TRUE(Letter()->CloseFile(false));

    briefvorlage::Merken(Doc().Path(), damaged);
    CMainFrame::Instance()->Activate(Doc());
    Messages().ExpectContaining(text::DocumentNotLoaded.Str());
    EXPECT_TRUE(Trigger(command::LetterTemplates));
    EXPECT_TRUE(Messages().Done());
    const std::vector<Document*> texts = Documents::OfKind(DocumentKind::WordProcessor);
    ASSERT_EQ(texts.size(), 1u);
    auto* begun = dynamic_cast<TextverarbeitungDoc*>(texts.front());
    ASSERT_TRUE(begun);
    EXPECT_TRUE(begun->Path().isEmpty());
    EXPECT_TRUE(begun->CloseFile(false));
}

// A template with a picture that cannot be shown says so once on opening, naming the file and
// how many; saved after a change, the file keeps the picture as it was.
TEST_F(Letters, ATemplateWithAnUnreadablePictureSaysSoAndKeepsIt)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QByteArray picture = "{\\pict\\wmetafile8\\picwgoal600\\pichgoal300 0100090000035a00}";
    const QString path = Folder() + QStringLiteral("/bild.rtf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi Logo " + picture + " " + picture + " Text\\par}");
    }
    Messages().ExpectContaining(
        text::PicturesUnreadable.Str().arg(QDir::toNativeSeparators(path), u"2"_qs));
    TextverarbeitungDoc* text =
        TextverarbeitungDoc::OpenInWindow(path, TextverarbeitungDoc::Modus::Vorlage, &Doc());
    ASSERT_TRUE(text);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().size(), 1u);
    QTextCursor cursor(&text->Text().Text());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral(" mehr"));
    EXPECT_TRUE(Trigger(command::SaveText));
    EXPECT_EQ(Messages().Shown().size(), 1u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_EQ(saved.count(picture), 2) << saved.toStdString();
    EXPECT_TRUE(saved.contains("mehr"));
    EXPECT_TRUE(text->CloseFile(false));
    // One such picture is told of in the singular.
    const QString one = Folder() + QStringLiteral("/ein-bild.rtf");
    {
        QFile written(one);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write("{\\rtf1\\ansi Logo " + picture + " Text\\par}");
    }
    Messages().ExpectContaining(text::PictureUnreadable.Str().arg(QDir::toNativeSeparators(one)));
    TextverarbeitungDoc* single =
        TextverarbeitungDoc::OpenInWindow(one, TextverarbeitungDoc::Modus::Vorlage, &Doc());
    ASSERT_TRUE(single);
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(single->CloseFile(false));
}

} // namespace
