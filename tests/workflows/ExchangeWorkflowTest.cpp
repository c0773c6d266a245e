// Import and export in the running program: the sample goes out through the export wizard in
// every format and comes back through the import wizard, field by field as far as the format
// holds it.
#include "addressfile/range/RecordRange.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "exchange/AustauschZiel.h"
#include "exchange/Austauscheinstellung.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportAssistent.h"
#include "exchange/ImportAssistent.h"
#include "exchange/OdbcQuelleDialog.h"
#include "exchange/dao/ExcelTabelle.h"
#include "exchange/dao/LotusTabelle.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/lists/FieldListOwner.h"
#include "foundation/controls/lists/LFieldListCtrl.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>

namespace {

// Fixture for the tests that run the real wizards. Its helpers depend on an order: the profile is
// stored first, then the handler for the wizard and the expected messages are registered, and last
// the command is triggered. The trigger returns once the wizard has closed, so what a handler
// wrote into the test's locals is checked after it.
class Exchange : public AppFixture
{
protected:
    // Finds a format's place in the given list by a linear search, or -1 when the list lacks it. A
    // profile stores this position and not the code, and the export and import lists are ordered
    // differently, so the position has to come from the list of the same direction as the profile.
    static int Position(const std::vector<const Austauschformat*>& formats, int code)
    {
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i]->code == code)
                return int(i);
        return -1;
    }
    // Stores a profile the wizard's first page then loads by its name.
    void StoreProfile(const QString& section, int position, const QString& path, int code,
                      const QStringList& fields, const QString& table = {})
    {
        // The name is the same for every profile stored here, because the handlers type "Test"
        // into the wizard's first page to load it. The section decides which wizard and which
        // address file the profile belongs to, as in "Export\" followed by the file's name. The
        // text options are the format's preset, so code must be the format that stands at
        // position.
        Austauscheinstellung s;
        s.name = QStringLiteral("Test");
        s.path = path;
        s.table = table;
        s.formatPosition = position;
        s.text = Textoptionen::PresetFor(code);
        s.fields = fields;
        // An assertion that fails here leaves this helper and not the test that called it; the
        // test then goes on without its profile.
        ASSERT_TRUE(Austauschprofile(section).Save(s));
    }
    // The source that the import's file page shows once the profile "Test" is loaded; the
    // wizard is then cancelled. A source shown no more was gone: the page's choose button has
    // the focus, its frame drawn, so that the user sees where to go on.
    QString SourceShownForProfile()
    {
        // The dash stands for a wizard that never opened. An empty result therefore means that the
        // page was reached and showed no source, which the callers check for.
        QString shown = u"-"_qs;
        WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Test"_qs);
            wizard.next();
            // The label's text can carry a blank before the path, so it is trimmed; a label
            // holding nothing but that blank counts as empty.
            shown = wizard.currentPage()->findChild<LEllipsisLabel*>()->Text().trimmed();
            if (shown.isEmpty()) {
                EXPECT_EQ(wizard.focusWidget(),
                          wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs));
                EXPECT_TRUE(wizard.testAttribute(Qt::WA_KeyboardFocusChange));
            }
            wizard.reject();
        });
        // The function returns a value, and the ASSERT macros work only in functions that return
        // void, so a failed trigger is noted with EXPECT and the dash is returned.
        EXPECT_TRUE(Trigger(command::ImportRecords));
        return shown;
    }
    // Takes pairs of an export and an import code, since a format can have one code in each
    // direction; the body stands further down, after the first test.
    void ThroughTheWizards(std::initializer_list<std::pair<int, int>> formats);
    // Goes through the pages with the profile "Test" and finishes.
    template <typename Wizard>
    void DriveWizard(const std::function<void(QWizard&)>& beforeFinish = {})
    {
        // The handler runs when the command opens the wizard, after this function has returned, so
        // beforeFinish is captured as a copy; a reference to the parameter would dangle by then.
        // What beforeFinish itself refers to has to live until the trigger returns.
        WhenShown<Wizard>([beforeFinish](Wizard& wizard) {
            // The page's type depends on the template parameter here, so the member template has
            // to be named with the word template to be parsed as one.
            wizard.currentPage()->template findChild<QComboBox*>()->setCurrentText(
                QStringLiteral("Test"));
            // QWizard gives -1 as the next page on its last page. Walking on until then fits
            // formats with different numbers of pages, and beforeFinish finds the last page as the
            // current one.
            while (wizard.nextId() != -1)
                wizard.next();
            if (beforeFinish)
                beforeFinish(wizard);
            wizard.button(QWizard::FinishButton)->click();
        });
    }
};

} // namespace

TEST_F(Exchange, TheSampleSurvivesExportAndImportInEveryFormat)
{
    ASSERT_TRUE(Start({WriteSample(12)}));
    FensterDoc& doc = Doc();
    const QString file = QFileInfo(doc.Path()).fileName();
    AdressTabelle& table = *doc.Table();
    const std::vector<ExportSpalte> fields = FormFields(doc);
    QStringList names, shown;
    for (const ExportSpalte& field : fields) {
        // Two names are kept for a field. The profile needs the name from the table, such as
        // STRASSE, except for the notes, which go by the name shown; the lists in the wizard use
        // the shown name throughout.
        names << (field.notes ? field.name : QString::fromStdString(field.source.name));
        shown << field.name;
    }
    // The lists show the street as German spells it; the field keeps its name.
    EXPECT_TRUE(names.contains(u"STRASSE"_qs) && shown.contains(u"Straße"_qs))
        << shown.join(u", ").toStdString();

    // Each pass exports the whole file and imports it again, so the twelve records become 24 after
    // the first code, 48 after the second and 1536 after the seventh. The later passes thus also
    // carry the copies made by the earlier ones.
    for (int code : {23, 24, 25, 5, 6, 7, 26}) {
        SCOPED_TRACE(code);
        // The export goes in the window's sort order, so the copies come back in that order.
        RecordRange exported;
        // Here and with Go below the returned value is true when something went wrong, hence
        // ASSERT_FALSE. The range is fixed before the export and keeps the record numbers of the
        // originals in export order, which the comparison further down relies on.
        ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), exported));
        // Taken before the import, because the copies are appended behind this number: with 12
        // records before, the first copy is record 13.
        const int before = int(table.RecordCount());
        const QString target = Folder() + QStringLiteral("/aus%1.").arg(code) +
                               Austauschformate::Find(code)->extension;
        StoreProfile(u"Export\\"_qs + file, Position(Austauschformate::ForExport(false), code),
                     target, code, names);
        DriveWizard<ExportAssistent>();
        // The expected message is registered before the command runs, since the message appears
        // while the trigger is still at work. The wording shared by successful exports is enough
        // here; the record counts are checked in the table.
        Messages().ExpectContaining(text::ExportDone.Str().trimmed());
        ASSERT_TRUE(Trigger(command::ExportRecords));
        // The target did not exist before this pass, as its name carries the code, so its presence
        // shows that this export wrote it and that no question about replacing a file came up.
        ASSERT_TRUE(QFileInfo::exists(target));
        {
            // A heading names the field as the table does.
            QFile written(target);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            const QByteArray bytes = written.readAll();
            // Looks for the spelling with the sharp s in capitals and in mixed case, both as the
            // single Windows-1252 byte DF and as the UTF-8 pair C3 9F, so that a wrong heading is
            // found whichever encoding the format uses. The street's values have to be free of it
            // as well for this check to hold.
            EXPECT_FALSE(bytes.contains("STRA\xdf") || bytes.contains("STRA\xc3\x9f") ||
                         bytes.contains("Stra\xdf") || bytes.contains("Stra\xc3\x9f"));
        }

        // The import reads the file just written. The field list is left empty, so the wizard
        // binds the source columns to the address fields by itself, and the comparison below also
        // tests that binding.
        StoreProfile(u"Import\\"_qs + file, Position(Austauschformate::ForImport(), code), target,
                     code, {});
        // The copies are duplicates of the originals; the check is turned off to take them.
        DriveWizard<ImportAssistent>([](QWizard& wizard) {
            // The handler runs on the last page, and the box found there is the one for the
            // duplicate check. With the box left on, the copies would be refused and the record
            // count below would not come out.
            wizard.currentPage()->findChild<QCheckBox*>()->setChecked(false);
        });
        Messages().ExpectContaining(text::ImportDone.Str().trimmed());
        ASSERT_TRUE(Trigger(command::ImportRecords));
        // Confirms that the export's and the import's messages both appeared before the table is
        // read.
        ASSERT_TRUE(Messages().Done());
        ASSERT_EQ(table.RecordCount(), before + exported.Count());

        dbase::Table& t = table.Table();
        // Pairs original i of the range with record before + 1 + i. With 12 records before, the
        // first original in sort order is compared with record 13 and the last with record 24.
        // This holds as long as the import appends in the order of the file.
        for (std::size_t i = 0; i < exported.Count(); ++i) {
            ASSERT_FALSE(t.Go(exported.RecNos()[i]));
            // The buffer is copied, because moving the table to the copy with the next Go changes
            // the record that t.Record() gives.
            const dbase::RecordBuffer was = t.Record();
            ASSERT_FALSE(t.Go(std::uint32_t(before + 1 + int(i))));
            for (const ExportSpalte& field : fields) {
                if (field.number)
                    continue; // numbered anew
                // Notes are compared by their text: a memo field's bytes in the record merely
                // point to the place of the text, and that place differs between original and
                // copy. Other fields are compared byte by byte, padding included.
                const std::string old =
                    field.notes ? was.Memo(field.field) : std::string(was.Bytes(field.field));
                const std::string now = field.notes ? t.Record().Memo(field.field)
                                                    : std::string(t.Record().Bytes(field.field));
                if (field.notes && (code == 24 || code == 5 || code == 26)) {
                    // Without a delimiter line breaks become blanks; dBASE III keeps 254.
                    EXPECT_LE(now.size(), old.size());
                    continue;
                }
                EXPECT_EQ(now, old) << field.source.name << " of record " << i;
            }
        }
    }
}

