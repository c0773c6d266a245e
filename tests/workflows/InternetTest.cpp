// The internet window as a user meets it: a search from the address form in services that a
// loopback server answers, stepping through them, and the page stored as a link of the record
// the search came from.
#include "resources/commands/Internet.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "communication/internet/BrowserLader.h"
#include "communication/internet/BrowserSeite.h"
#include "communication/internet/InternetDoc.h"
#include "communication/internet/InternetSucheDialog.h"
#include "communication/internet/SeitenVerknuepfung.h"
#include "communication/internet/SuchdienstDialog.h"
#include "communication/internet/SuchdienstListe.h"
#include "communication/internet/SuchdienstTabelle.h"
#include "communication/internet/SuchdiensteDialog.h"
#include "dbase/Table.h"
#include "foundation/controls/lists/ListCellDelegate.h"
#include "platform/ProgramFolder.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Desktop.h"
#include "resources/texts/Internet.h"
#include "resources/texts/Search.h"
#include "resources/texts/WordProcessor.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/help/HilfeSuchenDialog.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/documents/DokumentKatalogDialog.h"
#include "support/DesktopLauncher.h"
#include "support/DiskRoom.h"
#include "support/ModalDriver.h"
#include "support/Seitenserver.h"
#include "support/TableCutShort.h"
#include "support/WriteProtectedFolder.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// A page titled after the path asked for.
QByteArray Treffer(const QByteArray& path)
{
    return "<html><head><title>Treffer: " + path.split('?').value(0).mid(1) +
           "</title></head><body>Gefunden</body></html>";
}

QString Service(const Seitenserver& server, const QString& name)
{
    return server.Url(u"/"_s + name).toString() + u"?q="_s;
}

bool WaitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

Memo2 StoredMemo(FensterDoc& doc, int number)
{
    AdressTabelle& table = *doc.Table();
    EXPECT_TRUE(table.GoToNumber(number));
    const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    return Memo2::Parse(cp1252::Decode(table.Record().Memo(memo)));
}

QLineEdit* LineOf(FensterDoc& doc, const QString& field)
{
    for (const FensterView::Field& each : doc.View().Fields()) {
        if (each.edit && each.edit->FieldName() == field)
            return qobject_cast<QLineEdit*>(each.edit->Editor());
    }
    return nullptr;
}

InternetDoc* ActiveInternet()
{
    Document* active = CMainFrame::Instance()->ActiveDocument();
    return active && active->Kind() == DocumentKind::Internet ? static_cast<InternetDoc*>(active)
                                                              : nullptr;
}

} // namespace

class Internet : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
#ifdef TOLVARIN_BROWSER_PLUGIN
        BrowserLader::SetPluginPath(QString::fromUtf8(TOLVARIN_BROWSER_PLUGIN));
#else
        GTEST_SKIP() << "built without the browser";
#endif
    }
    void TearDown() override
    {
        for (Document* doc : Documents::OfKind(DocumentKind::Internet))
            doc->CloseFile(false);
        AppFixture::TearDown();
        // The tests after these find the browser where the build put it, also after one that
        // took it away.
        BrowserLader::SetPluginPath({});
    }
    Seitenserver server{Treffer};
};

