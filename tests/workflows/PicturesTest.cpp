// Picture fields as a user works with them: a picture put into a field is the record's at once
// while browsing, only with the right to change the record, and the picture window edits it in
// undoable steps and saves it back into the field.
#include "resources/commands/Pictures.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/LApplication.h"
#include "pictures/BildDoc.h"
#include "pictures/BildEigenschaftenDialog.h"
#include "pictures/BildView.h"
#include "pictures/BildZoomBox.h"
#include "platform/TempFolder.h"
#include "resources/commands/Application.h"
#include "resources/commands/Fax.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Communication.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Pictures.h"
#include "resources/texts/SideWindows.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "support/AccessKeys.h"
#include "support/FileChoice.h"
#include "support/MailLauncher.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>

namespace {

int PictureField(FensterDoc& doc)
{
    std::vector<MaskenElement>& elements = doc.View().Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].Kind() == MaskKind::PictureField)
            return int(i);
    }
    return -1;
}

QString WritePicture(const QString& folder, const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QString path = QDir(folder).filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

using Pictures = AppFixture;

TEST_F(Pictures, APictureLoadedWhileBrowsingIsTheRecordsAtOnceAndDeletingIsToo)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    const int field = PictureField(doc);
    ASSERT_GE(field, 0);
    const QString path = WritePicture(Folder(), QStringLiteral("foto.png"), QSize(40, 30));

    doc.SetCurrentPictureElement(field);
    ASSERT_TRUE(doc.View().Elements()[std::size_t(field)].LoadPicture(path));
    doc.StoreNewPicturePath();
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_FALSE(doc.View().Elements()[std::size_t(field)].HasPicture());
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    const MaskenElement& shown = doc.View().Elements()[std::size_t(field)];
    ASSERT_TRUE(shown.HasPicture()) << "the path went into the record";
    EXPECT_EQ(shown.PicturePath(), path);

    ASSERT_TRUE(Trigger(command::DeletePicture));
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_FALSE(doc.View().Elements()[std::size_t(field)].HasPicture());
}

TEST_F(Pictures, ADoubleClickLoadsAPictureIntoAnEmptyFieldAndEditsAShownOne)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    const int field = PictureField(doc);
    ASSERT_GE(field, 0);
    const QPoint inside = doc.View().Elements()[std::size_t(field)].Rect().center();
    const QString path = WritePicture(Folder(), QStringLiteral("doppel.png"), QSize(40, 30));

    ChooseInFileDialog(path);
    QTest::mouseDClick(&doc.View(), Qt::LeftButton, {}, inside);
    ASSERT_TRUE(doc.View().Elements()[std::size_t(field)].HasPicture());
    EXPECT_EQ(doc.View().Elements()[std::size_t(field)].PicturePath(), path);

    QTest::mouseDClick(&doc.View(), Qt::LeftButton, {}, inside);
    auto* window = static_cast<BildDoc*>(Documents::FindByPath(DocumentKind::Picture, path));
    ASSERT_TRUE(window) << "the picture window opens the field's picture";
    EXPECT_TRUE(window->CloseFile(false));

    // A user without the right to load a picture is told so, not only given a beep.
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_FALSE(doc.View().Elements()[std::size_t(field)].HasPicture());
    Rights rights;
    rights.set();
    rights.reset(std::size_t(Right::Add));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    Messages().Expect(text::NotAllowedToAdd);
    QTest::mouseDClick(&doc.View(), Qt::LeftButton, {}, inside);
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(doc.View().Elements()[std::size_t(field)].HasPicture());
}