// Each pair of export and import codes takes the sample out and back; every import doubles
// the file, so a run takes a few formats.
void Exchange::ThroughTheWizards(std::initializer_list<std::pair<int, int>> formats)
{
    // The helper is the whole body of the tests that use it, so an assertion that fails in here
    // ends such a test although it returns from the helper alone.
    ASSERT_TRUE(Start({WriteSample(12)}));
    FensterDoc& doc = Doc();
    const QString file = QFileInfo(doc.Path()).fileName();
    AdressTabelle& table = *doc.Table();
    const std::vector<ExportSpalte> fields = FormFields(doc);
    QStringList names;
    for (const ExportSpalte& field : fields)
        names << (field.notes ? field.name : QString::fromStdString(field.source.name));
    // With TOLVARIN_SHOTS set, every page of the wizards is saved there as a picture.
    const QString shots = qEnvironmentVariable("TOLVARIN_SHOTS");
    // The wizard's type appears in no parameter and cannot be deduced, so callers have to write
    // drive.operator()<ExportAssistent>(...). The lambda registers the handler and returns; the
    // wizard opens later, when the command is triggered.
    const auto drive = [&]<typename Wizard>(const QString& prefix, bool keepDuplicates) {
        // prefix and keepDuplicates are captured as copies because they belong to a call that has
        // ended when the handler runs. The rest, such as shots, lives in the enclosing function
        // and may be taken by reference.
        WhenShown<Wizard>([&, prefix, keepDuplicates](Wizard& wizard) {
            wizard.currentPage()->template findChild<QComboBox*>()->setCurrentText(
                QStringLiteral("Test"));
            for (int page = 0; wizard.nextId() != -1; ++page) {
                wizard.next();
                if (!shots.isEmpty())
                    wizard.grab().save(shots + QStringLiteral("/%1-%2.png").arg(prefix).arg(page));
            }
            // True for the imports alone. The export's last page is left as it is, whether or not
            // it has a box of its own.
            if (keepDuplicates)
                wizard.currentPage()->template findChild<QCheckBox*>()->setChecked(false);
            wizard.button(QWizard::FinishButton)->click();
        });
    };

    // In most pairs both codes are the same. HTML is written under code 19 and read under 20, so
    // the position for the export comes from the export list and the one for the import from the
    // import list, each with its own code.
    for (const auto& [out, in] : formats) {
        SCOPED_TRACE(out);
        RecordRange exported;
        ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), exported));
        const int before = int(table.RecordCount());
        const QString target =
            Folder() + QStringLiteral("/aus%1.").arg(out) + Austauschformate::Find(out)->extension;
        StoreProfile(u"Export\\"_qs + file, Position(Austauschformate::ForExport(false), out),
                     target, out, names);
        drive.operator()<ExportAssistent>(QStringLiteral("export%1").arg(out), false);
        // The count is put into the message text, so an export that drops a record fails here
        // already, before the file is read back. In the first pass the text names 12 records.
        Messages().ExpectContaining(text::RecordsExported.Str()
                                        .replace(u"%d"_qs, QString::number(exported.Count()))
                                        .trimmed());
        ASSERT_TRUE(Trigger(command::ExportRecords));
        ASSERT_TRUE(QFileInfo::exists(target));

        StoreProfile(u"Import\\"_qs + file, Position(Austauschformate::ForImport(), in), target, in,
                     {});
        drive.operator()<ImportAssistent>(QStringLiteral("import%1").arg(in), true);
        Messages().ExpectContaining(text::ImportDone.Str().trimmed());
        ASSERT_TRUE(Trigger(command::ImportRecords));
        ASSERT_TRUE(Messages().Done());
        ASSERT_EQ(table.RecordCount(), before + exported.Count());

        dbase::Table& t = table.Table();
        for (std::size_t i = 0; i < exported.Count(); ++i) {
            ASSERT_FALSE(t.Go(exported.RecNos()[i]));
            const dbase::RecordBuffer was = t.Record();
            ASSERT_FALSE(t.Go(std::uint32_t(before + 1 + int(i))));
            for (const ExportSpalte& field : fields) {
                const auto type = field.source.type;
                // These three kinds are left out because the copy may rightly differ from the
                // original. The comparison that follows for the others is of raw bytes, so a
                // number that came back from a cell with another count of decimals or another
                // alignment fails.
                if (field.number || field.notes || type == dbase::FieldType::Logical)
                    continue; // numbered anew; notes cut to a cell; truth values by their word
                EXPECT_EQ(std::string(t.Record().Bytes(field.field)),
                          std::string(was.Bytes(field.field)))
                    << field.source.name << " of record " << i;
            }
        }
    }
}

TEST_F(Exchange, ExcelAndHtmlTakeTheSampleOutAndBackThroughTheWizards)
{
    // Five passes take the twelve records to 384. HTML comes last and so carries the copies made
    // through the four workbook formats as well.
    ThroughTheWizards({{4, 4}, {3, 3}, {2, 2}, {1, 1}, {19, 20}});
}

TEST_F(Exchange, LotusAndFoxProTakeTheSampleOutAndBackThroughTheWizards)
{
    // Three spreadsheet formats and two database formats in one run, kept apart from the test
    // above so that neither table grows too far: five more doublings would turn 384 records into
    // 12288.
    ThroughTheWizards({{16, 16}, {17, 17}, {18, 18}, {8, 8}, {11, 11}});
}

TEST_F(Exchange, AnExistingTargetThatNoDialogConfirmedIsReplacedOnlyWhenTheUserSaysSo)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString target = Folder() + QStringLiteral("/alt.xls");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Three bytes that no export would write. They show later whether the file was left alone,
        // and their number is the size that the replaced file has to exceed.
        old.write("alt");
    }
    // The path comes from the stored profile and not from a file dialog, which would have asked
    // about an existing file itself. So the question is left to the wizard, when the user
    // finishes.
    StoreProfile(u"Export\\"_qs + QFileInfo(Doc().Path()).fileName(),
                 Position(Austauschformate::ForExport(false), 4), target, 4, {u"NACHNAME"_qs});
    bool stayed = false;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
        // Read straight after the click: the question has been answered with No by then, and the
        // wizard must still be open. It is then rejected, since the command would otherwise not
        // return.
        stayed = wizard.isVisible();
        wizard.reject();
    });
    // The file on a line of its own between the finding and the question.
    Messages().ExpectContaining(
        u"Die Datei besteht bereits:\n"_qs + target + u"\nSoll sie ersetzt werden?"_qs, Answer::No);
    // One question is expected in this run and no message about a finished export, as nothing was
    // written.
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_TRUE(stayed);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
    // Closed by hand because the object lives to the end of the test, and an open handle could
    // keep the second export from replacing the file.
    old.close();

    // The same profile once more, now with Yes as the answer. The question has to come again, as
    // the refusal in the first run must not be remembered as consent, and after it the message
    // that the export is done.
    DriveWizard<ExportAssistent>();
    Messages().ExpectContaining(text::ReplaceExistingFile.Str().arg(target), Answer::Yes);
    Messages().ExpectContaining(text::ExportDone.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ExportRecords));
    // The old content had three bytes, so anything larger shows that the export wrote the file.
    EXPECT_GT(QFileInfo(target).size(), 3);
}

// A target that could not be built keeps the wizard on its last page with every choice: once the
// cause is gone, Fertigstellen exports.
TEST_F(Exchange, AFailedExportKeepsTheWizardForAnotherFinish)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    // The folder is not made yet, so the path in the profile is well formed but the file cannot be
    // created in it. Position 0 is the Word mail-merge format, the first entry of the export list,
    // which matches code 23.
    const QString folder = Folder() + QStringLiteral("/neu");
    const QString target = folder + QStringLiteral("/serien.doc");
    StoreProfile(u"Export\\"_qs + QFileInfo(Doc().Path()).fileName(), 0, target, 23,
                 {u"NACHNAME"_qs});
    bool stayed = false;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        while (wizard.nextId() != -1)
            wizard.next();
        // The page's number is noted before the first click, so that staying open and staying on
        // the same page can be told apart.
        const int last = wizard.currentId();
        wizard.button(QWizard::FinishButton)->click();
        stayed = wizard.isVisible() && wizard.currentId() == last;
        // Removes the cause of the failure while the wizard is still open. The second click then
        // has to succeed with the choices already made, without a page being filled in again.
        ASSERT_TRUE(QDir().mkpath(folder));
        wizard.button(QWizard::FinishButton)->click();
    });
    // The two messages are expected in this order: the failure names the file, the reason and the
    // advice, and the success follows from the second click. Both appear during the one trigger
    // below.
    Messages().ExpectContaining(
        text::ExportFileFailed.Str() + u'\n' + QDir::toNativeSeparators(target) + u'\n' +
        text::FolderMissing.Str() + u' ' + text::ExportChooseExistingFolder.Str());
    Messages().ExpectContaining(text::ExportDone.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_TRUE(stayed);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One heading line and one line for each record. The last line has no line break after it, so
    // splitting three records and their heading gives four parts and no empty fifth.
    EXPECT_EQ(file.readAll().split('\n').size(), 1 + int(Doc().Table()->RecordCount()));
}