TEST_F(Internet, ASearchFromTheFormOpensOnePagePerServiceAndStoresThePageWithItsRecord)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(SuchdienstTabelle::Write(SuchdienstTabelle::Path(),
                                         {{u"Erste"_s, Service(server, u"eins"_s), true},
                                          {u"Zweite"_s, Service(server, u"zwei"_s), false},
                                          {u"Dritte"_s, Service(server, u"drei"_s), true}}));
    const int searched = doc.CurrentNumber();
    QLineEdit* surname = LineOf(doc, u"NACHNAME"_s);
    ASSERT_TRUE(surname);
    surname->setText(surname->text()); // as shown
    surname->setFocus();
    surname->selectAll();
    const QString name = surname->selectedText();
    ASSERT_FALSE(name.isEmpty());

    QString offered;
    WhenShown<InternetSucheDialog>([&](InternetSucheDialog& dialog) {
        offered = dialog.findChild<QComboBox*>()->currentText();
        dialog.findChild<QComboBox*>()->setEditText(u"  Müller &  Söhne "_s);
        auto* list = dialog.findChild<QListWidget*>(u"Suchdienste"_s);
        EXPECT_EQ(list->count(), 3);
        list->item(1)->setCheckState(Qt::Checked);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::SearchInternet));
    EXPECT_EQ(offered, name) << "the selection in the form is offered";
    InternetDoc* window = ActiveInternet();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Names(), QStringList({u"Erste"_s, u"Zweite"_s, u"Dritte"_s}));
    EXPECT_EQ(window->ShownWords(), u"Müller+&+Söhne");
    EXPECT_EQ(window->Urls()[1].toString(QUrl::FullyEncoded),
              Service(server, u"zwei"_s) + u"M%C3%BCller+%26+S%C3%B6hne"_s);
    EXPECT_EQ(window->windowTitle(), u"Suchen im Internet: Erste (Müller+&+Söhne)");
    EXPECT_EQ(Pane(4), u"Dienst: 1:3");
    EXPECT_TRUE(SuchdienstTabelle::Read(SuchdienstTabelle::Path())->at(1).active)
        << "the tick is stored for the next search";
    ASSERT_TRUE(WaitFor([&] { return server.paths.size() == 3; }));

    // Stepping through the services, by keys in the page too; the ends do nothing.
    window->Page(0)->Widget()->setFocus();
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window->Current(), 1);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window->Current(), 0);
    EXPECT_FALSE(Trigger(command::PreviousService));
    ASSERT_TRUE(Trigger(command::LastService));
    EXPECT_EQ(window->Current(), 2);
    EXPECT_FALSE(Trigger(command::NextService));
    ASSERT_TRUE(Trigger(command::PreviousService));
    EXPECT_EQ(Pane(4), u"Dienst: 2:3");
    auto* box = CMainFrame::Instance()->findChild<QComboBox*>(u"Suchdienste"_s);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), 1);

    // The same words again only bring the window back.
    CMainFrame::Instance()->Activate(doc);
    WhenShown<InternetSucheDialog>([&](InternetSucheDialog& dialog) {
        dialog.findChild<QComboBox*>()->setEditText(u"Müller & Söhne"_s);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::SearchInternet));
    EXPECT_EQ(ActiveInternet(), window);
    EXPECT_EQ(Documents::OfKind(DocumentKind::Internet).size(), 1u);

    // The address window moves on; the link goes to the record the search came from.
    CMainFrame::Instance()->Activate(doc);
    ASSERT_TRUE(Trigger(command::NextRecord));
    CMainFrame::Instance()->Activate(*window);
    BrowserSeite* page = window->Page(window->Current());
    ASSERT_TRUE(WaitFor([&] { return !page->Title().isEmpty(); }));
    // The title can come before the page has loaded; the link needs its source.
    auto source = std::make_shared<bool>(false);
    auto asked = std::make_shared<bool>(false);
    ASSERT_TRUE(WaitFor([&] {
        if (!*asked) {
            *asked = true;
            page->ReadSource([source, asked](const QString& html) {
                *source = !html.isEmpty();
                *asked = false;
            });
        }
        return *source;
    }));
    const QString expected = QDir(SeitenVerknuepfung::LinkFolder()).filePath(u"Treffer zwei.url"_s);
    for (int round = 0; round < 2; ++round) {
        QString proposed;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            proposed = QDir(dialog.directory())
                           .filePath(dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->text());
            // The second time over the file of the first.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, round == 1);
            static_cast<QDialog&>(dialog).accept();
        });
        ASSERT_TRUE(Trigger(command::AssignLink));
        // The page's source comes from the browser before the dialog.
        ASSERT_TRUE(WaitFor([&] { return !proposed.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(proposed, expected);
    }
    QFile link(expected);
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    EXPECT_TRUE(link.readAll().startsWith(
        "[InternetShortcut]\nURL=" + window->Urls()[1].toString(QUrl::FullyEncoded).toUtf8() +
        "\n"));
    const QString stored = QDir::toNativeSeparators(expected);
    EXPECT_EQ(StoredMemo(doc, searched).documents.Entries(), QStringList{stored})
        << "linked once, to the record searched from";
    EXPECT_TRUE(StoredMemo(doc, doc.CurrentNumber()).documents.Entries().isEmpty());
    EXPECT_EQ(ReadTextTable(DocumentCataloguePath(doc.Path()), "DOKUMENT", 254,
                            text::DocumentCatalogueUnreadable),
              QStringList{stored});

    // A page saved under a name without an extension is saved as a web page.
    const QString saved = QDir(Folder()).filePath(u"Seite"_s);
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        ChooseFile(dialog, saved);
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(Trigger(command::PageSaveAs));
    // The file is there before the save has ended; closing the window earlier ends the save.
    EXPECT_TRUE(WaitFor([&] { return !window->Page(window->Current())->Saving(); }));
    EXPECT_TRUE(QFileInfo::exists(saved + u".htm"_s));

    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Internet).empty());
}