TEST_F(Pictures, WithoutTheRightToChangeAPictureIsNotWrittenIntoTheRecord)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    const int field = PictureField(doc);
    ASSERT_GE(field, 0);
    const QString path = WritePicture(Folder(), QStringLiteral("foto.png"), QSize(40, 30));
    Rights rights;
    rights.set();
    rights.reset(std::size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);

    doc.SetCurrentPictureElement(field);
    doc.View().Elements()[std::size_t(field)].LoadPicture(path);
    Messages().Expect(text::NotAllowedToChange);
    doc.StoreNewPicturePath();
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(doc.View().Elements()[std::size_t(field)].HasPicture())
        << "the form shows the record as it is stored";

    // Printing and copying a picture need their rights as well.
    rights.set();
    rights.reset(std::size_t(Right::Print));
    rights.reset(std::size_t(Right::Export));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    doc.View().Elements()[std::size_t(field)].LoadPicture(path);
    Messages().Expect(text::NotAllowedToPrint);
    doc.Commands().Find(command::PrintPicture.id)->run();
    Messages().Expect(text::NoRightToExport);
    doc.Commands().Find(command::SavePictureAs.id)->run();
    EXPECT_TRUE(Messages().Done());

    // Cutting needs both rights to delete and to copy: with one of them it copies nothing.
    rights.set();
    rights.reset(std::size_t(Right::Delete));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    QApplication::clipboard()->clear();
    Messages().Expect(text::NotAllowedToCut);
    doc.Commands().Find(command::CutPicture.id)->run();
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(doc.View().Elements()[std::size_t(field)].HasPicture());
}

TEST_F(Pictures, ThePictureWindowUndoesFourStepsAndSavesBackIntoTheField)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    const int field = PictureField(doc);
    ASSERT_GE(field, 0);
    const QString path = WritePicture(Folder(), QStringLiteral("bild.png"), QSize(40, 30));
    doc.SetCurrentPictureElement(field);
    doc.View().Elements()[std::size_t(field)].LoadPicture(path);
    doc.StoreNewPicturePath();

    ASSERT_TRUE(Trigger(command::EditPicture));
    auto* window = static_cast<BildDoc*>(Documents::FindByPath(DocumentKind::Picture, path));
    ASSERT_TRUE(window);
    for (int i = 0; i < 5; ++i)
        window->Rotate(1);
    int undone = 0;
    while (window->Picture().Undo())
        ++undone;
    EXPECT_EQ(undone, 4);
    EXPECT_EQ(window->Picture().Image().size(), QSize(30, 40)) << "one turn is left";
    EXPECT_EQ(window->Picture().Image().pixel(29, 0), qRgb(255, 0, 0)) << "turned clockwise";
    window->Mirror(true);
    EXPECT_EQ(window->Picture().Image().pixel(0, 0), qRgb(255, 0, 0));

    ASSERT_TRUE(window->OnSave());
    const MaskenElement& shown = doc.View().Elements()[std::size_t(field)];
    EXPECT_EQ(shown.Picture().size(), QSize(30, 40)) << "the field shows the saved picture";
    EXPECT_EQ(QImage(path).size(), QSize(30, 40));
    EXPECT_TRUE(window->CloseFile(false));
}

// In a main window as narrow as at 200 %, the zoom box waits behind the bar's arrow: Shift+F6
// from the picture, clicked, reaches it there, opening the arrow, and Tab leads back to the picture
// and closes the arrow again.
// The picture's properties are a list of values: nothing in it grows, so it keeps one size, fixed
// before it shows (no resize strip under its button), with every value shown whole, a long folder
// wrapped within it.
TEST_F(Pictures, ThePicturePropertiesKeepOneSizeWithEveryValueWhole)
{
    const QString deep = QDir(Folder()).filePath(
        QStringLiteral("Fotos der Mitglieder/Jahreshauptversammlung im Vereinsheim/Vorstand"));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString path = WritePicture(deep, QStringLiteral("foto.png"), QSize(40, 30));
    for (const QString& shown : {QString(), path}) {
        SCOPED_TRACE(shown.toStdString());
        BildEigenschaftenDialog dialog(nullptr, shown, QImage(path));
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        // Under a window manager the window may pass through a stale size as it is mapped.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.size() == dialog.maximumSize(); }, 2000));
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->geometry().right(), dialog.width());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
    }
}