TEST_F(Exchange, SecondaryAddressesFollowTheirRecordWithTheColumnsTheyShare)
{
    ASSERT_TRUE(Start({WriteSample(6)}));
    FensterDoc& doc = Doc();
    const QString target = Folder() + QStringLiteral("/neben.doc");
    StoreProfile(u"Export\\"_qs + QFileInfo(doc.Path()).fileName(), 0, target, 23,
                 {u"NACHNAME"_qs, u"TELEFON"_qs});
    std::uint32_t secondaries = 0;
    {
        // The secondary table is opened in a block of its own, for the count alone, and is closed
        // again before the export opens the file for itself.
        auto table = NebenadressTabelle::Open(doc.Path());
        ASSERT_TRUE(table);
        secondaries = table->Table().RecCount();
    }
    // With no secondary addresses in the sample the line count at the end would hold without the
    // option having done anything.
    ASSERT_GT(secondaries, 0u);
    WhenShown<ExportAssistent>([](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        // Two steps lead from the settings over the file page to the page that chooses the
        // records. The option is there, and it must be visible to the user, not just present as a
        // hidden widget.
        wizard.next();
        wizard.next();
        QCheckBox* box = wizard.currentPage()->findChild<QCheckBox*>();
        ASSERT_TRUE(box && box->isVisibleTo(&wizard));
        box->setChecked(true);
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    // The number of secondary addresses is named in the message on its own, apart from the
    // records.
    Messages().ExpectContaining(
        text::SecondaryExported.Str().replace(u"%d"_qs, QString::number(secondaries)));
    ASSERT_TRUE(Trigger(command::ExportRecords));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The heading, six records and one line for each secondary address. The secondary lines fill
    // the columns both tables share, so a secondary address without a telephone number still
    // counts as a line.
    EXPECT_EQ(lines.size(), 1 + int(doc.Table()->RecordCount()) + int(secondaries));
}

// An empty name asks whether the settings are to be kept, and for a name to keep them under: Yes
// returns to the name box, No exports without storing them. A fresh wizard shows the first
// format's own text options.
TEST_F(Exchange, TheExportWizardSaysSoInTheStatusBarAndAsksForAMissingName)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    // The pane's text before the wizard opens; it is compared again at the end to show that the
    // export puts back what it replaced.
    const QString before = Pane(3);
    QString shown0, shown3;
    bool stayed = false;
    QStringList options;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        shown0 = Pane(0);
        shown3 = Pane(3);
        auto* name = wizard.currentPage()->findChild<QComboBox*>();
        name->setCurrentText(QString());
        const int page = wizard.currentId();
        // The empty name brings up the question. The first registered answer is Yes, so the page
        // has to stay and the name box must hold the focus, either itself or through the edit
        // field inside it, which is what isAncestorOf allows for.
        wizard.next();
        QWidget* focus = wizard.focusWidget();
        stayed =
            wizard.currentId() == page && focus && (focus == name || name->isAncestorOf(focus));
        // The name is still empty and the question comes a second time; now the answer is No, and
        // the wizard goes on to the file page without keeping the settings.
        wizard.next();
        // Sets the path as the button would, without a file dialog. The leading blank belongs to
        // the label's way of holding a path, which is why other tests trim what they read from it.
        wizard.currentPage()->findChild<LEllipsisLabel*>()->SetText(u" "_qs + Folder() +
                                                                    u"/serien.doc"_qs);
        wizard.next();
        wizard.next();
        const auto lists = wizard.currentPage()->findChildren<LFieldListCtrl*>();
        // The wizard started without a profile, so no field is chosen yet. The first available one
        // is moved to the end of the chosen list, so that there is something to export.
        lists[0]->SelectRow(0);
        lists[1]->MoveSelectedFrom(LFieldListCtrl::kAtEnd);
        wizard.next();
        // On the page with the text options, the current entry of each list is noted in the order
        // of the page: separator, text delimiter and end of record, as compared below.
        for (QComboBox* list : wizard.currentPage()->findChildren<QComboBox*>())
            options << list->currentText();
        wizard.button(QWizard::FinishButton)->click();
    });
    const QString question = text::ProfileUnnamed.Str() + u' ' + text::SaveProfileQuestion.Str() +
                             QStringLiteral("\n\n") + text::ProfileUnnamedChoice.Str();
    // The order of the two lines matters, as the same question is answered differently the first
    // and the second time.
    Messages().ExpectContaining(question, Answer::Yes);
    Messages().ExpectContaining(question, Answer::No);
    Messages().ExpectContaining(text::ExportDone.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_TRUE(QFile::exists(Folder() + u"/serien.doc"_qs));
    // The user declined to keep the settings, so the export must not leave a profile behind, not
    // even one with an empty name.
    EXPECT_EQ(Austauschprofile(u"Export\\"_qs + QFileInfo(Doc().Path()).fileName()).Names(),
              QStringList());
    EXPECT_EQ(shown0, text::ExportingData.Str());
    EXPECT_EQ(shown3, text::PaneExport.Str());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(options, (QStringList{u"{Tabulator}"_qs, u"\""_qs, u"{Eingabetaste}"_qs}));
    EXPECT_EQ(Pane(3), before);
}

TEST_F(Exchange, AnUnreadableImportProfileIsReportedAndLeavesTheList)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString section = u"Import\\"_qs + QFileInfo(Doc().Path()).fileName();
    {
        Settings store;
        // A stored profile begins with its name, its source and further parts, all divided by @.
        // Here the text ends after the second part, so the name can be read for the list but the
        // settings cannot. The entry is written directly, since StoreProfile could not produce it.
        store.SetValue(section, u"Format_1", u"Kaputt@x"_qs);
        store.SetValue(section, u"Format", u"Kaputt"_qs);
        // The settings are written out and the object is gone before the wizard reads the section
        // through its own access.
        ASSERT_TRUE(store.Sync());
    }
    QString left;
    int entries = -1;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        auto* names = wizard.currentPage()->findChild<QComboBox*>();
        names->setCurrentText(QStringLiteral("Kaputt"));
        wizard.next();
        // Read after Next: the message has been shown, the first page is still there, and the
        // damaged name has to have left both the edit field and the list.
        left = names->currentText();
        entries = names->findText(QStringLiteral("Kaputt"));
        wizard.reject();
    });
    Messages().Expect(text::DamagedProfile);
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(entries, -1);
}

