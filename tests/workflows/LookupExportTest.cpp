// The hits collected in the lookup window go out through the export wizard: four pages, the
// lookup's columns as the fields, a text file and an address book file read back, the lookup's
// own status bar texts restored, and the right to export asked for.
#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "exchange/Austauscheinstellung.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportAssistent.h"
#include "foundation/Messages.h"
#include "foundation/controls/lists/LFieldListCtrl.h"
#include "lookup/AuskunftFenster.h"
#include "platform/Settings.h"
#include "platform/VCardFile.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/Directory.h"
#include "resources/texts/Exchange.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "support/AuskunftTestdaten.h"
#include "support/ModalDriver.h"
#include "support/app/DirectoryFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class LookupExport : public DirectoryFixture
{
protected:
    // Starts with the sample and collects a large recipient and two postal codes' streets.
    AuskunftFenster* CollectThreeHits()
    {
        if (!StartIndexed(WriteSample(3)) || !Trigger(command::Lookup))
            return nullptr;
        AuskunftFenster* window = AuskunftFenster::Show();
        window->SetMode(AuskunftModus::LargeRecipients);
        window->Search(QStringLiteral("nord"));
        window->HitList()->selectAll();
        window->CollectSelected();
        window->SetMode(AuskunftModus::Postal);
        window->Search(QStringLiteral("200"));
        window->HitList()->selectAll();
        window->CollectSelected();
        return window;
    }
    static void StoreProfile(const QString& name, int code, const QString& path,
                             const QStringList& fields)
    {
        Austauscheinstellung s;
        s.name = name;
        s.path = path;
        const auto formats = Austauschformate::ForExport(false);
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i]->code == code)
                s.formatPosition = int(i);
        s.text = Textoptionen::PresetFor(code);
        s.fields = fields;
        ASSERT_TRUE(Austauschprofile(QStringLiteral("ExportTelefonauskunft")).Save(s));
    }
    static QPushButton* ExportButton(AuskunftFenster* window)
    {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == text::LookupExport.Str())
                return button;
        return nullptr;
    }
    // Goes through the wizard with the profile, counting its pages and what the fields page
    // offers beside the chosen ones.
    static void DriveWizard(const QString& profile, int& pages, QStringList& offered)
    {
        WhenShown<ExportAssistent>([&, profile](ExportAssistent& wizard) {
            pages = int(wizard.pageIds().size());
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(profile);
            while (wizard.nextId() != -1) {
                wizard.next();
                const auto lists = wizard.currentPage()->findChildren<LFieldListCtrl*>();
                if (lists.size() == 2)
                    for (const LFieldListCtrl::Entry& entry : lists[0]->Entries())
                        offered << entry.text;
            }
            wizard.button(QWizard::FinishButton)->click();
        });
    }
};

} // namespace