TEST_F(Pictures, TheZoomBoxBehindTheArrowIsReachedByKeyboard)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    CMainFrame& main = *CMainFrame::Instance();
    main.showNormal();
    main.resize(400, 500);
    BildDoc* window = BildDoc::Open(WritePicture(Folder(), QStringLiteral("b.png"), QSize(50, 40)));
    ASSERT_TRUE(window);
    QApplication::processEvents();
    main.layout()->activate();
    auto* box = main.findChild<BildZoomBox*>();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->isHidden()) << "the box has room in its row";
    // A click into the picture's area gives it the keys.
    QTest::mouseClick(window->View().parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(QApplication::focusWidget(), &window->View());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(box->isVisible());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->View());
    QApplication::processEvents();
    EXPECT_TRUE(box->isHidden()) << "the arrow closes once the walk has left the bar";
    EXPECT_TRUE(window->CloseFile(false));
}

TEST_F(Pictures, TheZoomBoxOfThePictureBarShowsAndSetsTheActiveWindowsZoom)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const QString browsing = CMainFrame::Instance()->Status().Text(2);
    const QString path = WritePicture(Folder(), QStringLiteral("gross.png"), QSize(200, 100));
    BildDoc* window = BildDoc::Open(path);
    ASSERT_TRUE(window);
    QApplication::processEvents();
    auto* box = CMainFrame::Instance()->findChild<BildZoomBox*>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetZoom(), window->Zoom());

    // Typed and taken with Enter, within 10 to 800 per cent; what holds no number changes
    // nothing.
    const struct
    {
        const char* typed;
        int zoom;
    } cases[] = {{"250 %", 250}, {"75", 75}, {"5%", 10}, {"5000", 800}, {"viel", 800}};
    for (const auto& [typed, zoom] : cases) {
        box->setEditText(QString::fromLatin1(typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(window->Zoom(), zoom) << typed;
        EXPECT_EQ(box->currentText(), QStringLiteral("%1%").arg(zoom)) << typed;
    }
    // Tab and Shift+Tab lead from the box back to the picture, not into another window.
    for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        ShowTool(*box);
        box->setFocus();
        Press(Qt::Key_Tab, modifiers);
        EXPECT_TRUE(QApplication::focusWidget() == &window->View()) << modifiers;
    }
    // Zooming by command shows in the box as well.
    ASSERT_TRUE(Trigger(command::PictureZoomActual));
    EXPECT_EQ(box->currentText(), QStringLiteral("100%"));
    EXPECT_TRUE(window->CloseFile(false));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(CMainFrame::Instance()->Status().Text(2), browsing)
        << "the address window shows its own texts again";
}

// Without a fax line the picture window's "Faxen..." is greyed, as every other fax command is,
// instead of offering what then only beeps.
TEST_F(Pictures, WithoutAFaxLineThePictureWindowOffersNoFax)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    BildDoc* window = BildDoc::Open(WritePicture(Folder(), QStringLiteral("fax.png"), {20, 10}));
    ASSERT_TRUE(window);
    QApplication::processEvents();
    EXPECT_TRUE(CommandRouter::Instance().IsEnabled(command::PicturePrint.id)) << "a picture";
    EXPECT_FALSE(CommandRouter::Instance().IsEnabled(command::FaxPicture.id));
    EXPECT_TRUE(window->CloseFile(false));
    // Faxing sends the picture, as the fax window's own button does: it shows no printer.
    EXPECT_STREQ(command::FaxPicture.icon, command::FaxSend.icon);
}

