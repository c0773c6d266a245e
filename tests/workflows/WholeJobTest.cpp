// A new user's day in the running program, each step on what the one before left: a new file from
// the sample's form, a field added in the mask designer, addresses imported from a CSV file,
// their duplicate found and deleted, a filter, labels and letters printed to PDF from the found
// records, and the file backed up, lost and restored.
#include "SampleLetter.h"
#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "backup/RestaurierenDialog.h"
#include "backup/SicherungDialog.h"
#include "exchange/ImportAssistent.h"
#include "formats/AdressDruckDialog.h"
#include "formats/EtikettenDialog.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "formats/designer/VorlageTextEdit.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "maskdesigner/MaskeAufbau.h"
#include "maskdesigner/MaskeAufbauDateiname.h"
#include "maskdesigner/MaskeAufbauVorlage.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "platform/ProgramFolder.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Merge.h"
#include "resources/commands/PrintFormats.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Designer.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Table.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/commands/CommandRouter.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QWizard>

namespace {

template <typename Doc>
Doc* Open(DocumentKind kind)
{
    const auto open = Documents::OfKind(kind);
    return open.empty() ? nullptr : static_cast<Doc*>(open.front());
}

// Drags with the left button in steps over the widget, as a hand would.
void Drag(QWidget& view, QPoint from, QPoint to)
{
    const auto send = [&view](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class WholeJob : public AppFixture
{
protected:
    // The stored text of the field in the record, without its padding.
    QString Stored(std::uint32_t recNo, const char* field)
    {
        AdressTabelle& table = *Doc().Table();
        EXPECT_FALSE(table.Table().Go(recNo));
        return QString::fromLatin1(
                   table.Record().Text(*table.FieldIndex(QString::fromLatin1(field))))
            .trimmed();
    }
};

} // namespace

TEST_F(WholeJob, ANewFileIsDesignedFilledSearchedPrintedBackedUpAndRestored)
{
    // The sample's form is what a new user starts from.
    const QString sample = WriteSample(3);
    ASSERT_TRUE(Start({}));
    const QString folder = Folder() + QStringLiteral("/Verein");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Mitglieder.tvn");

    {
        SCOPED_TRACE("new file");
        WhenShown<MaskeAufbau>([&](MaskeAufbau& wizard) {
            wizard.FilePage().SetPath(path);
            wizard.next();
            wizard.TemplatePage().SetPath(QFileInfo(sample).dir().filePath(u"Kunden.msk"_qs));
            wizard.button(QWizard::FinishButton)->click();
        });
        ASSERT_TRUE(Trigger(command::NewFile));
        ASSERT_NE(Open<MaskeDesignerDoc>(DocumentKind::MaskDesigner), nullptr);
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    {
        SCOPED_TRACE("design");
        MaskeDesignerDoc& designer = *Open<MaskeDesignerDoc>(DocumentKind::MaskDesigner);
        ASSERT_TRUE(Trigger(command::InsertEdit));
        Drag(*designer.Window()->findChild<MaskeDesignerView*>(), QPoint(400, 600),
             QPoint(560, 620));
        ASSERT_EQ(designer.Content().objects.back().record.kind, MaskKind::Edit);
        auto* name = designer.Window()->findChild<QLineEdit*>(QStringLiteral("Feldname"));
        ASSERT_NE(name, nullptr);
        // A closed wizard leaves no window active; the box is left only in an active one.
        CMainFrame::Instance()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CMainFrame::Instance(), 2000));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Hobby"));
        QTest::keyClick(name, Qt::Key_Return);
        // Kept as the bar cleans it; the table takes it in capitals.
        EXPECT_EQ(designer.Content().objects.back().record.field, u"Hobby");
        Messages().Expect(text::SaveChanges, Answer::Yes);
        Messages().Expect(text::BuildFileNow, Answer::Yes);
        ASSERT_TRUE(designer.CloseDesigner(true));
        QApplication::processEvents();
        ASSERT_TRUE(Messages().Done());
        ASSERT_EQ(QFileInfo(Doc().Path()), QFileInfo(path));
        EXPECT_EQ(Doc().Table()->RecordCount(), 0u);
        EXPECT_TRUE(Doc().Table()->FieldIndex(QStringLiteral("HOBBY")));
        EXPECT_TRUE(Doc().Table()->FieldIndex(QStringLiteral("NACHNAME")));
        EXPECT_EQ(Shown(QStringLiteral("HOBBY")), u"");
    }
    {
        SCOPED_TRACE("import a CSV");
        const QString source = Folder() + QStringLiteral("/mitglieder.csv");
        QFile csv(source);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // As a spreadsheet writes it: Windows-1252, a line of names, one duplicate.
        csv.write("\"Nachname\";\"Vorname\";\"Strasse\";\"PLZ\";\"Ort\";\"Hobby\"\r\n"
                  "\"Neumann\";\"Anna\";\"Lindenweg 3\";\"07743\";\"Jena\";\"Segeln\"\r\n"
                  "\"Kr\xfcger\";\"Bernd\";\"Hauptstra\xdf"
                  "e 1\";\"10115\";\"Berlin\";\"Schach\"\r\n"
                  "\"Neumann\";\"Anna\";\"Lindenweg 3\";\"07743\";\"Jena\";\"Segeln\"\r\n"
                  "\"Vogel\";\"Clara\";\"Am Markt 5\";\"07745\";\"Jena\";\"Chor\"\r\n");
        csv.close();
        // The new file waits on a new record that nobody typed into; it is left as it is.
        ASSERT_TRUE(Trigger(command::RevertRecord));
        WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(
                QStringLiteral("Mitglieder"));
            wizard.next();
            WhenShown<QFileDialog>([&](QFileDialog& dialog) {
                ChooseFile(dialog, source);
                QMetaObject::invokeMethod(&dialog, "accept");
            });
            wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs)->click();
            // A Word merge file is read at its tabs; this one is split at its semicolons.
            wizard.next();
            auto* fields = wizard.currentPage()->findChild<QComboBox*>();
            ASSERT_EQ(fields->currentText(), text::SeparatorTab.Str());
            fields->setCurrentText(u";"_qs);
            while (wizard.nextId() != -1)
                wizard.next();
            wizard.button(QWizard::FinishButton)->click();
        });
        // The import leaves out the line the file already holds, and says so.
        Messages().ExpectContaining(text::RecordsImported.Str().replace(u"%d"_qs, u"3"_qs));
        ASSERT_TRUE(Trigger(command::ImportRecords));
        ASSERT_TRUE(Messages().Done());
        EXPECT_TRUE(Messages().Shown().back().text.contains(u"Dublette"_qs));
        // Back from the wizard, the window imported into is still the active one, not the
        // sample's that the focus had passed on to while the import ran. The desktop activates
        // the frame again after a dialog; the test platform leaves that to the test.
        CMainFrame::Instance()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CMainFrame::Instance(), 2000));
        ASSERT_EQ(QFileInfo(Doc().Path()), QFileInfo(path));
        ASSERT_EQ(Doc().Table()->RecordCount(), 3u);
        EXPECT_EQ(Stored(1, "NACHNAME"), u"Neumann");
        EXPECT_EQ(Stored(2, "NACHNAME"), u"Kr\u00fcger");
        EXPECT_EQ(Stored(2, "STRASSE"), u"Hauptstra\u00dfe 1");
        EXPECT_EQ(Stored(2, "PLZ"), u"10115");
        EXPECT_EQ(Stored(3, "HOBBY"), u"Chor");
        // The window shows the first of them by name.
        EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::Browse);
        EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Kr\u00fcger");
        EXPECT_EQ(Shown(QStringLiteral("HOBBY")), u"Schach");
        // The imported records are there for the table view at once, as the menu shows it.
        CommandRouter::Instance().UpdateStates();
        EXPECT_TRUE(CommandRouter::Instance().Find(command::Table.id)->isEnabled());
    }
    {
        SCOPED_TRACE("find duplicates");
        // One more member typed by hand, who came in with the import already.
        ASSERT_TRUE(Trigger(command::NewRecord));
        Type(QStringLiteral("VORNAME"), QStringLiteral("Bernd"));
        Type(QStringLiteral("NACHNAME"), QStringLiteral("Kr\u00fcger"));
        Type(QStringLiteral("PLZ"), QStringLiteral("10115"));
        Type(QStringLiteral("ORT"), QStringLiteral("Berlin"));
        ASSERT_TRUE(Trigger(command::SaveRecord));
        ASSERT_EQ(Doc().Table()->RecordCount(), 4u);

        ASSERT_TRUE(Trigger(command::FindDuplicates));
        ASSERT_TRUE(Doc().InDuplicatesMode());
        FensterTabelle& grid = *Doc().Grid();
        std::vector<std::uint32_t> marked;
        for (int row = 0; row < grid.RowCount(); ++row) {
            if (grid.HasMarkingColour(row))
                marked.push_back(grid.RowNumber(row));
        }
        EXPECT_EQ(marked, std::vector<std::uint32_t>{4});
        ASSERT_TRUE(Trigger(command::SelectAllDuplicates));
        // With the last duplicate gone, the list says so and gives way to the form.
        Messages().ExpectContaining(QStringLiteral("löschen"), Answer::Ok);
        Messages().Expect(text::NoDuplicatesFound);
        ASSERT_TRUE(Trigger(command::DeleteRecord));
        ASSERT_TRUE(Messages().Done());
        EXPECT_FALSE(Doc().InDuplicatesMode());
        EXPECT_FALSE(Doc().InTableMode());
        ASSERT_FALSE(Doc().Table()->GoToRecNo(4));
        EXPECT_TRUE(Doc().Table()->Record().Deleted());
    }
    {
        SCOPED_TRACE("filter");
        ASSERT_TRUE(Trigger(command::SearchFilter));
        ASSERT_EQ(Doc().OperationMode(), FensterDoc::Mode::Criteria);
        Type(QStringLiteral("ORT"), QStringLiteral("Jena"));
        ASSERT_TRUE(Trigger(command::StartSearch));
        ASSERT_TRUE(Doc().FilterOn());
        EXPECT_EQ(Doc().FoundRecords(), (std::vector<std::uint32_t>{1, 3}));
        EXPECT_EQ(Pane(3), u"1:2");
        EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Neumann");
    }
    {
        SCOPED_TRACE("print labels");
        // The new file has no label yet: one is drawn on a sheet type and named.
        WhenShown<EtikettenDialog>([](EtikettenDialog& dialog) {
            ASSERT_TRUE(dialog.Selected());
            dialog.accept();
        });
        FensterDoc& adressen = Doc();
        ASSERT_TRUE(Trigger(command::DesignLabels));
        VorlageDesignerDoc* designer = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return designer = Open<VorlageDesignerDoc>(DocumentKind::FormatDesigner); },
            3000));
        VorlageDesignerView& view = *designer->Window()->findChild<VorlageDesignerView*>();
        ASSERT_TRUE(Trigger(command::InsertDataField));
        Drag(view, view.ToDevice(QPoint(50, 50)), view.ToDevice(QPoint(600, 130)));
        ASSERT_GE(designer->CurrentIndex(), 0);
        QTest::keyClick(&view, Qt::Key_Return);
        ASSERT_NE(view.Editor(), nullptr);
        view.Editor()->selectAll();
        QTest::keyClicks(view.Editor(), QStringLiteral("Vorname+NACHNAME+Hobby"));
        QTest::keyClick(view.Editor(), Qt::Key_Return);
        auto* name = designer->Window()->findChild<QLineEdit*>(QStringLiteral("Formatname"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Mitglied"));
        ASSERT_TRUE(Trigger(command::SaveRecord));
        EXPECT_EQ(designer->Catalogue().Names(), QStringList{QStringLiteral("Mitglied")});
        ASSERT_TRUE(designer->CloseDesigner(true));
        QApplication::processEvents();
        // The address window is active again.
        ASSERT_EQ(CMainFrame::Instance()->ActiveDocument(), &adressen);

        const QString pdf = Folder() + QStringLiteral("/etiketten.pdf");
        bool found = false;
        WhenShown<AdressDruckDialog>([&](AdressDruckDialog& dialog) {
            found = RangeButton(dialog, text::RangeFound)->isChecked();
            SaveAsPdf(pdf);
            dialog.accept();
        });
        ASSERT_TRUE(Trigger(command::PrintLabels));
        EXPECT_TRUE(found);
        const QString paper = PdfText(pdf);
        EXPECT_TRUE(paper.contains(QStringLiteral("Anna Neumann Segeln"))) << paper.toStdString();
        EXPECT_TRUE(paper.contains(QStringLiteral("Clara Vogel Chor"))) << paper.toStdString();
        EXPECT_FALSE(paper.contains(QStringLiteral("Bernd")));
        EXPECT_EQ(paper.count(QStringLiteral("Neumann")), 1);
    }
    {
        SCOPED_TRACE("mail merge");
        const QString letter = WriteSampleLetter(Folder());
        ASSERT_FALSE(letter.isEmpty());
        WhenShown<MehrfachbriefDialog>([&](MehrfachbriefDialog& dialog) {
            dialog.findChild<LHistoryCombo*>()->setEditText(letter);
            EXPECT_TRUE(RangeButton(dialog, text::RangeFound)->isChecked());
            dialog.accept();
        });
        FensterDoc& adressen = Doc();
        ASSERT_TRUE(Trigger(command::MultipleLetter));
        MehrfachbriefDoc* merge = MehrfachbriefDoc::OpenFor(adressen);
        ASSERT_NE(merge, nullptr);
        // The letter is shown from its top, where the address stands.
        EXPECT_EQ(merge->View().Editor().TextCursor().position(), 0);
        const QString pdf = Folder() + QStringLiteral("/briefe.pdf");
        SaveAsPdf(pdf);
        ASSERT_TRUE(Trigger(command::PrintAllLetters));
        const QString paper = PdfText(pdf);
        EXPECT_EQ(paper.count(QChar(u'\f')), 2) << paper.toStdString();
        EXPECT_LT(paper.indexOf(QStringLiteral("Neumann")), paper.indexOf(QStringLiteral("Vogel")));
        EXPECT_FALSE(paper.contains(QStringLiteral("Kr\u00fcger")));
        merge->CloseFile(false);
        QApplication::processEvents();
        ASSERT_EQ(CMainFrame::Instance()->ActiveDocument(), &adressen);
    }
    {
        SCOPED_TRACE("backup");
        const QString archive =
            QDir(ProgramFolder::Path()).filePath(QStringLiteral("Mitglieder.sav"));
        QFile::remove(archive);
        WhenShown<SicherungDialog>([](SicherungDialog& dialog) { dialog.accept(); });
        Messages().ExpectContaining(text::FilesBackedUp);
        ASSERT_TRUE(Trigger(command::BackUpFile));
        ASSERT_TRUE(Messages().Done());
        ASSERT_TRUE(QFileInfo::exists(archive));

        // The folder of the file is lost.
        ASSERT_TRUE(Trigger(command::Close));
        const auto saved = FolderContents(folder);
        const auto savedTables = FolderContents(folder, false);
        for (const auto& [name, bytes] : saved)
            ASSERT_TRUE(QFile::remove(QDir(folder).filePath(name)));

        SCOPED_TRACE("restore");
        WhenShown<QFileDialog>([&](QFileDialog& files) {
            WhenShown<RestaurierenDialog>([](RestaurierenDialog& dialog) { dialog.accept(); });
            ChooseFile(files, archive);
            QMetaObject::invokeMethod(&files, "accept");
        });
        ASSERT_TRUE(Trigger(command::RestoreFile));
        // Every file of the address file comes back as it was backed up; the index, built anew
        // at the opening for the table's new time, serves the same records.
        EXPECT_TRUE(FolderContents(folder, false) == savedTables);
        ASSERT_EQ(QFileInfo(Doc().Path()), QFileInfo(path));
        EXPECT_EQ(Doc().Table()->Table().RecCount(), 4u);
        EXPECT_EQ(Stored(3, "NACHNAME"), u"Vogel");
        EXPECT_EQ(Stored(3, "HOBBY"), u"Chor");
        ASSERT_FALSE(Doc().Table()->GoToRecNo(4));
        EXPECT_TRUE(Doc().Table()->Record().Deleted());
    }
}