TEST_F(LookupExport, TheCollectedHitsGoOutAsTextAndAsAnAddressBook)
{
    AuskunftFenster* window = CollectThreeHits();
    ASSERT_TRUE(window);
    const std::vector<Teilnehmer> hits = window->Collected();
    ASSERT_EQ(hits.size(), 3u);
    QString panes[5];
    for (int pane = 0; pane < 5; ++pane)
        panes[pane] = Pane(pane);

    // A text file with three of the columns, in the chosen order.
    const QString text = Folder() + QStringLiteral("/treffer.txt");
    StoreProfile(QStringLiteral("Text"), 21, text,
                 {QStringLiteral("Ort"), QStringLiteral("Name"), QStringLiteral("PLZ")});
    int pages = 0;
    QStringList offered;
    DriveWizard(QStringLiteral("Text"), pages, offered);
    Messages().ExpectContaining(QStringLiteral("Es wurden 3 Datensätze exportiert."));
    ExportButton(window)->click();
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(pages, 4); // no records page
    EXPECT_EQ(offered,
              (QStringList{u"Vorname"_qs, u"Zusatz"_qs, u"Titel"_qs, u"Beruf"_qs, u"Strasse"_qs,
                           u"Hausnummer"_qs, u"Vorwahl"_qs, u"Telefon"_qs, u"Anschluss"_qs}));
    for (int pane = 0; pane < 5; ++pane)
        EXPECT_EQ(Pane(pane), panes[pane]) << "pane " << pane;
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = cp1252::Decode(file.readAll().toStdString())
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Teilnehmer& hit = hits[std::size_t(i)];
        EXPECT_EQ(lines[i], hit.place + u';' + hit.name + u';' + hit.postalCode);
    }

    // An address book: the hits without a first name are companies at their business address;
    // the profession and the kind of number are not offered.
    const QString book = Folder() + QStringLiteral("/treffer.vcf");
    StoreProfile(QStringLiteral("Buch"), 27, book,
                 {QStringLiteral("Name"), QStringLiteral("Strasse"), QStringLiteral("Hausnummer"),
                  QStringLiteral("PLZ"), QStringLiteral("Ort")});
    offered.clear();
    DriveWizard(QStringLiteral("Buch"), pages, offered);
    Messages().ExpectContaining(QStringLiteral("Export erfolgreich beendet."));
    ExportButton(window)->click();
    ASSERT_TRUE(Messages().Done());
    EXPECT_FALSE(offered.contains(u"Beruf"_qs));
    EXPECT_FALSE(offered.contains(u"Anschluss"_qs));
    std::vector<vcard::Contact> contacts;
    ASSERT_EQ(vcard::Read(book, contacts), vcard::ReadStatus::Ok);
    ASSERT_FALSE(contacts.empty());
    const Teilnehmer& bank = hits[0];
    EXPECT_EQ(contacts[0].values[vcard::Company], bank.name);
    EXPECT_EQ(contacts[0].values[vcard::BusinessStreet],
              (bank.street.trimmed() + u' ' + bank.houseNumber.trimmed()).trimmed());
    EXPECT_EQ(contacts[0].values[vcard::BusinessPostalCode], bank.postalCode);
    EXPECT_EQ(contacts[0].values[vcard::BusinessCity], bank.place);
    EXPECT_TRUE(contacts[0].values[vcard::Surname].isEmpty());
    window->close();
}

TEST_F(LookupExport, NothingCollectedOrNoRightToExportOpensNoWizard)
{
    AuskunftFenster* window = CollectThreeHits();
    ASSERT_TRUE(window);
    Rights rights;
    rights.set();
    rights.reset(std::size_t(Right::Export));
    Session::Current().LogIn(QStringLiteral("Probe"), 2, QStringLiteral("PR"), {}, rights);
    // A wizard that opened would wait in its exec, and the fixture would fail the test for it.
    Messages().Expect(text::NoRightToExport);
    window->Export();
    EXPECT_TRUE(Messages().Done());
    Session::Current().LogInNobody();
    // With nothing collected nor selected there is nothing to export.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = AuskunftFenster::Show();
    std::vector<Refusal> refusals;
    SetRefusalHook([&refusals](Refusal refusal) { refusals.push_back(refusal); });
    window->Export();
    SetRefusalHook({});
    EXPECT_EQ(refusals, std::vector<Refusal>{Refusal::NotPossible});
    window->close();
}

TEST_F(LookupExport, TheAddressBookIsOfferedOnlyTheFieldsThatFillAContactValue)
{
    ASSERT_TRUE(StartIndexed(WriteSample(3)));
    const QString section = QStringLiteral("Export\\") + QFileInfo(Doc().Path()).fileName();
    QStringList offered[2];
    int run = 0;
    for (int code : {21, 27}) {
        Austauscheinstellung s;
        s.name = QStringLiteral("Test");
        s.path = Folder() + QStringLiteral("/aus.") + (code == 27 ? u"vcf"_qs : u"txt"_qs);
        const auto formats = Austauschformate::ForExport(false);
        for (std::size_t i = 0; i < formats.size(); ++i)
            if (formats[i]->code == code)
                s.formatPosition = int(i);
        ASSERT_TRUE(Austauschprofile(section).Save(s));
        WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
            // Up to the fields page, whose export list the new profile leaves empty.
            while (wizard.currentPage()->findChildren<LFieldListCtrl*>().size() != 2)
                wizard.next();
            for (const LFieldListCtrl::Entry& entry :
                 wizard.currentPage()->findChildren<LFieldListCtrl*>()[0]->Entries())
                offered[run] << entry.text;
            wizard.reject();
        });
        ASSERT_TRUE(Trigger(command::ExportRecords));
        ++run;
    }
    for (const QString& name : {u"Notizen"_qs, u"Lkz"_qs, u"Briefanr"_qs, u"Kategorie"_qs}) {
        EXPECT_TRUE(offered[0].contains(name)) << name.toStdString();
        EXPECT_FALSE(offered[1].contains(name)) << name.toStdString();
    }
    for (const QString& name : {u"Nachname"_qs, u"Email"_qs, u"Telefax"_qs, u"Hausnr"_qs})
        EXPECT_TRUE(offered[1].contains(name)) << name.toStdString();
}