TEST_F(Exchange, EveryWizardPageCarriesItsTitle)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString file = QFileInfo(Doc().Path()).fileName();
    const QString source = Folder() + QStringLiteral("/quelle.txt");
    {
        QFile text(source);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Nachname;Ort\r\nMeier;Berlin\r\n");
    }
    // Three profiles of the same name in three sections, one for each command, so that the handler
    // below can load "Test" in each. The mail-merge command keeps its settings apart from the
    // general export although it opens the same wizard.
    StoreProfile(u"Export\\"_qs + file, 0, Folder() + u"/a.doc"_qs, 23, {u"NACHNAME"_qs});
    StoreProfile(u"Serienbrief\\"_qs + file, 0, Folder() + u"/a.doc"_qs, 23, {u"NACHNAME"_qs});
    // The import needs a source that can be read, or the wizard would not leave the file page; the
    // text written above serves for this.
    StoreProfile(u"Import\\"_qs + file, Position(Austauschformate::ForImport(), 21), source, 21,
                 {});
    const QStringList exportTitles{
        u"Export-Assistent. Einstellungen"_qs, u"Export-Assistent. Dateiauswahl"_qs,
        u"Export-Assistent. Datensätze"_qs, u"Export-Assistent. Felderauswahl"_qs,
        u"Export-Assistent. Textformatierung"_qs};
    const QStringList importTitles{
        u"Import-Assistent. Einstellungen"_qs, u"Import-Assistent. Dateiauswahl"_qs,
        u"Import-Assistent. Textformatierung"_qs, u"Import-Assistent. Felderauswahl"_qs};
    // One command with what its wizard has to show. The command is held as a reference, so it must
    // outlive the table of cases.
    struct Case
    {
        const Command& command;
        QString caption;
        QStringList titles;
        QStringList formats; // the first ones of the file page's list
        QString pane;
    };
    const Case cases[] = {
        {command::ExportRecords,
         u"Export-Assistent"_qs,
         exportTitles,
         {u"Microsoft Word Serienbrief"_qs, u"E-Mail-Adressbuch"_qs, u"Microsoft Excel 3"_qs,
          u"Microsoft Excel 4"_qs, u"Microsoft Excel 5"_qs, u"Microsoft Excel 97-2000"_qs},
         u"Daten exportieren."_qs},
        // Mail-merge data: the same pages, and only the merge and text formats.
        {command::SerialLetter,
         u"Export-Assistent"_qs,
         exportTitles,
         {u"Microsoft Word Serienbrief"_qs, u"Text mit Trennern oder fester Länge"_qs,
          u"Serienbrief für WordStar (Windows)"_qs, u"Serienbrief für MS-Word (DOS)"_qs},
         u"Daten exportieren."_qs},
        {command::ImportRecords,
         u"Import-Assistent"_qs,
         importTitles,
         {u"Microsoft Word Serienbrief"_qs, u"E-Mail-Adressbuch"_qs, u"Microsoft Access"_qs},
         u"Daten importieren."_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " " + std::to_string(c.command.id));
        QString caption, pane;
        QStringList titles, formats;
        WhenShown<QWizard>([&](QWizard& wizard) {
            caption = wizard.windowTitle();
            pane = Pane(0);
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
            // The first title is taken before leaving the page, the loop takes those of the pages
            // in between before each step, and the line after the loop takes the last. An export
            // with five pages thus gives five titles, none twice.
            titles << wizard.currentPage()->title();
            wizard.next();
            // After the first step the file page is current, and its first list is the one with
            // the formats. Its entries are collected in full so that a part or the whole can be
            // compared later.
            auto* list = wizard.currentPage()->findChild<QComboBox*>();
            for (int i = 0; i < list->count(); ++i)
                formats << list->itemText(i);
            while (wizard.nextId() != -1) {
                titles << wizard.currentPage()->title();
                wizard.next();
            }
            titles << wizard.currentPage()->title();
            wizard.reject();
        });
        ASSERT_TRUE(Trigger(c.command));
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(titles, c.titles);
        // Compares the start of the list, as long as the expected one: six entries for the export,
        // three for the import. Formats added behind these do not disturb the check.
        EXPECT_EQ(formats.mid(0, int(c.formats.size())), c.formats);
        // For mail merge the list must be equal in full, as a format too many, such as a workbook,
        // would be the mistake to find here.
        if (c.command.id == command::SerialLetter.id) {
            EXPECT_EQ(formats, c.formats);
        }
        EXPECT_EQ(pane, c.pane);
    }
    // Walking through the pages with a sound profile and cancelling must not bring up any message
    // in any of the three wizards.
    EXPECT_TRUE(Messages().Shown().empty());
}

TEST_F(Exchange, ExportFieldsGoWhereTheyAreDroppedOrSentByKeys)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& doc = Doc();
    const QString target = Folder() + QStringLiteral("/felder.doc");
    // The profile names no fields, so the list of chosen fields starts empty and what it holds in
    // the end comes from the steps below alone.
    StoreProfile(u"Export\\"_qs + QFileInfo(doc.Path()).fileName(), 0, target, 23, {});
    const std::vector<ExportSpalte> fields = FormFields(doc);
    WhenShown<ExportAssistent>([](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        wizard.next();
        wizard.next();
        wizard.next();
        const auto lists = wizard.currentPage()->findChildren<LFieldListCtrl*>();
        ASSERT_EQ(lists.size(), 2);
        LFieldListCtrl& available = *lists[0];
        LFieldListCtrl& chosen = *lists[1];
        // Two dropped on the empty list, then the fourth of the rest dropped on its first row.
        available.SelectRow(0);
        // The second argument adds the row to the selection instead of replacing it. Both rows
        // then move together and keep their order.
        available.SelectRow(1, true);
        chosen.MoveSelectedFrom(LFieldListCtrl::kAtEnd);
        available.SelectRow(3);
        // Row 0 means in front of the first chosen field. The available list has shrunk to 2, 3,
        // 4, 5 and so on, so its row 3 is field 5, and the chosen list becomes 5, 0, 1.
        chosen.MoveSelectedFrom(0);
        // Right takes the selection over; Delete gives the first one back.
        available.SelectRow(0);
        // The keys go to the list that has the selection: Right on the available list appends
        // field 2 and gives 5, 0, 1, 2; Delete on the chosen list returns its first row, which
        // leaves 0, 1, 2.
        QTest::keyClick(&available, Qt::Key_Right);
        chosen.SelectRow(0);
        QTest::keyClick(&chosen, Qt::Key_Delete);
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    Messages().ExpectContaining(text::ExportDone.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ExportRecords));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first line of the file holds the headings in the order of the chosen list, divided by
    // tabs, so it shows the order without a look into the wizard. Trimming takes off the line end.
    const QByteArray header = file.readLine().trimmed();
    // Dropped: 0, 1, then 5 (the fourth of the rest) first; Right brought 2; 5 went back.
    const QByteArray expected =
        (fields[0].name + u'\t' + fields[1].name + u'\t' + fields[2].name).toUpper().toLatin1();
    EXPECT_EQ(header, expected);
}

TEST_F(Exchange, SourceFieldsAreBoundByDropsAndKeysAndReleasedAgain)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& doc = Doc();
    const QString source = Folder() + QStringLiteral("/fremd.txt");
    {
        QFile text(source);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // None of the three titles is the name of an address field, so nothing is bound by itself
        // and every binding in this test comes from a step below.
        text.write("Zuname;Rufname;Wohnort\r\nMeierling;Hans;Berlin\r\n");
    }
    StoreProfile(u"Import\\"_qs + QFileInfo(doc.Path()).fileName(),
                 Position(Austauschformate::ForImport(), 21), source, 21, {});
    // Looks a field up by the start of its text and gives -1 when it is missing. A bound field
    // reads "Vorname=(Rufname)", so the start still finds it. The row is looked up anew for each
    // step, as bound sources leave their list and the rows behind them move up.
    const auto row = [](const LFieldListCtrl& list, const QString& start) {
        for (std::size_t i = 0; i < list.Entries().size(); ++i)
            if (list.Entries()[i].text.startsWith(start))
                return int(i);
        return -1;
    };
    QStringList shown;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        while (wizard.nextId() != -1)
            wizard.next();
        const auto lists = wizard.currentPage()->findChildren<LFieldListCtrl*>();
        ASSERT_EQ(lists.size(), 2);
        LFieldListCtrl& addresses = *lists[0];
        LFieldListCtrl& sources = *lists[1];
        // The page is known here as a plain wizard page; the cast reaches the interface through
        // which the lists report a drop or a key to the page that owns them.
        auto* owner = dynamic_cast<FieldListOwner*>(wizard.currentPage());
        ASSERT_TRUE(owner);
        // "Zuname" dropped on "Nachname".
        sources.SelectRow(row(sources, u"Zuname"_qs));
        // In this list a drop does not move the field but binds it: the row given is the address
        // field that takes the selected source.
        addresses.MoveSelectedFrom(row(addresses, u"Nachname"_qs));
        // "Rufname" and "Vorname" selected, then "+".
        sources.SelectRow(row(sources, u"Rufname"_qs));
        // The key joins the selections of both lists, so a row must be chosen on each side before
        // it is pressed.
        addresses.SelectRow(row(addresses, u"Vorname"_qs));
        QTest::keyClick(&sources, Qt::Key_Plus);
        // The unbound "Ort" dragged onto "Wohnort".
        addresses.SelectRow(row(addresses, u"Ort"_qs));
        // The drag in the other direction: the selected address field is bound to the source field
        // whose row is given.
        owner->ConnectField(row(sources, u"Wohnort"_qs), true);
        // The bound fields are collected in the order of the address list, which is why "Vorname"
        // comes before "Nachname" in the expected result although it was bound later.
        for (const LFieldListCtrl::Entry& entry : addresses.Entries())
            if (entry.text.contains(u'='))
                shown << entry.text;
        // Delete in the address list releases "Vorname"; its source is offered again.
        addresses.SelectRow(row(addresses, u"Vorname"_qs));
        QTest::keyClick(&addresses, Qt::Key_Delete);
        // With the other two sources still bound, the released one is the single entry left, so it
        // stands at the front.
        shown << sources.Entries().front().text;
        // Turns off the duplicate check, so that no record can be held back and the number in the
        // message is that of the lines.
        wizard.currentPage()->findChild<QCheckBox*>()->setChecked(false);
        wizard.button(QWizard::FinishButton)->click();
    });
    // A plain text file imports its first line too.
    Messages().ExpectContaining(text::RecordsImported.Str().replace(u"%d"_qs, u"2"_qs));
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_EQ(shown, (QStringList{u"Vorname=(Rufname)"_qs, u"Nachname=(Zuname)"_qs,
                                  u"Ort=(Wohnort)"_qs, u"Rufname"_qs}));
    AdressTabelle& table = *doc.Table();
    // Two lines were imported, the titles first, so the last record of the table is the one with
    // the values. "Vorname" must be empty in it, as its binding was released before the finish.
    ASSERT_FALSE(table.Table().Go(table.RecordCount()));
    const dbase::RecordBuffer& record = table.Table().Record();
    EXPECT_EQ(QString::fromStdString(record.Text(*table.FieldIndex(u"NACHNAME"_qs))).trimmed(),
              u"Meierling"_qs);
    EXPECT_EQ(QString::fromStdString(record.Text(*table.FieldIndex(u"ORT"_qs))).trimmed(),
              u"Berlin"_qs);
    EXPECT_TRUE(
        QString::fromStdString(record.Text(*table.FieldIndex(u"VORNAME"_qs))).trimmed().isEmpty());
}