// A page that could not be saved said "Die Seite konnte nicht gespeichert werden:" and the path
// with the error icon, and nothing of why or what to do: the layout of every failed save, with
// the warning icon where the user can mend the reason.
TEST_F(Internet, APageThatCannotBeSavedSaysWhyWhatStaysAndWhatToDo)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const InternetDoc::Suche suche{{u"Meyer"_s}, {{u"Erste"_s, Service(server, u"eins"_s), true}}};
    InternetDoc* window = InternetDoc::Open(&Doc(), suche);
    ASSERT_TRUE(window);
    BrowserSeite* page = window->Page(0);
    ASSERT_TRUE(WaitFor([&] { return !page->Title().isEmpty(); }));
    const auto saveAs = [&](const QString& path, const QString& told) {
        Messages().ExpectContaining(told);
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            ChooseFile(dialog, path);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
            static_cast<QDialog&>(dialog).accept();
        });
        ASSERT_TRUE(Trigger(command::PageSaveAs));
        EXPECT_TRUE(WaitFor([&] { return !page->Saving(); }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text.toStdString(), told.toStdString());
        EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    };

    WriteProtectedFolder closed(WriteProtectedFolder::Kind::NoRight, Folder() + u"/zu"_s);
    if (closed.Ready()) {
        SCOPED_TRACE("a folder that takes no file");
        const QString path = closed.Path() + u"/Seite.htm"_s;
        saveAs(path, text::PageSaveFailed.Str() + QDir::toNativeSeparators(path) + u'\n' +
                         text::FolderNoRight.Str() + u' ' + text::PageSaveInOtherFolder.Str());
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    {
        SCOPED_TRACE("a full disk, over an older file");
        const QString path = Folder() + u"/Alt.htm"_s;
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        DiskRoom disk(2);
        saveAs(path, text::PageSaveFailed.Str() + QDir::toNativeSeparators(path) + u'\n' +
                         text::NoRoomLeft.Str() + u' ' + text::SaveOldFileKept.Str() + u' ' +
                         text::PageSaveMakeRoom.Str());
        disk.Free();
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "alt");
    }
}

TEST_F(Internet, TheManualOpensInTheProgramsOwnBrowser)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const DesktopLauncher desktop(3);
    ASSERT_TRUE(Trigger(command::HelpContents));
    InternetDoc* manual = ActiveInternet();
    ASSERT_TRUE(manual);
    ASSERT_EQ(manual->Urls().size(), 1);
    EXPECT_EQ(manual->Urls()[0], QUrl::fromLocalFile(ProgramFolder::Manual()));
    EXPECT_EQ(manual->windowTitle(), text::ManualTitle.Str());
    EXPECT_TRUE(DesktopLauncher::Given().isEmpty()) << "nothing went to the desktop";

    // A search from the manual's tool bar opens a window of its own: the manual stays, with its
    // start page.
    ASSERT_TRUE(SuchdienstTabelle::Write(SuchdienstTabelle::Path(),
                                         {{u"Erste"_s, Service(server, u"eins"_s), true}}));
    WhenShown<InternetSucheDialog>([&](InternetSucheDialog& dialog) {
        dialog.findChild<QComboBox*>()->setEditText(u"Meyer"_s);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::SearchServices));
    InternetDoc* search = ActiveInternet();
    ASSERT_TRUE(search);
    EXPECT_NE(search, manual);
    EXPECT_EQ(Documents::OfKind(DocumentKind::Internet).size(), 2u);
    ASSERT_EQ(manual->Urls().size(), 1);
    EXPECT_EQ(manual->Urls()[0], QUrl::fromLocalFile(ProgramFolder::Manual()));
    EXPECT_EQ(manual->windowTitle(), text::ManualTitle.Str());
}

