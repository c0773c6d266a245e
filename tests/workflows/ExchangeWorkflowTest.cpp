// Import and export in the running program: the sample goes out through the export wizard in
// every format and comes back through the import wizard, field by field as far as the format
// holds it.
#include "addressfile/range/RecordRange.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "exchange/AustauschZiel.h"
#include "exchange/Austauscheinstellung.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportAssistent.h"
#include "exchange/ImportAssistent.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>

namespace {

class Exchange : public AppFixture
{
protected:
    static int Position(const std::vector<const Austauschformat*>& formats, int code)
    {
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i]->code == code)
                return int(i);
        return -1;
    }
    // Stores a profile the wizard's first page then loads by its name.
    void StoreProfile(const QString& section, int position, const QString& path, int code,
                      const QStringList& fields)
    {
        Austauscheinstellung s;
        s.name = QStringLiteral("Test");
        s.path = path;
        s.formatPosition = position;
        s.text = Textoptionen::PresetFor(code);
        s.fields = fields;
        ASSERT_TRUE(Austauschprofile(section).Save(s));
    }
    // Goes through the pages with the profile "Test" and finishes.
    template <typename Wizard>
    void DriveWizard(const std::function<void(QWizard&)>& beforeFinish = {})
    {
        WhenShown<Wizard>([beforeFinish](Wizard& wizard) {
            wizard.currentPage()->template findChild<QComboBox*>()->setCurrentText(
                QStringLiteral("Test"));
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
    QStringList names;
    for (const ExportSpalte& field : fields)
        names << (field.notes ? field.name : QString::fromStdString(field.source.name));

    for (int code : {23, 24, 25, 5, 6, 7, 26}) {
        SCOPED_TRACE(code);
        // The export goes in the window's sort order, so the copies come back in that order.
        RecordRange exported;
        ASSERT_FALSE(RecordRange::All(table.Table(), table.SortTag(), exported));
        const int before = int(table.RecordCount());
        const QString target = Folder() + QStringLiteral("/aus%1.").arg(code) +
                               Austauschformate::Find(code)->extension;
        StoreProfile(u"Export\\"_qs + file, Position(Austauschformate::ForExport(false), code),
                     target, code, names);
        DriveWizard<ExportAssistent>();
        Messages().ExpectContaining(text::ExportDone.Str().trimmed());
        ASSERT_TRUE(Trigger(command::ExportRecords));
        ASSERT_TRUE(QFileInfo::exists(target));

        StoreProfile(u"Import\\"_qs + file, Position(Austauschformate::ForImport(), code), target,
                     code, {});
        // The copies are duplicates of the originals; the check is turned off to take them.
        DriveWizard<ImportAssistent>([](QWizard& wizard) {
            wizard.currentPage()->findChild<QCheckBox*>()->setChecked(false);
        });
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
                if (field.number)
                    continue; // numbered anew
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

TEST_F(Exchange, SecondaryAddressesFollowTheirRecordWithTheColumnsTheyShare)
{
    ASSERT_TRUE(Start({WriteSample(6)}));
    FensterDoc& doc = Doc();
    const QString target = Folder() + QStringLiteral("/neben.doc");
    StoreProfile(u"Export\\"_qs + QFileInfo(doc.Path()).fileName(), 0, target, 23,
                 {u"NACHNAME"_qs, u"TELEFON"_qs});
    std::uint32_t secondaries = 0;
    {
        auto table = NebenadressTabelle::Open(doc.Path());
        ASSERT_TRUE(table);
        secondaries = table->Table().RecCount();
    }
    ASSERT_GT(secondaries, 0u);
    WhenShown<ExportAssistent>([](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
        wizard.next();
        wizard.next();
        QCheckBox* box = wizard.currentPage()->findChild<QCheckBox*>();
        ASSERT_TRUE(box && box->isVisibleTo(&wizard));
        box->setChecked(true);
        while (wizard.nextId() != -1)
            wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    Messages().ExpectContaining(
        text::SecondaryExported.Str().replace(u"%d"_qs, QString::number(secondaries)));
    ASSERT_TRUE(Trigger(command::ExportRecords));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.size(), 1 + int(doc.Table()->RecordCount()) + int(secondaries));
}

TEST_F(Exchange, TheExportWizardSaysSoInTheStatusBarAndAsksForAMissingName)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString before = Pane(3);
    QString shown0, shown3;
    bool stayed = false;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        shown0 = Pane(0);
        shown3 = Pane(3);
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QString());
        const int page = wizard.currentId();
        wizard.next();
        stayed = wizard.currentId() == page;
        wizard.reject();
    });
    Messages().Expect(text::NoProfileName, Answer::Yes);
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_EQ(shown0, text::ExportingData.Str());
    EXPECT_EQ(shown3, text::PaneExport.Str());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Pane(3), before);
}

TEST_F(Exchange, AnUnreadableImportProfileIsReportedAndLeavesTheList)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString section = u"Import\\"_qs + QFileInfo(Doc().Path()).fileName();
    {
        Settings store;
        store.SetValue(section, u"Format_1", u"Kaputt@x"_qs);
        store.SetValue(section, u"Format", u"Kaputt"_qs);
        ASSERT_TRUE(store.Sync());
    }
    QString left;
    int entries = -1;
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        auto* names = wizard.currentPage()->findChild<QComboBox*>();
        names->setCurrentText(QStringLiteral("Kaputt"));
        wizard.next();
        left = names->currentText();
        entries = names->findText(QStringLiteral("Kaputt"));
        wizard.reject();
    });
    Messages().Expect(text::DamagedProfile);
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_TRUE(left.isEmpty());
    EXPECT_EQ(entries, -1);
}