TEST_F(Exchange, ASourceGoneBeforeFinishEndsTheImportAsCancelled)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString source = Folder() + QStringLiteral("/weg.txt");
    {
        QFile text(source);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Nachname\r\nMeier\r\n");
    }
    StoreProfile(u"Import\\"_qs + QFileInfo(Doc().Path()).fileName(),
                 Position(Austauschformate::ForImport(), 21), source, 21, {});
    const int before = int(Doc().Table()->RecordCount());
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        while (wizard.nextId() != -1)
            wizard.next();
        // The pages have read the source already, for its field names. It vanishes between that
        // and the import itself, so the finish is the first step to notice.
        QFile::remove(source);
        wizard.button(QWizard::FinishButton)->click();
    });
    // The reason comes first, then the statement that nothing was imported. The record count below
    // confirms that no half record was appended.
    Messages().ExpectContaining(text::FileCannotBeOpened.Str().trimmed());
    Messages().ExpectContaining(u"Import abgebrochen. Keine Datensätze wurden importiert."_qs);
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(int(Doc().Table()->RecordCount()), before);
}

TEST_F(Exchange, AProfileStoredByAnEarlierTestIsGone)
{
    // The program is not started here. A fixed section name is enough, since the settings can be
    // written without an address file.
    const QString section = QStringLiteral("Import\\Kunden.tvn");
    StoreProfile(section, 0, QStringLiteral("/x.txt"), 21, {});
    ASSERT_FALSE(Austauschprofile(section).Names().isEmpty());
    // Runs the fixture's end and start by hand, as happens between two tests. SetUp has to follow
    // TearDown, because the framework calls TearDown once more when this test ends.
    TearDown();
    SetUp();
    EXPECT_TRUE(Austauschprofile(section).Names().isEmpty());
}

TEST_F(Exchange, TheTableViewExportsItsMarkedRows)
{
    ASSERT_TRUE(Start({WriteSample(10)}));
    ASSERT_TRUE(Trigger(command::Table));
    FensterTabelle* grid = Doc().Grid();
    ASSERT_TRUE(grid);
    // The selection runs from row 2 to row 4, both included, so three rows are marked. The Rows
    // flag widens the single column to whole rows.
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(2, 0), grid->model()->index(4, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QString target = Folder() + QStringLiteral("/markiert.txt");
    StoreProfile(u"Export\\"_qs + QFileInfo(Doc().Path()).fileName(),
                 Position(Austauschformate::ForExport(false), 21), target, 21, {u"NACHNAME"_qs});
    QStringList shown;
    QString checked;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        wizard.next();
        wizard.next();
        // Buttons that do not apply are hidden and not removed, so only those visible to the user
        // are noted, together with the one that is set when the page opens.
        for (QRadioButton* button : wizard.currentPage()->findChildren<QRadioButton*>())
            if (button->isVisibleTo(&wizard)) {
                shown << button->text();
                if (button->isChecked())
                    checked = button->text();
            }
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    // The marked rows are chosen without the test touching a button, so a count of 3 instead of 10
    // shows that the preset was used.
    Messages().ExpectContaining(text::RecordsExported.Str().replace(u"%d"_qs, u"3"_qs).trimmed());
    ASSERT_TRUE(Trigger(command::ExportRecords));
    // No current record in the table view; the fourth button counts the marked rows.
    EXPECT_EQ(shown, (QStringList{u"Alle &Datensätze"_qs, u"&Gefundene Datensätze"_qs,
                                  u"&Markierte Datensätze (3)"_qs}));
    EXPECT_EQ(checked, u"&Markierte Datensätze (3)"_qs);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 2); // three lines, none after the last
}

TEST_F(Exchange, TheFileDialogStartsInTheFolderUsedLast)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString chosen = Folder() + QStringLiteral("/neu.doc");
    QStringList folders;
    QString shown;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Neu"));
        wizard.next();
        auto* browse = wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs);
        ASSERT_TRUE(browse);
        // The same button is pressed twice. The first dialog shows where a user without earlier
        // exports starts, the second whether the folder of the file chosen in the first is
        // remembered.
        for (int i = 0; i < 2; ++i) {
            WhenShown<QFileDialog>([&](QFileDialog& dialog) {
                // Canonical paths are compared, so a link in the path of the temporary folder does
                // not make two names of one folder differ.
                folders << QDir(dialog.directory()).canonicalPath();
                ChooseFile(dialog, chosen);
                QMetaObject::invokeMethod(&dialog, "accept");
            });
            browse->click();
        }
        shown = wizard.currentPage()->findChild<LEllipsisLabel*>()->Text().trimmed();
        wizard.reject();
    });
    ASSERT_TRUE(Trigger(command::ExportRecords));
    // The first folder is the program's own, the second that of the chosen file. The wizard is
    // rejected afterwards, so the folder is remembered from the choice and not from a finished
    // export.
    EXPECT_EQ(folders, (QStringList{QDir(ProgramFolder::Path()).canonicalPath(),
                                    QDir(Folder()).canonicalPath()}));
    EXPECT_EQ(shown, chosen);
}

// A sheet named after the earlier file follows the file the user browses to, a name the user
// typed stays; an address book is made where the user's address book lives, not in the folder
// of the last export.
TEST_F(Exchange, TheSheetFollowsTheChosenFileAndAnAddressBookStartsInItsOwnFolder)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString books = Folder() + u"/Adressen"_qs;
    ASSERT_TRUE(QDir().mkpath(books));
    // The book's file need not exist; its folder has to, since the dialog can only start in a
    // folder that is there.
    Settings().SetValue(u"Adressbuch", u"Datei", books + u"/privat.vcf"_qs);
    QStringList sheets;
    QString bookFolder;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Neu"));
        wizard.next();
        auto* list = wizard.currentPage()->findChild<QComboBox*>();
        auto* browse = wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs);
        auto* sheet = wizard.currentPage()->findChild<QLineEdit*>();
        ASSERT_TRUE(list && browse && sheet);
        // Chooses a format by its code, by way of its name in the list. The code has to be in the
        // export list, as its position is used as an index directly. Setting the index from code
        // does not make a combo box emit activated, which it does for a user's choice alone, so
        // the signal is sent by hand.
        const auto choose = [&](int code) {
            const auto formats = Austauschformate::ForExport(false);
            const int position =
                list->findText(formats[std::size_t(Position(formats, code))]->name);
            ASSERT_GE(position, 0);
            list->setCurrentIndex(position);
            emit list->activated(position);
        };
        // The click runs the dialog to its end before it returns, so this handler may refer to
        // name. The sheet's name is noted after each choice of file.
        const auto browseTo = [&](const QString& name) {
            WhenShown<QFileDialog>([&](QFileDialog& dialog) {
                ChooseFile(dialog, Folder() + u'/' + name);
                QMetaObject::invokeMethod(&dialog, "accept");
            });
            browse->click();
            sheets << sheet->text();
        };
        // Every database and spreadsheet format asks for its table, and only those.
        for (const Austauschformat* format : Austauschformate::ForExport(false)) {
            choose(format->code);
            const int code = format->code;
            // The field for the sheet or table has to be visible for the codes 0 to 4 and 16 to 18
            // and hidden for the rest. The check runs through the whole export list, so a new
            // format has to be sorted into one of the two groups here.
            EXPECT_EQ(sheet->isVisibleTo(wizard.currentPage()),
                      (code >= 0 && code <= 4) || (code >= 16 && code <= 18))
                << code;
            // Its text gives it a key letter.
            const auto labels = wizard.currentPage()->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
                return label->buddy() == sheet && label->text().contains(u'&');
            }));
        }
        choose(4);
        // The field first takes the name "Kunden" from the file and then changes to "Lieferanten"
        // with the next one, because it still held what the earlier file had given it.
        browseTo(u"Kunden.xls"_qs);
        browseTo(u"Lieferanten.xls"_qs);
        // From here on the name is the user's. It has to stay with another file and also after a
        // change of format, so the last two entries are both "Adressen".
        sheet->setText(u"Adressen"_qs);
        browseTo(u"Partner.xls"_qs);
        choose(3);
        browseTo(u"Alt.xls"_qs);
        choose(27);
        // The dialog is cancelled once its folder is noted, as nothing is to be chosen. The folder
        // differs from that of the workbooks picked just before, which shows that the address book
        // does not follow them.
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            bookFolder = QDir(dialog.directory()).canonicalPath();
            dialog.reject();
        });
        browse->click();
        wizard.reject();
    });
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_EQ(sheets,
              (QStringList{u"Kunden"_qs, u"Lieferanten"_qs, u"Adressen"_qs, u"Adressen"_qs}));
    EXPECT_EQ(bookFolder, QDir(books).canonicalPath());
}