// "Hilfe suchen zu..." lists the manual's pages that hold the words typed and opens the one
// chosen in the program's own browser.
TEST_F(Internet, TheHelpSearchOpensTheManualsPageThatHoldsTheWords)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    QStringList listed;
    WhenShown<HilfeSuchenDialog>([&](HilfeSuchenDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(u"Platzhalter vorlage"_s);
        auto* pages = dialog.findChild<QListWidget*>();
        for (int row = 0; row < pages->count(); ++row)
            listed << pages->item(row)->text();
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::HelpFind));
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_TRUE(listed.contains(u"Textverarbeitung, Einzelbrief und Vorlagen"_s))
        << listed.join(u'|').toStdString();
    EXPECT_FALSE(listed.contains(u"Benutzer und Rechte"_s));
    InternetDoc* manual = ActiveInternet();
    ASSERT_TRUE(manual);
    // The page opens above the contents, which stay the start page and the way back.
    ASSERT_EQ(manual->Urls().size(), 1);
    EXPECT_EQ(manual->Urls()[0], QUrl::fromLocalFile(ProgramFolder::Manual()));
    const QUrl page =
        QUrl::fromLocalFile(QFileInfo(ProgramFolder::Manual()).dir().filePath(u"briefe.html"_s));
    EXPECT_TRUE(WaitFor([&] { return manual->Page(0)->Url() == page; }))
        << manual->Page(0)->Url().toString().toStdString();
    // Zurück leads to the contents at once, not only after the start page was visited.
    ASSERT_TRUE(WaitFor([&] { return manual->Page(0)->CanGoBack(); }));
    ASSERT_TRUE(Trigger(command::PageBack));
    EXPECT_TRUE(WaitFor([&] {
        return manual->Page(0)->Url() == QUrl::fromLocalFile(ProgramFolder::Manual());
    })) << manual->Page(0)->Url().toString().toStdString();
}

// With the manual open, "Hilfe suchen zu..." and the contents show their page in its window, which
// comes to the front: no second window named "Handbuch", and Zurück leads to the page before.
TEST_F(Internet, TheManualOpensItsPagesInTheWindowThatIsOpen)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    ASSERT_TRUE(Trigger(command::HelpContents));
    InternetDoc* manual = ActiveInternet();
    ASSERT_TRUE(manual);
    const QUrl contents = QUrl::fromLocalFile(ProgramFolder::Manual());
    ASSERT_TRUE(WaitFor([&] { return manual->Page(0)->Url() == contents; }));
    // Asked for from the address window.
    CMainFrame::Instance()->WindowArea().setActiveSubWindow(
        CMainFrame::Instance()->WindowArea().subWindowList().constFirst());
    ASSERT_NE(CMainFrame::Instance()->ActiveDocument(), manual);
    WhenShown<HilfeSuchenDialog>([&](HilfeSuchenDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(u"Platzhalter vorlage"_s);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::HelpFind));
    EXPECT_EQ(Documents::OfKind(DocumentKind::Internet).size(), 1u);
    EXPECT_EQ(ActiveInternet(), manual);
    const QUrl page =
        QUrl::fromLocalFile(QFileInfo(ProgramFolder::Manual()).dir().filePath(u"briefe.html"_s));
    EXPECT_TRUE(WaitFor([&] { return manual->Page(0)->Url() == page; }))
        << manual->Page(0)->Url().toString().toStdString();
    ASSERT_TRUE(Trigger(command::HelpContents));
    EXPECT_EQ(Documents::OfKind(DocumentKind::Internet).size(), 1u);
    EXPECT_TRUE(WaitFor([&] { return manual->Page(0)->Url() == contents; }));
    ASSERT_TRUE(WaitFor([&] { return manual->Page(0)->CanGoBack(); }));
    ASSERT_TRUE(Trigger(command::PageBack));
    EXPECT_TRUE(WaitFor([&] { return manual->Page(0)->Url() == page; }))
        << manual->Page(0)->Url().toString().toStdString();
}