TEST_F(LookupExport, AnAddressFileWithoutANameOrSurnameFieldIsNotOfferedTheAddressBook)
{
    // The same sample with and without the roles of the company's name and the surname.
    QStringList offered[2];
    const QString path = WriteSample(3);
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            Stop();
            auto mask = MaskTable::Open(path);
            ASSERT_TRUE(mask);
            std::optional<std::vector<MaskObject>> objects = mask->Read();
            ASSERT_TRUE(objects);
            mask.reset();
            for (MaskObject& object : *objects)
                if (object.role == 1 || object.role == 3)
                    object.role = 0;
            ASSERT_TRUE(WriteMaskTable(path, *objects));
        } else {
            Messages()
                .Expect(text::DirectoryIndexQuestion, Answer::Ok)
                .Expect(text::DirectoryIndexed, Answer::Ok);
        }
        ASSERT_TRUE(Start({path}));
        WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Test"));
            wizard.next();
            const QComboBox* formats = wizard.currentPage()->findChild<QComboBox*>();
            for (int i = 0; i < formats->count(); ++i)
                offered[run] << formats->itemText(i);
            wizard.reject();
        });
        ASSERT_TRUE(Trigger(command::ExportRecords));
    }
    EXPECT_TRUE(offered[0].contains(text::FormatAddressBook.Str()));
    EXPECT_FALSE(offered[1].contains(text::FormatAddressBook.Str()));
    EXPECT_EQ(offered[1].size(), offered[0].size() - 1);
}

// The lookup opens inside the program's area at its own size, and a long status wraps instead
// of widening the window.
TEST_F(LookupExport, TheWindowOpensInsideTheProgramsAreaAndKeepsItsWidth)
{
    AuskunftFenster* window = CollectThreeHits();
    ASSERT_TRUE(window);
    const QWidget& area = CMainFrame::Instance()->WindowArea();
    const QRect room(area.mapToGlobal(QPoint(0, 0)), area.size());
    EXPECT_TRUE(room.contains(window->geometry())) << room.width() << "x" << room.height();
    const int width = window->width();
    auto* status = window->findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    status->setText(QStringList(40, QStringLiteral("Auskunftsdatei")).join(u' '));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->width(), width);
    window->close();
}

// A search that finds nothing leaves the columns as wide as they were, not as narrow as their
// titles.
TEST_F(LookupExport, ASearchThatFindsNothingKeepsTheColumnsWidths)
{
    AuskunftFenster* window = CollectThreeHits();
    ASSERT_TRUE(window);
    QTreeWidget& list = *window->HitList();
    std::vector<int> before;
    for (int c = 0; c < list.columnCount(); ++c)
        before.push_back(list.columnWidth(c));
    window->Search(QStringLiteral("qqqqxx"));
    ASSERT_EQ(list.topLevelItemCount(), 0);
    for (int c = 0; c < list.columnCount(); ++c)
        EXPECT_EQ(list.columnWidth(c), before[size_t(c)]) << c;
    window->close();
}

using LookupWithoutData = AppFixture;

// Without the post and bank lookup files the window says so as it opens and in every mode, not
// only after a search that cannot find anything.
TEST_F(LookupWithoutData, TheWindowSaysAtOnceThatTheLookupFilesAreMissing)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::Lookup));
    AuskunftFenster* window = AuskunftFenster::Current();
    ASSERT_TRUE(window);
    auto* status = window->findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), text::LookupNoData.Str()) << "as it opens";
    for (const AuskunftModus mode :
         {AuskunftModus::LargeRecipients, AuskunftModus::Banks, AuskunftModus::Postal}) {
        window->SetMode(mode);
        EXPECT_EQ(status->text(), text::LookupNoData.Str()) << int(mode);
    }
    window->close();
}