TEST_F(Exchange, TheLastProfileIsOfferedWhateverTheCaseOfItsName)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString section = u"Export\\"_qs + QFileInfo(Doc().Path()).fileName();
    StoreProfile(section, 0, Folder() + u"/a.doc"_qs, 23, {});
    // Writes the name of the last used profile in capitals, while the profile itself is stored as
    // "Test". The wizard has to find it and offer the spelling of the stored profile.
    Settings().SetValue(section, u"Format", u"TEST"_qs);
    QString offered;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        offered = wizard.currentPage()->findChild<QComboBox*>()->currentText();
        wizard.reject();
    });
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_EQ(offered, u"Test"_qs);
}

TEST_F(Exchange, ANewUsersFirstImportStartsFromTheDefaultsAndIsStored)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString section = u"Import\\"_qs + QFileInfo(Doc().Path()).fileName();
    const QString source = Folder() + QStringLiteral("/serien.doc");
    {
        QFile text(source);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // Titles that match address fields, with quoted values divided by a tab. The fields are
        // therefore bound without a step in the wizard, and the first line is not counted as a
        // record.
        text.write("NACHNAME\tORT\r\n\"Neumann\"\t\"Jena\"\r\n");
    }
    QStringList options;
    bool fixedOffered = true;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        // No profile of this name exists, so the format and the text options on the next pages are
        // the defaults and not something loaded.
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Erster"));
        wizard.next();
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            ChooseFile(dialog, source);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs)->click();
        wizard.next();
        const auto lists = wizard.currentPage()->findChildren<QComboBox*>();
        for (QComboBox* list : lists)
            options << list->currentText();
        // The list of separators keeps its entry for fixed length, so that the positions stay the
        // same, and hides the row in the view instead. It starts as offered, so a handler that
        // never ran would fail the check.
        const auto* rows = qobject_cast<QListView*>(lists.front()->view());
        fixedOffered = !rows || !rows->isRowHidden(Textoptionen::kFixedLength);
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    Messages().ExpectContaining(text::OneRecordImported.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ImportRecords));
    // The first entry of the list is the Word merge format, read at its tabs.
    EXPECT_EQ(options, (QStringList{text::SeparatorTab.Str(), u"\""_qs, u"{Eingabetaste}"_qs}));
    AdressTabelle& table = *Doc().Table();
    ASSERT_FALSE(table.Table().Go(table.RecordCount()));
    const dbase::RecordBuffer& record = table.Table().Record();
    EXPECT_EQ(QString::fromStdString(record.Text(*table.FieldIndex(u"ORT"_qs))).trimmed(),
              u"Jena"_qs);
    EXPECT_FALSE(fixedOffered); // fixed-length text is written, never read
    Settings store;
    // A finished import keeps the profile under its new name and remembers it as the one used
    // last. The stored text begins with the name and the source.
    EXPECT_EQ(store.String(section, u"Format"), u"Erster"_qs);
    EXPECT_TRUE(store.String(section, u"Format_1")
                    .startsWith(u"Erster@"_qs + source + u"@ @0@0@1@0@2@"_qs));
}

TEST_F(Exchange, TheFieldChoiceOutlivesBackAndNextButNotAnotherFormat)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    StoreProfile(u"Export\\"_qs + QFileInfo(Doc().Path()).fileName(), 0, Folder() + u"/f.doc"_qs,
                 23, {u"NACHNAME"_qs});
    // Collects how many fields are chosen at three moments: after one was added, after going back
    // and forth, and after a change of format.
    std::vector<std::size_t> counts;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        // Has to be called with the file page as the current one; two steps lead over the records
        // to the fields. The lists are looked up anew on each call, as the page may fill them
        // again.
        const auto toFields = [&] {
            wizard.next();
            wizard.next();
            return wizard.currentPage()->findChildren<LFieldListCtrl*>();
        };
        wizard.next();
        auto lists = toFields();
        lists[0]->SelectRow(0);
        lists[1]->MoveSelectedFrom(LFieldListCtrl::kAtEnd);
        counts.push_back(lists[1]->Entries().size());
        // Two steps back reach the file page. The format is left as it is, so the field added by
        // hand must still be there: the profile's one and the added one make 2.
        wizard.back();
        wizard.back();
        counts.push_back(toFields()[1]->Entries().size());
        wizard.back();
        wizard.back();
        auto* formats = wizard.currentPage()->findChild<QComboBox*>();
        // Another format makes the earlier choice void. The list starts again from the profile,
        // which holds one field, so the last count is 1.
        formats->setCurrentIndex(1);
        emit formats->activated(1);
        counts.push_back(toFields()[1]->Entries().size());
        wizard.reject();
    });
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2, 1}));
}

TEST_F(Exchange, TheSampleGoesOutAsAnAddressBookAndComesBackThroughTheWizards)
{
    ASSERT_TRUE(Start({WriteSample(6)}));
    FensterDoc& doc = Doc();
    const QString file = QFileInfo(doc.Path()).fileName();
    AdressTabelle& table = *doc.Table();
    QStringList names;
    for (const ExportSpalte& field : FormFields(doc))
        names << (field.notes ? field.name : QString::fromStdString(field.source.name));
    // The export goes in the window's sort order, so the copies come back in that order.
    RecordRange exported;
    // Noted before the export, because the import changes the table; the record numbers of the
    // originals stay valid, as the copies are appended behind them.
    ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), exported));
    const QString target = Folder() + QStringLiteral("/aus.vcf");
    StoreProfile(u"Export\\"_qs + file, Position(Austauschformate::ForExport(false), 27), target,
                 27, names);
    DriveWizard<ExportAssistent>();
    // The message names the file that holds the records, on a line of its own.
    Messages().ExpectContaining(u"Export erfolgreich beendet.\n"_qs +
                                QDir::toNativeSeparators(target) +
                                u"\nEs wurden 6 Datensätze exportiert."_qs);
    ASSERT_TRUE(Trigger(command::ExportRecords));
    ASSERT_TRUE(QFileInfo::exists(target));

    // Counted after the export and before the import, so it is the number of originals: 6, and 12
    // once the copies are in.
    const int before = int(table.RecordCount());
    // Here the profile binds the fields itself: on the left the field of the table, on the right
    // the title that the address book gives its value.
    StoreProfile(u"Import\\"_qs + file, Position(Austauschformate::ForImport(), 27), target, 27,
                 {u"NACHNAME=Nachname"_qs, u"VORNAME=Vorname"_qs, u"ORT=Ort"_qs, u"PLZ=PLZ"_qs,
                  u"EMAIL=E-Mail"_qs});
    DriveWizard<ImportAssistent>(
        [](QWizard& wizard) { wizard.currentPage()->findChild<QCheckBox*>()->setChecked(false); });
    Messages().ExpectContaining(text::ImportDone.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ImportRecords));
    ASSERT_TRUE(Messages().Done());
    ASSERT_EQ(int(table.RecordCount()), 2 * before);
    dbase::Table& t = table.Table();
    // i counts from 1 like the record numbers, while the list of exported numbers counts from 0,
    // hence i - 1. With six originals, the first is compared with record 7 and the last with
    // record 12.
    for (int i = 1; i <= before; ++i) {
        ASSERT_FALSE(t.Go(exported.RecNos()[std::size_t(i - 1)]));
        const dbase::RecordBuffer was = t.Record();
        ASSERT_FALSE(t.Go(std::uint32_t(before + i)));
        // Just the five fields bound above are compared. Others were exported too, but without a
        // binding they stay empty in the copy.
        for (const char* name : {"NACHNAME", "VORNAME", "EMAIL", "ORT", "PLZ"}) {
            const int field = *table.FieldIndex(QString::fromLatin1(name));
            EXPECT_EQ(t.Record().Text(field), was.Text(field)) << name << " of record " << i;
        }
    }
}

namespace {

// Prints surname and place of every record of an exported file, one line each, as the program a
// user opens it in reads them.
const QString kOutsideReader = QStringLiteral(R"(
import sys, csv, io, subprocess, html.parser
kind, path = sys.argv[1], sys.argv[2]
rows = []
def header(row):
    assert [str(v).upper() for v in row] == ['NACHNAME', 'ORT'], row
if kind in ('dos', 'dosmerge'):
    rows = list(csv.reader(open(path, encoding='cp850', newline=''), delimiter=';'))
    if kind == 'dosmerge':
        header(rows.pop(0))
elif kind in ('tab', 'comma'):
    rows = list(csv.reader(open(path, encoding='cp1252', newline=''), delimiter='\t' if kind == 'tab' else ','))
    header(rows.pop(0))
elif kind == 'dbf':
    import dbfread
    rows = [[r['NACHNAME'] or '', r['ORT'] or ''] for r in dbfread.DBF(path)]
elif kind == 'xls':
    import xlrd
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    header(sheet.row_values(0))
    rows = [sheet.row_values(r) for r in range(1, sheet.nrows)]
elif kind == 'wks':
    out = subprocess.run(['wks2csv', path], capture_output=True, check=True).stdout.decode('utf-8')
    rows = list(csv.reader(io.StringIO(out)))[1:]  # after its own line of column names
    header(rows.pop(0))
elif kind == 'htm':
    class Cells(html.parser.HTMLParser):
        def __init__(self):
            super().__init__(); self.rows = []; self.cell = None
        def handle_starttag(self, tag, attrs):
            if tag == 'tr': self.rows.append([])
            elif tag in ('td', 'th'): self.cell = ''
        def handle_endtag(self, tag):
            if tag in ('td', 'th') and self.cell is not None:
                self.rows[-1].append(self.cell); self.cell = None
        def handle_data(self, data):
            if self.cell is not None: self.cell += data
    parser = Cells()
    raw = open(path, 'rb').read()
    parser.feed(raw.decode('utf-8' if b'utf-8' in raw[:400].lower() else 'cp1252'))
    rows = parser.rows
    header(rows.pop(0))
elif kind == 'vcf':
    import vobject
    for card in vobject.readComponents(open(path, encoding='utf-8').read()):
        adr = card.contents.get('adr')
        rows.append([card.n.value.family, adr[0].value.city if adr else ''])
for row in rows:
    print('|'.join(str(v).rstrip() for v in row))
)");

} // namespace