// Zurück and Vorwärts show after every way to another page, without the user's next key or
// click, whether there is a page to go back or forward to; the one that shows enabled acts.
TEST_F(Internet, ZurueckAndVorwaertsShowAtOnceWhereThePageCanGo)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    WhenShown<HilfeSuchenDialog>([&](HilfeSuchenDialog& dialog) {
        dialog.findChild<QLineEdit*>()->setText(u"Platzhalter vorlage"_s);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::HelpFind));
    InternetDoc* manual = ActiveInternet();
    ASSERT_TRUE(manual);
    BrowserSeite* seite = manual->Page(0);
    const QAction* back = CommandRouter::Instance().Find(command::PageBack);
    const QAction* forward = CommandRouter::Instance().Find(command::PageForward);
    ASSERT_TRUE(back && forward);
    const QDir folder = QFileInfo(ProgramFolder::Manual()).dir();
    const QUrl contents = QUrl::fromLocalFile(ProgramFolder::Manual());
    // Waits for the page, then for the states shown, as a user looks at them.
    const auto arrives = [&](const QUrl& url, bool mayGoBack, bool mayGoForward) {
        if (!WaitFor([&] { return seite->Url() == url; }))
            return testing::AssertionFailure() << "at " << seite->Url().toString().toStdString();
        if (!WaitFor(
                [&] {
                    return back->isEnabled() == mayGoBack && forward->isEnabled() == mayGoForward;
                },
                3000))
            return testing::AssertionFailure()
                   << url.fileName().toStdString() << ": Zurück " << back->isEnabled()
                   << ", Vorwärts " << forward->isEnabled();
        return testing::AssertionSuccess();
    };

    const QUrl found = QUrl::fromLocalFile(folder.filePath(u"briefe.html"_s));
    ASSERT_TRUE(arrives(found, true, false)) << "the page searched for";
    bool contentsLoaded = false;
    seite->onLoaded = [&, loaded = seite->onLoaded](bool ok) {
        contentsLoaded = contentsLoaded || (ok && seite->Url() == contents);
        if (loaded)
            loaded(ok);
    };
    ASSERT_TRUE(Trigger(command::PageBack));
    ASSERT_TRUE(arrives(contents, false, true)) << "Zurück";
    // The first link of the contents, followed by its keys. The contents may come back from the
    // browser's cache of pages gone back from, without a load of their own: until they stand, the
    // keys go nowhere and are given again.
    const QUrl linked = QUrl::fromLocalFile(folder.filePath(u"adressfenster.html"_s));
    WaitFor([&] { return contentsLoaded; }, 2000);
    for (int attempt = 0; attempt < 10 && seite->Url() != linked; ++attempt) {
        QWidget* view =
            seite->Widget()->focusProxy() ? seite->Widget()->focusProxy() : seite->Widget();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Return);
        WaitFor([&] { return seite->Url() == linked; }, 1500);
    }
    ASSERT_TRUE(arrives(linked, true, false)) << "the link";
    ASSERT_TRUE(Trigger(command::PageBack));
    ASSERT_TRUE(arrives(contents, false, true)) << "Zurück";
    ASSERT_TRUE(Trigger(command::PageForward));
    ASSERT_TRUE(arrives(linked, true, false)) << "Vorwärts";
    ASSERT_TRUE(Trigger(command::PageHome));
    ASSERT_TRUE(arrives(contents, true, false)) << "Startseite";
}

// A search the browser cannot serve stays in the menu, as every command that is not busy, and
// says why when chosen: greyed, its reason showed nowhere but in a tool tip a menu never shows.
TEST_F(Internet, WithoutThePlugInTheSearchSaysWhy)
{
    BrowserLader::SetPluginPath(Folder() + u"/fehlt.so"_s);
    ASSERT_TRUE(Start({WriteSample(1)}));
    Messages().Expect(text::BrowserMissing);
    EXPECT_TRUE(Trigger(command::SearchInternet));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Internet).empty());
}

// Under a limit on the address space the browser cannot run (its page stays blank, and its start
// would take the program down): the search says so without trying.
TEST_F(Internet, UnderALimitOnTheAddressSpaceTheSearchSaysWhy)
{
    struct Limit
    {
        rlimit before{};
        bool set = false;
        Limit()
        {
            const rlimit generous{rlim_t(1) << 40, RLIM_INFINITY};
            set = ::getrlimit(RLIMIT_AS, &before) == 0 && ::setrlimit(RLIMIT_AS, &generous) == 0;
        }
        ~Limit()
        {
            if (set)
                ::setrlimit(RLIMIT_AS, &before);
        }
    } limit;
    ASSERT_TRUE(limit.set);
    ASSERT_TRUE(Start({WriteSample(1)}));
    Messages().Expect(text::BrowserNeedsAddressSpace);
    EXPECT_TRUE(Trigger(command::SearchInternet));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Internet).empty());
}