// Datei > Senden and Senden als ZIP-Datei without a mail program, or with one that fails (also
// after the launcher's wait, told when it does): the message names the picture's file on a line
// of its own and says what to do, with the warning icon, as the address window's E-Mail does. A ZIP
// file made for the mail program is named with the picture it held, and is not left in the
// temporary folder.
TEST_F(Pictures, SendingAPictureWithoutAWorkingMailProgramNamesItsFile)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const QString path = WritePicture(Folder(), QStringLiteral("senden.png"), {20, 10});
    BildDoc* window = BildDoc::Open(path);
    ASSERT_TRUE(window);
    QApplication::processEvents();
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString zip = text::PictureSubject.Str() + QStringLiteral(".zip");
    const auto made = [] {
        return QDir(TempFolder::Path())
            .entryList({QStringLiteral("zip-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const QStringList before = made();
    // 5: a mail program that fails after the launcher's wait, told when it does.
    constexpr int kLate = 5;
    for (const Command* send : {&command::SendPicture, &command::SendPictureZip}) {
        for (int exitCode : {MailLauncher::kNone, 3, 4, kLate}) {
            SCOPED_TRACE(exitCode);
            const bool late = exitCode == kLate;
            if (late)
                exitCode = 4;
            const MailLauncher launcher(exitCode, late ? 3.5 : 0);
            const bool zipped = send == &command::SendPictureZip && exitCode != MailLauncher::kNone;
            const QString said =
                zipped ? (exitCode == 4 ? text::MailProgramFailedForZip : text::NoMailProgramForZip)
                             .Str()
                             .arg(zip, shown)
                : exitCode == 4 ? text::MailProgramFailed.Str().arg(shown)
                                : text::NoMailProgram.Str().arg(shown);
            Messages().ExpectContaining(said);
            ASSERT_TRUE(Trigger(*send));
            for (int i = 0; late && i < 300 && !Messages().Done(); ++i)
                QTest::qWait(20);
            EXPECT_TRUE(Messages().Done());
            ASSERT_FALSE(Messages().Shown().empty());
            EXPECT_EQ(Messages().Shown().back().text, said);
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
            EXPECT_EQ(made(), before);
        }
    }
    EXPECT_TRUE(window->CloseFile(false));
}

// "Zoom-Vorschau einstellen..." in the picture window's Ansicht is reached by its first letter,
// which no other entry there claims, and so in the picture field's pop-up menu.
TEST_F(Pictures, ZoomPreviewSettingsIsReachedByItsZ)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    BildDoc* window = BildDoc::Open(WritePicture(Folder(), QStringLiteral("zoom.png"), {20, 10}));
    ASSERT_TRUE(window);
    QApplication::processEvents();
    QStringList entries;
    for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (!popup->menu() || popup->text() != text::MenuView.Str())
            continue;
        emit popup->menu()->aboutToShow();
        for (const QAction* action : popup->menu()->actions())
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0);
    }
    ASSERT_TRUE(entries.contains(command::ZoomPreviewSettings.MenuText()))
        << entries.join(u" | ").toStdString();
    EXPECT_EQ(AccessKey(command::ZoomPreviewSettings.MenuText()), u'z');
    EXPECT_EQ(SharedAccessKeys(entries), QStringList());
    EXPECT_TRUE(window->CloseFile(false));
}

// The picture window's status line tells the picture's size and zoom; without a picture it
// takes no room, and the picture's area reaches down to the window's edge.
TEST_F(Pictures, ThePictureWindowsStatusLineTakesRoomOnlyWithAPicture)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const auto gap = [](const BildDoc& window) {
        const auto* area = window.findChild<QScrollArea*>();
        return area ? window.rect().bottom() - area->geometry().bottom() : -1;
    };
    BildDoc* empty = BildDoc::OpenEmpty();
    ASSERT_TRUE(empty);
    QApplication::processEvents();
    EXPECT_EQ(gap(*empty), 0);
    EXPECT_TRUE(empty->CloseFile(false));
    BildDoc* shown = BildDoc::Open(WritePicture(Folder(), QStringLiteral("klein.png"), {20, 10}));
    ASSERT_TRUE(shown);
    QApplication::processEvents();
    EXPECT_GT(gap(*shown), 0);
    EXPECT_TRUE(shown->CloseFile(false));
}