// Each export read in the program a user opens it in gives the sample's surnames and places,
// German letters included, in the order they were exported: Python's csv for text and mail-merge
// data, dbfread for dBASE, Clipper and FoxPro, xlrd for Excel, wks2csv for Lotus, an HTML parser
// for the web page and vobject for the address book.
TEST_F(Exchange, EachExportReadsInTheProgramAUserOpensItIn)
{
    ASSERT_TRUE(Start({WriteSample(12)}));
    FensterDoc& doc = Doc();
    const QString file = QFileInfo(doc.Path()).fileName();
    AdressTabelle& table = *doc.Table();
    RecordRange exported;
    ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), exported));
    QStringList all, named;
    dbase::Table& t = table.Table();
    // Builds the expected lines from the table itself, in the order of the export, in the form in
    // which the reading script prints them: surname, a bar, place.
    for (std::uint32_t recNo : exported.RecNos()) {
        ASSERT_FALSE(t.Go(recNo));
        const auto text = [&](const char* name) {
            QString value = cp1252::Decode(
                std::string(t.Record().Bytes(*table.FieldIndex(QString::fromLatin1(name)))));
            // Fields are padded with blanks to their width. The script strips blanks at the end of
            // each value as well, so both sides are compared without the padding.
            while (value.endsWith(u' '))
                value.chop(1);
            return value;
        };
        const QString line = text("NACHNAME") + u'|' + text("ORT");
        all << line;
        if (!text("NACHNAME").isEmpty())
            named << line; // the address book takes only records with a name
    }
    // Makes sure that the sample holds at least one letter outside ASCII. Without one, a wrong
    // encoding in an exported file would go unnoticed.
    ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](const QString& line) {
        return std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 127; });
    }));
    // Each code is paired with the word that selects the branch of the script. Formats with the
    // same file structure share a branch, so six codes are read as "dbf".
    const struct
    {
        int code;
        const char* kind;
    } formats[] = {{21, "dos"}, {24, "dosmerge"}, {23, "tab"}, {25, "comma"}, {5, "dbf"},
                   {6, "dbf"},  {7, "dbf"},       {26, "dbf"}, {8, "dbf"},    {11, "dbf"},
                   {1, "xls"},  {2, "xls"},       {3, "xls"},  {4, "xls"},    {16, "wks"},
                   {17, "wks"}, {18, "wks"},      {19, "htm"}, {27, "vcf"}};
    for (const auto& [code, kind] : formats) {
        SCOPED_TRACE(code);
        const QString target = Folder() + QStringLiteral("/leser%1.").arg(code) +
                               Austauschformate::Find(code)->extension;
        // Exactly these two fields in this order, since the script checks the headings against
        // them and takes the first column as the surname and the second as the place.
        StoreProfile(u"Export\\"_qs + file, Position(Austauschformate::ForExport(false), code),
                     target, code, {u"NACHNAME"_qs, u"ORT"_qs});
        DriveWizard<ExportAssistent>();
        Messages().ExpectContaining(text::ExportDone.Str().trimmed());
        ASSERT_TRUE(Trigger(command::ExportRecords));
        ASSERT_TRUE(Messages().Done());
        QProcess reader;
        // With -c the script text is passed as an argument, and the two words after it arrive as
        // sys.argv[1] and sys.argv[2]: the kind and the path.
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), kOutsideReader, QString::fromLatin1(kind), target});
        ASSERT_TRUE(reader.waitForFinished(60000));
        // A wrong heading, a missing module or a file the library rejects ends the script with an
        // error code; its error output is then shown with the failure.
        ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        const QStringList lines =
            QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Order and number of the lines must agree. Empty parts are dropped for the line break at
        // the end; a record without surname and place is not lost by this, since it still prints
        // its bar.
        EXPECT_EQ(lines.join(u'\n').toStdString(),
                  (std::string_view(kind) == "vcf" ? named : all).join(u'\n').toStdString());
    }
}

// A profile whose sheet the workbook no longer holds: the user is told which and where, no sheet
// is chosen in its place, Next waits for a choice, and the chosen one is imported with the
// profile's fields. A Lotus file of several sheets offers them to choose from in the same list.
TEST_F(Exchange, AGoneSheetIsReportedAndOnlyAChosenOneIsImported)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString workbook = Folder() + u"/kunden.xls"_qs;
    {
        // The workbook is made with the program's own writer and holds one sheet, "Kunden", with
        // one record. The block closes it before the wizard opens it.
        ExcelTabelle book;
        ASSERT_TRUE(
            book.CreateTable(workbook, u"Kunden"_qs,
                             {{u"Name"_qs, DaoTyp::Text, 30}, {u"Ort"_qs, DaoTyp::Text, 30}}));
        ASSERT_TRUE(book.AddRow({u"Weiß"_qs, u"Jena"_qs}));
        ASSERT_TRUE(book.Finish());
    }
    const QString section = u"Import\\"_qs + QFileInfo(Doc().Path()).fileName();
    // The profile asks for the sheet "Adressen", which the workbook does not have, while its field
    // bindings fit the columns of "Kunden".
    StoreProfile(section, Position(Austauschformate::ForImport(), 4), workbook, 4,
                 {u"NACHNAME=Name"_qs, u"ORT=Ort"_qs}, u"Adressen"_qs);

    // Starts at 0, which would be the first sheet, so the -1 expected below can only come from the
    // list in the wizard.
    int chosenAtFirst = 0;
    bool focusedAtFirst = false; // the focus waits in the list of sheets
    QStringList offered;
    bool keptPage = false;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Test"_qs);
        wizard.next();
        QWizardPage* files = wizard.currentPage();
        // The page has a list for the formats and one for the sheets; the sheets' list is the last
        // of them.
        QComboBox* tables = files->findChildren<QComboBox*>().back();
        chosenAtFirst = tables->currentIndex();
        focusedAtFirst = wizard.focusWidget() == tables;
        for (int i = 0; i < tables->count(); ++i)
            offered << tables->itemText(i);
        // No sheet is chosen yet, so this step has to be refused with a message and leave the page
        // as it is. Only after the choice below do the pages go on.
        wizard.next();
        keptPage = wizard.currentPage() == files;
        tables->setCurrentIndex(0);
        emit tables->activated(0);
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    // Three messages in the order they appear: the missing sheet when the profile is loaded, the
    // missing choice on Next, and the finished import.
    Messages().ExpectContaining(u"Die Tabelle „Adressen“ ist in der Datei\n"_qs +
                                QDir::toNativeSeparators(workbook));
    Messages().ExpectContaining(text::NoTableName.Str());
    Messages().ExpectContaining(text::OneRecordImported.Str().trimmed());
    const int before = int(Doc().Table()->RecordCount());
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(chosenAtFirst, -1);
    EXPECT_TRUE(focusedAtFirst);
    EXPECT_EQ(offered, QStringList{u"Kunden"_qs});
    EXPECT_TRUE(keptPage);
    AdressTabelle& table = *Doc().Table();
    ASSERT_EQ(int(table.RecordCount()), before + 1);
    ASSERT_FALSE(table.Table().Go(table.RecordCount()));
    const dbase::RecordBuffer& record = table.Table().Record();
    EXPECT_EQ(QString::fromStdString(record.Text(*table.FieldIndex(u"ORT"_qs))).trimmed(),
              u"Jena"_qs);
    Settings store;
    // The profile is stored again with the sheet that was really imported, so the next run does
    // not ask about the old one.
    EXPECT_TRUE(store.String(section, u"Format_1").contains(u"@Kunden@"_qs));

    // The workbook gone: the user is told, and the source is chosen anew.
    ASSERT_TRUE(QFile::remove(workbook));
    // The message is registered first, as the helper opens the wizard itself. An empty result
    // means that the page no longer shows the missing file; the helper then also checks that the
    // focus is on the button.
    Messages().ExpectContaining(
        text::ProfileSourceGone.Str().arg(QDir::toNativeSeparators(workbook)));
    EXPECT_EQ(SourceShownForProfile(), QString());
    EXPECT_TRUE(Messages().Done());

    // A release 3 file offers its sheet.
    const QString sheets = Folder() + u"/zwei.wk3"_qs;
    {
        LotusTabelle lotus(LotusTabelle::Form::Wk3);
        ASSERT_TRUE(lotus.CreateTable(sheets, {}, {{u"Name"_qs}, {u"Ort"_qs}}));
        ASSERT_TRUE(lotus.AddRow({u"Müller"_qs, u"Köln"_qs}));
        ASSERT_TRUE(lotus.Finish());
    }
    QStringList listed;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Lotus"_qs);
        wizard.next();
        QComboBox* formats = wizard.currentPage()->findChild<QComboBox*>();
        // The handler chooses the format itself, since the profile name typed above is new and
        // brings no settings with it.
        const int lotus = Position(Austauschformate::ForImport(), 17);
        formats->setCurrentIndex(lotus);
        emit formats->activated(lotus);
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            ChooseFile(dialog, sheets);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs)->click();
        QComboBox* tables = wizard.currentPage()->findChildren<QComboBox*>().back();
        for (int i = 0; i < tables->count(); ++i)
            listed << tables->itemText(i);
        wizard.reject();
    });
    // The wizard is cancelled after the list was read. The source was chosen by its button, so its
    // sheets have to be listed right after the dialog closes, before any further step.
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_EQ(listed, QStringList{u"A"_qs});
}