TEST_F(Internet, WhileARecordIsEnteredTheLinkWaitsForItsSave)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& doc = Doc();
    const int shown = doc.CurrentNumber();
    const QString path = QDir::toNativeSeparators(Folder() + u"/Seite.url"_s);
    ASSERT_TRUE(SeitenVerknuepfung::WriteShortcut(path, QUrl(u"http://127.0.0.1/a b"_s)));
    ASSERT_TRUE(Trigger(command::NewRecord));
    auto* bar = doc.Window()->findChild<DokumentFenster*>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(DokumentFenster::LinkToRecord(doc, shown, path));
    EXPECT_EQ(bar->Shown(), QStringList{path});
    EXPECT_TRUE(StoredMemo(doc, shown).documents.Entries().isEmpty())
        << "the record shown before stays as it was";
    QFile link(path);
    ASSERT_TRUE(link.open(QIODevice::ReadOnly));
    EXPECT_EQ(link.readAll(), "[InternetShortcut]\nURL=http://127.0.0.1/a%20b\nWorkingDirectory=\n"
                              "Hotkey=0\nShowCommand=1\nIconFile=\nIconIndex=0\n");
}

TEST_F(Internet, ASearchMadeWhileARecordIsEnteredBelongsToThatRecordOnceSaved)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& doc = Doc();
    const int shown = doc.CurrentNumber();
    const InternetDoc::Suche suche{{u"Meyer"_s}, {{u"Erste"_s, Service(server, u"eins"_s), true}}};
    for (const bool save : {true, false}) {
        CMainFrame::Instance()->Activate(doc);
        ASSERT_TRUE(Trigger(command::NewRecord));
        InternetDoc* window = InternetDoc::Open(&doc, suche);
        ASSERT_TRUE(window);
        CMainFrame::Instance()->Activate(doc);
        QLineEdit* surname = LineOf(doc, u"NACHNAME"_s);
        ASSERT_TRUE(surname);
        surname->setFocus();
        QTest::keyClicks(surname, u"Neu"_s);
        ASSERT_TRUE(Trigger(save ? command::SaveRecord : command::RevertRecord));
        ASSERT_NE(doc.OperationMode(), FensterDoc::Mode::New);
        if (save) {
            EXPECT_NE(doc.CurrentNumber(), shown);
            EXPECT_EQ(window->OwnerNumber(), doc.CurrentNumber()) << "not the record shown before";
        } else {
            EXPECT_EQ(window->OwnerNumber(), 0) << "no record to link to";
        }
        window->CloseFile(false);
    }
}

TEST_F(Internet, TheRightToEnterIsEnoughToLinkAPageToASavedRecord)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    FensterDoc& doc = Doc();
    const int shown = doc.CurrentNumber();
    const QString path = QDir::toNativeSeparators(Folder() + u"/Seite.url"_s);
    ASSERT_TRUE(SeitenVerknuepfung::WriteShortcut(path, QUrl(u"http://127.0.0.1/"_s)));
    Rights rights = Session::Current().AllRights();
    rights.reset(std::size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    ASSERT_TRUE(DokumentFenster::LinkToRecord(doc, shown, path));
    EXPECT_EQ(StoredMemo(doc, shown).documents.Entries(), QStringList{path});

    rights.reset(std::size_t(Right::Add));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    Messages().Expect(text::NotAllowedToAdd);
    EXPECT_FALSE(DokumentFenster::LinkToRecord(doc, shown, path));
    EXPECT_TRUE(Messages().Done());
}