// Two pictures of one name from different folders stand side by side under one title: the window
// list and the chooser tell them apart, each by the number it came with, which stays when the
// other is chosen.
TEST_F(Pictures, WindowsOfOneTitleAreToldApartInTheWindowList)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/zwei")));
    BildDoc* first = BildDoc::Open(WritePicture(Folder(), QStringLiteral("bild.png"), {20, 10}));
    BildDoc* second = BildDoc::Open(
        WritePicture(Folder() + QStringLiteral("/zwei"), QStringLiteral("bild.png"), {20, 10}));
    ASSERT_TRUE(first && second);
    QApplication::processEvents();
    CMainFrame& frame = *CMainFrame::Instance();
    // The entries of "Fenster" as the user opens it.
    const auto entries = [&frame] {
        QStringList shown;
        for (QAction* popup : frame.menuBar()->actions()) {
            if (!popup->menu() || popup->text() != text::MenuWindow.Str())
                continue;
            emit popup->menu()->aboutToShow();
            for (const QAction* action : popup->menu()->actions()) {
                const int id = action->data().toInt();
                if (id >= command::WindowFirst.id && id < command::WindowFirst.id + 9)
                    shown << action->text().section(u' ', 1);
            }
        }
        return shown;
    };
    QStringList titles = frame.ListedTitles();
    ASSERT_EQ(titles.size(), 3);
    // The active window, opened last, comes first.
    EXPECT_EQ(titles[0], u"bild.png:2");
    EXPECT_EQ(titles[1], u"bild.png:1");
    EXPECT_FALSE(titles[2].contains(u':'));
    EXPECT_EQ(entries().mid(0, 2), titles.mid(0, 2));
    // Their title bars show the numbers too.
    const auto barTitles = [&frame] {
        QStringList shown;
        for (const QMdiSubWindow* window : frame.VisibleWindows())
            shown << LApplication::ShownTitle(*window);
        return shown;
    };
    EXPECT_EQ(barTitles(), titles);
    for (int round = 0; round < 2; ++round) {
        frame.ActivateWindowByIndex(1);
        QApplication::processEvents();
        titles = frame.ListedTitles();
        EXPECT_EQ(titles[0], round == 0 ? u"bild.png:1" : u"bild.png:2");
        EXPECT_EQ(titles[1], round == 0 ? u"bild.png:2" : u"bild.png:1");
        EXPECT_EQ(entries().mid(0, 2), titles.mid(0, 2));
        EXPECT_EQ(barTitles(), titles);
    }
    // The one left of that title needs no number.
    EXPECT_TRUE(first->CloseFile(false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !barTitles().join(u' ').contains(u':'); }, 2000));
    EXPECT_FALSE(frame.ListedTitles().join(u' ').contains(u':'));
    EXPECT_TRUE(second->CloseFile(false));
}

// A window that lies outside the scrolled window area comes into sight when it is chosen from
// "Fenster" or by the key for the next window.
TEST_F(Pictures, AWindowChosenOutsideTheScrolledAreaComesIntoSight)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    BildDoc* picture = BildDoc::Open(WritePicture(Folder(), QStringLiteral("bild.png"), {20, 10}));
    ASSERT_TRUE(picture);
    QApplication::processEvents();
    CMainFrame& frame = *CMainFrame::Instance();
    QMdiArea& area = frame.WindowArea();
    const QList<QMdiSubWindow*> windows = frame.VisibleWindows();
    ASSERT_EQ(windows.size(), 2);
    QMdiSubWindow* far = windows[1];
    for (QMdiSubWindow* window : windows) {
        window->showNormal();
        window->resize(200, 150);
        window->move(0, 0);
    }
    far->move(area.viewport()->width() + 300, area.viewport()->height() + 200);
    QApplication::processEvents();
    const auto inSight = [&area](const QMdiSubWindow* window) {
        return area.viewport()->rect().contains(window->geometry());
    };
    ASSERT_FALSE(inSight(far));
    frame.ActivateWindowByIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(area.currentSubWindow(), far);
    EXPECT_TRUE(inSight(far));
    // Back to the first, scrolled out of sight meanwhile, by the next window's key.
    ASSERT_FALSE(inSight(windows[0]));
    area.activateNextSubWindow();
    QApplication::processEvents();
    EXPECT_EQ(area.currentSubWindow(), windows[0]);
    EXPECT_TRUE(inSight(windows[0]));
    EXPECT_TRUE(picture->CloseFile(false));
}