// The bindings of a profile whose source column or address field is gone are named when the
// fields page opens; the others still bind.
TEST_F(Exchange, AProfilesBindingsWhoseFieldsAreGoneAreNamed)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString source = Folder() + u"/umbenannt.txt"_qs;
    {
        QFile text(source);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("Zuname;Ort\r\nMeier;Jena\r\n");
    }
    // Of the three bindings only the last but one, "Ort", still fits. "Name" is no longer a title
    // in the file, which now says "Zuname", and "Betrag" never was one.
    StoreProfile(u"Import\\"_qs + QFileInfo(Doc().Path()).fileName(),
                 Position(Austauschformate::ForImport(), 21), source, 21,
                 {u"NACHNAME=Name"_qs, u"ORT=Ort"_qs, u"GEHALT=Betrag"_qs});
    QStringList bound;
    DriveWizard<ImportAssistent>([&](QWizard& wizard) {
        for (const LFieldListCtrl::Entry& entry :
             wizard.currentPage()->findChildren<LFieldListCtrl*>().front()->Entries())
            if (entry.text.contains(u'='))
                bound << entry.text;
    });
    // The message lists the lost bindings with the names the user sees, in the form the address
    // list uses, and in the order of the profile.
    Messages().ExpectContaining(
        text::ProfileFieldsGone.Str().arg(u"Nachname=(Name), Gehalt=(Betrag)"_qs));
    // "Ort" was bound by its title: the first line holds titles and is no address.
    Messages().ExpectContaining(text::OneRecordImported.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(bound, QStringList{u"Ort=(Ort)"_qs});
}

// A plain text's first line names the source fields. Where it names the address fields it is
// bound to, it holds titles and is not imported as an address; a line of values, bound by hand,
// is the first record.
TEST_F(Exchange, AFirstLineOfTitlesIsNoAddress)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& doc = Doc();
    const QString source = Folder() + u"/kopf.csv"_qs;
    // In the first case the four lines hold titles and three addresses, so 3 are imported and
    // Ahrens comes first. In the second, both lines are values, so 2 are imported and Dahl comes
    // first. The literal is divided after the sharp s because a hexadecimal escape would otherwise
    // take in the following e as another digit.
    const struct
    {
        const char* text;
        QStringList pairs;
        int imported;
        const char16_t* firstName; // of the first record imported
    } cases[] = {
        {"Firma;Vorname;Nachname;Stra\xdf"
         "e;PLZ;Ort\r\nAlpha GmbH;Anna;Ahrens;Weg 1;10115;Berlin\r\n"
         "Beta KG;Bernd;Brandt;Weg 2;20095;Hamburg\r\nGamma AG;Carla;Conrad;Weg 3;80331;Jena\r\n",
         {},
         3,
         u"Ahrens"},
        {"Dahl;Dora\r\nEngel;Emil\r\n", {u"NACHNAME=Dahl"_qs, u"VORNAME=Dora"_qs}, 2, u"Dahl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        {
            QFile text(source);
            // Both cases use the same path. The file is emptied first, so nothing of the longer
            // first text is left behind the second.
            ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
            text.write(c.text);
        }
        StoreProfile(u"Import\\"_qs + QFileInfo(doc.Path()).fileName(),
                     Position(Austauschformate::ForImport(), 21), source, 21, c.pairs);
        const int before = int(doc.Table()->RecordCount());
        DriveWizard<ImportAssistent>([](QWizard& wizard) {
            wizard.currentPage()->findChild<QCheckBox*>()->setChecked(false);
        });
        Messages().ExpectContaining(
            text::RecordsImported.Str().replace(u"%d"_qs, QString::number(c.imported)));
        ASSERT_TRUE(Trigger(command::ImportRecords));
        ASSERT_TRUE(Messages().Done());
        AdressTabelle& table = *doc.Table();
        ASSERT_EQ(int(table.RecordCount()), before + c.imported);
        // The first record behind the old ones is the first that was imported: with two records
        // before, number 3. Its surname shows whether the line of titles was taken as an address.
        ASSERT_FALSE(table.Table().Go(std::uint32_t(before + 1)));
        EXPECT_EQ(
            QString::fromStdString(table.Table().Record().Text(*table.FieldIndex(u"NACHNAME"_qs)))
                .trimmed(),
            QString::fromUtf16(c.firstName));
    }
}

// A data source is chosen anew for every run: when it no longer holds the profile's table, the
// user is told and chooses; no other table is read in its place unasked.
TEST_F(Exchange, ADataSourceWithoutTheProfilesTableWaitsForAChoice)
{
    // The test reads through ODBC, whose Qt driver is not installed on every machine; it is
    // skipped there instead of failing.
    if (!QSqlDatabase::isDriverAvailable(u"QODBC"_qs))
        GTEST_SKIP() << "no ODBC driver";
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString database = Folder() + u"/quelle.db"_qs;
    {
        // The database is made through Qt's own SQLite driver under a connection name of its own.
        // The connection and the query end with the block, as Qt wants no object using a
        // connection when removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"quelle"_qs);
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(u"CREATE TABLE Kunden (Name TEXT, Ort TEXT)"_qs));
        ASSERT_TRUE(query.exec(u"INSERT INTO Kunden VALUES ('Weiß', 'Jena')"_qs));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"quelle"_qs);
    const QString connect = u"DRIVER={SQLite3};DATABASE="_qs + database;
    // The profile holds the connection text in place of a path, and a table that the database does
    // not have.
    StoreProfile(u"Import\\"_qs + QFileInfo(Doc().Path()).fileName(),
                 Position(Austauschformate::ForImport(), 22), connect, 22,
                 {u"NACHNAME=Name"_qs, u"ORT=Ort"_qs}, u"Adressen"_qs);
    int chosenAtFirst = 0;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Test"_qs);
        wizard.next();
        // The dialog stands in for a file dialog with this format. The connection text goes into
        // its first field, and accepting it makes the wizard read the tables.
        WhenShown<OdbcQuelleDialog>([&](OdbcQuelleDialog& dialog) {
            dialog.findChildren<QLineEdit*>().front()->setText(connect);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs)->click();
        QComboBox* tables = wizard.currentPage()->findChildren<QComboBox*>().back();
        chosenAtFirst = tables->currentIndex();
        tables->setCurrentIndex(0);
        emit tables->activated(0);
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    // The message about the table names the database file and not the whole connection text. It is
    // followed by the import of the table chosen by hand.
    Messages().ExpectContaining(text::TableNotInSource.Str().arg(u"Adressen"_qs, database));
    Messages().ExpectContaining(text::OneRecordImported.Str().trimmed());
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(chosenAtFirst, -1);
    AdressTabelle& table = *Doc().Table();
    ASSERT_FALSE(table.Table().Go(table.RecordCount()));
    EXPECT_EQ(
        QString::fromStdString(table.Table().Record().Text(*table.FieldIndex(u"ORT"_qs))).trimmed(),
        u"Jena"_qs);
}

// A profile's sheet file that has been damaged is reported once, and the source is chosen anew:
// the pages do not try it again.
TEST_F(Exchange, AProfilesDamagedSheetFileIsReportedOnce)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString damaged = Folder() + u"/kaputt.wk3"_qs;
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A release 3 start whose records end in the middle of the first.
        file.write(QByteArray::fromHex("00001a0000100400000001000000000001000000000000000000"
                                       "1600"));
    }
    StoreProfile(u"Import\\"_qs + QFileInfo(Doc().Path()).fileName(),
                 Position(Austauschformate::ForImport(), 17), damaged, 17, {u"NACHNAME=Name"_qs},
                 u"B"_qs);
    // One message is registered, so a second attempt to open the file, by the page or by a later
    // step, would show up as an unexpected one.
    Messages().ExpectContaining(text::FileCannotBeOpened.Str() + QDir::toNativeSeparators(damaged));
    // The helper also checks that the focus is on the button for choosing a file, since the
    // damaged source is no longer shown.
    EXPECT_EQ(SourceShownForProfile(), QString());
    EXPECT_TRUE(Messages().Done());
}