// The list of services gives each row air around its box and name: no box touches the next.
TEST_F(Internet, TheServicesListGivesEveryRowRoomAroundItsBoxAndName)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    ASSERT_TRUE(SuchdienstTabelle::Write(SuchdienstTabelle::Path(),
                                         {{u"Eins"_s, u"http://127.0.0.1/1?q="_s, true},
                                          {u"Zwei"_s, u"http://127.0.0.1/2?q="_s, false}}));
    InternetSucheDialog search(CMainFrame::Instance(), {});
    auto* list = search.findChild<QListWidget*>(u"Suchdienste"_s);
    ASSERT_EQ(list->count(), 2);
    search.show();
    QCoreApplication::processEvents();
    const int line = list->fontMetrics().height();
    const int box = list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
    for (int row = 0; row < list->count(); ++row)
        EXPECT_GE(list->visualItemRect(list->item(row)).height(), std::max(line, box) + line / 3)
            << row;
    // The manager's rows are as high as the rows of the program's other lists.
    {
        ASSERT_TRUE(search.StoreServiceChecks());
        SuchdiensteDialog manager(search.Ticked(), &search);
        manager.show();
        QCoreApplication::processEvents();
        auto* rows = manager.findChild<QTreeWidget*>();
        ASSERT_EQ(rows->topLevelItemCount(), 2);
        for (int row = 0; row < 2; ++row)
            EXPECT_GE(rows->visualItemRect(rows->topLevelItem(row)).height(),
                      rows->fontMetrics().height() + ListCellDelegate::kRowPadding)
                << row;
        manager.reject();
    }
    // Nothing in it grows usefully: one size, which cannot be dragged larger.
    EXPECT_EQ(search.minimumSize(), search.maximumSize());
    search.reject();

    // Seven services (as supplied) and ten are all in view, without a scroll bar, and the list
    // ends with its last row (it showed about two empty rows below seven); it grows no further
    // than a dozen.
    std::vector<Suchdienst> many;
    for (int n = 1; n <= 14; ++n)
        many.push_back({u"Dienst %1"_s.arg(n), u"http://127.0.0.1/%1?q="_s.arg(n), n == 1});
    for (const int count : {7, 10, 14}) {
        ASSERT_TRUE(
            SuchdienstTabelle::Write(SuchdienstTabelle::Path(),
                                     std::vector<Suchdienst>(many.begin(), many.begin() + count)));
        InternetSucheDialog longer(CMainFrame::Instance(), {});
        auto* rows = longer.findChild<QListWidget*>(u"Suchdienste"_s);
        longer.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(longer.minimumSize(), longer.maximumSize()) << count;
        const int shown = std::min(count, 12);
        EXPECT_EQ(rows->visualItemRect(rows->item(shown - 1)).bottom() + 1,
                  rows->viewport()->height())
            << count;
        EXPECT_EQ(rows->verticalScrollBar()->isVisible(), count > 12) << count;
        longer.reject();
    }
}

TEST_F(Internet, TheServicesAreTickedManagedUnderTheRightsAndRewrittenInTheirNewOrder)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const QString path = SuchdienstTabelle::Path();
    ASSERT_TRUE(SuchdienstTabelle::Write(path, {{u"Eins"_s, u"http://127.0.0.1/1?q="_s, true},
                                                {u"Zwei"_s, u"http://127.0.0.1/2?q="_s, false}}));
    InternetSucheDialog search(CMainFrame::Instance(), {});
    auto* list = search.findChild<QListWidget*>(u"Suchdienste"_s);
    ASSERT_EQ(list->count(), 2);
    // OK and Cancel stand in a button box, so that they carry the icons they have everywhere.
    for (const QPushButton* button : search.findChildren<QPushButton*>()) {
        if (button->text() == text::ButtonOk.Str() || button->text() == text::ButtonCancel.Str()) {
            EXPECT_TRUE(qobject_cast<QDialogButtonBox*>(button->parentWidget()))
                << button->text().toStdString();
        }
    }
    Messages().Expect(text::NoSearchTerm);
    search.accept();
    search.findChild<QComboBox*>()->setEditText(u"Meyer"_s);
    list->item(0)->setCheckState(Qt::Unchecked);
    Messages().Expect(text::ServicesNotChosen);
    search.accept();
    EXPECT_EQ(search.result(), QDialog::Rejected) << "the dialog stays open";
    list->item(1)->setCheckState(Qt::Checked);

    {
        // The manager keeps the tick of the service ticked when it opened, whatever its place.
        ASSERT_TRUE(search.StoreServiceChecks());
        SuchdiensteDialog manager(search.Ticked(), &search);
        auto* rows = manager.findChild<QTreeWidget*>();
        ASSERT_EQ(rows->topLevelItemCount(), 2);
        // The first time, the columns share the list's width: no needless scroll bar.
        manager.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(rows->horizontalScrollBar()->isVisible());
        WhenShown<SuchdienstDialog>([](SuchdienstDialog& entry) {
            auto edits = entry.findChildren<QLineEdit*>();
            edits[0]->setText(u"zwei"_s); // the same name in other letters
            edits[1]->setText(u"http://127.0.0.1/x?q="_s);
            entry.accept();
        });
        manager.OnNew();
        EXPECT_EQ(rows->topLevelItemCount(), 2) << "a name is there once";
        WhenShown<SuchdienstDialog>([](SuchdienstDialog& entry) {
            // Nothing in it grows: it keeps one size, with no resize strip under its buttons.
            EXPECT_EQ(entry.minimumSize(), entry.maximumSize());
            auto edits = entry.findChildren<QLineEdit*>();
            edits[0]->setText(u"Drei"_s);
            edits[1]->setText(u"http://127.0.0.1/3?q="_s);
            entry.accept();
        });
        manager.OnNew();
        ASSERT_EQ(rows->topLevelItemCount(), 3);
        // Dropped on the first row, the second goes before it.
        manager.findChild<SuchdienstListe*>()->MoveRows({rows->topLevelItem(1)}, 0);
        rows->clearSelection();
        rows->topLevelItem(2)->setSelected(true);
        Messages().Expect(text::ReallyDelete, Answer::Yes);
        manager.OnDelete();

        Rights rights = Session::Current().AllRights();
        rights.reset(std::size_t(Right::Add));
        Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
        Messages().Expect(text::NotAllowedToAdd);
        manager.OnNew();
        manager.accept();
    }
    EXPECT_EQ(*SuchdienstTabelle::Read(path),
              std::vector<Suchdienst>({{u"Zwei"_s, u"http://127.0.0.1/2?q="_s, true},
                                       {u"Eins"_s, u"http://127.0.0.1/1?q="_s, false}}));
    EXPECT_TRUE(Messages().Done());
}

// A services table cut short (its header counts three services, the file holds one and part of
// the next) would show one, and the manager's OK would write the table with it alone: the read is
// refused, naming the file, the manager does not open, and the file stays as it was.
TEST_F(Internet, AServicesTableCutShortIsRefusedAndNotWrittenShort)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const QString path = SuchdienstTabelle::Path();
    ASSERT_TRUE(SuchdienstTabelle::Write(path, {{u"Eins"_s, u"http://127.0.0.1/1?q="_s, true},
                                                {u"Zwei"_s, u"http://127.0.0.1/2?q="_s, false},
                                                {u"Drei"_s, u"http://127.0.0.1/3?q="_s, false}}));
    // One whole record and half the next follow the header.
    ASSERT_TRUE(KeepRecordsOf(path, 1.5));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // What it lost, the path on a line of its own, then which list it is and what to do.
    const QString told = u"Die Datei ist unvollständig: Von ihren 3 Datensätzen ist nur einer "
                         u"vorhanden.\n"_s +
                         path +
                         u"\nDie Liste der Internet-Suchdienste konnte nicht gelesen werden. Die "
                         u"Adressen selbst sind davon nicht betroffen."_s;
    Messages().ExpectContaining(told);
    EXPECT_FALSE(SuchdienstTabelle::Read(path));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Messages().Shown().back().text.startsWith(told));
    Messages().ExpectContaining(told);
    SuchdiensteDialog manager({}, nullptr);
    EXPECT_TRUE(Messages().Done());
    bool shown = false;
    QTimer::singleShot(0, &manager, [&] {
        shown = manager.isVisible();
        manager.accept();
    });
    EXPECT_EQ(manager.exec(), QDialog::Rejected);
    EXPECT_FALSE(shown);
    manager.accept();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

namespace {

// Takes the pages that the program hands to the desktop's browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser()
    {
        QDesktopServices::setUrlHandler(u"http"_s, this, "Open");
        QDesktopServices::setUrlHandler(u"https"_s, this, "Open");
    }
    ~Browser() override
    {
        QDesktopServices::unsetUrlHandler(u"http"_s);
        QDesktopServices::unsetUrlHandler(u"https"_s);
    }
    QStringList opened;

public slots:
    void Open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

TEST_F(Internet, TheHomePageKeepsItsAddressOrGetsWwwInFront)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    Browser browser;
    const struct
    {
        QString typed, opened;
    } cases[] = {
        {u"https://www.Meyer.de/Kontakt"_s, u"https://www.meyer.de/Kontakt"_s},
        {u"WWW.Meyer.de/Team/www.x"_s, u"http://www.meyer.de/Team/www.x"_s},
        {u"meyer.de"_s, u"http://www.meyer.de"_s},
    };
    for (const auto& c : cases) {
        Type(u"INTERNET"_s, c.typed);
        browser.opened.clear();
        ASSERT_TRUE(Trigger(command::Internet));
        EXPECT_EQ(browser.opened, QStringList{c.opened}) << c.typed.toStdString();
    }
    Type(u"INTERNET"_s, u"file:///etc/passwd"_s);
    browser.opened.clear();
    ASSERT_TRUE(Trigger(command::Internet));
    EXPECT_TRUE(browser.opened.isEmpty()) << "only web pages are opened";
}

#include "InternetTest.moc"
