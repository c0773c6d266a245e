// The side windows in the running program: notes and keywords entered for a record are there
// after a restart, a keyword run reaches exactly the records of its range, and two users
// changing one record's keywords keep each other's.
#include "resources/texts/SideWindows.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/RollenText.h"
#include "addresswindow/mask/MaskLoader.h"
#include "addresswindow/table/FensterTabelle.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/controls/launcher/LOutBarCtrl.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/controls/lists/ListCellDelegate.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Exchange.h"
#include "search/NebenKriterien.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/Tiling.h"
#include "shell/commands/CommandRouter.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/documents/DokumentKatalogDialog.h"
#include "sidewindows/hyperlink/HyperlinkDialog.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/keywords/StichwortKatalogDialog.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"
#include "support/ButtonsWithIcons.h"
#include "support/DamagedIndex.h"
#include "support/DesktopThemes.h"
#include "support/DiskRoom.h"
#include "support/ModalDriver.h"
#include "support/PopUpEntries.h"
#include "support/TableCutShort.h"
#include "support/WriteProtectedFolder.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace {

// The objects of an address file's mask, as its file holds them.
std::vector<MaskObject> MaskObjectsOf(const QString& path)
{
    auto mask = MaskTable::Open(path);
    return mask ? mask->Read().value_or(std::vector<MaskObject>()) : std::vector<MaskObject>();
}

// Cuts a mask file of count objects after its first kept ones, as a disk that ran full would.
void KeepFirstMaskObjects(const QString& maskPath, qint64 count, qint64 kept)
{
    ASSERT_TRUE(DropRecordsOf(maskPath, double(count - kept)));
}

// The bars docked and shown in an address window, from the top down.
std::vector<const QDockWidget*> DockedBarsTopDown(const FensterRahmen& frame)
{
    std::vector<const QDockWidget*> bars;
    for (const QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
        if (bar->isVisible() && !bar->isFloating())
            bars.push_back(bar);
    }
    std::sort(bars.begin(), bars.end(), [](const QDockWidget* one, const QDockWidget* other) {
        return one->y() < other->y();
    });
    return bars;
}

// The bars shown beside the form stand inside the window one under another, none reaching under
// the title of the bar below it, each with its content inside it; a list with headings shows a
// whole row under them, also above a sideways scroll bar.
void ExpectBarsOneUnderAnother(const FensterRahmen& frame)
{
    const std::vector<const QDockWidget*> bars = DockedBarsTopDown(frame);
    for (size_t at = 0; at < bars.size(); ++at) {
        SCOPED_TRACE(bars[at]->objectName().toStdString());
        EXPECT_TRUE(frame.rect().contains(bars[at]->geometry()));
        EXPECT_TRUE(bars[at]->rect().contains(bars[at]->widget()->geometry()));
        const auto* list = qobject_cast<const QTableView*>(bars[at]->widget());
        if (list && !list->horizontalHeader()->isHidden() && list->maximumHeight() > 0) {
            EXPECT_GE(list->viewport()->height(), list->verticalHeader()->defaultSectionSize())
                << "sideways scroll bar " << list->horizontalScrollBar()->isVisible();
        }
        if (at > 0) {
            EXPECT_GT(bars[at]->y(), bars[at - 1]->geometry().bottom());
        }
    }
}

// Where the window has room for every bar's first share (a list's headings and its rows up to
// three above its sideways scroll bar, two lines of a text, an empty list its least height), the
// bars share what is left alike: none keeps room it does not use while another shows a line.
void ExpectBarsShareTheHeightAlike(const FensterRahmen& frame)
{
    const std::vector<const QDockWidget*> bars = DockedBarsTopDown(frame);
    ASSERT_FALSE(bars.empty());
    std::map<QString, int> extra;
    for (const QDockWidget* bar : bars) {
        const QWidget* content = bar->widget();
        int first = 2 * content->fontMetrics().height();
        const auto* list = qobject_cast<const QTableView*>(content);
        if (list && !list->horizontalHeader()->isHidden())
            first =
                list->horizontalHeader()->height() +
                std::clamp(list->model()->rowCount(), 1, 3) *
                    list->verticalHeader()->defaultSectionSize() +
                (list->horizontalScrollBar()->isVisible() ? list->horizontalScrollBar()->height()
                                                          : 0);
        else if (list)
            first = 2 * list->verticalHeader()->defaultSectionSize();
        if (const auto* framed = qobject_cast<const QFrame*>(content))
            first += 2 * framed->frameWidth();
        if (list && list->model()->rowCount() == 0)
            first = content->minimumHeight();
        extra[bar->objectName()] = content->height() - first;
    }

    const auto [least, most] =
        std::minmax_element(extra.begin(), extra.end(), [](const auto& one, const auto& other) {
            return one.second < other.second;
        });
    EXPECT_GE(least->second, 0) << least->first.toStdString();
    EXPECT_LE(most->second - least->second, int(bars.size()) + 4)
        << most->first.toStdString() << " " << most->second << ", " << least->first.toStdString()
        << " " << least->second;
}

class SideWindows : public AppFixture
{
protected:
    StichwortFenster& Keywords() { return *Doc().Frame().findChild<StichwortFenster*>(); }
    NotizFenster& Notes() { return *Doc().Frame().findChild<NotizFenster*>(); }

    // The address window with all five side bars shown.
    QMdiSubWindow* ShowEveryBar()
    {
        FensterRahmen& frame = Doc().Frame();
        auto* sub = qobject_cast<QMdiSubWindow*>(frame.parentWidget());
        if (sub)
            ShowEveryBarOf(*sub);
        return sub;
    }
    static void ShowEveryBarOf(QMdiSubWindow& window)
    {
        auto* frame = qobject_cast<FensterRahmen*>(window.widget());
        for (QDockWidget* bar :
             frame ? frame->findChildren<QDockWidget*>() : QList<QDockWidget*>{}) {
            if (bar->isHidden())
                frame->ToggleSideBar(bar);
        }
    }

    // The windows cascaded, and the one in front; none when the command was greyed.
    QMdiSubWindow* CascadedFront()
    {
        if (!Trigger(command::Cascade))
            return nullptr;
        QTest::qWait(20);
        return CMainFrame::Instance()->WindowArea().activeSubWindow();
    }

    // A main window of 800 × 500, or the size given, with the sample's file of three records, or
    // the number given, and copies of it in windows of their own, `count` in all.
    void OpenCopies(int count, QSize size = {800, 500}, int records = 3)
    {
        const QString first = WriteSample(records);
        QStringList files{first};
        const QFileInfo sample(first);
        for (int n = 2; n <= count; ++n) {
            const QString folder = Folder() + QStringLiteral("/kopie%1").arg(n);
            ASSERT_TRUE(QDir().mkpath(folder));
            for (const QFileInfo& file : sample.dir().entryInfoList(QDir::Files))
                ASSERT_TRUE(QFile::copy(file.filePath(), folder + u'/' + file.fileName()));
            files << folder + u'/' + sample.fileName();
        }
        ASSERT_TRUE(Start({}));
        CMainFrame& main = *CMainFrame::Instance();
        main.showNormal();
        main.resize(size);
        QTest::qWait(20);
        for (const QString& file : files)
            ASSERT_TRUE(FensterDoc::OpenInWindow(file));
    }

    // As OpenCopies, every bar of every window shown.
    void OpenCopiesWithEveryBar(int count, QSize size = {800, 500}, int records = 3)
    {
        ASSERT_NO_FATAL_FAILURE(OpenCopies(count, size, records));
        for (QMdiSubWindow* sub : CMainFrame::Instance()->WindowArea().subWindowList())
            ShowEveryBarOf(*sub);
    }

    // Four windows in a main window of 800 × 500, every bar wanted, tiled one above the other.
    void TileLowWithEveryBar()
    {
        ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4));
        ASSERT_TRUE(Trigger(command::TileHorizontally));
        QTest::qWait(40);
    }

    // The front one of `count` windows cascaded in a main window of that size, every bar wanted,
    // with its table shown; none where it did not show.
    struct CascadedTable
    {
        QMdiSubWindow* window;
        FensterRahmen* frame;
        const FensterTabelle* grid;
    };
    std::optional<CascadedTable> ShowCascadedTable(int count, QSize size)
    {
        OpenCopiesWithEveryBar(count, size, 30);
        QMdiSubWindow* front = CascadedFront();
        auto* frame = front ? qobject_cast<FensterRahmen*>(front->widget()) : nullptr;
        if (!frame || !Trigger(command::Table))
            return std::nullopt;
        QTest::qWait(100);
        const auto* grid = frame->findChild<FensterTabelle*>();
        if (!grid || !grid->isVisible())
            return std::nullopt;
        return CascadedTable{front, frame, grid};
    }

    // Whether the active window's menu entry has its check mark.
    bool EntryChecked(const Command& command)
    {
        CommandRouter::Instance().UpdateStates();
        const CommandHandler* handler = Doc().Commands().Find(command.id);
        return handler && handler->checked && handler->checked();
    }

    // The windows of the area that are shown and not minimised, each expected inside what the area
    // shows.
    static std::vector<const FensterRahmen*> FramesInsideArea(const QMdiArea& area)
    {
        std::vector<const FensterRahmen*> frames;
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            if (sub->isMinimized() || sub->isHidden())
                continue;
            const QRect place = sub->geometry();
            EXPECT_TRUE(area.viewport()->rect().contains(place))
                << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
            if (const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget()))
                frames.push_back(frame);
        }
        return frames;
    }

    // A second user's table on the same file.
    static std::unique_ptr<AdressTabelle> OpenElsewhere(const QString& path)
    {
        MaskLoader::Result mask = MaskLoader::Load(path);
        AdressTabelle::Problem problem = AdressTabelle::Problem::None;
        return AdressTabelle::Open(path, mask.objects, problem);
    }

    // "Ansicht" as the user opens it, with the entries of the active window.
    static QMenu* OpenedViewMenu()
    {
        for (QAction* menu : CMainFrame::Instance()->menuBar()->actions()) {
            if (menu->text() == text::MenuView.Str() && menu->menu()) {
                emit menu->menu()->aboutToShow();
                return menu->menu();
            }
        }
        return nullptr;
    }

    // The main window at this place on the screen and this size, with the contacts' bar shown.
    void ShowContactsIn(const QPoint& offset, const QSize& size)
    {
        CMainFrame& main = *CMainFrame::Instance();
        main.showNormal();
        main.setGeometry(QRect(main.screen()->availableGeometry().topLeft() + offset, size));
        auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
        ASSERT_TRUE(bar);
        if (!bar->isVisible())
            Doc().Frame().ToggleSideBar(bar);
        QApplication::processEvents();
    }

    // The contacts' bar shown, with its list, the list's headings and its rows.
    struct ShownContacts
    {
        NebenadresseFenster* bar;
        const LListCtrl& list;
        const QHeaderView& header;
        const QAbstractItemModel& rows;
    };

    // The active window maximised, with its contacts' bar shown; none where it did not show.
    std::optional<ShownContacts> ShowContactsMaximised()
    {
        QMdiSubWindow* sub = CMainFrame::Instance()->WindowArea().activeSubWindow();
        EXPECT_TRUE(sub);
        if (!sub)
            return std::nullopt;
        sub->showMaximized();
        QTest::qWait(20);
        FensterRahmen& frame = Doc().Frame();
        auto* contacts = frame.findChild<NebenadresseFenster*>();
        EXPECT_TRUE(contacts);
        if (contacts && !contacts->isVisible())
            frame.ToggleSideBar(contacts);
        QTest::qWait(40);
        EXPECT_TRUE(contacts && contacts->isVisible());
        if (!contacts || !contacts->isVisible())
            return std::nullopt;
        const LListCtrl& list = contacts->List();
        return ShownContacts{contacts, list, *list.horizontalHeader(), *list.model()};
    }

    static QStringList StoredKeywords(AdressTabelle& table, std::uint32_t recNo)
    {
        table.GoToRecNo(recNo);
        const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
        return Memo2::Parse(cp1252::Decode(table.Record().Memo(memo))).keywords.Entries();
    }

    // Tiles the area's windows each way, maximises the second and restores it: every window,
    // the second as well, stands where the tiling put it, tiled still, and the area does not
    // scroll.
    void ExpectTiledPlacesAfterMaximisingTheSecond(QMdiArea& area)
    {
        for (const Command* arrange : {&command::TileHorizontally, &command::TileVertically}) {
            SCOPED_TRACE(arrange->id);
            ASSERT_TRUE(Trigger(*arrange));
            QTest::qWait(20);
            const QList<QMdiSubWindow*> windows = area.subWindowList();
            ASSERT_GE(windows.size(), 2);
            std::vector<QRect> places;
            for (const QMdiSubWindow* sub : windows)
                places.push_back(sub->geometry());
            QMdiSubWindow* second = windows.at(1);
            area.setActiveSubWindow(second);
            second->showMaximized();
            QTest::qWait(20);
            second->showNormal();
            QTest::qWait(20);
            for (qsizetype at = 0; at < windows.size(); ++at) {
                SCOPED_TRACE(at);
                EXPECT_EQ(windows.at(at)->geometry(), places[size_t(at)]);
                EXPECT_EQ(TiledAs(*windows.at(at)),
                          arrange == &command::TileHorizontally ? Tiling::Rows : Tiling::Columns);
            }
            EXPECT_FALSE(area.verticalScrollBar()->isVisible());
            EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        }
    }
};

// A keyword catalogue or text-module table written with a longer text field than the program's
// keeps that field and its long entries whole when the list is saved.
TEST_F(SideWindows, ATableWithALongerTextFieldKeepsItsLongEntriesWhenSaved)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    struct Kind
    {
        QString table;
        const char* field;
        int length;
        std::function<std::unique_ptr<EintragsKatalogDialog>()> open;
    };
    const Kind kinds[] = {
        {StichwortKatalog::PathFor(path), "STICHWORT", StichwortLaenge,
         [&] { return std::make_unique<StichwortKatalogDialog>(Doc(), Keywords(), nullptr); }},
        {TextModulePath(), "TEXT", TextbausteinLaenge,
         [] {
             return std::make_unique<TextbausteinDialog>(TextbausteinDialog::Mode::Maintain,
                                                         nullptr);
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.field);
        const int longer = kind.length + 4;
        const QString longEntry = QString(longer - 1, u'x') + u'y';
        QFile::remove(kind.table);
        auto table = CreateTable(kind.table, {{kind.field, dbase::FieldType::Character, longer}});
        ASSERT_TRUE(table);
        for (const QString& entry : {longEntry, u"Kurz"_qs}) {
            table->Blank();
            table->Record().SetText(0, entry.toStdString());
            ASSERT_FALSE(table->Append());
        }
        ASSERT_TRUE(CloseTable(table));
        const auto dialog = kind.open();
        dialog->OnRowEdited(int(dialog->Rows().indexOf(u"Kurz"_qs)), u"Kürzer"_qs);
        ASSERT_TRUE(dialog->OnSave());
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(
            ReadTextTable(kind.table, kind.field, kind.length, text::KeywordCatalogueUnreadable)
                .value_or(QStringList()),
            (QStringList{longEntry, u"Kürzer"_qs}));
        auto reopened = dbase::Table::Open(NativePath(kind.table));
        ASSERT_TRUE(reopened);
        EXPECT_EQ((*reopened)->Fields()[0].length, longer);
    }
}

} // namespace

TEST_F(SideWindows, NotesAndKeywordsOfARecordAreThereAfterARestart)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().Frame().findChild<StichwortFenster*>());
    const int number = Doc().CurrentNumber();

    Notes().Edit().setFocus();
    Notes().Edit().selectAll();
    QTest::keyClicks(&Notes().Edit(), QStringLiteral("Rueckruf am Montag"));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Keywords().Apply({.keywords = {QStringLiteral("Messe")}}, true));
    EXPECT_TRUE(Keywords().Keywords().Contains(QStringLiteral("Messe")));

    Stop();
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().GoToRecord(number, false));
    Doc().ShowRecord(false);
    EXPECT_EQ(Notes().Edit().toPlainText(), QStringLiteral("Rueckruf am Montag"));
    EXPECT_TRUE(Keywords().Keywords().Contains(QStringLiteral("Messe")));
}

TEST_F(SideWindows, CtrlBPutsATextModuleIntoATextFieldOnOneLine)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const auto removeModules = qScopeGuard([] { QFile::remove(TextModulePath()); });
    ASSERT_TRUE(WriteTextTable(TextModulePath(), "TEXT", TextbausteinLaenge,
                               {QStringLiteral("Viele Gr\u00fc\u00dfe\r\nIhr\tTeam")}));
    const auto field = [&](const QString& name) -> EingabeFeld* {
        for (const FensterView::Field& f : Doc().View().Fields()) {
            if (f.edit->FieldName() == name)
                return f.edit;
        }
        return nullptr;
    };
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("STRASSE"), QString());
    EingabeFeld* place = field(QStringLiteral("STRASSE"));
    ASSERT_TRUE(place);
    WhenShown<TextbausteinDialog>([](TextbausteinDialog& dialog) {
        dialog.List().SelectRow(0);
        dialog.OnAssign();
    });
    QTest::keyClick(place->Editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(place->Text(), QStringLiteral("Viele Gr\u00fc\u00dfe Ihr Team"));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    // An address number takes no text module.
    EingabeFeld* number = field(QStringLiteral("KUNDENNR"));
    ASSERT_TRUE(number);
    QTest::keyClick(number->Editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(number->Text().isEmpty() || number->Text().front().isDigit());
}

TEST_F(SideWindows, ATextModuleAndASecondaryAddressEnteredThroughTheMenusAreThereAfterARestart)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    // The text modules belong to the program folder, which outlives this test.
    const auto removeModules = qScopeGuard([] { QFile::remove(TextModulePath()); });
    ASSERT_TRUE(WriteTextTable(TextModulePath(), "TEXT", TextbausteinLaenge,
                               {QStringLiteral("Mit freundlichen Gr\u00fc\u00dfen\r\nIhr Team")}));
    const int number = Doc().CurrentNumber();

    Notes().Edit().setFocus();
    WhenShown<TextbausteinDialog>([](TextbausteinDialog& dialog) {
        dialog.List().SelectRow(0);
        dialog.OnAssign();
    });
    ASSERT_TRUE(Trigger(command::NotesTextModule));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    ASSERT_TRUE(Trigger(command::SaveRecord));

    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const int before = bar->List().GetItemCount();
    const QString field = bar->Fields().front().column.field;
    WhenShown<NebenadresseDialog>([&](NebenadresseDialog& dialog) {
        qobject_cast<QLineEdit*>(dialog.Control(field))->setText(QStringLiteral("Ida Kern"));
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::NewSecondary));

    Stop();
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().GoToRecord(number, false));
    Doc().ShowRecord(false);
    // Inserted where the cursor stood, before the notes the record had.
    EXPECT_TRUE(Notes().Edit().toPlainText().startsWith(
        QStringLiteral("Mit freundlichen Gr\u00fc\u00dfen\nIhr Team")));
    bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_EQ(bar->List().GetItemCount(), before + 1);
    EXPECT_EQ(bar->List().GetItemText(before, 0), QStringLiteral("Ida Kern"));
}

// The mask's OK and Abbrechen show their captions and icons whole with an average character's
// room on either side (a mask's 75 pixels left "Abbrechen" nearly touching its edges), inside
// the dialog, in the usual font and in one that draws wider than the mask's, as text does at
// 200 %, and where the style gives them icons as they are shown, as on the desktop
// ("Abbrecher").
TEST_F(SideWindows, TheSecondaryAddressDialogShowsItsButtonsWhole)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString styleName = UseButtonsWithIcons();
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QApplication::setFont(usual);
        QApplication::setStyle(styleName);
    });
    QFont wider = usual;
    wider.setPointSizeF(usual.pointSizeF() * 1.25);
    for (const QFont& font : {usual, wider}) {
        QApplication::setFont(font);
        bool icons = false;
        QStringList cut;
        WhenShown<NebenadresseDialog>([&](NebenadresseDialog& dialog) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect inside =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const int caption =
                    button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) +
                    (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
                const int padding = button->fontMetrics().averageCharWidth();
                if (inside.width() < caption + 2 * padding ||
                    !dialog.rect().contains(button->geometry()))
                    cut << button->text();
                icons = icons || !button->icon().isNull();
            }
            // Widened, neither covers the other: they keep room between them.
            if (dialog.OkButton()
                    ->geometry()
                    .adjusted(-6, 0, 6, 0)
                    .intersects(dialog.CancelButton()->geometry()))
                cut << u"OK und Abbrechen übereinander"_qs;
            dialog.reject();
        });
        ASSERT_TRUE(Trigger(command::NewSecondary));
        EXPECT_TRUE(cut.isEmpty())
            << cut.join(u", "_qs).toStdString() << " at " << font.pointSizeF() << " pt";
        EXPECT_TRUE(icons);
    }
}

// A program that is ended (by the desktop, say) never closes its windows: the width the user
// gives a column of the secondary addresses is stored as it changes, with all the others.
TEST_F(SideWindows, AColumnWidthOfTheSecondaryAddressesIsStoredAsTheUserChangesIt)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const int columns = bar->List().ColumnCount();
    ASSERT_GE(columns, 2);
    const auto stored = [&](int column) {
        return Settings().Int(u"Nebenadresse", path + u':' + QString::number(column + 1), -1);
    };
    bar->List().horizontalHeader()->resizeSection(1, 123);
    EXPECT_EQ(stored(1), 123);
    for (int column = 0; column < columns; ++column)
        EXPECT_EQ(stored(column), bar->List().columnWidth(column)) << column;

    // Beside them the width of the list: the columns keep their share of a bar half as wide,
    // as the bar at 200 % after 100 % is; there only the first column showed.
    const int listWidth = Settings().Int(u"Nebenadresse", SecondaryListWidthName(path));
    EXPECT_EQ(listWidth, bar->List().contentsRect().width());

    Stop();
    ASSERT_TRUE(Start({path}));
    bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->List().columnWidth(1), 123 * bar->List().contentsRect().width() / listWidth,
                1);
    Stop();
    Settings().SetValue(u"Nebenadresse", SecondaryListWidthName(path), 2 * listWidth);
    ASSERT_TRUE(Start({path}));
    bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    // Its share, but never less than its heading needs.
    const int share = 123 * bar->List().contentsRect().width() / (2 * listWidth);
    const int heading = bar->List().horizontalHeader()->sectionSizeHint(1);
    EXPECT_NEAR(bar->List().columnWidth(1), std::max(share, std::min(123, heading)), 1);
}

TEST_F(SideWindows, TheViewMenuNamesTheSecondaryAddressesAsTheirBarDoes)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->windowTitle(), QStringLiteral("Ansprechpartner"));
    QMenu* view = OpenedViewMenu();
    ASSERT_TRUE(view);
    QAction* entry = nullptr;
    QAction* before = nullptr;
    for (QAction* action : view->actions()) {
        if (action->data().toInt() == command::ShowSecondaryBar.id)
            entry = action;
        else if (!entry)
            before = action;
    }
    ASSERT_TRUE(entry);
    // A line parts it from the bars the window always has.
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->isSeparator());
    // The access key goes to the first letter no other entry of "Ansicht" has; an ampersand of
    // the caption shows as one. The status bar names the bar as the entry does, as it names
    // the others.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Ansprechpartner", u"&Ansprechpartner"},
        {u"Nebenadresse", u"Ne&benadresse"},
        {u"Kontakte & Nachbarn", u"&Kontakte && Nachbarn"},
    };
    for (const auto& [caption, shown] : cases) {
        bar->setWindowTitle(QString::fromUtf16(caption));
        CommandRouter::Instance().UpdateStates();
        EXPECT_EQ(entry->text().toStdString(), QString::fromUtf16(shown).toStdString());
        EXPECT_EQ(entry->statusTip().toStdString(), QString::fromUtf16(caption).toStdString());
    }
}

// A file whose secondary addresses are gone says which file is missing, that the addresses are
// whole and what to do, and opens again once it is back.
TEST_F(SideWindows, AMissingSecondaryTableIsNamedWithWhatToDo)
{
    const QString path = WriteSample(3);
    const QString secondary = NebenadressTabelle::PathFor(path);
    const QString aside = secondary + QStringLiteral(".weg");
    ASSERT_TRUE(QFile::rename(secondary, aside));
    Messages().ExpectContaining(
        WithPathAfterFirstSentence(text::SecondaryTableMissing.Str(), secondary));
    // With no window open the program asks for a file.
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Start({path}));
    EXPECT_FALSE(Documents::FindByPath(DocumentKind::Address, path));
    Stop();
    ASSERT_TRUE(QFile::rename(aside, secondary));
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Doc().Frame().findChild<NebenadresseFenster*>());
}

// A secondary-address table cut within a record is told once as the file opens, with the warning
// icon, as the address table is: the file opens with the secondary addresses left. A new one
// would go over the part of the lost record: it is refused with the table's path, and the dialog
// keeps what was typed.
TEST_F(SideWindows, ASecondaryTableCutShortIsToldAtOpeningAndTakesNoNewAddress)
{
    const QString path = WriteSample(3);
    const QString secondary = NebenadressTabelle::PathFor(path);
    std::uint32_t count = 0;
    int recordLength = 0;
    {
        auto table = dbase::Table::Open(QFile::encodeName(secondary).toStdString());
        ASSERT_TRUE(table);
        count = (*table)->RecCount();
        recordLength = (*table)->RecordLength();
    }
    ASSERT_GT(count, 2U);
    const qint64 cut = QFileInfo(secondary).size() - 1 - recordLength / 2;
    ASSERT_TRUE(QFile::resize(secondary, cut));
    const QString told = text::TableIncomplete.Str()
                             .replace(u"%1"_qs, QString::number(count - 1))
                             .replace(u"%2"_qs, QString::number(count)) +
                         secondary + u'\n' + text::SecondaryIncompleteOpened.Str();
    Messages().ExpectContaining(told);
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    ASSERT_EQ(Messages().Shown().size(), 1U);
    EXPECT_EQ(Messages().Shown().back().text, told);
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);

    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
    auto* name = qobject_cast<QLineEdit*>(dialog.Control(bar->Fields().front().column.field));
    ASSERT_TRUE(name);
    name->setText(u"Erika Muster"_qs);
    const QString refused =
        u"Der Datensatz kann nicht angelegt werden:\n"_qs + secondary +
        u"\nDie Datei ist unvollständig, und er würde überschreiben, was vom ersten fehlenden "
        u"Datensatz noch vorhanden ist. Die Datei bleibt unverändert, und Ihre Eingabe bleibt "
        u"erhalten. "_qs +
        text::TableIncompleteReorganiseAdvice.Str();
    Messages().ExpectContaining(refused);
    dialog.accept();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, refused);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), u"Erika Muster"_qs);
    EXPECT_EQ(QFileInfo(secondary).size(), cut);
}

// A secondary-address table whose first bytes were overwritten, or that is empty, is told as a
// damaged file, with what the file holds, that the addresses are whole and what to do; the
// address file does not open without it.
TEST_F(SideWindows, ASecondaryTableWithADamagedHeaderIsNamedWithWhatToDo)
{
    const std::pair<bool, QString> cases[] = {
        {false, u"Die Datei ist beschädigt: Der Dateikopf kann nicht gelesen werden."_qs},
        {true, u"Die Datei ist leer."_qs},
    };
    for (const auto& [empty, reason] : cases) {
        SCOPED_TRACE(reason.toStdString());
        const QString path = WriteSample(3);
        const QString secondary = NebenadressTabelle::PathFor(path);
        QByteArray bytes;
        {
            QFile file(secondary);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            if (empty)
                ASSERT_TRUE(file.resize(0));
            else
                ASSERT_EQ(file.write(QByteArray(12, 'X')), 12);
            file.close();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        const QString told = reason + u'\n' + secondary + u'\n' + text::SecondaryTableDamaged.Str();
        Messages().ExpectContaining(told);
        WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        EXPECT_TRUE(Start({path}));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text, told);
        EXPECT_FALSE(Documents::FindByPath(DocumentKind::Address, path));
        Stop();
        QFile file(secondary);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
    }
}

// A damaged index of the secondary addresses is built anew from their records, as the address
// table's own is, and the user is told which file it was; the file opens with its contacts.
TEST_F(SideWindows, ADamagedSecondaryIndexIsBuiltAnewAndNamed)
{
    const QString path = WriteSample(3);
    const QString index = IndexFileOf(NebenadressTabelle::PathFor(path));
    ASSERT_TRUE(QFile::exists(index));
    {
        QFile file(index);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(40, 'X')), 40);
    }
    const QString told = u"Die Indexdatei war beschädigt:\n"_qs + index +
                         u"\nSie wurde aus den Datensätzen neu aufgebaut."_qs;
    Messages().ExpectContaining(told);
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, told);
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->List().GetItemCount(), 0);
}

TEST_F(SideWindows, AFileWithoutSecondaryAddressesHasNoEntryForThemInTheViewMenu)
{
    const QString path = WriteSample(3);
    MaskLoader::Result mask = MaskLoader::Load(path);
    ASSERT_TRUE(mask.ok);
    std::vector<MaskObject> objects = std::move(mask.objects);
    std::erase_if(objects, [](const MaskObject& object) { return object.roleSet == 9; });
    ASSERT_TRUE(WriteMaskTable(path, objects));
    ASSERT_TRUE(Start({path}));
    ASSERT_FALSE(Doc().Frame().findChild<NebenadresseFenster*>());
    QMenu* view = OpenedViewMenu();
    ASSERT_TRUE(view);
    QList<QAction*> shown;
    for (QAction* action : view->actions()) {
        EXPECT_NE(action->data().toInt(), command::ShowSecondaryBar.id);
        if (action->isVisible())
            shown << action;
    }
    // Nor the line that would part it from the others.
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.back()->isSeparator());
}

TEST_F(SideWindows, TwoUsersAddingKeywordsToOneRecordKeepBoth)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    AdressTabelle& mine = *Doc().Table();
    ASSERT_TRUE(Doc().RefindCurrentRecord(false));
    const std::uint32_t recNo = mine.RecNo();

    // The other user adds a keyword after this window showed the record.
    auto other = OpenElsewhere(path);
    ASSERT_TRUE(other);
    ASSERT_EQ(ChangeKeywordsOf(*other, recNo, {.keywords = {QStringLiteral("Extern")}},
                               Memo2::Form::Record),
              MemoAenderung::Changed);
    EXPECT_FALSE(Keywords().Keywords().Contains(QStringLiteral("Extern")));

    EXPECT_TRUE(Keywords().Apply({.keywords = {QStringLiteral("Intern")}}, false));
    const QStringList stored = StoredKeywords(*other, recNo);
    EXPECT_TRUE(stored.contains(QStringLiteral("Extern")));
    EXPECT_TRUE(stored.contains(QStringLiteral("Intern")));
    EXPECT_EQ(Keywords().List().GetItemCount(), stored.size());
}

TEST_F(SideWindows, AKeywordRunReachesExactlyTheRecordsOfItsRangeAndStampsThem)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    AdressTabelle& table = *Doc().Table();
    const RecordRange marked(Datenbereich::Markierte, {1, 3});
    Keywords().ApplyToRange({.keywords = {QStringLiteral("Versand")}}, marked,
                            QStringLiteral("Lauf"), QStringLiteral("Bisher:"));
    auto other = OpenElsewhere(path);
    for (std::uint32_t recNo = 1; recNo <= 4; ++recNo)
        EXPECT_EQ(StoredKeywords(*other, recNo).contains(QStringLiteral("Versand")),
                  recNo == 1 || recNo == 3)
            << recNo;
    other->GoToRecNo(3);
    const int memo = *other->FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    // A range run writes character 28 always; the change stamp goes to the rewritten record.
    EXPECT_TRUE(cp1252::Decode(other->Record().Memo(memo)).contains(QChar(28)));
    const int date = *other->FieldIndex(QString::fromLatin1(SystemFields::kChangedOn));
    EXPECT_EQ(QString::fromStdString(other->Record().Text(date)),
              QDate::currentDate().toString(u"yyyyMMdd"));
    Q_UNUSED(table);
}

// A keyword run passes over the records whose notes, keywords or documents cannot be read (the
// memo file cut short), writes all the others and names the first passed over and how many at
// the end; a run over one such record says the refusal once.
TEST_F(SideWindows, AKeywordRunPassesOverRecordsWhoseMemoCannotBeRead)
{
    const QString path = StartOverACutMemoFile(60);
    ASSERT_FALSE(path.isEmpty());
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    AdressTabelle& table = *Doc().Table();
    std::vector<std::uint32_t> all;
    std::vector<bool> unreadable(table.Table().RecCount() + 1);
    int left = 0;
    bool readableAfterFirst = false;
    QStringList names; // of those passed over
    for (std::uint32_t recNo = 1; recNo <= table.Table().RecCount(); ++recNo) {
        all.push_back(recNo);
        ASSERT_FALSE(table.Table().Go(recNo));
        unreadable[recNo] = UnreadableMemo(table.Table().Record()).has_value();
        if (unreadable[recNo] && ++left)
            names << RecordDisplayName(table.Table(), Doc().Mask());
        readableAfterFirst = readableAfterFirst || (left > 0 && !unreadable[recNo]);
    }
    ASSERT_GE(left, 2);
    ASSERT_TRUE(readableAfterFirst);
    const int written = int(all.size()) - left;
    const QString leftOut = text::RecordsLeftOut.Str().arg(QString::number(left));
    Messages().ExpectContaining(text::RecordsChangedCount.Str().arg(written) +
                                leftOut.left(leftOut.indexOf(u"%2")));
    Keywords().ApplyToRange({.keywords = {QStringLiteral("Versand")}},
                            RecordRange(Datenbereich::Alle, all), QStringLiteral("Lauf"),
                            QStringLiteral("Bisher:"));
    EXPECT_TRUE(Messages().Done());
    const Message& said = Messages().Shown().back();
    EXPECT_EQ(said.icon, Icon::Warning);
    EXPECT_TRUE(said.text.endsWith(memo));
    EXPECT_TRUE(names.contains(said.text.section(u'„', 1).section(u'“', 0, 0)));
    auto other = OpenElsewhere(path);
    for (std::uint32_t recNo : all) {
        EXPECT_EQ(StoredKeywords(*other, recNo).contains(QStringLiteral("Versand")),
                  !unreadable[recNo])
            << recNo;
    }
    other.reset();
    const std::size_t shownBefore = Messages().Shown().size();
    const auto one = std::find(unreadable.begin(), unreadable.end(), true) - unreadable.begin();
    Messages().ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo));
    Keywords().ApplyToRange({.keywords = {QStringLiteral("Messe")}},
                            RecordRange::Current(std::uint32_t(one)), QStringLiteral("Lauf"),
                            QStringLiteral("Bisher:"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().size(), shownBefore + 1);
}

// A field of the address table whose object a mask cut short lost was nowhere in the form: it gets
// a field below the form, labelled with its name, that shows and takes what the record holds.
TEST_F(SideWindows, AMainFieldWhoseObjectAMaskCutShortLostGetsAFieldBelowTheForm)
{
    const QString path = WriteSample(3);
    const QString maskPath = MaskTable::PathFor(path);
    const std::vector<MaskObject> objects = MaskObjectsOf(path);
    ASSERT_FALSE(objects.empty());
    // The last field object of the form, and every object after it, are cut away.
    const auto last = std::find_if(objects.rbegin(), objects.rend(), [](const MaskObject& o) {
        return o.kind == MaskKind::Edit && !o.InSecondaryDialog() && !o.field.isEmpty();
    });
    ASSERT_NE(last, objects.rend());
    const QString lost = last->field.trimmed().toUpper();
    ASSERT_NO_FATAL_FAILURE(
        KeepFirstMaskObjects(maskPath, qint64(objects.size()), objects.rend() - last - 1));
    Messages().ExpectContaining(text::MaskIncomplete.Str());
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    const auto index = Doc().Table()->FieldIndex(lost);
    ASSERT_TRUE(index);
    const QString stored = cp1252::Decode(Doc().Table()->Record().Text(*index)).trimmed();
    ASSERT_FALSE(stored.isEmpty()) << lost.toStdString();
    EXPECT_FALSE(Shown(lost).trimmed().isEmpty()) << lost.toStdString();
    const auto label =
        std::find_if(Doc().Mask().begin(), Doc().Mask().end(), [&](const MaskObject& o) {
            return o.kind == MaskKind::Label && o.text == FieldNameToDisplayName(lost) + u':';
        });
    EXPECT_NE(label, Doc().Mask().end());
}

// The fields a mask cut short lost come back as its own would stand and show: each label as far
// below its field's top as the mask's own labels (their texts line up), and the address number,
// which the index still knows as one, without the zeros it is stored with.
TEST_F(SideWindows, TheLostFieldsOfAMaskCutShortLookAsItsOwn)
{
    const QString path = WriteSample(3);
    const QString maskPath = MaskTable::PathFor(path);
    const std::vector<MaskObject> objects = MaskObjectsOf(path);
    ASSERT_FALSE(objects.empty());
    // The mask is cut at its address number's object: it and all after it are lost.
    const auto number = std::find_if(objects.begin(), objects.end(), [](const MaskObject& o) {
        return o.kind == MaskKind::AddressNumber && !o.InSecondaryDialog();
    });
    ASSERT_NE(number, objects.end());
    const QString field = number->field.trimmed().toUpper();
    // The offset of the mask's own labels from their fields, at the first field of the card.
    const auto firstEdit = std::find_if(objects.begin(), objects.end(), [&](const MaskObject& o) {
        return o.kind == MaskKind::Edit && o.card == number->card && !o.InSecondaryDialog();
    });
    const auto ownLabel = std::find_if(objects.begin(), objects.end(), [&](const MaskObject& o) {
        return o.kind == MaskKind::Label && o.card == number->card &&
               o.rect.center().y() >= firstEdit->rect.top() &&
               o.rect.center().y() <= firstEdit->rect.bottom();
    });
    ASSERT_NE(ownLabel, objects.end());
    const int offset = ownLabel->rect.top() - firstEdit->rect.top();
    ASSERT_NO_FATAL_FAILURE(
        KeepFirstMaskObjects(maskPath, qint64(objects.size()), number - objects.begin()));
    Messages().ExpectContaining(text::MaskIncomplete.Str());
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    const auto index = Doc().Table()->FieldIndex(field);
    ASSERT_TRUE(index);
    const QString stored = cp1252::Decode(Doc().Table()->Record().Text(*index)).trimmed();
    ASSERT_TRUE(stored.startsWith(u'0')) << stored.toStdString();
    EXPECT_EQ(Shown(field), QString::number(stored.toLongLong()));
    const std::vector<MaskObject>& shown = Doc().Mask();
    const auto edit = std::find_if(shown.begin(), shown.end(), [&](const MaskObject& o) {
        return o.IsFieldObject() && o.field.trimmed().toUpper() == field;
    });
    ASSERT_NE(edit, shown.end());
    EXPECT_EQ(edit->kind, MaskKind::AddressNumber);
    const auto label = std::find_if(shown.begin(), shown.end(), [&](const MaskObject& o) {
        return o.kind == MaskKind::Label && o.text == FieldNameToDisplayName(field) + u':';
    });
    ASSERT_NE(label, shown.end());
    EXPECT_EQ(label->rect.top() - edit->rect.top(), offset);
}

// A mask cut short says so as the file opens: how many of its records are left, the mask file and
// what to do. The field whose object it lost stays in reach: the list shows it, and the dialog
// gives it a field beside the label the mask kept.
TEST_F(SideWindows, AFieldWhoseObjectAMaskCutShortLostStaysInReach)
{
    const QString path = WriteSample(3);
    const QString maskPath = MaskTable::PathFor(path);
    std::uint32_t count = 0, lost = 0;
    {
        auto table = dbase::Table::Open(QFile::encodeName(maskPath).toStdString());
        ASSERT_TRUE(table);
        dbase::Table& mask = **table;
        count = mask.RecCount();
        const auto field = mask.FieldIndex("FELD");
        ASSERT_TRUE(field);
        for (std::uint32_t recNo = 1; recNo <= count && !lost; ++recNo)
            if (!mask.Go(recNo) &&
                QString::fromStdString(std::string(mask.Record().Bytes(*field))).trimmed() ==
                    u"SEIT")
                lost = recNo;
        ASSERT_GT(lost, 0u);
    }
    // The file ends within the record of the field's object.
    ASSERT_TRUE(KeepRecordsOf(maskPath, lost - 0.5));
    Messages().ExpectContaining(text::MaskIncompleteCount.Str()
                                    .replace(QStringLiteral("%2"), QString::number(count))
                                    .replace(QStringLiteral("%1"), QString::number(lost - 1)) +
                                maskPath + u'\n' + text::MaskIncomplete.Str());
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());

    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    // Listed under the label the mask kept for it.
    const auto& fields = bar->Fields();
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [](const NebenadressFeld& field) {
        return field.column.field == u"SEIT" && field.column.heading == u"Kontakt seit";
    }));
    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
    QWidget* since = dialog.Control(QStringLiteral("SEIT"));
    ASSERT_TRUE(since);
    EXPECT_TRUE(since->isVisibleTo(&dialog));
    const QRect place(since->mapTo(&dialog, QPoint()), since->size());
    EXPECT_TRUE(dialog.rect().contains(place));
    // It stands on the row of the label that names it, beside the fields above it.
    const QWidget* name = dialog.Control(QStringLiteral("NAME"));
    ASSERT_TRUE(name);
    EXPECT_EQ(place.left(), name->mapTo(&dialog, QPoint()).x());
    EXPECT_GT(place.top(), name->mapTo(&dialog, QPoint()).y() + 60);
}

TEST_F(SideWindows, ASecondaryAddressIsEnteredNumberedAndCopiedToAnotherRecord)
{
    const QString path = WriteSample(8);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    ASSERT_FALSE(bar->Fields().empty());
    const int before = bar->List().GetItemCount();
    dbase::Table& data = bar->Table().Table();
    const unsigned next = NextSecondaryNumber(data);

    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
    auto* name = qobject_cast<QLineEdit*>(dialog.Control(bar->Fields().front().column.field));
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Erika Muster"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    bar->Refresh();
    ASSERT_EQ(bar->List().GetItemCount(), before + 1);
    EXPECT_EQ(bar->List().GetItemText(before, 0), QStringLiteral("Erika Muster"));
    ASSERT_TRUE(bar->Table().SeekNumber(next));
    EXPECT_EQ(QString::fromStdString(data.Record().Text(*data.FieldIndex("A_NUMER"))).toInt(),
              Doc().CurrentNumber());

    // Copied to the next record, it gets a number of its own there.
    bar->List().SelectRow(before);
    ASSERT_TRUE(bar->Copy());
    Doc().OnNextRecord();
    const int there = bar->List().GetItemCount();
    bar->Paste();
    ASSERT_EQ(bar->List().GetItemCount(), there + 1);
    EXPECT_TRUE(bar->Table().SeekNumber(next + 1));
    EXPECT_EQ(QString::fromStdString(data.Record().Text(*data.FieldIndex("A_NUMER"))).toInt(),
              Doc().CurrentNumber());
}

// Too little room to add a secondary address, typed or pasted, names the file it goes into,
// the secondary addresses' own table, and keeps what was typed.
TEST_F(SideWindows, TooLittleRoomForASecondaryAddressNamesItsTable)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const int before = bar->List().GetItemCount();
    // The room needed and free, that the input stays in the dialog and to press OK again.
    const QString table =
        u"Zu wenig Platz auf dem Datenträger!\n"_qs +
        QDir::toNativeSeparators(NebenadressTabelle::PathFor(path)) +
        u"\nNötig sind mindestens 13 KB, frei sind 0 KB. Ihre Eingaben bleiben im Dialog, sind "
        u"aber noch nicht gespeichert. Bitte löschen Sie die unnötigen Dateien und klicken Sie "
        u"dann erneut auf „OK“."_qs;
    ASSERT_TRUE(table.contains(u"Kunden_.tvs"_qs)) << table.toStdString();
    const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });

    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
    auto* name = qobject_cast<QLineEdit*>(dialog.Control(bar->Fields().front().column.field));
    ASSERT_TRUE(name);
    name->setText(u"Platz Mangel"_qs);
    disk::SetFreeBytes(0);
    Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs);
    dialog.accept();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, table);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), u"Platz Mangel"_qs);

    // Room that runs out as the address is written: 20126 names the table too, that the input
    // stays in the dialog, the advice and to press OK again.
    disk::SetFreeBytes(std::nullopt);
    const QString tablePath = NebenadressTabelle::PathFor(path);
    const QString noRoom =
        u"Fehler beim Schreiben des Datensatzes!\n"_qs + QDir::toNativeSeparators(tablePath) +
        u"\nAuf dem Datenträger ist kein Platz mehr. Ihre Eingaben bleiben im Dialog, sind aber "
        u"noch nicht gespeichert. Bitte löschen Sie die unnötigen Dateien und klicken Sie dann "
        u"erneut auf „OK“."_qs;
    {
        DiskRoom room(rlim_t(QFileInfo(tablePath).size()));
        Messages().ExpectContaining(noRoom);
        dialog.accept();
        ASSERT_TRUE(Messages().Done());
    }
    EXPECT_EQ(Messages().Shown().back().text, noRoom);
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), u"Platz Mangel"_qs);

    bar->Refresh();
    ASSERT_GT(bar->List().GetItemCount(), 0);
    bar->List().SelectRow(0);
    ASSERT_TRUE(bar->Copy());
    disk::SetFreeBytes(0);
    Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs);
    bar->Paste();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text,
              u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(tablePath) +
                  u"\nNötig sind mindestens 13 KB, frei sind 0 KB. Die Datei wurde nicht "
                  u"verändert. Bitte löschen Sie die unnötigen Dateien und wiederholen Sie."_qs);
    bar->Refresh();
    EXPECT_EQ(bar->List().GetItemCount(), before);

    // Of several pasted, one that finds no room says that those pasted before it stay and how to
    // paste the rest.
    disk::SetFreeBytes(std::nullopt);
    const int copied = bar->List().GetItemCount();
    ASSERT_GE(copied, 2);
    for (int row = 0; row < copied; ++row)
        bar->List().SelectRow(row, true);
    ASSERT_TRUE(bar->Copy());
    {
        DiskRoom room(rlim_t(QFileInfo(tablePath).size() + bar->Table().Table().RecordLength()));
        // The first is stored, its index entry not (the room is that of the table file); the
        // next is refused.
        Messages()
            .ExpectContaining(u"Der Datensatz ist gespeichert."_qs)
            .ExpectContaining(u"Fehler beim Schreiben des Datensatzes!\n"_qs +
                              QDir::toNativeSeparators(tablePath) + u'\n' +
                              text::OneSecondaryPastedSoFarKept.Str());
        bar->Paste();
        ASSERT_TRUE(Messages().Done());
    }
    bar->Refresh();
    EXPECT_EQ(bar->List().GetItemCount(), copied + 1);
}

TEST_F(SideWindows, TheSecondaryAddressDialogStandsAsItsMaskRecordsDrawIt)
{
    const QString path = WriteSample(3);
    // The user renamed and moved the buttons, and framed the fields.
    auto mask = MaskTable::Open(path)->Read();
    ASSERT_TRUE(mask);
    for (MaskObject& object : *mask) {
        if (object.kind == MaskKind::Button && object.InSecondaryDialog()) {
            object.text =
                object.role == 0 ? QStringLiteral("&Speichern") : QStringLiteral("&Verwerfen");
            object.rect.moveTop(40);
            object.rect.moveLeft(object.role == 0 ? 20 : 110);
        }
    }
    MaskObject frame;
    frame.kind = MaskKind::GroupFrame;
    frame.roleSet = 9;
    frame.text = QStringLiteral("Kontakt");
    frame.rect = QRect(12, 32, 400, 100);
    mask->push_back(frame);
    ASSERT_TRUE(WriteMaskTable(path, *mask));
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);

    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
    ASSERT_TRUE(dialog.IsBuilt());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ansprechpartner"));
    // The dialog's pixels begin below the caption strip that the designer draws at (6, 6).
    EXPECT_EQ(dialog.size(), QSize(402, 200) - SecondaryDialogChrome);
    const QPoint origin = SecondaryDialogOrigin;
    const struct
    {
        const char* field;
        QRect mask;
    } fields[] = {{"NAME", QRect(120, 40, 270, 22)},
                  {"FUNKTION", QRect(120, 70, 270, 22)},
                  {"TELEFON", QRect(120, 100, 270, 22)},
                  {"SEIT", QRect(120, 130, 100, 22)}};
    for (const auto& [field, rect] : fields) {
        QWidget* control = dialog.Control(QString::fromLatin1(field));
        ASSERT_TRUE(qobject_cast<QLineEdit*>(control)) << field;
        // The line edit of the form's own field control.
        ASSERT_TRUE(qobject_cast<EingabeFeld*>(control->parentWidget())) << field;
        EXPECT_EQ(control->parentWidget()->geometry(), rect.translated(-origin)) << field;
        EXPECT_TRUE(control->isVisibleTo(&dialog)) << field;
    }
    EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("&Speichern"));
    // At the mask's place and height; as wide as the mask says or as the caption needs.
    const auto placed = [](const QPushButton* button, QPoint at) {
        const QRect place = button->geometry();
        return place.topLeft() == at && place.height() == 23 && place.width() >= 75 &&
               place.width() <= 100;
    };
    EXPECT_TRUE(placed(dialog.OkButton(), QPoint(20, 40) - origin));
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("&Verwerfen"));
    EXPECT_TRUE(placed(dialog.CancelButton(), QPoint(110, 40) - origin));
    EXPECT_TRUE(dialog.OkButton()->isDefault());

    // Tab walks the fields in mask order; Enter in a field stores, and the address is listed.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* name = qobject_cast<QLineEdit*>(dialog.Control(QStringLiteral("NAME")));
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.Control(QStringLiteral("FUNKTION")));
    dialog.Control(QStringLiteral("SEIT"))->setFocus();
    QTest::keyClick(dialog.Control(QStringLiteral("SEIT")), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.OkButton()) << "the buttons follow the fields";
    const int before = bar->List().GetItemCount();
    name->setText(QStringLiteral("Jana Ost"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    bar->Refresh();
    ASSERT_EQ(bar->List().GetItemCount(), before + 1);
    EXPECT_EQ(bar->List().GetItemText(before, 0), QStringLiteral("Jana Ost"));
}

// The criteria entry of a protected mask takes criteria in read-only fields but shows nothing
// that the mask hides: neither the hidden field nor its label.
TEST_F(SideWindows, TheSecondaryCriteriaOfAProtectedMaskShowNoHiddenLabel)
{
    const QString path = WriteSample(3);
    auto mask = MaskTable::Open(path)->Read();
    ASSERT_TRUE(mask);
    QRect label;
    for (MaskObject& object : *mask) {
        if (object.kind == MaskKind::Card && !object.InSecondaryDialog() && object.owner.isEmpty())
            object.owner = QStringLiteral("Meier");
        if (!object.InSecondaryDialog())
            continue;
        if (object.field == u"TELEFON" || object.text == u"Telefon:")
            object.access = MaskAccess::Invisible;
        if (object.text == u"Telefon:")
            label = object.rect.translated(-SecondaryDialogOrigin);
        if (object.field == u"FUNKTION")
            object.access = MaskAccess::ReadOnly;
    }
    ASSERT_FALSE(label.isNull());
    ASSERT_TRUE(WriteMaskTable(path, *mask));
    ASSERT_TRUE(Start({path}));
    ASSERT_FALSE(Doc().ProtectionUnlocked());
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);

    std::unique_ptr<NebenadresseDialog> criteria(bar->CreateCriteriaDialog(nullptr));
    ASSERT_TRUE(criteria);
    EXPECT_EQ(criteria->Control(QStringLiteral("TELEFON")), nullptr);
    auto* function = qobject_cast<QLineEdit*>(criteria->Control(QStringLiteral("FUNKTION")));
    ASSERT_TRUE(function);
    EXPECT_FALSE(function->isReadOnly());
    const QImage shown = criteria->grab().toImage();
    const QRgb background = shown.pixel(label.topLeft());
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x)
            ASSERT_EQ(shown.pixel(x, y), background) << x << "," << y;
    }
}

// The criteria window has no buttons, and no empty strip where they would stand.
TEST_F(SideWindows, TheSecondaryCriteriaWindowEndsUnderItsLowestField)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    std::unique_ptr<NebenadresseDialog> criteria(bar->CreateCriteriaDialog(nullptr));
    ASSERT_TRUE(criteria);
    int bottom = 0;
    for (const QWidget* child : criteria->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    ASSERT_GT(bottom, 0);
    EXPECT_LE(criteria->height() - bottom, 12) << criteria->height() << " " << bottom;
    for (const auto* button : criteria->findChildren<QPushButton*>())
        EXPECT_TRUE(button->isHidden()) << button->text().toStdString();
}

// The criteria window first stands in the lower right corner of the form in view, inside the
// main window's work area: not over the status bar, not past the window's edge, also where the
// form is larger than the window and scrolls.
TEST_F(SideWindows, TheSecondaryCriteriaWindowFirstStandsInsideTheWorkArea)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    CMainFrame& main = *CMainFrame::Instance();
    ShowContactsIn(QPoint(40, 40), QSize(560, 400));
    const QWidget& view = Doc().View();
    ASSERT_GT(view.width() + view.height(),
              view.parentWidget()->width() + view.parentWidget()->height())
        << "the form scrolls";

    ASSERT_TRUE(Trigger(command::SearchFilter));
    QApplication::processEvents();
    NebenadresseDialog* criteria = NebenKriterien::Of(Doc());
    ASSERT_TRUE(criteria);
    const QWidget& work = *main.centralWidget();
    const QRect area(work.mapToGlobal(QPoint(0, 0)), work.size());
    const QRect frame = criteria->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_GT(frame.left(), area.center().x() - frame.width()) << "in the right part";
}

// Where fields lie in the form's lower right corner, the criteria window first stands where it
// covers fewer of them: at 200 % it lay over Straße, PLZ/Ort, Land and Kundennummer, while the
// side bars beside the form left room.
TEST_F(SideWindows, TheSecondaryCriteriaWindowFirstCoversTheFewestFields)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ShowContactsIn(QPoint(10, 10), QSize(780, 560));
    ASSERT_TRUE(Trigger(command::SearchFilter));
    QApplication::processEvents();
    NebenadresseDialog* criteria = NebenKriterien::Of(Doc());
    ASSERT_TRUE(criteria);
    const QRect frame = criteria->frameGeometry();
    const QWidget& shown = *Doc().View().parentWidget();
    const QRect inView(shown.mapToGlobal(QPoint(0, 0)), shown.size());
    QRect corner = frame;
    corner.moveBottomRight(inView.bottomRight() - QPoint(16, 16));
    int covered = 0;
    int coveredInCorner = 0;
    for (const QLineEdit* field : Doc().View().findChildren<QLineEdit*>()) {
        const QRect place(field->mapToGlobal(QPoint(0, 0)), field->size());
        if (!field->isVisible() || !place.intersects(inView))
            continue;
        covered += place.intersects(frame) ? 1 : 0;
        coveredInCorner += place.intersects(corner) ? 1 : 0;
    }
    ASSERT_GT(coveredInCorner, 0) << "the corner holds fields";
    EXPECT_LT(covered, coveredInCorner);
    // Beside the fields too it keeps its margin from the edges of the window area and the
    // screen, as in the corner (placed by a frame guessed a few pixels apart from the real one).
    const QWidget& area = *Doc().Frame().parentWidget()->parentWidget();
    const QRect work = QRect(area.mapToGlobal(QPoint(0, 0)), area.size()) &
                       CMainFrame::Instance()->screen()->availableGeometry();
    EXPECT_TRUE(work.adjusted(10, 10, -10, -10).contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << work.x() << "," << work.y() << " " << work.width() << "x" << work.height();
}

// A place kept at another scale or on a larger screen is brought inside the screen's free area,
// by the record dialog and by the criteria window.
TEST_F(SideWindows, AKeptPlaceOffTheScreenIsBroughtInside)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    if (!bar->isVisible())
        Doc().Frame().ToggleSideBar(bar);
    const QRect screen = CMainFrame::Instance()->screen()->availableGeometry();
    const auto keep = [&](const QPoint& place) {
        Settings settings;
        settings.SetValue(u"Nebenadresse"_qs, Doc().Path() + u":X"_qs, place.x());
        settings.SetValue(u"Nebenadresse"_qs, Doc().Path() + u":Y"_qs, place.y());
    };
    for (const QPoint& kept : {QPoint(screen.right() + 400, 20), QPoint(30, screen.bottom() + 300),
                               screen.bottomRight() * 2}) {
        keep(kept);
        QRect frame;
        WhenShown<NebenadresseDialog>([&](NebenadresseDialog& dialog) {
            QApplication::processEvents();
            frame = dialog.frameGeometry();
            dialog.reject();
        });
        ASSERT_TRUE(Trigger(command::NewSecondary));
        EXPECT_TRUE(screen.contains(frame))
            << kept.x() << "," << kept.y() << " " << frame.x() << "," << frame.y() << " "
            << frame.width() << "x" << frame.height() << " " << screen.width() << "x"
            << screen.height();

        keep(kept);
        ASSERT_TRUE(Trigger(command::SearchFilter));
        QApplication::processEvents();
        NebenadresseDialog* criteria = NebenKriterien::Of(Doc());
        ASSERT_TRUE(criteria);
        EXPECT_TRUE(screen.contains(criteria->frameGeometry())) << kept.x() << "," << kept.y();
        ASSERT_TRUE(Trigger(command::RevertRecord));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(NebenKriterien::Of(Doc()), nullptr);
    }
}

// Enter presses the focused button and OK from a field; Esc cancels from anywhere.
TEST_F(SideWindows, EnterInTheSecondaryAddressDialogPressesTheFocusedButton)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const struct
    {
        const char* on;
        Qt::Key key;
        bool stored;
    } cases[] = {{"Abbrechen", Qt::Key_Return, false},
                 {"OK", Qt::Key_Return, true},
                 {"NAME", Qt::Key_Enter, true},
                 {"OK", Qt::Key_Escape, false},
                 {"NAME", Qt::Key_Escape, false}};
    for (const auto& [on, key, stored] : cases) {
        NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                                  Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
        ASSERT_TRUE(dialog.IsBuilt());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        qobject_cast<QLineEdit*>(dialog.Control(QStringLiteral("NAME")))
            ->setText(QStringLiteral("Eva Lang"));
        QWidget* target = dialog.Control(QString::fromLatin1(on));
        if (!target)
            target = dialog.findChild<QPushButton*>(QString::fromLatin1(on));
        ASSERT_TRUE(target) << on;
        target->setFocus();
        const unsigned next = NextSecondaryNumber(bar->Table().Table());
        QTest::keyClick(target, key);
        EXPECT_FALSE(dialog.isVisible()) << on << " " << key;
        EXPECT_EQ(dialog.result(), stored ? QDialog::Accepted : QDialog::Rejected)
            << on << " " << key;
        EXPECT_EQ(bar->Table().SeekNumber(next), stored) << on << " " << key;
    }
}

TEST_F(SideWindows, ASecondaryAddressDateStartsAsTodayIsShownInItsFormAndIsNeverLostToATypo)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(), nullptr);
    ASSERT_TRUE(dialog.IsBuilt());
    auto* name = qobject_cast<QLineEdit*>(dialog.Control(QStringLiteral("NAME")));
    auto* since = qobject_cast<QLineEdit*>(dialog.Control(QStringLiteral("SEIT")));
    ASSERT_TRUE(name && since);
    EXPECT_EQ(since->text(), LLocale::CurrentDateText());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Left, a readable date takes its form; a mistyped one stays as typed.
    name->setText(QStringLiteral("Uwe Brandt"));
    since->setFocus();
    since->setText(QStringLiteral("1.3.24"));
    QTest::keyClick(since, Qt::Key_Tab);
    EXPECT_EQ(since->text(), QStringLiteral("01.03.2024"));
    since->setFocus();
    since->setText(QStringLiteral("31.02.2024"));
    QTest::keyClick(since, Qt::Key_Tab);
    EXPECT_EQ(since->text(), QStringLiteral("31.02.2024"));

    // OK says so and keeps the dialog and what was typed; nothing is written.
    const unsigned next = NextSecondaryNumber(bar->Table().Table());
    Messages().ExpectContaining(QStringLiteral("31.02.2024"));
    dialog.accept();
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(name->text(), QStringLiteral("Uwe Brandt"));
    EXPECT_FALSE(bar->Table().SeekNumber(next));

    since->setText(QStringLiteral("01.03.2024"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dbase::Table& data = bar->Table().Table();
    ASSERT_TRUE(bar->Table().SeekNumber(next));
    EXPECT_EQ(data.Record().Text(*data.FieldIndex("SEIT")), "20240301");
}

TEST_F(SideWindows, ASecondaryAddressDialogWhoseMaskChangedMeanwhileIsNotOpened)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const int before = bar->List().GetItemCount();
    // Another user's designer took a field out of the dialog.
    auto mask = MaskTable::Open(path)->Read();
    ASSERT_TRUE(mask);
    std::erase_if(*mask, [](const MaskObject& object) {
        return object.InSecondaryDialog() && object.field == u"TELEFON";
    });
    ASSERT_TRUE(WriteMaskTable(path, *mask));

    Messages().Expect(text::SecondaryMaskChanged);
    ASSERT_TRUE(Trigger(command::NewSecondary));
    EXPECT_TRUE(Messages().Done());
    bar->Refresh();
    EXPECT_EQ(bar->List().GetItemCount(), before);
}

TEST_F(SideWindows, WithoutTheRightToCopyNotesAndKeywordsLeaveNothingAndCutKeepsTheText)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Keywords().Apply({.keywords = {QStringLiteral("Kunde")}}, false));
    Rights rights;
    rights.set();
    rights.reset(size_t(Right::Export));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    QApplication::clipboard()->setText(QStringLiteral("vorher"));

    NotizEdit& notes = Notes().Edit();
    notes.setPlainText(QStringLiteral("Vertraulich"));
    notes.selectAll();
    Messages().Expect(text::NotAllowedToCut).Expect(text::NoRightToExport);
    notes.CutChecked();
    notes.CopyChecked();
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("Vertraulich"));

    Keywords().List().SelectRow(0);
    Messages().Expect(text::NotAllowedToCut).Expect(text::NoRightToExport);
    Keywords().Cut();
    Keywords().Copy();
    EXPECT_TRUE(Keywords().Keywords().Contains(QStringLiteral("Kunde")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_TRUE(Messages().Done());

    // Dragged out, the rows still move inside their list but carry no text to other programs.
    const std::unique_ptr<QMimeData> dragged(Keywords().List().DragData());
    EXPECT_FALSE(dragged->hasText());
    EXPECT_TRUE(Keywords().List().IsOwnDrag(dragged.get()));
    StichwortKatalogDialog catalogue(Doc(), Keywords(), nullptr);
    ASSERT_GT(catalogue.List().GetItemCount(), 0);
    catalogue.List().SelectRow(0);
    EXPECT_FALSE(std::unique_ptr<QMimeData>(catalogue.List().DragData())->hasText());
}

// The catalogue's tool bar: close and assign | print, preview | save, restore | cut, copy,
// paste | new, duplicate, change, delete; selecting all has its menu entry and key alone.
TEST_F(SideWindows, TheKeywordCataloguesToolsStandInTheirGroups)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    StichwortKatalogDialog catalogue(Doc(), Keywords(), nullptr);
    auto* bar = catalogue.findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    std::vector<int> tools;
    for (const QAction* action : bar->actions())
        tools.push_back(action->isSeparator() ? 0 : action->data().toInt());
    namespace c = command;
    const std::vector<std::vector<const Command*>> groups = {
        {&c::CatalogueClose, &c::CatalogueAssign},
        {&c::ListPrintDirect, &c::ListPreview},
        {&c::CatalogueSave, &c::CatalogueRestore},
        {&c::ListCut, &c::ListCopy, &c::ListPaste},
        {&c::ListNew, &c::ListDuplicate, &c::ListChange, &c::ListDelete}};
    std::vector<int> expected;
    for (const auto& group : groups) {
        if (!expected.empty())
            expected.push_back(0);
        for (const Command* command : group)
            expected.push_back(command->id);
    }
    EXPECT_EQ(tools, expected);
}

// The first menu of each catalogue window: its own assigning | save, restore | preview, print,
// page setup, printer setup | close, the printing ones as the program's Datei menu has them.
TEST_F(SideWindows, TheCataloguesFirstMenuHoldsThePrintingEntriesInTheirGroup)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    namespace c = command;
    const std::vector<const Command*> common = {
        &c::CatalogueSave, &c::CatalogueRestore, nullptr, &c::ListPreview,   &c::ListPrint,
        &c::PageSetup,     &c::PrintSetup,       nullptr, &c::CatalogueClose};
    const auto entries = [](const EintragsKatalogDialog& dialog) {
        const QList<QAction*> menus = dialog.findChild<QMenuBar*>()->actions();
        std::vector<int> ids;
        if (!menus.isEmpty() && menus.front()->menu()) {
            for (const QAction* action : menus.front()->menu()->actions())
                ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
        }
        return ids;
    };
    const auto expected = [&](const Command* own) {
        std::vector<int> ids;
        if (own)
            ids = {own->id, 0};
        for (const Command* command : common)
            ids.push_back(command ? command->id : 0);
        return ids;
    };
    auto* documents = Doc().Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(documents);
    EXPECT_EQ(entries(StichwortKatalogDialog(Doc(), Keywords(), nullptr)),
              expected(&c::CatalogueAssign));
    EXPECT_EQ(entries(DokumentKatalogDialog(Doc(), *documents, nullptr)),
              expected(&c::CatalogueAssign));
    EXPECT_EQ(entries(TextbausteinDialog(TextbausteinDialog::Mode::Choose, nullptr)),
              expected(&c::TextModuleAssign));
    EXPECT_EQ(entries(TextbausteinDialog(TextbausteinDialog::Mode::Maintain, nullptr)),
              expected(nullptr));
}

TEST_F(SideWindows, TextModulesAreSavedAsWrittenAndHandedOverWithTheirLineBreaks)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString raw = QStringLiteral("Pfad C:\\neu\nzweite Zeile\tEnde");
    {
        TextbausteinDialog dialog(TextbausteinDialog::Mode::Choose, nullptr);
        ASSERT_EQ(dialog.Rows().size(), 0);
        QApplication::clipboard()->setText(QStringLiteral("S\x1e") + raw +
                                           QStringLiteral("\x1ehttp://norvex.de"));
        dialog.OnPaste();
        ASSERT_EQ(dialog.Rows().size(), 2);
        EXPECT_TRUE(dialog.IsModified());
        EXPECT_TRUE(dialog.OnSave());
    }
    TextbausteinDialog dialog(TextbausteinDialog::Mode::Choose, nullptr);
    ASSERT_EQ(dialog.Rows(), (QStringList{raw, QStringLiteral("http://norvex.de")}));
    // The line break shows as a sign of its own, never like the typed "\\n" before it.
    EXPECT_EQ(dialog.List().GetItemText(0, 0),
              QStringLiteral("Pfad C:\\neu\u21b5zweite Zeile\u2192Ende"));
    dialog.List().SelectRow(1);
    dialog.OnAssign();
    EXPECT_EQ(dialog.Chosen(), QStringLiteral("http://norvex.de "));
}

TEST_F(SideWindows, KeywordsDraggedOntoTheFormAreDeletedAfterTheQuestion)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(
        Keywords().Apply({.keywords = {QStringLiteral("Alt"), QStringLiteral("Neu")}}, false));
    Keywords().List().SelectRow(0);
    QMimeData data;
    data.setData(QStringLiteral("application/x-tolvarin-rows"),
                 QByteArray::number(qintptr(&Keywords().List())));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Doc().View(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    Messages().Expect(text::ReallyDelete, Answer::Yes);
    QApplication::sendEvent(&Doc().View(), &drop);
    QApplication::processEvents();
    EXPECT_EQ(Keywords().Keywords().Entries(), QStringList{QStringLiteral("Neu")});
}

TEST_F(SideWindows, APressOnOneOfSeveralSelectedKeywordsDragsThemAll)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Keywords().Apply(
        {.keywords = {QStringLiteral("Alt"), QStringLiteral("Mitte"), QStringLiteral("Neu")}},
        false));
    EintragsKatalogListe& list = Keywords().List();
    ASSERT_EQ(list.GetItemCount(), 3);
    list.SelectRow(0);
    list.SelectRow(2, true);
    const QPoint at = list.visualRect(list.model()->index(0, 0)).center();
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, list.viewport()->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseMove, at + QPoint(1, 2), Qt::LeftButton);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0, 2}));
    const std::unique_ptr<QMimeData> dragged(list.DragData());
    EXPECT_EQ(dragged->text(), QStringLiteral("Alt\r\nNeu\r\n"));
    // Released where it was pressed, it is a click on the one row.
    send(QEvent::MouseButtonRelease, at + QPoint(1, 2), Qt::NoButton);
    EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
}

TEST_F(SideWindows, AKeywordRenamedInPlaceChangesTheRecordAndJoinsTheCatalogue)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(
        Keywords().Apply({.keywords = {QStringLiteral("kunde"), QStringLiteral("Messe")}}, false));
    const int row = int(Keywords().Keywords().Entries().indexOf(QStringLiteral("kunde")));
    EintragsKatalogListe& list = Keywords().List();
    list.SelectRow(row);
    list.BeginEdit(row);
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Kunde  "));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(Keywords().Keywords().Contains(QStringLiteral("Kunde")));
    EXPECT_FALSE(Keywords().Keywords().Contains(QStringLiteral("kunde")));
    auto catalogue = StichwortKatalog::Open(path);
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->Contains(QStringLiteral("Kunde")));

    // Esc drops the edit.
    list.SelectRow(0);
    list.BeginEdit(0);
    editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    const QString before = list.GetItemText(0, 0);
    editor->setText(QStringLiteral("Anders"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(list.GetItemText(0, 0), before);
}

TEST_F(SideWindows, TheCatalogueTakesCleanKeywordsAndStaysOpenAndModifiedWhenItsSaveFails)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    StichwortKatalogDialog dialog(Doc(), Keywords(), nullptr);
    const int before = int(dialog.Rows().size());
    QApplication::clipboard()->setText(QStringLiteral("S\x1e  Ku\x1fnde \x1e \x1e") +
                                       QString(60, u'x'));
    dialog.OnPaste();
    ASSERT_EQ(dialog.Rows().size(), before + 2);
    EXPECT_EQ(dialog.Rows()[before], QStringLiteral("Kunde"));
    EXPECT_EQ(dialog.Rows()[before + 1].size(), 50);

    // Escape asks about the changes like the close command; Cancel keeps window and list.
    dialog.show();
    Messages().Expect(text::SaveChanges, Answer::Cancel);
    QTest::keyClick(&dialog.List(), Qt::Key_Escape);
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.IsModified());

    // Too little room: the room needed and free, that the catalogue's file was not changed and
    // that the entries stay in the window, to be saved again.
    const QString catalogue = StichwortKatalog::PathFor(path);
    {
        QFile file(catalogue);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();
        const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
        disk::SetFreeBytes(0);
        const QString noRoom =
            u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(catalogue) +
            u'\n' +
            IndexRoomText(text::RoomNeededAndFree,
                          std::uint64_t((before + 3) * (StichwortLaenge + 1) + 12400), 0) +
            u" Die Datei wurde nicht verändert. Ihre Einträge bleiben im Katalog, sind aber noch "
            u"nicht gespeichert. Bitte löschen Sie die unnötigen Dateien und speichern Sie den "
            u"Katalog dann erneut."_qs;
        Messages().ExpectContaining(noRoom);
        EXPECT_FALSE(dialog.OnSave());
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text, noRoom);
        EXPECT_TRUE(dialog.IsModified());
        EXPECT_EQ(dialog.Rows().size(), before + 2);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), stored);
    }

    // The catalogue can neither be read again before the save nor replaced: the old one stays,
    // the list keeps its changes.
    ASSERT_TRUE(QFile::remove(catalogue));
    ASSERT_TRUE(QDir().mkdir(catalogue));
    Messages()
        .ExpectContaining(text::FileCannotBeOpened.Str())
        .Expect(text::SaveChanges, Answer::Yes)
        .ExpectContaining(text::FileCannotBeOpened.Str());
    EXPECT_FALSE(dialog.OnSave());
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_FALSE(dialog.OnClose());
    EXPECT_TRUE(QFileInfo(catalogue).isDir());
    QDir(catalogue).removeRecursively();
}

TEST_F(SideWindows, ACatalogueSaveInTheSameInstantAsAnotherWaitsForItAndKeepsWhatItWrote)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const QString catalogue = DocumentCataloguePath(path);
    ASSERT_TRUE(AddToDocumentCatalogue(path, {u"/a/Erster.odt"_qs}));
    // Another user's save holds the catalogue; while this one waits, it puts its file in place.
    auto held = dbase::Table::Open(NativePath(catalogue));
    ASSERT_TRUE(held);
    ASSERT_FALSE((*held)->LockAll());
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        WriteTextTable(catalogue, "DOKUMENT", 254, {u"/a/Erster.odt"_qs, u"/b/Zweiter.odt"_qs});
        (*held)->Unlock();
    });
    const bool added = AddToDocumentCatalogue(path, {u"/c/Dritter.odt"_qs});
    other.join();
    EXPECT_TRUE(added);
    EXPECT_EQ(ReadTextTable(catalogue, "DOKUMENT", 254, text::DocumentCatalogueUnreadable)
                  .value_or(QStringList()),
              QStringList({u"/a/Erster.odt"_qs, u"/b/Zweiter.odt"_qs, u"/c/Dritter.odt"_qs}));
}

TEST_F(SideWindows, TwoUsersSavingTheKeywordCatalogueKeepBothUsersChanges)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const auto paste = [](EintragsKatalogDialog& dialog, const QStringList& keywords) {
        QApplication::clipboard()->setText((QStringList{"S"} + keywords).join(QChar(30)));
        dialog.OnPaste();
    };
    // Both open the catalogue; the second user's save comes between the first's edit and save.
    StichwortKatalogDialog first(Doc(), Keywords(), nullptr);
    StichwortKatalogDialog second(Doc(), Keywords(), nullptr);
    paste(first, {"Beide", "EinsWort", "Alt"});
    ASSERT_TRUE(first.OnSave());
    StichwortKatalogDialog third(Doc(), Keywords(), nullptr);
    // Of a keyword both added, in two spellings, the later save's stays.
    paste(second, {"beide", "ZweiWort"});
    Messages().Expect(text::CatalogueJoinedWithOthers);
    ASSERT_TRUE(second.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(second.Rows().mid(second.Rows().size() - 4),
              QStringList({"beide", "ZweiWort", "EinsWort", "Alt"}));

    // The third read "Alt" before the second user's save; it deletes "Alt" and adds its own.
    const int alt = int(third.Rows().indexOf(QStringLiteral("Alt")));
    ASSERT_GE(alt, 0);
    third.List().SelectRow(alt);
    third.DeleteSelected(false);
    paste(third, {"DreiWort"});
    Messages().Expect(text::CatalogueJoinedWithOthers);
    ASSERT_TRUE(third.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(third.IsModified());
    const QStringList stored = *ReadTextTable(StichwortKatalog::PathFor(path), "STICHWORT",
                                              StichwortLaenge, text::KeywordCatalogueUnreadable);
    EXPECT_EQ(third.Rows(), stored);
    for (const char* keyword : {"beide", "EinsWort", "ZweiWort", "DreiWort"})
        EXPECT_EQ(stored.count(QString::fromLatin1(keyword)), 1) << keyword;
    EXPECT_FALSE(stored.contains(QStringLiteral("Alt")));
    EXPECT_FALSE(stored.contains(QStringLiteral("Beide")));

    // The second user's list was read before: "Alt", which he keeps, stays deleted.
    paste(second, {"VierWort"});
    Messages().Expect(text::CatalogueJoinedWithOthers);
    ASSERT_TRUE(second.OnSave());
    const QStringList last = *ReadTextTable(StichwortKatalog::PathFor(path), "STICHWORT",
                                            StichwortLaenge, text::KeywordCatalogueUnreadable);
    EXPECT_FALSE(last.contains(QStringLiteral("Alt")));
    EXPECT_TRUE(last.contains(QStringLiteral("DreiWort")));
    EXPECT_TRUE(last.contains(QStringLiteral("VierWort")));
}

TEST_F(SideWindows, AnEntryBothUsersChangedIsNamedAndKeptOnceInEveryCatalogue)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* documents = Doc().Frame().findChild<DokumentFenster*>();
    ASSERT_NE(documents, nullptr);
    struct Kind
    {
        const char* name;
        QString table;
        const char* field;
        int length;
        std::function<std::unique_ptr<EintragsKatalogDialog>()> open;
    };
    const Kind kinds[] = {
        {"keywords", StichwortKatalog::PathFor(path), "STICHWORT", StichwortLaenge,
         [&] { return std::make_unique<StichwortKatalogDialog>(Doc(), Keywords(), nullptr); }},
        {"documents", DocumentCataloguePath(path), "DOKUMENT", 254,
         [&] { return std::make_unique<DokumentKatalogDialog>(Doc(), *documents, nullptr); }},
        {"text modules", TextModulePath(), "TEXT", TextbausteinLaenge,
         [] {
             return std::make_unique<TextbausteinDialog>(TextbausteinDialog::Mode::Maintain,
                                                         nullptr);
         }},
    };
    // What the first user does to "Presse" (renames it or deletes it), the line the second is
    // shown, his answer, and what the file then holds instead of "Presse".
    struct Case
    {
        bool firstDeletes;
        Answer answer;
        QStringList result;
    } cases[] = {
        {false, Answer::Yes, {u"Presse B"_qs}},
        {false, Answer::No, {u"Presse A"_qs}},
        {true, Answer::Yes, {u"Presse B"_qs}},
        {true, Answer::No, {}},
    };
    const auto rename = [](EintragsKatalogDialog& dialog, const QString& to) {
        dialog.OnRowEdited(int(dialog.Rows().indexOf(u"Presse"_qs)), to);
    };
    for (const Kind& kind : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2 deleted: %3")
                             .arg(kind.name)
                             .arg(c.firstDeletes)
                             .arg(c.result.join(u','))
                             .toStdString());
            const QStringList start{u"Kunde"_qs, u"Presse"_qs, u"Messe"_qs};
            ASSERT_TRUE(WriteTextTable(kind.table, kind.field, kind.length, start));
            const auto first = kind.open();
            const auto second = kind.open();
            if (c.firstDeletes) {
                first->List().SelectRow(1);
                first->DeleteSelected(false);
            } else {
                rename(*first, u"Presse A"_qs);
            }
            ASSERT_TRUE(first->OnSave());
            EXPECT_TRUE(Messages().Done());

            // The second renamed it too; Cancel saves nothing.
            rename(*second, u"Presse B"_qs);
            const QString line =
                c.firstDeletes
                    ? u"„Presse“: vom anderen Benutzer gelöscht, von Ihnen in „Presse B“ umbenannt"_qs
                    : u"„Presse“: vom anderen Benutzer in „Presse A“ umbenannt, von Ihnen in "
                      u"„Presse B“"_qs;
            Messages().ExpectContaining(line, Answer::Cancel);
            EXPECT_FALSE(second->OnSave());
            EXPECT_TRUE(second->IsModified());
            Messages().ExpectContaining(line, c.answer);
            ASSERT_TRUE(second->OnSave());
            EXPECT_TRUE(Messages().Done());
            const QStringList stored =
                ReadTextTable(kind.table, kind.field, kind.length, text::KeywordCatalogueUnreadable)
                    .value_or(QStringList());
            EXPECT_EQ(stored, QStringList{u"Kunde"_qs} + c.result + QStringList{u"Messe"_qs});
            EXPECT_EQ(second->Rows(), stored);
            EXPECT_FALSE(second->IsModified());
            // The first user's window, read again, shows what the file holds.
            first->Fill();
            EXPECT_EQ(first->Rows(), stored);
        }
    }
}

// Saved while a row is being renamed in place, the catalogue takes what is typed there, for the
// entry it was typed on, also where the other user's save moves the rows.
TEST_F(SideWindows, ARowBeingRenamedInPlaceIsSavedForItsOwnEntry)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const QString table = StichwortKatalog::PathFor(path);
    ASSERT_TRUE(WriteTextTable(table, "STICHWORT", StichwortLaenge,
                               {u"Kunde"_qs, u"Presse"_qs, u"Messe"_qs, u"Zeitung"_qs}));
    StichwortKatalogDialog first(Doc(), Keywords(), nullptr);
    StichwortKatalogDialog second(Doc(), Keywords(), nullptr);
    first.OnRowEdited(0, u"Kunden"_qs);
    first.List().SelectRow(2);
    first.List().BeginEdit(2);
    auto* editor = first.List().viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Messen"));
    second.List().SelectRow(1);
    second.DeleteSelected(false);
    ASSERT_TRUE(second.OnSave());

    QAction* save = nullptr;
    for (QAction* action : first.findChildren<QAction*>()) {
        if (!save && action->text().startsWith(command::CatalogueSave.MenuText()))
            save = action;
    }
    ASSERT_TRUE(save);
    Messages().Expect(text::CatalogueJoinedWithOthers);
    save->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(first.List().IsEditing());
    const QStringList stored{u"Kunden"_qs, u"Messen"_qs, u"Zeitung"_qs};
    EXPECT_EQ(ReadTextTable(table, "STICHWORT", StichwortLaenge, text::KeywordCatalogueUnreadable)
                  .value_or(QStringList()),
              stored);
    EXPECT_EQ(first.Rows(), stored);
    EXPECT_FALSE(first.IsModified());
}

TEST_F(SideWindows, AnEntryOneUserDeletedWhileTheOtherRenamedItIsNamedToWhoeverSavesSecond)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const QString table = StichwortKatalog::PathFor(path);
    ASSERT_TRUE(WriteTextTable(table, "STICHWORT", StichwortLaenge,
                               {u"Kunde"_qs, u"Presse"_qs, u"Messe"_qs}));
    StichwortKatalogDialog first(Doc(), Keywords(), nullptr);
    StichwortKatalogDialog second(Doc(), Keywords(), nullptr);
    // The first renames "Presse" and adds an entry; the second deletes it and renames "Kunde",
    // which the first left alone: that rename and the new entry are joined without a question.
    first.OnRowEdited(1, u"Presse A"_qs);
    QApplication::clipboard()->setText(QStringLiteral("S\x1eNeu"));
    first.OnPaste();
    ASSERT_TRUE(first.OnSave());
    second.List().SelectRow(1);
    second.DeleteSelected(false);
    second.OnRowEdited(0, u"Kunden"_qs);
    Messages().ExpectContaining(
        u"„Presse“: vom anderen Benutzer in „Presse A“ umbenannt, von Ihnen gelöscht"_qs,
        Answer::No);
    ASSERT_TRUE(second.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(ReadTextTable(table, "STICHWORT", StichwortLaenge, text::KeywordCatalogueUnreadable)
                  .value_or(QStringList()),
              (QStringList{u"Kunden"_qs, u"Messe"_qs, u"Presse A"_qs, u"Neu"_qs}));

    // A rename the other user did not touch is taken over in its place, with the general notice.
    first.Fill();
    second.OnRowEdited(1, u"Messen"_qs);
    ASSERT_TRUE(second.OnSave());
    first.OnRowEdited(0, u"Stammkunden"_qs);
    Messages().Expect(text::CatalogueJoinedWithOthers);
    ASSERT_TRUE(first.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(first.Rows(),
              (QStringList{u"Stammkunden"_qs, u"Messen"_qs, u"Presse A"_qs, u"Neu"_qs}));
}

TEST_F(SideWindows, RestoringTheCatalogueDropsUnsavedChangesOnlyWhenTheUserSaysSo)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    StichwortKatalogDialog dialog(Doc(), Keywords(), nullptr);
    const auto stored = dialog.Rows();
    QApplication::clipboard()->setText(QStringLiteral("S\x1eNeu\x1e"));
    dialog.OnPaste();
    ASSERT_EQ(dialog.Rows().size(), stored.size() + 1);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Messages().Expect(text::DiscardChanges, answer);
        dialog.OnRestore();
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(dialog.IsModified(), answer == Answer::No);
        EXPECT_EQ(dialog.Rows().size(), stored.size() + (answer == Answer::No ? 1 : 0));
    }
    // With nothing unsaved there is nothing to ask.
    dialog.OnRestore();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialog.Rows(), stored);
}

TEST_F(SideWindows, TheHyperlinkFileChoiceStartsWhereTheUserLastOpenedAFile)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString last = QDir(Folder()).filePath(QStringLiteral("Briefe"));
    ASSERT_TRUE(QDir().mkpath(last));
    Settings().SetValue(Session::Current().UserName(), u"LastFilesDirOpen", last + u'/');
    HyperlinkDialog dialog(HyperlinkDialog::Mode::Full, nullptr);
    dialog.ShowPage(HyperlinkSeite::Datei);
    QPushButton* choose = nullptr;
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == text::HyperlinkChooseFile.Str())
            choose = button;
    }
    ASSERT_TRUE(choose);
    QString shown;
    bool ours = false;
    WhenShown<QFileDialog>([&](QFileDialog& files) {
        shown = files.directory().absolutePath();
        ours = qobject_cast<LFileDialog*>(&files) != nullptr;
        files.reject();
    });
    choose->click();
    EXPECT_EQ(shown, QDir(last).absolutePath());
    EXPECT_TRUE(ours) << "the program's own open dialog, with its places";
}

// Every caption beside the link boxes keeps an average character's room on either side.
TEST_F(SideWindows, TheHyperlinkButtonsLeaveRoomBesideTheirCaptions)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    HyperlinkDialog dialog(HyperlinkDialog::Mode::Full, nullptr);
    dialog.ShowPage(HyperlinkSeite::Datei);
    dialog.show();
    QApplication::processEvents();
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        QString caption = button->text();
        caption.remove(u'&');
        const QFontMetrics metrics = button->fontMetrics();
        if (button->isVisible() && !caption.isEmpty()) {
            EXPECT_GE(button->width(),
                      metrics.horizontalAdvance(caption) + 2 * metrics.averageCharWidth())
                << caption.toStdString();
        }
    }
}

TEST_F(SideWindows, TypingIntoAHyperlinkPageReplacesTheLinkItShowed)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    for (const auto mode : {HyperlinkDialog::Mode::Full, HyperlinkDialog::Mode::LinkOnly}) {
        HyperlinkDialog dialog(mode, nullptr);
        LHistoryCombo* link = dialog.LinkBox(HyperlinkSeite::Internet);
        ASSERT_TRUE(link && link->lineEdit());
        link->setEditText(QStringLiteral("www.example.org"));
        dialog.ShowPage(HyperlinkSeite::Internet);
        QTest::keyClicks(link->lineEdit(), QStringLiteral("https://www.example.de"));
        EXPECT_EQ(link->currentText(), QStringLiteral("https://www.example.de"));
    }
}

TEST_F(SideWindows, TheHyperlinkLauncherMarksThePageShown)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    HyperlinkDialog dialog(HyperlinkDialog::Mode::Full, nullptr);
    auto* bar = dialog.findChild<LOutBarCtrl*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->SelItem(), int(HyperlinkSeite::Verlauf)) << "the page it opens on";
    dialog.ShowPage(HyperlinkSeite::Internet);
    EXPECT_EQ(bar->SelItem(), int(HyperlinkSeite::Internet));
    ASSERT_TRUE(dialog.TakeDroppedText(QStringLiteral("mailto:info@example.de")));
    EXPECT_EQ(bar->SelItem(), int(dialog.Page())) << "the page a drop chose";
}

TEST_F(SideWindows, EveryHyperlinkPageShowsItsLinkBoxUnderItsLabelAtOneWidth)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    HyperlinkDialog dialog(HyperlinkDialog::Mode::Full, nullptr);
    dialog.show();
    const auto placeOf = [&](HyperlinkSeite page) {
        dialog.ShowPage(page);
        QApplication::processEvents();
        LHistoryCombo* link = dialog.LinkBox(page);
        const QRect box(link->mapTo(&dialog, QPoint()), link->size());
        return std::pair{box.top() - dialog.NameBox(page)->mapTo(&dialog, QPoint()).y(),
                         box.width()};
    };
    const auto internet = placeOf(HyperlinkSeite::Internet);
    EXPECT_EQ(placeOf(HyperlinkSeite::Datei), internet)
        << "the file page's box stands as far under its name box, and as wide";
}

TEST_F(SideWindows, TheHyperlinkLauncherShowsItsIconsAtOneSize)
{
    // The theme's history icon comes in smaller sizes than the others: it must not stand at
    // half their size.
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(2)}));
    HyperlinkDialog dialog(HyperlinkDialog::Mode::Full, nullptr);
    auto* bar = dialog.findChild<LOutBarCtrl*>();
    ASSERT_TRUE(bar);
    const QListWidget* items = bar->FolderList(bar->SelFolder());
    ASSERT_TRUE(items);
    ASSERT_EQ(items->count(), 4);
    for (int i = 0; i < items->count(); ++i) {
        const QListWidgetItem* item = items->item(i);
        // The list draws an icon at the size the icon itself says it has.
        EXPECT_EQ(item->icon().actualSize(items->iconSize()), items->iconSize())
            << item->text().toStdString();
    }
}

// A bar takes its share of the window, which at 200 % is half as wide as at 100 %: at each
// width every list shows its columns within the bar, whole where they fit, and no horizontal
// scroll bar. The secondary addresses' columns keep the mask's proportions until set.
TEST_F(SideWindows, EverySideBarShowsItsColumnsWithinItsWidth)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Keywords().Apply({.keywords = {QStringLiteral("Messe")}}, false));
    const auto columns = [](const LListCtrl& list) {
        int total = 0;
        for (int column = 0; column < list.ColumnCount(); ++column)
            total += list.isColumnHidden(column) ? 0 : list.columnWidth(column);
        return total;
    };
    for (const char* name : {"Nebenadressen", "Stichwoerter", "Dokumente", "Termine"}) {
        auto* bar = Doc().Frame().findChild<QDockWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(bar) << name;
        if (!bar->isVisible())
            Doc().Frame().ToggleSideBar(bar);
        auto* list = qobject_cast<LListCtrl*>(bar->widget());
        ASSERT_TRUE(list) << name;
        for (const int width : {150, 300, 500}) {
            Doc().Frame().resizeDocks({bar}, {width}, Qt::Horizontal);
            QTest::qWait(20);
            const int room = list->viewport()->width();
            SCOPED_TRACE(std::string(name) + " " + std::to_string(room));
            // The secondary addresses' columns keep a readable part of each, and scroll
            // sideways where even that takes more than the narrower bars.
            const bool contacts = std::string_view(name) == "Nebenadressen";
            if (!contacts || !list->horizontalScrollBar()->isVisible()) {
                EXPECT_LE(columns(*list), room);
                EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            }
            if (contacts && width <= 300)
                continue;
            for (int column = 0; column < list->ColumnCount(); ++column) {
                if (list->horizontalHeader()->isHidden())
                    EXPECT_EQ(list->columnWidth(column), room);
                else
                    EXPECT_GE(list->columnWidth(column),
                              list->horizontalHeader()->sectionSizeHint(column))
                        << column;
            }
        }
    }
    // Until the user sets one the secondary addresses' columns share a wide bar by their
    // content, each showing its rows whole.
    const LListCtrl& list = Doc().Frame().findChild<NebenadresseFenster*>()->List();
    for (int column = 0; column < list.ColumnCount(); ++column)
        EXPECT_GE(list.columnWidth(column), list.ColumnNeed(column)) << column;
}

// Start and subject of the appointments share their bar; a width the user drags the start to
// holds while the window is open, through other records and another width of the bar, and the
// subject fills what it leaves.
TEST_F(SideWindows, TheAppointmentStartKeepsTheWidthTheUserDragsItTo)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto* bar = Doc().Frame().findChild<QDockWidget*>(QStringLiteral("Termine"));
    ASSERT_TRUE(bar);
    if (!bar->isVisible())
        Doc().Frame().ToggleSideBar(bar);
    auto* list = qobject_cast<LListCtrl*>(bar->widget());
    ASSERT_TRUE(list);
    Doc().Frame().resizeDocks({bar}, {400}, Qt::Horizontal);
    QTest::qWait(20);
    QHeaderView* header = list->horizontalHeader();
    QWidget* handle = header->viewport();
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int dragged = header->sectionSize(0) + 60;
    const int y = header->height() / 2;
    const auto mouse = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, y), handle->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    mouse(QEvent::MouseMove, edge, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + 30, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + 60, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, edge + 60, Qt::NoButton);
    ASSERT_EQ(list->columnWidth(0), dragged);
    EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());

    ASSERT_TRUE(Trigger(command::NextRecord));
    Doc().Frame().resizeDocks({bar}, {500}, Qt::Horizontal);
    QTest::qWait(20);
    EXPECT_EQ(list->columnWidth(0), dragged);
    EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
}

// Without the right to change, a second click on a keyword opens no editor whose text would be
// dropped when it closes, in the bar and in the catalogue, and says why: the bar as the form
// does, once for the record whichever of them the user tried first; the catalogue as its other
// changes do. With the right the editor opens.
TEST_F(SideWindows, WithoutTheRightToChangeAKeywordOpensNoInPlaceEditor)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(Keywords().Apply({.keywords = {QStringLiteral("Kunde")}}, true));
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    ASSERT_TRUE(Keywords().Apply({.keywords = {QStringLiteral("Kunde")}}, true));
    for (const bool change : {true, false}) {
        Rights rights;
        rights.set();
        rights.set(size_t(Right::Change), change);
        Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
        SCOPED_TRACE(change ? "with the right" : "without it");
        EintragsKatalogListe& bar = Keywords().List();
        if (!change)
            Messages().Expect(text::NotAllowedToChangeTyped);
        bar.BeginEdit(0);
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(bar.IsEditing(), change);
        if (bar.IsEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        StichwortKatalogDialog catalogue(Doc(), Keywords(), nullptr);
        ASSERT_GT(catalogue.List().GetItemCount(), 0);
        if (!change)
            Messages().Expect(text::NotAllowedToChange);
        catalogue.List().BeginEdit(0);
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(catalogue.List().IsEditing(), change);
    }

    // Told in the form, the record says nothing more in the bar; the next record is told anew.
    Rights rights;
    rights.set();
    rights.reset(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    ASSERT_TRUE(Trigger(command::NextRecord));
    Messages().Expect(text::NotAllowedToChangeTyped);
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
    ASSERT_TRUE(Messages().Done());
    ASSERT_GT(Keywords().List().GetItemCount(), 0);
    Keywords().List().BeginEdit(0);
    EXPECT_FALSE(Keywords().List().IsEditing());
}

// In a low window (as wide as a screen of 1600 pixels at 200 %) the five bars share little height:
// each keeps its title in sight and its list or text inside it, none under the title of the bar
// below; they lay over each other.
TEST_F(SideWindows, TheBarsOfASmallWindowNeverOverlap)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterRahmen& frame = Doc().Frame();
    QMdiSubWindow* sub = ShowEveryBar();
    ASSERT_TRUE(sub);
    sub->showNormal();
    // The bars' places once they stand, which takes longer on a loaded machine.
    const auto placesNow = [&frame] {
        std::vector<QRect> now;
        for (const QDockWidget* bar : frame.findChildren<QDockWidget*>())
            now.push_back(bar->isVisible() ? bar->geometry() : QRect());
        return now;
    };
    for (const int height : {600, 260, 200}) {
        sub->resize(800, height);
        std::vector<QRect> last = placesNow();
        for (int wait = 0; wait < 50; ++wait) {
            QTest::qWait(20);
            if (std::vector<QRect> now = placesNow(); now != last)
                last = std::move(now);
            else if (wait >= 2)
                break;
        }
        std::vector<QRect> places;
        for (const QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
            if (!bar->isVisible())
                continue;
            const QRect place = bar->geometry();
            SCOPED_TRACE(bar->objectName().toStdString() + " at " + std::to_string(height));
            EXPECT_TRUE(frame.rect().contains(place));
            EXPECT_TRUE(bar->rect().contains(bar->widget()->geometry()));
            for (const QRect& other : places)
                EXPECT_FALSE(other.intersects(place));
            places.push_back(place);
        }
        EXPECT_EQ(places.size(), 5u);
    }
}

// Maximised in a main window of 1600 × 600 at 200 %, which the window area cannot scroll, the
// window is too low for every bar's least use: the bars from the top keep their titles and the
// least of their content, and those below them close up to their titles, instead of every bar
// giving up lines down to a sliver.
TEST_F(SideWindows, TheBarsOfAMaximisedLowWindowKeepTheirLeastUseOrCloseToTheirTitles)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    CMainFrame& main = *CMainFrame::Instance();
    main.showNormal();
    main.resize(800, 300);
    FensterRahmen& frame = Doc().Frame();
    QMdiSubWindow* sub = ShowEveryBar();
    ASSERT_TRUE(sub);
    sub->showMaximized();
    QTest::qWait(30);
    const std::vector<const QDockWidget*> bars = DockedBarsTopDown(frame);
    ASSERT_EQ(bars.size(), 5u);
    int open = 0;
    bool closed = false;
    for (size_t at = 0; at < bars.size(); ++at) {
        const QWidget* content = bars[at]->widget();
        SCOPED_TRACE(bars[at]->windowTitle().toStdString() + " " + std::to_string(frame.height()));
        EXPECT_TRUE(frame.rect().contains(bars[at]->geometry()));
        if (content->height() >= 2 * content->fontMetrics().height()) {
            EXPECT_FALSE(closed) << "an open bar below a closed one";
            ++open;
        } else {
            EXPECT_EQ(content->height(), 0);
            closed = true;
        }
        if (at > 0) {
            EXPECT_GE(bars[at]->y(), bars[at - 1]->geometry().bottom());
        }
    }
    EXPECT_GE(open, 1);
    EXPECT_TRUE(closed);
}

// A maximised window in a main window made low and then high again gives its bars back the
// heights they had at open, rather than the last bar taking all the room that returns while the
// contacts show one of their rows.
TEST_F(SideWindows, TheBarsGetTheirHeightsBackWhenRoomReturns)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    CMainFrame& main = *CMainFrame::Instance();
    main.showNormal();
    main.resize(1100, 800);
    FensterRahmen& frame = Doc().Frame();
    auto* sub = qobject_cast<QMdiSubWindow*>(frame.parentWidget());
    ASSERT_TRUE(sub);
    sub->showMaximized();
    QTest::qWait(30);
    const auto heights = [&frame] {
        std::map<QString, int> shown;
        for (const QDockWidget* bar : DockedBarsTopDown(frame))
            shown[bar->objectName()] = bar->height();
        return shown;
    };
    const auto expectNear = [](const std::map<QString, int>& now,
                               const std::map<QString, int>& wanted) {
        ASSERT_EQ(now.size(), wanted.size());
        for (const auto& [name, height] : wanted)
            EXPECT_NEAR(now.at(name), height, 3) << name.toStdString();
    };
    // The bars settle through queued layouts, which take longer on a loaded machine.
    const auto settled = [&heights] {
        std::map<QString, int> before = heights();
        for (int waited = 0; waited < 3000; waited += 60) {
            QTest::qWait(60);
            std::map<QString, int> now = heights();
            if (now == before)
                return now;
            before = std::move(now);
        }
        return before;
    };
    const std::map<QString, int> atOpen = settled();
    ASSERT_GE(atOpen.size(), 3u);
    main.resize(1100, 300);
    settled();
    main.resize(1100, 800);
    expectNear(settled(), atOpen);
}

// Until the user sizes them the bars share the height by what they hold: the contacts show two
// rows whole under their headings, where empty keywords and notes took as much as they did.
TEST_F(SideWindows, TheContactsFirstGetTheRoomOfTheirRows)
{
    // Opened in a main window of 800 × 500, as at 200 % on a screen of 1600 × 1000.
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({}));
    CMainFrame::Instance()->showNormal();
    CMainFrame::Instance()->resize(800, 500);
    QTest::qWait(20);
    ASSERT_TRUE(FensterDoc::OpenInWindow(path));
    QTest::qWait(20);
    FensterRahmen& frame = Doc().Frame();
    const auto* contacts = frame.findChild<NebenadresseFenster*>();
    const auto* keywords = frame.findChild<StichwortFenster*>();
    ASSERT_TRUE(contacts && keywords);
    ASSERT_TRUE(contacts->isVisible() && keywords->isVisible());
    const LListCtrl& list = contacts->List();
    // The bars share the height once the window's layout has settled, which takes longer on a
    // busy machine.
    (void)QTest::qWaitFor(
        [&] {
            return list.viewport()->height() >= 2 * list.verticalHeader()->defaultSectionSize();
        },
        2000);
    SCOPED_TRACE(std::to_string(frame.height()));
    EXPECT_GT(contacts->height(), keywords->height());
    EXPECT_GE(list.viewport()->height(), 2 * list.verticalHeader()->defaultSectionSize());
}

// Cascaded, tiled one above the other or side by side in a main window of 800 × 500, as at 200 %
// on a screen of 1600 × 1000, ten windows and the planner are too small for their controls: each
// window keeps its least size, each bar shown its title and two lines of its content, no title
// under the bar above, and one above the other the window area scrolls to the windows instead;
// side by side they stand in rows, and the area does not scroll sideways; cascaded, the bars
// that find no room in a window's place are put away, and the area does not scroll. A window too
// narrow for the form's labels and first fields (cascaded, a readable start of them) beside the
// bars' titles, or tiled too low for the bars' titles, closes its bars up.
TEST_F(SideWindows, ArrangedWindowsKeepTheirLeastSizeAndTheWindowAreaScrolls)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(10));
    CMainFrame& main = *CMainFrame::Instance();
    ASSERT_TRUE(Trigger(command::Planner));
    QTest::qWait(20);
    for (const Command* arrange :
         {&command::Cascade, &command::TileHorizontally, &command::TileVertically}) {
        SCOPED_TRACE(arrange->id);
        ASSERT_TRUE(Trigger(*arrange));
        QTest::qWait(20);
        const QList<QMdiSubWindow*> windows = main.WindowArea().subWindowList();
        ASSERT_GE(windows.size(), 11);
        for (const QMdiSubWindow* sub : windows) {
            EXPECT_GE(sub->width(), sub->minimumSizeHint().width())
                << sub->windowTitle().toStdString();
            EXPECT_GE(sub->height(), sub->minimumSizeHint().height())
                << sub->windowTitle().toStdString();
        }
        // The planner's day and note stand apart: neither pane is pushed under the other.
        const std::vector<Document*> planners = Documents::OfKind(DocumentKind::Planner);
        ASSERT_EQ(planners.size(), 1u);
        const auto* split = planners.front()->Window()->findChild<QSplitter*>();
        ASSERT_TRUE(split);
        for (int pane = 0; pane < split->count(); ++pane) {
            EXPECT_GE(split->widget(pane)->height(),
                      split->widget(pane)->minimumSizeHint().height())
                << pane;
        }
        int checked = 0;
        for (const FensterRahmen* frame : main.findChildren<FensterRahmen*>()) {
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            for (size_t at = 0; at < bars.size(); ++at) {
                const QWidget* content = bars[at]->widget();
                ASSERT_TRUE(content);
                EXPECT_GE(content->height(), 2 * content->fontMetrics().height())
                    << bars[at]->windowTitle().toStdString() << " " << frame->height();
                if (at > 0) {
                    EXPECT_GE(bars[at]->y(), bars[at - 1]->geometry().bottom())
                        << bars[at]->windowTitle().toStdString();
                }
                // Its title stands whole.
                EXPECT_GE(bars[at]->width(),
                          bars[at]->fontMetrics().horizontalAdvance(bars[at]->windowTitle()))
                    << bars[at]->windowTitle().toStdString();
            }
            checked += bars.empty() ? 0 : 1;
            // The labels in front of the fields stand whole beside the form's scroll bar, and
            // bars beside the form leave it the first field beside each label too; cascaded, a
            // readable start of it.
            const auto* view = frame->findChild<FensterView*>();
            ASSERT_TRUE(view && view->parentWidget());
            EXPECT_GT(view->LeadingLabelsWidth(), 0);
            const int fields = arrange == &command::Cascade ? view->LeadingFieldsWidth(12)
                                                            : view->LeadingFieldsWidth();
            EXPECT_GE(view->parentWidget()->width(),
                      bars.empty() ? view->LeadingLabelsWidth() : fields)
                << frame->width();
        }
        // One above the other the windows share the area's height, too low for their bars'
        // titles: the bars are put away for the while.
        if (arrange == &command::TileHorizontally) {
            EXPECT_EQ(checked, 0);
        }
        // Side by side they stand in rows, which the area holds in its width; cascaded they
        // keep to their places, which the area holds.
        if (arrange == &command::TileVertically) {
            EXPECT_FALSE(main.WindowArea().horizontalScrollBar()->isVisible());
        } else {
            EXPECT_EQ(main.WindowArea().verticalScrollBar()->isVisible(),
                      arrange == &command::TileHorizontally);
        }
    }
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// Four windows tiled side by side in a main window of 1100 × 500, at 200 % on a screen of
// 2200 × 1000, share what the window area shows instead of keeping the width of their bars: none
// reaches beyond the area, which does not scroll, and each form shows its labels whole, its bars
// closed up. Maximised, a window opens its bars again beside the form's labels and first fields,
// and restored it closes them up. Two windows in a main window twice as wide keep their bars,
// as wide as their titles and the form leave them.
TEST_F(SideWindows, WindowsTiledSideBySideShareTheVisibleArea)
{
    // The program's own sample opens beside them.
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    const auto expectShared = [this, &area](int count, bool barsShown) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(Trigger(command::TileVertically));
        QTest::qWait(20);
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        const std::vector<const FensterRahmen*> frames = FramesInsideArea(area);
        for (const FensterRahmen* frame : frames) {
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            const auto* view = frame->findChild<FensterView*>();
            ASSERT_TRUE(view && view->parentWidget());
            EXPECT_EQ(bars.size(), barsShown ? 5u : 0u);
            EXPECT_GE(view->parentWidget()->width(),
                      barsShown ? view->LeadingFieldsWidth() : view->LeadingLabelsWidth());
            for (const QDockWidget* bar : bars)
                EXPECT_GE(bar->width(), bar->fontMetrics().horizontalAdvance(bar->windowTitle()));
        }
        EXPECT_EQ(int(frames.size()), count);
    };
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    main.resize(1100, 500);
    QTest::qWait(20);
    ASSERT_NO_FATAL_FAILURE(expectShared(4, false));
    QMdiSubWindow* active = area.activeSubWindow();
    ASSERT_TRUE(active);

    active->showMaximized();
    QTest::qWait(20);
    const auto* view = active->widget()->findChild<FensterView*>();
    EXPECT_EQ(DockedBarsTopDown(*qobject_cast<FensterRahmen*>(active->widget())).size(), 5u);
    EXPECT_GE(view->parentWidget()->width(), view->LeadingFieldsWidth());
    active->showNormal();
    QTest::qWait(20);
    EXPECT_TRUE(DockedBarsTopDown(*qobject_cast<FensterRahmen*>(active->widget())).empty());

    main.resize(1600, 500);
    QTest::qWait(20);
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    windows[0]->showMinimized();
    windows[1]->showMinimized();
    ASSERT_NO_FATAL_FAILURE(expectShared(2, true));

    // A bar the user asks for in a window too narrow for it shows inside the window, its title
    // and buttons in reach.
    main.resize(1100, 500);
    windows[0]->showNormal();
    windows[1]->showNormal();
    QTest::qWait(20);
    ASSERT_NO_FATAL_FAILURE(expectShared(4, false));
    FensterRahmen* asked = nullptr;
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (!sub->isMinimized())
            asked = qobject_cast<FensterRahmen*>(sub->widget());
    }
    ASSERT_TRUE(asked);
    auto* keywords = asked->findChild<StichwortFenster*>();
    ASSERT_TRUE(keywords);
    asked->ToggleSideBar(keywords);
    QTest::qWait(20);
    EXPECT_TRUE(keywords->isVisible());
    EXPECT_TRUE(asked->rect().contains(keywords->geometry()))
        << keywords->geometry().x() << " " << keywords->width() << " " << asked->width();

    // Maximised and restored, the bar asked for stays, the others put away come back with the
    // room and go again without it; the menu checks the bars shown.
    auto* sub = qobject_cast<QMdiSubWindow*>(asked->parentWidget());
    ASSERT_TRUE(sub);
    area.setActiveSubWindow(sub);
    QTest::qWait(20);
    const auto checked = [this](const Command& command) {
        CommandRouter::Instance().UpdateStates();
        const CommandHandler* handler = Doc().Commands().Find(command.id);
        return handler && handler->checked && handler->checked();
    };
    for (const bool maximised : {true, false}) {
        SCOPED_TRACE(maximised);
        if (maximised)
            sub->showMaximized();
        else
            sub->showNormal();
        QTest::qWait(20);
        EXPECT_TRUE(keywords->isVisible());
        EXPECT_EQ(DockedBarsTopDown(*asked).size(), maximised ? 5u : 1u);
        EXPECT_TRUE(checked(command::ViewKeywords));
        EXPECT_EQ(checked(command::ViewNotes), maximised);
    }
    EXPECT_TRUE(asked->rect().contains(keywords->geometry()));
}

// Windows tiled side by side at 100 % or one above the other at 200 % put their bars away for
// want of room: the Ansicht menu checks only the bars shown. Choosing a bar put away shows it in
// the narrow window, choosing it again hides it; the others stay wanted and come back with the
// room, the one hidden does not.
TEST_F(SideWindows, TheViewMenuChecksTheBarsShownNotThosePutAway)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4));
    CMainFrame& main = *CMainFrame::Instance();
    const std::pair<const Command*, const char*> entries[] = {
        {&command::ViewNotes, "Notizen"},
        {&command::ViewKeywords, "Stichwoerter"},
        {&command::ViewDocuments, "Dokumente"},
        {&command::ViewAppointments, "Termine"},
        {&command::ShowSecondaryBar, "Nebenadressen"}};
    const auto checked = [this](const Command& command) {
        CommandRouter::Instance().UpdateStates();
        const CommandHandler* handler = Doc().Commands().Find(command.id);
        return handler && handler->checked && handler->checked();
    };
    const auto bar = [this](const char* name) {
        return Doc().Frame().findChild<QDockWidget*>(QString::fromLatin1(name));
    };
    struct Arrangement
    {
        QSize main;
        const Command* tile;
    };
    for (const Arrangement& arranged : {Arrangement{{1600, 1000}, &command::TileVertically},
                                        Arrangement{{800, 500}, &command::TileHorizontally}}) {
        SCOPED_TRACE(arranged.main.width());
        main.resize(arranged.main);
        QTest::qWait(20);
        ASSERT_TRUE(Trigger(*arranged.tile));
        QTest::qWait(40);
        for (const auto& [command, name] : entries) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(bar(name));
            EXPECT_FALSE(bar(name)->isVisible());
            EXPECT_FALSE(checked(*command));
            EXPECT_TRUE(Doc().Frame().IsSideBarWanted(bar(name)));
        }
    }
    QDockWidget* notes = bar("Notizen");
    ASSERT_TRUE(Trigger(command::ViewNotes));
    QTest::qWait(20);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(checked(command::ViewNotes));
    ASSERT_TRUE(Trigger(command::ViewNotes));
    QTest::qWait(20);
    EXPECT_FALSE(notes->isVisible());
    EXPECT_FALSE(checked(command::ViewNotes));
    EXPECT_FALSE(Doc().Frame().IsSideBarWanted(notes));

    auto* sub = qobject_cast<QMdiSubWindow*>(Doc().Frame().parentWidget());
    ASSERT_TRUE(sub);
    sub->showMaximized();
    QTest::qWait(40);
    for (const auto& [command, name] : entries) {
        SCOPED_TRACE(name);
        const bool hidden = bar(name) == notes;
        EXPECT_EQ(bar(name)->isVisible(), !hidden);
        EXPECT_EQ(checked(*command), !hidden);
    }
}

// Four windows one above the other at 800 × 500, as at 200 % on a screen of 1600 × 1000, put
// their bars away. Bars chosen in Ansicht one after another each show their content under their
// titles, never a title alone: the one chosen last shows, and one the window has no room for
// beside it is put away, its entry unchecked, and still wanted.
TEST_F(SideWindows, BarsChosenInALowTiledWindowShowTheirContent)
{
    ASSERT_NO_FATAL_FAILURE(TileLowWithEveryBar());
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    FensterRahmen& frame = Doc().Frame();
    ASSERT_TRUE(DockedBarsTopDown(frame).empty());
    const std::pair<const Command*, const char*> chosen[] = {
        {&command::ViewNotes, "Notizen"},
        {&command::ViewKeywords, "Stichwoerter"},
        {&command::ViewAppointments, "Termine"},
        {&command::ShowSecondaryBar, "Nebenadressen"}};
    for (const auto& [command, name] : chosen) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Trigger(*command));
        QTest::qWait(100);
        const auto* bar = frame.findChild<QDockWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->isVisible());
        ExpectBarsOneUnderAnother(frame);
        for (const QDockWidget* shown : DockedBarsTopDown(frame)) {
            SCOPED_TRACE(shown->objectName().toStdString());
            const QWidget* content = shown->widget();
            const auto* list = qobject_cast<const QTableView*>(content);
            if (list && !list->horizontalHeader()->isHidden()) {
                EXPECT_GE(list->viewport()->height(), list->verticalHeader()->defaultSectionSize());
            } else {
                EXPECT_GE(content->height(), 2 * content->fontMetrics().height());
            }
        }
        for (const auto& [each, other] : chosen) {
            const auto* any = frame.findChild<QDockWidget*>(QString::fromLatin1(other));
            EXPECT_EQ(EntryChecked(*each), any->isVisible()) << other;
            EXPECT_TRUE(frame.IsSideBarWanted(any)) << other;
        }
    }
    EXPECT_TRUE(area.viewport()->rect().intersects(
        qobject_cast<QMdiSubWindow*>(frame.parentWidget())->geometry()));
}

// The table in place of the form of a low window tiled one above the other, with no bar shown
// or with one the user chose, keeps its headings and a whole row above its sideways scroll bar,
// and the bars stay as wide as they were beside the form.
TEST_F(SideWindows, TheTableOfALowTiledWindowKeepsAWholeRowAndTheBarsTheirWidth)
{
    ASSERT_NO_FATAL_FAILURE(TileLowWithEveryBar());
    FensterRahmen& frame = Doc().Frame();
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        if (chosen) {
            ASSERT_TRUE(Trigger(command::ViewAppointments));
            QTest::qWait(60);
        }
        const std::vector<const QDockWidget*> before = DockedBarsTopDown(frame);
        ASSERT_EQ(before.size(), chosen ? 1u : 0u);
        const int width = before.empty() ? 0 : before.front()->width();
        ASSERT_TRUE(Trigger(command::Table));
        QTest::qWait(100);
        const auto* grid = frame.findChild<FensterTabelle*>();
        ASSERT_TRUE(grid && grid->isVisible());
        EXPECT_GE(grid->viewport()->height(), grid->verticalHeader()->defaultSectionSize())
            << frame.height();
        const std::vector<const QDockWidget*> after = DockedBarsTopDown(frame);
        ASSERT_EQ(after.size(), before.size());
        if (!after.empty()) {
            EXPECT_LE(after.front()->width(), width);
        }
        ASSERT_TRUE(Trigger(command::Table));
        QTest::qWait(60);
    }
}

// The front one of four windows cascaded at 1100 × 500, as at 200 % on a screen of 2200 × 1000,
// shares its bars' height by what they hold: the contacts show both their rows above their
// sideways scroll bar, while the empty appointments keep no more than their headings and a row.
TEST_F(SideWindows, TheFrontCascadedWindowGivesTheRoomToTheListsWithRows)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4, {1100, 500}));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    QTest::qWait(60);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    const auto* contacts = frame->findChild<NebenadresseFenster*>();
    auto* appointments = frame->findChild<QDockWidget*>(QStringLiteral("Termine"));
    ASSERT_TRUE(contacts && appointments && contacts->isVisible());
    // Too low for every bar, the window put the last away; chosen, it stays.
    if (appointments->isHidden())
        frame->ToggleSideBar(appointments);
    QTest::qWait(60);
    ASSERT_TRUE(contacts->isVisible() && appointments->isVisible());
    ExpectBarsOneUnderAnother(*frame);
    const LListCtrl& list = contacts->List();
    ASSERT_EQ(list.model()->rowCount(), 2);
    EXPECT_GE(list.viewport()->height(), 2 * list.verticalHeader()->defaultSectionSize());
    const auto* empty = qobject_cast<const QTableView*>(appointments->widget());
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->model()->rowCount(), 0);
    EXPECT_LT(empty->viewport()->height(), 2 * empty->verticalHeader()->defaultSectionSize());
}

// After a restart, the front one of four windows cascaded in a main window of 1100 × 500, as at
// 200 % on a screen of 2200 × 1000, puts a bar away and shows the appointments the user chooses in
// its place: the bars share the height as they first did, an empty list keeping its least height
// while the contacts show both rows, rather than in the proportions the layout was left in with
// the bar put away, which gave the empty appointments and the keywords part of its room and the
// contacts a row and a fifth.
TEST_F(SideWindows, AfterARestartTheFrontCascadedWindowGivesTheRoomToTheListsWithRows)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4, {1100, 500}));
    QStringList paths;
    for (QMdiSubWindow* sub : CMainFrame::Instance()->WindowArea().subWindowList()) {
        sub->showMaximized();
        QTest::qWait(20);
        if (auto* frame = qobject_cast<FensterRahmen*>(sub->widget()))
            paths << frame->LayoutSection().mid(Session::Current().UserName().size());
    }
    Stop();
    ASSERT_TRUE(Start(paths));
    CMainFrame::Instance()->showNormal();
    CMainFrame::Instance()->resize(1100, 500);
    QTest::qWait(20);
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    QTest::qWait(60);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    auto* appointments = frame->findChild<QDockWidget*>(QStringLiteral("Termine"));
    const auto* contacts = frame->findChild<NebenadresseFenster*>();
    ASSERT_TRUE(contacts && appointments && contacts->isVisible());
    if (appointments->isHidden())
        frame->ToggleSideBar(appointments);
    QTest::qWait(60);
    ASSERT_TRUE(appointments->isVisible());
    const LListCtrl& list = contacts->List();
    ASSERT_EQ(list.model()->rowCount(), 2);
    const auto* empty = qobject_cast<const QTableView*>(appointments->widget());
    ASSERT_TRUE(empty);
    EXPECT_GE(list.viewport()->height(), 2 * list.verticalHeader()->defaultSectionSize());
    ExpectBarsShareTheHeightAlike(*frame);
    ExpectBarsOneUnderAnother(*frame);
}

// Moved from a record without contacts to one with two and back, in the front one of five windows
// cascaded and in a maximised window, at 800 × 500 as at 200 % on a screen of 1600 × 1000 (cascaded
// 1100 wide, beside the whole form) and at 1600 × 1000, the contacts get the room they had for
// their rows when the window was laid out on a record with them (both rows, or all but a pixel of
// the second, at 500 high),
// rather than keeping an empty list's, and give it back once they have none.
TEST_F(SideWindows, TheBarsShareTheHeightAgainAsAListGetsRowsOrLosesThem)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4));
    CMainFrame& main = *CMainFrame::Instance();
    struct Case
    {
        QSize main;
        bool maximised;
    };
    for (const Case& tried : {Case{{1100, 500}, false}, Case{{800, 500}, true},
                              Case{{1600, 1000}, false}, Case{{1600, 1000}, true}}) {
        SCOPED_TRACE(testing::Message() << tried.main.width() << (tried.maximised ? " max" : ""));
        main.resize(tried.main);
        QTest::qWait(20);
        QMdiSubWindow* front = CascadedFront();
        ASSERT_TRUE(front);
        if (tried.maximised)
            front->showMaximized();
        QTest::qWait(60);
        auto* frame = qobject_cast<FensterRahmen*>(front->widget());
        ASSERT_TRUE(frame);
        auto* contacts = frame->findChild<NebenadresseFenster*>();
        ASSERT_TRUE(contacts && contacts->isVisible());
        const LListCtrl& list = contacts->List();
        ASSERT_TRUE(Trigger(command::FirstRecord));
        QTest::qWait(40);
        ASSERT_EQ(list.model()->rowCount(), 2);
        const int rows = list.viewport()->height();
        // Laid out anew for the record without contacts.
        ASSERT_TRUE(Trigger(command::NextRecord));
        QTest::qWait(40);
        ASSERT_EQ(list.model()->rowCount(), 0);
        const int empty = contacts->height();
        front->showNormal();
        QTest::qWait(40);
        if (tried.maximised)
            front->showMaximized();
        else
            front = CascadedFront();
        QTest::qWait(60);
        ASSERT_TRUE(Trigger(command::FirstRecord));
        QTest::qWait(60);
        ASSERT_EQ(list.model()->rowCount(), 2);
        EXPECT_GE(list.viewport()->height(),
                  std::max(rows - 1, 2 * list.verticalHeader()->defaultSectionSize() - 1))
            << contacts->height() << " in " << frame->height();
        ExpectBarsOneUnderAnother(*frame);
        ASSERT_TRUE(Trigger(command::NextRecord));
        QTest::qWait(60);
        EXPECT_LE(contacts->height(), empty + 2);
        front->showNormal();
        QTest::qWait(20);
    }
}

// Going through the records in the front one of four windows cascaded at 800 × 500, as at 200 %
// on a screen of 1600 × 1000, as the keywords, notes and contacts come and go: the bars share the
// height as they do when the window is laid out anew on that record, the room going to the lists
// with rows, and an empty list shows no sideways scroll bar under its headings.
TEST_F(SideWindows, TheBarsShareTheHeightAsTheRecordsListsComeAndGo)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4, {800, 500}, 24));
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    QTest::qWait(60);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    const auto heights = [frame] {
        std::map<QString, int> each;
        for (const QDockWidget* bar : DockedBarsTopDown(*frame))
            each[bar->objectName()] = bar->height();
        return each;
    };
    ASSERT_TRUE(Trigger(command::FirstRecord));
    QTest::qWait(40);
    for (int record = 1; record < 24; ++record) {
        SCOPED_TRACE(record);
        ASSERT_TRUE(Trigger(command::NextRecord));
        QTest::qWait(40);
        for (const QDockWidget* bar : DockedBarsTopDown(*frame)) {
            const auto* list = qobject_cast<const QTableView*>(bar->widget());
            if (list && list->model()->rowCount() == 0) {
                EXPECT_FALSE(list->horizontalScrollBar()->isVisible())
                    << bar->objectName().toStdString();
            }
        }
        const std::map<QString, int> moved = heights();
        // Laid out anew at the same place.
        CMainFrame& main = *CMainFrame::Instance();
        main.resize(800, 499);
        QTest::qWait(20);
        ASSERT_EQ(CascadedFront(), front);
        main.resize(800, 500);
        QTest::qWait(20);
        ASSERT_EQ(CascadedFront(), front);
        QTest::qWait(40);
        const std::map<QString, int> fresh = heights();
        ASSERT_EQ(moved.size(), fresh.size());
        for (const auto& [name, height] : fresh)
            EXPECT_NEAR(moved.at(name), height, 2) << name.toStdString();
    }
}

// Tiled one above the other, nine windows at their least height make the window area scroll; a
// window opened then stands inside what the area shows, its right edge and its own scroll bar not
// under the area's scroll bar, and it keeps fitting when the main window grows.
TEST_F(SideWindows, AWindowOpenedBesideScrollingWindowsStandsInsideTheVisibleArea)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(8));
    CMainFrame& main = *CMainFrame::Instance();
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    QMdiArea& area = main.WindowArea();
    ASSERT_TRUE(area.verticalScrollBar()->isVisible());
    ASSERT_TRUE(Trigger(command::Planner));
    QTest::qWait(20);
    QMdiSubWindow* added = area.activeSubWindow();
    ASSERT_TRUE(added);
    EXPECT_TRUE(area.viewport()->rect().contains(added->geometry()))
        << added->geometry().width() << " " << area.viewport()->width();
    main.resize(1000, 600);
    QTest::qWait(20);
    EXPECT_TRUE(area.viewport()->rect().contains(added->geometry()))
        << added->geometry().width() << " " << area.viewport()->width();
    EXPECT_GE(added->width(), area.viewport()->width() - 1);
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// Nine windows tiled one above the other at 800 × 500 make the window area scroll (side by side
// they stand in rows inside it, cascaded in their places); the active window, one in the middle,
// comes into sight as the arranging ends, as a
// window chosen from the menu does, rather than the area showing its start and the window Fenster
// still marks lying scrolled away. A window higher than the area shows its title and as much of
// it as the area holds.
TEST_F(SideWindows, ArrangingScrollsTheActiveWindowIntoSight)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(8));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (const Command* arrange : {&command::TileHorizontally, &command::Cascade}) {
        SCOPED_TRACE(arrange->id);
        for (const int chosen : {5, 0}) {
            QMdiSubWindow* active = area.subWindowList()[chosen];
            area.setActiveSubWindow(active);
            QTest::qWait(20);
            ASSERT_TRUE(Trigger(*arrange));
            QTest::qWait(20);
            if (arrange == &command::TileHorizontally) {
                ASSERT_TRUE(area.horizontalScrollBar()->isVisible() ||
                            area.verticalScrollBar()->isVisible());
            }
            EXPECT_EQ(area.activeSubWindow(), active);
            const QRect shown = area.viewport()->rect();
            const QRect place = active->geometry();
            const QRect expected(place.topLeft(), place.size().boundedTo(shown.size()));
            EXPECT_TRUE(shown.contains(expected))
                << chosen << ": " << place.x() << "," << place.y() << " " << place.width() << "x"
                << place.height() << " in " << shown.width() << "x" << shown.height();
        }
    }
}

// The side bars' pop-up menus look alike: an entry shows its command's icon in every bar, as the
// keywords' "Ausschneiden" does; the secondary addresses' showed none, "Alles markieren" and the
// keywords' "Katalog..." none beside their neighbours', and the notes' none at all.
TEST_F(SideWindows, ThePopUpsOfTheSideBarsShowTheirEntriesIcons)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(2)}));
    auto* keywords = Doc().Frame().findChild<StichwortFenster*>();
    auto* secondary = Doc().Frame().findChild<NebenadresseFenster*>();
    auto* documents = Doc().Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(keywords && secondary && documents);
    // The words of the entries and whether each shows an icon, as the menu opens.
    const auto shown = [](const std::function<void()>& open) {
        std::map<QString, bool> icons;
        for (const PopUpEntry& entry : ReadPopUp(open))
            icons[entry.words] = entry.icon;
        return icons;
    };
    const auto entries = [&](QWidget& list) {
        return shown([&] { emit list.customContextMenuRequested(QPoint(2, 2)); });
    };
    // The notes' menu comes with the context-menu event of its text.
    const auto notesMenu = shown([&] {
        QWidget* text = Notes().Edit().viewport();
        QContextMenuEvent opened(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 text->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(text, &opened);
    });
    const auto keywordMenu = entries(keywords->List());
    const auto secondaryMenu = entries(secondary->List());
    const auto documentMenu = entries(documents->List());
    for (const QString& entry :
         {u"Ausschneiden"_qs, u"Kopieren"_qs, u"Einfügen"_qs, u"Neu..."_qs, u"Löschen"_qs}) {
        ASSERT_TRUE(keywordMenu.count(entry)) << entry.toStdString();
        ASSERT_TRUE(secondaryMenu.count(entry)) << entry.toStdString();
        EXPECT_TRUE(keywordMenu.at(entry)) << entry.toStdString();
        EXPECT_TRUE(secondaryMenu.at(entry)) << entry.toStdString();
    }
    ASSERT_TRUE(keywordMenu.count(u"Alles markieren"_qs) && keywordMenu.count(u"Katalog..."_qs));
    ASSERT_TRUE(secondaryMenu.count(u"Alles markieren"_qs) && secondaryMenu.count(u"Drucken"_qs));
    ASSERT_FALSE(documentMenu.empty());
    ASSERT_TRUE(notesMenu.count(u"Alles markieren"_qs) && notesMenu.count(u"Senden"_qs));
    for (const auto* menu : {&keywordMenu, &secondaryMenu, &documentMenu, &notesMenu})
        for (const auto& [entry, icon] : *menu)
            EXPECT_TRUE(icon) << entry.toStdString();
}

// Inserting a text module is offered with its key wherever it is offered: in a field's pop-up,
// in the notes' pop-up and in the notes' menu.
TEST_F(SideWindows, TheTextModulesEntryNamesItsKeyEverywhere)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    // The words of the pop-up's text-module entry, as the menu opens on the control.
    const auto entry = [](QWidget& control) {
        QString words;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&words, &poll] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            for (QAction* action : menu->actions())
                if (action->text().startsWith(u"Einfügen von Te&xtbausteinen"))
                    words = action->text();
            menu->close();
        });
        poll.start(10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                control.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&control, &event);
        QApplication::processEvents();
        return words;
    };
    EingabeFeld* field = nullptr;
    for (const FensterView::Field& f : Doc().View().Fields())
        if (f.edit->isVisible() && f.edit->Editor() && !field)
            field = f.edit;
    ASSERT_TRUE(field);
    const QString inField = entry(*field->Editor());
    EXPECT_TRUE(inField.endsWith(u"\tStrg+B")) << inField.toStdString();
    EXPECT_EQ(entry(*Notes().Edit().viewport()), inField);
    QAction* inMenu = CommandRouter::Instance().Find(command::NotesTextModule);
    ASSERT_TRUE(inMenu);
    EXPECT_EQ(inMenu->text(), inField);
}

// Four windows one above the other at 800 × 500 make the window area scroll; scrolled down,
// "Überlappend" lays the windows out from the area's top left with nothing of the scrolling
// left over, the area scrolled only as far as the front window needs to come into sight, and the
// front window maximised and restored from the menu bar comes back where it stood, the others
// with it: the windows jumped down by what the area had been scrolled.
TEST_F(SideWindows, CascadingAScrolledAreaStartsAtItsTopAndRestoringKeepsThePlaces)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(8));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    QScrollBar* scroll = area.verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    QTest::qWait(20);
    ASSERT_TRUE(Trigger(command::Cascade));
    QTest::qWait(20);
    // The places in the area's own coordinates, as it stands unscrolled.
    const auto places = [&area] {
        std::vector<QRect> each;
        const QPoint scrolled(area.horizontalScrollBar()->value(),
                              area.verticalScrollBar()->value());
        for (const QMdiSubWindow* sub : area.subWindowList())
            each.push_back(sub->geometry().translated(scrolled));
        return each;
    };
    const std::vector<QRect> cascaded = places();
    int top = area.viewport()->height();
    for (const QRect& place : cascaded)
        top = std::min(top, place.top());
    EXPECT_EQ(top, 0);
    QMdiSubWindow* front = area.activeSubWindow();
    ASSERT_TRUE(front);
    // The front window shows its title, and whole where the area holds it.
    EXPECT_GE(front->geometry().top(), 0);
    EXPECT_TRUE(front->geometry().bottom() < area.viewport()->height() ||
                front->geometry().top() == 0);
    front->showMaximized();
    QTest::qWait(20);
    front->showNormal();
    QTest::qWait(20);
    const std::vector<QRect> restored = places();
    for (size_t at = 0; at < cascaded.size(); ++at)
        EXPECT_EQ(restored[at].topLeft(), cascaded[at].topLeft()) << at;
}

// Four windows cascaded at 800 × 500, one moved partly out of the window area so that it
// scrolls both ways: "Überlappend" measures the area as it stands once the windows are placed,
// without those scroll bars, and the windows fill it; they were placed as if the scroll bars were
// still there, which left an empty strip at the right and the bottom.
TEST_F(SideWindows, CascadingAnAreaThatScrollsFillsItWithoutItsScrollBars)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    front->move(area.viewport()->width() - 150, area.viewport()->height() - 100);
    QTest::qWait(40);
    ASSERT_TRUE(area.verticalScrollBar()->isVisible() || area.horizontalScrollBar()->isVisible());
    ASSERT_TRUE(CascadedFront());
    QTest::qWait(40);
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    QRect covered;
    for (const QMdiSubWindow* sub : area.subWindowList())
        covered |= sub->geometry();
    EXPECT_EQ(covered, area.viewport()->rect());
}

// The front one of two windows cascaded in a main window of 1600 × 1000, every bar wanted,
// showing its table and made narrower step by step: as beside the form, the bars take only the
// room the table's columns leave, down to their titles, and are put away where even those would
// cut the table, which then has the window's width; the table never scrolls sideways behind the
// bars. Before, every bar stayed at its width and the table scrolled behind them.
TEST_F(SideWindows, ATableInANarrowedWindowShowsItsColumnsBesideTheBarsOrPutsThemAway)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(2, {1600, 1000}));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    while (area.subWindowList().size() > 2) {
        area.subWindowList().front()->close();
        QTest::qWait(20);
    }
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    ASSERT_TRUE(Trigger(command::Table));
    QTest::qWait(100);
    const auto* grid = frame->findChild<FensterTabelle*>();
    ASSERT_TRUE(grid && grid->isVisible());
    const int columns = grid->verticalHeader()->width() + grid->horizontalHeader()->length();
    bool barsSeen = false;
    bool barsGone = false;
    for (int wide = front->width(); wide >= std::max(300, front->minimumSizeHint().width());
         wide -= 60) {
        SCOPED_TRACE(wide);
        front->resize(wide, front->height());
        QTest::qWait(60);
        const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
        if (bars.empty()) {
            barsGone = true;
            EXPECT_EQ(grid->width(), frame->width());
            continue;
        }
        barsSeen = true;
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible())
            << grid->viewport()->width() << " for " << columns;
        for (const QDockWidget* bar : bars)
            EXPECT_GE(bar->width(), bar->minimumWidth()) << bar->objectName().toStdString();
    }
    EXPECT_TRUE(barsSeen);
    EXPECT_TRUE(barsGone);
}

// The table of the front one of three windows cascaded at 800 × 500, as at 200 % on a screen of
// 1600 × 1000, shows its columns with no bar beside them; the user drags the window's top edge up
// to the top of the area: taller, the window brings back no bar, as it gained no width for them,
// and the table keeps its columns. All five bars came back and the table dropped to three
// columns. The front window is less than 100 px narrower than the area, as the fourth of four is
// under a window manager whose title bars are lower than these.
TEST_F(SideWindows, ATableWindowMadeTallerBringsBackNoBarForWhichItHasNoWidth)
{
    const std::optional<CascadedTable> table = ShowCascadedTable(3, {800, 500});
    ASSERT_TRUE(table);
    QMdiSubWindow* front = table->window;
    FensterRahmen* frame = table->frame;
    const FensterTabelle* grid = table->grid;
    ASSERT_TRUE(DockedBarsTopDown(*frame).empty());
    const QRect place = front->geometry();
    for (int top = place.top() - 20; top >= 0; top -= 20) {
        front->setGeometry(QRect(QPoint(place.left(), std::max(top, 0)), place.bottomRight()));
        QTest::qWait(30);
    }
    front->setGeometry(QRect(QPoint(place.left(), 0), place.bottomRight()));
    QTest::qWait(100);
    ASSERT_EQ(front->geometry().top(), 0);
    EXPECT_EQ(front->width(), place.width());
    EXPECT_TRUE(DockedBarsTopDown(*frame).empty());
    EXPECT_EQ(grid->width(), frame->width());
    for (QDockWidget* bar : frame->findChildren<QDockWidget*>())
        EXPECT_TRUE(frame->IsSideBarWanted(bar)) << bar->objectName().toStdString();
}

// The table of the front one of four windows cascaded at 1600 × 1000: the notes, chosen while the
// window was too narrow for the bars beside the table's columns, then made wide again, go with
// the other bars when the user narrows the window once more; they stayed at their title's width
// beside a table cut behind a sideways scroll bar. Only a bar chosen in the narrow window stays.
TEST_F(SideWindows, ABarChosenInANarrowTableWindowGoesWithTheOthersWhenNarrowedAgain)
{
    const std::optional<CascadedTable> table = ShowCascadedTable(4, {1600, 1000});
    ASSERT_TRUE(table);
    QMdiSubWindow* front = table->window;
    FensterRahmen* frame = table->frame;
    const FensterTabelle* grid = table->grid;
    auto* notes = frame->findChild<NotizFenster*>();
    ASSERT_TRUE(notes && notes->isVisible());
    const int wide = front->width();
    const int high = front->height();
    const auto narrowTo = [&](int width) {
        for (int now = front->width() - 60; now > width; now -= 60) {
            front->resize(now, high);
            QTest::qWait(30);
        }
        front->resize(width, high);
        QTest::qWait(60);
    };
    const int narrow = wide - 365;
    narrowTo(narrow);
    ASSERT_TRUE(DockedBarsTopDown(*frame).empty());
    frame->ToggleSideBar(notes);
    QTest::qWait(60);
    ASSERT_TRUE(notes->isVisible()) << "chosen in the narrow window";
    front->resize(wide, high);
    QTest::qWait(100);
    ASSERT_EQ(DockedBarsTopDown(*frame).size(), 5u);
    narrowTo(narrow);
    EXPECT_FALSE(notes->isVisible());
    EXPECT_TRUE(frame->IsSideBarWanted(notes));
    EXPECT_TRUE(DockedBarsTopDown(*frame).empty());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible() && !DockedBarsTopDown(*frame).empty());
    EXPECT_EQ(grid->width(), frame->width());
}

// In the front one of three windows cascaded at 800 × 500, as at 200 % on a screen of
// 1600 × 1000, with the notes and the contacts shown, the notes floated out by their button open
// inside the screen and over no bar of the window; they stayed where they had stood docked, over
// the contacts' title and headings, which took their room. The main window stands at the
// screen's left edge, and neither side of the window has room for them on the screen: they open
// inside the window area, over the least of the form, not over its labels and the start of its
// first fields (they opened at the form's left edge).
TEST_F(SideWindows, ABarFloatedByItsButtonOpensOverNoOtherBar)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    main.move(main.screen()->availableGeometry().topLeft());
    QTest::qWait(20);
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    NotizFenster& notes = Notes();
    auto* contacts = frame->findChild<NebenadresseFenster*>();
    ASSERT_TRUE(contacts);
    for (QDockWidget* bar :
         {static_cast<QDockWidget*>(&notes), static_cast<QDockWidget*>(contacts)}) {
        if (!bar->isVisible())
            frame->ToggleSideBar(bar);
        QTest::qWait(20);
    }
    ASSERT_TRUE(notes.isVisible() && contacts->isVisible());
    auto* button = notes.findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
    ASSERT_TRUE(button);
    button->click();
    QTest::qWait(60);
    ASSERT_TRUE(notes.isFloating());
    const QRect floated = notes.frameGeometry();
    EXPECT_TRUE(notes.screen()->availableGeometry().contains(floated))
        << floated.x() << "," << floated.y() << " " << floated.width() << "x" << floated.height();
    for (const QDockWidget* bar : frame->findChildren<QDockWidget*>()) {
        if (bar == &notes || !bar->isVisible() || bar->isFloating())
            continue;
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_FALSE(floated.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    }
    const QWidget& area = *main.WindowArea().viewport();
    EXPECT_TRUE(QRect(area.mapToGlobal(QPoint(0, 0)), area.size()).contains(floated))
        << floated.x() << "," << floated.y() << " " << floated.width() << "x" << floated.height();
    const auto* form = frame->findChild<QScrollArea*>();
    const auto* view = form ? qobject_cast<const FensterView*>(form->widget()) : nullptr;
    ASSERT_TRUE(view);
    const QRect labels(form->viewport()->mapToGlobal(QPoint(0, 0)),
                       QSize(view->LeadingFieldsWidth(12), form->viewport()->height()));
    EXPECT_FALSE(floated.intersects(labels))
        << floated.left() << " beside the form's fields ending at " << labels.right();
}

// The front one of four windows cascaded in a main window filling the screen, every bar wanted,
// or that window maximised:
// at 1600 × 1000 (as at 100 %) the front window has a strip of the screen on its left and none on
// its right, the bars showing beside the form; on a smaller screen (as at 200 %) only the notes,
// chosen, show. Their float button opens them over no other bar and none of the form's labels or
// fields, inside the window area: at 100 % they opened over the contacts' title and headings and
// over the form's fields from Nachname down, at 200 % where they had stood docked, over the
// picture box and the form's scroll bar; maximised, over the contacts' title and the fields from
// Straße down, and where the bar is wider than the form's room beside the other bars it opens as
// wide as that room.
class FloatedSideBar : public SideWindows, public testing::WithParamInterface<bool>
{};

TEST_P(FloatedSideBar, WhereNeitherSideHasRoomCoversNoOtherBarNorTheFormsContent)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4, screen.size(), 30));
    CMainFrame& main = *CMainFrame::Instance();
    main.move(screen.topLeft());
    QTest::qWait(20);
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    QTest::qWait(60);
    if (GetParam()) {
        front->showMaximized();
        QTest::qWait(100);
    }
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    auto* notes = frame->findChild<NotizFenster*>();
    ASSERT_TRUE(notes);
    if (!notes->isVisible())
        frame->ToggleSideBar(notes);
    QTest::qWait(60);
    ASSERT_TRUE(notes->isVisible());
    auto* button = notes->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
    ASSERT_TRUE(button);
    button->click();
    QTest::qWait(100);
    ASSERT_TRUE(notes->isFloating());
    const QRect floated = notes->frameGeometry();
    const auto where = [&floated] {
        return std::to_string(floated.x()) + "," + std::to_string(floated.y()) + " " +
               std::to_string(floated.width()) + "x" + std::to_string(floated.height());
    };
    const QWidget& area = *main.WindowArea().viewport();
    EXPECT_TRUE(QRect(area.mapToGlobal(QPoint(0, 0)), area.size()).contains(floated)) << where();
    for (const QDockWidget* bar : frame->findChildren<QDockWidget*>()) {
        if (bar == notes || !bar->isVisible() || bar->isFloating())
            continue;
        SCOPED_TRACE(bar->objectName().toStdString());
        EXPECT_FALSE(floated.intersects(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())))
            << where();
    }
    const auto* form = frame->findChild<QScrollArea*>();
    const auto* view = form ? qobject_cast<const FensterView*>(form->widget()) : nullptr;
    ASSERT_TRUE(view);
    const QRect shown(form->viewport()->mapToGlobal(QPoint(0, 0)), form->viewport()->size());
    const QRegion content =
        view->ShownContent(false).translated(view->mapToGlobal(QPoint(0, 0))).intersected(shown);
    ASSERT_FALSE(content.isEmpty());
    for (const QRect& part : content)
        EXPECT_FALSE(floated.intersects(part)) << where() << " over " << part.x() << "," << part.y()
                                               << " " << part.width() << "x" << part.height();
    EXPECT_FALSE(floated.intersects(QRect(form->verticalScrollBar()->mapToGlobal(QPoint(0, 0)),
                                          form->verticalScrollBar()->size())) &&
                 form->verticalScrollBar()->isVisible())
        << where();
}

INSTANTIATE_TEST_SUITE_P(CascadedOrMaximised, FloatedSideBar, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Maximised" : "Cascaded";
                         });

// The front one of four windows cascaded at 800 × 500, as at 200 % on a screen of 1600 × 1000,
// with four bars chosen one after another, each in a window too narrow for it beside the whole
// form, made narrower by the user: the bars stacked in one column go or stay together, as one
// of them put away gives the form no width (the others keep the column as wide); they stay at
// their titles' width while the form's labels and the start of its fields stand beside them, and
// are put away together where those would be cut, losing their check marks though still wanted.
// The form keeps its width and the window its height. Before, the bars chosen earlier were put
// away one after another while the one beside them kept the column's width.
TEST_F(SideWindows, ACascadedWindowMadeNarrowerKeepsOrPutsAwayTheBarsOfAColumnTogether)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    const auto* form = frame->findChild<QScrollArea*>();
    ASSERT_TRUE(form && form->widget());
    std::vector<QDockWidget*> chosen;
    for (QDockWidget* bar : frame->findChildren<QDockWidget*>()) {
        if (bar->isHidden() && chosen.size() < 4) {
            frame->ToggleSideBar(bar);
            QTest::qWait(20);
            chosen.push_back(bar);
        }
    }
    ASSERT_EQ(chosen.size(), 4u);
    // Those the window's height holds, the one chosen last among them.
    std::vector<QDockWidget*> stacked;
    for (QDockWidget* bar : chosen) {
        if (bar->isVisible())
            stacked.push_back(bar);
    }
    ASSERT_GE(stacked.size(), 2u);
    ASSERT_TRUE(chosen.back()->isVisible());
    const int high = front->height();
    const int least = form->minimumWidth();
    // Narrower by 174 px (348 at 200 %), and then as narrow as the form's labels and the start of
    // its fields, which leaves no room for a bar beside them.
    for (const int wide : {front->width() - 174, front->minimumSizeHint().width()}) {
        SCOPED_TRACE(wide);
        front->resize(wide, high);
        QTest::qWait(60);
        const bool shown = chosen.back()->isVisible();
        for (QDockWidget* bar : stacked) {
            SCOPED_TRACE(bar->objectName().toStdString());
            EXPECT_EQ(bar->isVisible(), shown);
            EXPECT_EQ(frame->IsSideBarShown(bar), shown);
            EXPECT_TRUE(frame->IsSideBarWanted(bar));
        }
        if (shown)
            EXPECT_GE(form->width(), least);
        else
            EXPECT_EQ(form->width(), frame->width());
        ExpectBarsOneUnderAnother(*frame);
        EXPECT_EQ(front->height(), high);
        EXPECT_LE(front->geometry().bottom(), area.viewport()->rect().bottom());
        EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    }
    EXPECT_FALSE(chosen.back()->isVisible());
}

// Tiled one above the other in a main window of 1100 × 650, five windows are too low for all
// their bars, yet their forms show whole with room beside them: the bars from the top that find
// their titles and two lines of their content stay and take that room, rather than all being put
// away and leaving an empty strip beside the forms.
TEST_F(SideWindows, WindowsOneAboveTheOtherGiveTheFormsSpareWidthToTheBarsThatFit)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    CMainFrame& main = *CMainFrame::Instance();
    main.resize(1100, 650);
    QTest::qWait(20);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    const std::vector<const FensterRahmen*> frames = FramesInsideArea(main.WindowArea());
    ASSERT_GE(frames.size(), 4u);
    for (const FensterRahmen* frame : frames) {
        const auto* form = frame->findChild<QScrollArea*>();
        ASSERT_TRUE(form && form->widget());
        ASSERT_GE(form->viewport()->width(), form->widget()->sizeHint().width());
        const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
        ASSERT_FALSE(bars.empty());
        EXPECT_LT(bars.size(), 5u);
        EXPECT_LE(frame->width() - form->width() - bars.front()->width(), 10);
        for (const QDockWidget* bar : bars) {
            EXPECT_GE(bar->widget()->height(), 2 * bar->widget()->fontMetrics().height())
                << bar->windowTitle().toStdString();
            EXPECT_LE(bar->geometry().bottom(), frame->height());
        }
    }
}

// Cascaded in a main window of 1100 × 500, as at 200 % on a screen of 2200 × 1000, the front
// window shows its form whole and the bars beside it take the rest, the window fitting the area,
// which does not scroll; moved or resized by the user it stands as any window smaller than the
// area, which also keeps the form whole beside the bars.
TEST_F(SideWindows, TheFrontCascadedWindowKeepsItsFormWholeAlsoMovedOrResized)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4, {1100, 500}));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved);
        QMdiSubWindow* front = CascadedFront();
        ASSERT_TRUE(front);
        QTest::qWait(20);
        const auto* frame = qobject_cast<const FensterRahmen*>(front->widget());
        ASSERT_TRUE(frame);
        const auto* form = frame->findChild<QScrollArea*>();
        ASSERT_TRUE(form && form->widget());
        const auto expectWhole = [frame, form] {
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            EXPECT_FALSE(bars.empty());
            EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
            EXPECT_GE(form->viewport()->width(), form->widget()->sizeHint().width());
            for (const QDockWidget* bar : bars)
                EXPECT_GE(bar->width(), bar->fontMetrics().horizontalAdvance(bar->windowTitle()));
        };
        expectWhole();
        // The window fits the area, which does not scroll.
        EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
        EXPECT_LE(front->geometry().bottom(), area.viewport()->rect().bottom());
        if (moved)
            front->move(front->pos() + QPoint(10, 10));
        else
            front->resize(front->width() - 10, front->height());
        QTest::qWait(20);
        expectWhole();
    }
}

// The contacts of the front cascaded window of four in a main window of 800 × 500, as at 200 %
// on a screen of 1600 × 1000, in a bar too narrow for their columns: above the sideways scroll
// bar the list shows its headings and a whole row, not half of one, and the bars still stand one
// under another.
TEST_F(SideWindows, ANarrowContactsBarShowsAWholeRowAboveItsSidewaysScrollBar)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    QMdiSubWindow* front = CascadedFront();
    ASSERT_TRUE(front);
    ShowEveryBarOf(*front);
    QTest::qWait(20);
    auto* frame = qobject_cast<FensterRahmen*>(front->widget());
    ASSERT_TRUE(frame);
    auto* contacts = frame->findChild<NebenadresseFenster*>();
    ASSERT_TRUE(contacts && contacts->isVisible());
    const size_t shown = DockedBarsTopDown(*frame).size();
    ASSERT_GE(shown, 3u);
    frame->resizeDocks({contacts}, {1}, Qt::Horizontal);
    QTest::qWait(40);
    ASSERT_TRUE(contacts->List().horizontalScrollBar()->isVisible()) << contacts->width();
    EXPECT_EQ(DockedBarsTopDown(*frame).size(), shown);
    ExpectBarsOneUnderAnother(*frame);
}

// The front cascaded window of four in a main window of 800 × 500, as at 200 % on a screen of
// 1600 × 1000, maximised and restored, or minimised and restored, comes back at its cascaded
// place with the bars its place holds, the bar chosen last among them, which it had put away as
// any narrow window (the form filled the window, though the Ansicht menu ticked all five), and
// they stand one under another, whole, as the arrangement left them (restored from its icon, the
// contacts' title covered the notes' foot).
TEST_F(SideWindows, TheFrontCascadedWindowHasItsBarsBackAfterMaximiseOrMinimiseAndRestore)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (const bool maximise : {true, false}) {
        SCOPED_TRACE(maximise);
        QMdiSubWindow* front = CascadedFront();
        ASSERT_TRUE(front);
        ShowEveryBarOf(*front);
        QTest::qWait(20);
        const auto* frame = qobject_cast<const FensterRahmen*>(front->widget());
        ASSERT_TRUE(frame);
        // Those that fit its place, the bar chosen last among them.
        const size_t cascaded = DockedBarsTopDown(*frame).size();
        ASSERT_GE(cascaded, 3u);
        EXPECT_TRUE(frame->findChild<QDockWidget*>(QStringLiteral("Termine"))->isVisible());
        EXPECT_LE(front->geometry().bottom(), area.viewport()->rect().bottom());
        // The place in the area's viewport, and as the area stands unscrolled: the window area
        // gives a maximised window back at the second, a minimised one at the first.
        const auto place = [&area, front] {
            return front->geometry().translated(area.horizontalScrollBar()->value(),
                                                area.verticalScrollBar()->value());
        };
        const QRect before = front->geometry();
        const QRect unscrolled = place();
        ExpectBarsOneUnderAnother(*frame);
        if (maximise)
            front->showMaximized();
        else
            front->showMinimized();
        QTest::qWait(40);
        // Maximised, it has the room for every bar wanted.
        if (maximise) {
            EXPECT_EQ(DockedBarsTopDown(*frame).size(), 5u);
        }
        front->showNormal();
        QTest::qWait(40);
        EXPECT_TRUE(front->geometry() == before || place() == unscrolled);
        EXPECT_EQ(front->size(), before.size());
        EXPECT_EQ(DockedBarsTopDown(*frame).size(), cascaded);
        ExpectBarsOneUnderAnother(*frame);
        // Moved by the user afterwards, it stands as any other window again: the bars the user
        // chose while others were put away stay, all of those shown here.
        front->move(front->pos() + QPoint(10, 10));
        QTest::qWait(20);
        EXPECT_EQ(DockedBarsTopDown(*frame).size(), cascaded);
    }
}

// Cascaded, one to six windows fit the window area in a main window of 800 × 500, as at 200 % on
// a screen of 1600 × 1000, and of 1600 × 1000: none reaches below it, which does not scroll, and
// the bars that do not fit a window's place are put away rather than making it taller. A bar the
// user then chooses in the front window stays, another making room for it.
TEST_F(SideWindows, CascadedWindowsFitTheAreaWithTheBarsTheirPlacesHold)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(6));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    // The program's own sample, opened at the first start, among them.
    while (area.subWindowList().size() > 6) {
        area.subWindowList().front()->close();
        QTest::qWait(20);
    }
    const auto expectInside = [&area] {
        EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()))
                << sub->geometry().bottom() << " in " << area.viewport()->height();
            if (const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget()))
                ExpectBarsOneUnderAnother(*frame);
        }
    };
    for (int count = 6; count >= 1; --count) {
        ASSERT_EQ(area.subWindowList().size(), count);
        for (const QSize size : {QSize(800, 500), QSize(1600, 1000)}) {
            SCOPED_TRACE(testing::Message() << count << " at " << size.width());
            main.resize(size);
            QTest::qWait(20);
            QMdiSubWindow* front = CascadedFront();
            ASSERT_TRUE(front);
            QTest::qWait(40);
            expectInside();
            auto* frame = qobject_cast<FensterRahmen*>(front->widget());
            ASSERT_TRUE(frame);
            auto* appointments = frame->findChild<QDockWidget*>(QStringLiteral("Termine"));
            ASSERT_TRUE(appointments);
            if (appointments->isHidden())
                frame->ToggleSideBar(appointments);
            QTest::qWait(40);
            EXPECT_TRUE(appointments->isVisible());
            expectInside();
        }
        area.activeSubWindow()->close();
        QTest::qWait(20);
    }
}

// Cascaded with every bar wanted, the front window of six or two in a main window of
// 1600 × 1000 shows its form whole, which does not scroll sideways: the bars take only the room
// the form leaves, down to their titles (with two they left a form of 750 px 737, its picture
// box cut behind a sideways scroll bar). The front one of four in a main window of 800 × 500, as
// at 200 % on a screen of 1600 × 1000, too narrow for the whole form and the bars' titles, puts
// the bars away and gives the form all its width (the bars left it 310 px). A bar the user then
// chooses stays, the form giving way to it.
TEST_F(SideWindows, CascadedWindowsShowTheirFormsWholeBesideTheBarsOrPutThemAway)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(6, {1600, 1000}));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    struct Case
    {
        int windows;
        QSize main;
        bool barsFit;
    };
    for (const Case& tried :
         {Case{6, {1600, 1000}, true}, Case{4, {800, 500}, false}, Case{2, {1600, 1000}, true}}) {
        SCOPED_TRACE(testing::Message() << tried.windows << " at " << tried.main.width());
        // The program's own sample, opened at the first start, and the front window of the case
        // before go first.
        while (area.subWindowList().size() > tried.windows) {
            (area.activeSubWindow() ? area.activeSubWindow() : area.subWindowList().front())
                ->close();
            QTest::qWait(20);
        }
        main.resize(tried.main);
        QTest::qWait(20);
        QMdiSubWindow* front = CascadedFront();
        ASSERT_TRUE(front);
        QTest::qWait(60);
        auto* frame = qobject_cast<FensterRahmen*>(front->widget());
        ASSERT_TRUE(frame);
        const auto* form = frame->findChild<QScrollArea*>();
        ASSERT_TRUE(form && form->widget());
        // Where the window is too narrow for the whole form, it has the window to itself.
        const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
        EXPECT_EQ(bars.empty(), !tried.barsFit);
        if (tried.barsFit) {
            EXPECT_FALSE(form->horizontalScrollBar()->isVisible())
                << form->viewport()->width() << " for " << form->widget()->sizeHint().width();
            EXPECT_GE(form->viewport()->width(), form->widget()->sizeHint().width());
        } else {
            EXPECT_EQ(form->width(), frame->width());
        }
        for (const QDockWidget* bar : bars)
            EXPECT_GE(bar->width(), bar->minimumWidth()) << bar->objectName().toStdString();
        ExpectBarsOneUnderAnother(*frame);
        EXPECT_LE(front->geometry().bottom(), area.viewport()->rect().bottom());
        auto* appointments = frame->findChild<QDockWidget*>(QStringLiteral("Termine"));
        ASSERT_TRUE(appointments);
        if (appointments->isHidden())
            frame->ToggleSideBar(appointments);
        QTest::qWait(40);
        EXPECT_TRUE(appointments->isVisible());
        EXPECT_TRUE(frame->IsSideBarShown(appointments));
        ExpectBarsOneUnderAnother(*frame);
    }
}

// In the front one of four windows cascaded in a main window about 500 high, as at 200 % on a
// screen of 1600 × 1000, on a record without contacts, with every bar wanted beside the whole form
// (1100 wide), or with every bar then chosen beside a form that leaves them no room (800 wide),
// moving to one with two contacts (whose columns need a sideways scroll bar in the narrow bar)
// starves no bar: each shown keeps its title and the least use of its content, a list its
// headings and a whole row, and its tick, the window its place; before, at some heights the
// appointments were left their title alone at the window's foot, still ticked.
TEST_F(SideWindows, ContactsComingInACascadedWindowLeaveEveryBarItsLeastHeight)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(4));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    for (const bool chosen : {false, true}) {
        for (int high = 480; high <= 620; high += 10) {
            SCOPED_TRACE(testing::Message() << chosen << " at " << high);
            main.resize(chosen ? 800 : 1100, high);
            QTest::qWait(20);
            ASSERT_TRUE(Trigger(command::NextRecord));
            QTest::qWait(40);
            QMdiSubWindow* front = CascadedFront();
            ASSERT_TRUE(front);
            QTest::qWait(60);
            auto* frame = qobject_cast<FensterRahmen*>(front->widget());
            ASSERT_TRUE(frame);
            auto* contacts = frame->findChild<NebenadresseFenster*>();
            ASSERT_TRUE(contacts);
            ASSERT_EQ(contacts->List().model()->rowCount(), 0);
            if (chosen)
                ShowEveryBarOf(*front);
            QTest::qWait(60);
            ASSERT_TRUE(Trigger(command::FirstRecord));
            QTest::qWait(80);
            ASSERT_EQ(contacts->List().model()->rowCount(), 2);
            EXPECT_FALSE(DockedBarsTopDown(*frame).empty());
            for (const QDockWidget* bar : frame->findChildren<QDockWidget*>()) {
                SCOPED_TRACE(bar->objectName().toStdString());
                EXPECT_EQ(frame->IsSideBarShown(bar), bar->isVisible());
                if (!bar->isVisible())
                    continue;
                const QWidget* content = bar->widget();
                EXPECT_GT(content->maximumHeight(), 0);
                EXPECT_GE(content->height(), 2 * content->fontMetrics().height())
                    << frame->height();
            }
            ExpectBarsOneUnderAnother(*frame);
            EXPECT_LE(front->geometry().bottom(), area.viewport()->rect().bottom());
        }
    }
}

// Four windows tiled one above the other in a main window of 800 × 500, as at 200 % on a screen
// of 1600 × 1000 (the program's own sample among them), share the area's height as side by side
// they share its width: none reaches below the area, which does not scroll, each form shows a row
// of its fields, and the bars close up by height, to their titles or put away for the while, never
// cut or one under another. Cascaded, a window keeps its bars' least height again and they come
// back; resized by the user, it keeps the size it is given, without a jump, its bars opening with
// the room. A bar the user closed stays closed, and one the user shows in a tiled window stays.
TEST_F(SideWindows, WindowsTiledOneAboveTheOtherShareTheVisibleArea)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    // The user closes the notes of the first window.
    auto* first = qobject_cast<FensterRahmen*>(area.subWindowList().front()->widget());
    ASSERT_TRUE(first);
    auto* notes = first->findChild<NotizFenster*>();
    ASSERT_TRUE(notes && notes->isVisible());
    first->ToggleSideBar(notes);
    QTest::qWait(20);
    const auto expectShared = [&area](int count) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(area.verticalScrollBar()->isVisible());
        const std::vector<const FensterRahmen*> frames = FramesInsideArea(area);
        for (const FensterRahmen* frame : frames) {
            const auto* view = frame->findChild<FensterView*>();
            ASSERT_TRUE(view && view->parentWidget());
            EXPECT_GE(view->parentWidget()->height(), view->FirstRowHeight());
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            for (size_t at = 0; at < bars.size(); ++at) {
                SCOPED_TRACE(bars[at]->windowTitle().toStdString());
                EXPECT_TRUE(frame->rect().contains(bars[at]->geometry()));
                if (at > 0) {
                    EXPECT_GE(bars[at]->y(), bars[at - 1]->geometry().bottom());
                }
                const QWidget* content = bars[at]->widget();
                EXPECT_TRUE(content->height() == 0 ||
                            content->height() >= 2 * content->fontMetrics().height())
                    << content->height();
            }
        }
        EXPECT_EQ(int(frames.size()), count);
    };
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    ASSERT_NO_FATAL_FAILURE(expectShared(4));

    // A bar the user shows in a tiled window stays.
    auto* last = qobject_cast<FensterRahmen*>(area.subWindowList().back()->widget());
    ASSERT_TRUE(last);
    auto* keywords = last->findChild<StichwortFenster*>();
    ASSERT_TRUE(keywords);
    if (!keywords->isVisible())
        last->ToggleSideBar(keywords);
    QTest::qWait(20);
    EXPECT_TRUE(keywords->isVisible());

    // Cascaded, the windows keep the height of their bars' least use again.
    ASSERT_TRUE(Trigger(command::Cascade));
    QTest::qWait(20);
    for (const QMdiSubWindow* sub : area.subWindowList()) {
        EXPECT_GE(sub->height(), sub->minimumSizeHint().height());
        EXPECT_GT(sub->height(), area.viewport()->height() / 2);
    }
    EXPECT_FALSE(notes->isVisible());
    EXPECT_TRUE(keywords->isVisible());

    // Tiled again and made higher by the user, a window opens its bars again, but for the one
    // the user closed; it may be made as low again as the tiling made it.
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    ASSERT_NO_FATAL_FAILURE(expectShared(4));
    auto* resized = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_TRUE(resized);
    resized->resize(resized->width(), area.viewport()->height());
    QTest::qWait(20);
    EXPECT_EQ(DockedBarsTopDown(*first).size(), 4u);
    EXPECT_FALSE(notes->isVisible());
    EXPECT_LE(resized->minimumSizeHint().height(), area.viewport()->height() / 4);
}

// Four windows one above the other in a main window of 800 × 500, as at 200 % on a screen of
// 1600 × 1000, one of them with the contacts shown beside its form, each show the first row of
// their forms whole under the card tabs, above the form's own scroll bar where it has one; the
// windows fill the area to its bottom. In a main window of 550 × 400 that row still shows whole
// in every window, and the area scrolls to the windows below.
TEST_F(SideWindows, WindowsOneAboveTheOtherShowAWholeRowOfTheirForms)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    auto* first = qobject_cast<FensterRahmen*>(area.subWindowList().front()->widget());
    ASSERT_TRUE(first);
    auto* contacts = first->findChild<NebenadresseFenster*>();
    ASSERT_TRUE(contacts);
    const auto expectRows = [&area](bool scrolls) {
        SCOPED_TRACE(area.viewport()->height());
        int bottom = 0;
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
            const auto* view = frame ? frame->findChild<FensterView*>() : nullptr;
            ASSERT_TRUE(view && view->parentWidget());
            const QWidget* shown = view->parentWidget();
            // The row as the form shows it, scrolled or not.
            const int top = view->mapTo(shown, QPoint(0, 0)).y();
            EXPECT_GE(shown->height(), view->FirstRowHeight()) << sub->windowTitle().toStdString();
            EXPECT_LE(top + view->FirstRowHeight(), shown->height())
                << sub->windowTitle().toStdString();
            bottom = std::max(bottom, sub->geometry().bottom());
        }
        EXPECT_EQ(area.verticalScrollBar()->isVisible(), scrolls);
        if (!scrolls) {
            EXPECT_NEAR(bottom, area.viewport()->height() - 1, 4);
        }
    };
    // The user shows the contacts in a tiled window, and tiles the windows again.
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    if (!contacts->isVisible())
        first->ToggleSideBar(contacts);
    QTest::qWait(20);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    ASSERT_TRUE(contacts->isVisible());
    ASSERT_NO_FATAL_FAILURE(expectRows(false));
    main.resize(550, 400);
    QTest::qWait(20);
    ASSERT_NO_FATAL_FAILURE(expectRows(true));
}

// Four windows one above the other in a main window of 1600 × 1000 at 100 % keep their bars
// beside the form; the forms, now lower than their fields, scroll up and down, and the bars give
// way to the form's scroll bar rather than the form scrolling sideways as well.
TEST_F(SideWindows, TiledFormsScrollingDownGetTheWidthOfTheirScrollBar)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    main.resize(1600, 1000);
    QTest::qWait(20);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(40);
    int checked = 0;
    for (const QMdiSubWindow* sub : main.WindowArea().subWindowList()) {
        const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
        ASSERT_TRUE(frame);
        const auto* form = frame->findChild<FensterView*>();
        ASSERT_TRUE(form && form->parentWidget() && form->parentWidget()->parentWidget());
        const auto* scrolled =
            qobject_cast<const QScrollArea*>(form->parentWidget()->parentWidget());
        ASSERT_TRUE(scrolled);
        SCOPED_TRACE(sub->windowTitle().toStdString());
        ASSERT_FALSE(DockedBarsTopDown(*frame).empty());
        EXPECT_TRUE(scrolled->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scrolled->horizontalScrollBar()->isVisible())
            << scrolled->viewport()->width() << " " << form->width();
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

// Windows one above the other whose user closed the notes, in a main window made lower step by
// step: a window either shows some of its bars with their content, or puts them all away; it
// never keeps them as rows of titles beside a form squeezed for their width.
TEST_F(SideWindows, TiledWindowsNeverKeepTheirBarsAsTitlesAlone)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(2));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    main.resize(1000, 900);
    QTest::qWait(20);
    for (QMdiSubWindow* sub : area.subWindowList()) {
        auto* frame = qobject_cast<FensterRahmen*>(sub->widget());
        ASSERT_TRUE(frame);
        ShowEveryBarOf(*sub);
        auto* notes = frame->findChild<NotizFenster*>();
        ASSERT_TRUE(notes);
        frame->ToggleSideBar(notes);
    }
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    const auto withContent = [](const std::vector<const QDockWidget*>& bars) {
        return std::any_of(bars.begin(), bars.end(), [](const QDockWidget* bar) {
            return bar->widget()->height() >= 2 * bar->widget()->fontMetrics().height();
        });
    };
    const auto settled = [&] {
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            const std::vector<const QDockWidget*> bars =
                DockedBarsTopDown(*qobject_cast<const FensterRahmen*>(sub->widget()));
            if (!bars.empty() && !withContent(bars))
                return false;
        }
        return true;
    };
    int shown = 0;
    for (int height = 900; height >= 400; height -= 20) {
        main.resize(1000, height);
        // The windows are tiled anew once the resize has settled, later on a loaded machine.
        QTest::qWait(20);
        for (int wait = 0; wait < 50 && !settled(); ++wait)
            QTest::qWait(20);
        SCOPED_TRACE(height);
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            if (bars.empty())
                continue;
            ++shown;
            EXPECT_TRUE(withContent(bars)) << frame->height() << " " << bars.size();
        }
    }
    EXPECT_GT(shown, 0);
}

// A window maximised after it was tiled one above the other and made higher by the user shares
// its bars' height as it did before the tiling, rather than in the proportions the tiling and
// the user's edge left them in.
TEST_F(SideWindows, AWindowMaximisedAfterTilingGivesItsBarsTheirHeightsBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    main.resize(1200, 800);
    QTest::qWait(20);
    QMdiSubWindow* sub = main.WindowArea().activeSubWindow();
    ASSERT_TRUE(sub);
    ShowEveryBarOf(*sub);
    const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
    ASSERT_TRUE(frame);
    const auto heights = [frame] {
        std::vector<int> each;
        for (const QDockWidget* bar : DockedBarsTopDown(*frame))
            each.push_back(bar->height());
        return each;
    };
    // The heights once the window and its lists stand, which takes longer on a loaded machine.
    const auto settled = [&heights] {
        std::vector<int> last = heights();
        for (int wait = 0; wait < 50; ++wait) {
            QTest::qWait(20);
            if (const std::vector<int> now = heights(); now != last)
                last = now;
            else if (wait >= 2)
                break;
        }
        return last;
    };
    sub->showMaximized();
    QTest::qWait(40);
    const std::vector<int> before = settled();
    ASSERT_EQ(before.size(), 5u);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    sub->resize(sub->width(), sub->height() + 60);
    QTest::qWait(20);
    sub->showMaximized();
    QTest::qWait(40);
    const std::vector<int> after = settled();
    ASSERT_EQ(after.size(), before.size());
    for (size_t at = 0; at < after.size(); ++at)
        EXPECT_NEAR(after[at], before[at], 3) << at;
}

// Windows tiled side by side in a wide main window are tiled anew as the main window is made
// narrower, rather than reaching beyond the window area, which would scroll; one above the other
// likewise as it is made lower. Once the user resized one of them, they stay as they are.
TEST_F(SideWindows, TiledWindowsFollowTheWindowAreaUntilTheUserMovesOne)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    const auto places = [&area] {
        std::vector<QRect> each;
        for (const QMdiSubWindow* sub : area.subWindowList())
            each.push_back(sub->geometry());
        return each;
    };
    const auto expectInside = [&area, &places] {
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area.verticalScrollBar()->isVisible());
        for (const QRect& place : places())
            EXPECT_TRUE(area.viewport()->rect().contains(place))
                << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    };
    for (const Command* arrange : {&command::TileVertically, &command::TileHorizontally}) {
        SCOPED_TRACE(arrange->id);
        main.resize(1900, 900);
        QTest::qWait(20);
        ASSERT_TRUE(Trigger(*arrange));
        QTest::qWait(20);
        main.resize(1100, 500);
        QTest::qWait(20);
        expectInside();
        main.resize(1300, 600);
        QTest::qWait(20);
        expectInside();
        // The last window ends at the area's edge, as a tiling leaves it.
        if (arrange == &command::TileVertically) {
            EXPECT_NEAR(places().back().right(), area.viewport()->width() - 1, 4);
        } else {
            EXPECT_NEAR(places().back().bottom(), area.viewport()->height() - 1, 4);
        }
    }
    QMdiSubWindow* moved = area.subWindowList().front();
    moved->resize(moved->width(), moved->height() + 20);
    QTest::qWait(20);
    const std::vector<QRect> left = places();
    main.resize(1200, 700);
    QTest::qWait(20);
    EXPECT_EQ(places(), left);
}

// Windows tiled side by side that one row cannot hold at their least width, four or six in a main
// window of 800 × 500 as at 200 % on a screen of 1600 × 1000, stand in rows inside the window
// area, which does not scroll; six at 100 % on that screen stand in one row. Each keeps of the
// first field beside every label enough for a name or a street ("Gartenstraße"), rather than the
// area scrolling sideways with the first window off its left edge.
TEST_F(SideWindows, NarrowTiledFormsKeepAReadableStartOfTheirFirstFields)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(5));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    struct Case
    {
        QSize main;
        int shown;
        int rows;
    };
    for (const Case& tried : {Case{{800, 500}, 4, 2}, Case{{800, 500}, 6, 2},
                              Case{{1600, 1000}, 6, 1}, Case{{1600, 1000}, 4, 1}}) {
        SCOPED_TRACE(testing::Message() << tried.shown << " in " << tried.main.width());
        const QList<QMdiSubWindow*> windows = area.subWindowList();
        ASSERT_EQ(windows.size(), 6);
        for (qsizetype at = 0; at < windows.size(); ++at) {
            if (at < tried.shown)
                windows[at]->showNormal();
            else
                windows[at]->hide();
        }
        main.resize(tried.main);
        QTest::qWait(20);
        ASSERT_TRUE(Trigger(command::TileVertically));
        QTest::qWait(40);
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area.verticalScrollBar()->isVisible());
        const std::vector<const FensterRahmen*> frames = FramesInsideArea(area);
        EXPECT_EQ(int(frames.size()), tried.shown);
        std::set<int> tops;
        for (const FensterRahmen* frame : frames) {
            tops.insert(frame->parentWidget()->y());
            const auto* view = frame->findChild<FensterView*>();
            ASSERT_TRUE(view && view->parentWidget());
            int left = view->width();
            for (const QWidget* control :
                 view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisible() && control->focusPolicy() != Qt::NoFocus)
                    left = std::min(left, control->x());
            }
            for (const QWidget* control :
                 view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus ||
                    control->x() != left)
                    continue;
                const int readable =
                    std::min(control->width(), 12 * control->fontMetrics().averageCharWidth());
                EXPECT_GE(view->parentWidget()->width() - control->x(), readable)
                    << control->metaObject()->className() << " at " << control->y();
            }
        }
        EXPECT_EQ(int(tops.size()), tried.rows);
    }
    for (QMdiSubWindow* sub : area.subWindowList())
        sub->show();
}

// Bars chosen in the right one of three windows opened at 1600 × 1000 and tiled side by side,
// the notes and the contacts at 100 %, the contacts at 800 × 500 as at 200 % on that screen,
// leave the form the whole of its first fields where the window holds them beside the bars'
// least width, and otherwise take no more than that least width: the form shows its fields'
// contents, not its labels alone beside a bar of half the window.
TEST_F(SideWindows, BarsChosenInANarrowTiledWindowLeaveTheFormItsFields)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(2, {1600, 1000}));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    struct Case
    {
        QSize main;
        std::vector<const char*> bars;
    };
    for (const Case& tried :
         {Case{{1600, 1000}, {"Notizen", "Nebenadressen"}}, Case{{800, 500}, {"Nebenadressen"}}}) {
        SCOPED_TRACE(tried.main.width());
        main.resize(tried.main);
        QTest::qWait(20);
        ASSERT_TRUE(Trigger(command::TileVertically));
        QTest::qWait(40);
        QList<QMdiSubWindow*> windows = area.subWindowList();
        ASSERT_EQ(windows.size(), 3);
        std::sort(windows.begin(), windows.end(),
                  [](const QMdiSubWindow* one, const QMdiSubWindow* other) {
                      return one->x() < other->x();
                  });
        auto* frame = qobject_cast<FensterRahmen*>(windows.back()->widget());
        ASSERT_TRUE(frame);
        area.setActiveSubWindow(windows.back());
        std::vector<QDockWidget*> chosen;
        for (const char* name : tried.bars) {
            auto* bar = frame->findChild<QDockWidget*>(QString::fromLatin1(name));
            ASSERT_TRUE(bar);
            if (!bar->isVisible())
                frame->ToggleSideBar(bar);
            chosen.push_back(bar);
            QTest::qWait(40);
        }
        const auto* view = frame->findChild<FensterView*>();
        ASSERT_TRUE(view && view->parentWidget());
        // The bars stand one under the other, as wide as the widest title among them.
        int least = 0;
        for (const QDockWidget* bar : chosen)
            least = std::max(least, bar->minimumWidth());
        for (QDockWidget* bar : chosen) {
            SCOPED_TRACE(bar->objectName().toStdString());
            EXPECT_TRUE(bar->isVisible());
            EXPECT_TRUE(frame->rect().contains(bar->geometry()));
            if (view->parentWidget()->width() < view->LeadingFieldsWidth()) {
                EXPECT_LE(bar->width(), least + 2)
                    << view->parentWidget()->width() << " " << view->LeadingFieldsWidth();
            }
        }
        // Wanted still, as they came.
        windows.back()->showMaximized();
        QTest::qWait(20);
        ShowEveryBarOf(*windows.back());
        windows.back()->showNormal();
        QTest::qWait(20);
    }
}

// A bar chosen in a narrow window tiled side by side stays as the windows are tiled narrower
// (more windows, a smaller main window) or as it is chosen among six windows at 800 × 500, as at
// 200 % on a screen of 1600 × 1000: beside it at its title's width the form keeps its labels and
// a readable start of its first fields, the window getting that width from the tiling, rather
// than the form showing its labels alone. Back in fewer windows and maximised, the bar takes the
// room the whole form leaves it again.
TEST_F(SideWindows, ABarChosenInATiledWindowLeavesTheFormItsFieldsAsTheWindowsGrowNarrower)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(5, {800, 500}));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    ASSERT_EQ(windows.size(), 6);
    QMdiSubWindow* const sub = windows[1];
    auto* frame = qobject_cast<FensterRahmen*>(sub->widget());
    ASSERT_TRUE(frame);
    auto* bar = frame->findChild<QDockWidget*>(QStringLiteral("Nebenadressen"));
    const auto* view = frame->findChild<FensterView*>();
    ASSERT_TRUE(bar && view && view->parentWidget());
    // The main window's size and the windows shown, tiled side by side; the bar is chosen after
    // the first.
    struct Step
    {
        QSize main;
        int shown;
    };
    const auto tile = [&](const Step& step) {
        main.resize(step.main);
        QTest::qWait(20);
        for (qsizetype at = 0; at < windows.size(); ++at) {
            if (at < step.shown)
                windows[at]->showNormal();
            else
                windows[at]->hide();
        }
        EXPECT_TRUE(Trigger(command::TileVertically));
        QTest::qWait(60);
    };
    for (const std::vector<Step>& steps :
         {std::vector<Step>{{{800, 500}, 3}, {{800, 500}, 6}},
          std::vector<Step>{{{1600, 1000}, 3}, {{1600, 1000}, 4}, {{1600, 1000}, 6}},
          std::vector<Step>{{{800, 500}, 2}, {{800, 500}, 3}, {{800, 500}, 6}},
          std::vector<Step>{{{800, 500}, 6}}, std::vector<Step>{{{1600, 1000}, 4}}}) {
        SCOPED_TRACE(testing::Message() << steps.front().main.width() << ", chosen in "
                                        << steps.front().shown << " windows");
        tile(steps.front());
        area.setActiveSubWindow(sub);
        if (bar->isVisible())
            frame->ToggleSideBar(bar);
        QTest::qWait(20);
        frame->ToggleSideBar(bar);
        QTest::qWait(60);
        const auto expectReadable = [&](int shown) {
            SCOPED_TRACE(testing::Message() << shown << " windows of " << sub->width());
            EXPECT_TRUE(bar->isVisible());
            EXPECT_TRUE(frame->rect().contains(bar->geometry()));
            EXPECT_GE(view->parentWidget()->width(), view->LeadingFieldsWidth(12))
                << "bar " << bar->width();
        };
        expectReadable(steps.front().shown);
        for (size_t at = 1; at < steps.size(); ++at) {
            tile(steps[at]);
            expectReadable(steps[at].shown);
        }
        // The main window made smaller: the tiling follows it.
        if (steps.size() == 1 && steps.front().main.width() == 1600) {
            main.resize(800, 500);
            QTest::qWait(100);
            expectReadable(steps.front().shown);
        }
        // Fewer windows again, one by one.
        for (int shown = steps.back().shown - 1; shown >= 2; --shown) {
            tile({steps.back().main, shown});
            expectReadable(shown);
        }
        sub->showMaximized();
        QTest::qWait(60);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GE(view->parentWidget()->width(), view->LeadingFieldsWidth()) << bar->width();
        EXPECT_GT(bar->width(), bar->minimumWidth());
        sub->showNormal();
        QTest::qWait(20);
    }
}

// A bar chosen in the second of three windows tiled side by side in a main window of 800 × 500,
// as at 200 % on a screen of 1600 × 1000, stands at its title's width while six windows are
// tiled; back to two and maximised, it takes the room the whole form leaves beside it, as a bar
// first shown, rather than the share of the window its title had in the narrow one, which cut
// the form's fields.
TEST_F(SideWindows, ABarChosenInANarrowTiledWindowTakesItsFirstWidthWhenMaximised)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopiesWithEveryBar(5, {800, 500}));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    ASSERT_EQ(windows.size(), 6);
    for (qsizetype at = 3; at < windows.size(); ++at)
        windows[at]->hide();
    ASSERT_TRUE(Trigger(command::TileVertically));
    QTest::qWait(40);
    auto* frame = qobject_cast<FensterRahmen*>(windows[1]->widget());
    ASSERT_TRUE(frame);
    area.setActiveSubWindow(windows[1]);
    auto* bar = frame->findChild<QDockWidget*>(QStringLiteral("Nebenadressen"));
    const auto* view = frame->findChild<FensterView*>();
    ASSERT_TRUE(bar && view && view->parentWidget());
    ASSERT_FALSE(bar->isVisible());
    frame->ToggleSideBar(bar);
    QTest::qWait(40);
    for (const int shown : {4, 5, 6, 5, 4, 3, 2}) {
        for (qsizetype at = 0; at < windows.size(); ++at)
            windows[at]->setVisible(at < shown);
        ASSERT_TRUE(Trigger(command::TileVertically));
        QTest::qWait(60);
    }
    windows[1]->showMaximized();
    QTest::qWait(60);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GE(view->parentWidget()->width(), view->LeadingFieldsWidth()) << bar->width();
    EXPECT_GT(bar->width(), bar->minimumWidth());
}

// The contacts of a maximised window in a main window of 800 × 500, as at 200 % on a screen of
// 1600 × 1000, keep every column wide enough for its ellipsis, rather than cells left blank
// beside headings cut to "F...", and at least half the list for the names; shown in a window side
// by side with three others, every column keeps some width and none more than the names.
TEST_F(SideWindows, ANarrowContactsBarShowsSomethingOfEveryColumn)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    FensterRahmen& frame = Doc().Frame();
    const std::optional<ShownContacts> maximised = ShowContactsMaximised();
    ASSERT_TRUE(maximised);
    const auto& [contacts, list, header, rows] = *maximised;
    ASSERT_GE(rows.rowCount(), 1);
    // Each cell has room for its text whole or for the ellipsis, in from its edges.
    int shown = 0;
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column))
            continue;
        ++shown;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QString text = rows.index(row, column).data().toString();
            EXPECT_GE(header.sectionSize(column),
                      2 * ListCellDelegate::kTextMargin +
                          list.fontMetrics().horizontalAdvance(
                              std::min(text, u"..."_qs,
                                       [&list](const QString& one, const QString& other) {
                                           return list.fontMetrics().horizontalAdvance(one) <
                                                  list.fontMetrics().horizontalAdvance(other);
                                       })))
                << column << " " << text.toStdString() << " of " << list.width();
        }
    }
    EXPECT_GE(shown, 3);
    EXPECT_GE(header.sectionSize(0),
              (list.viewport()->width() -
               list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list)) /
                      2 -
                  1);

    ASSERT_TRUE(Trigger(command::TileVertically));
    QTest::qWait(20);
    if (!contacts->isVisible())
        frame.ToggleSideBar(contacts);
    QTest::qWait(40);
    ASSERT_TRUE(contacts->isVisible());
    for (int column = 1; column < header.count(); ++column) {
        if (!header.isSectionHidden(column)) {
            EXPECT_GT(header.sectionSize(column), 0) << column;
            EXPECT_GE(header.sectionSize(0), header.sectionSize(column)) << column;
        }
    }
}

// A bar the user shows in a narrow tiled window comes back at the width it had once the window
// is maximised and restored: the width it takes in the maximised window is no share of the
// restored one.
TEST_F(SideWindows, ABarShownInATiledWindowKeepsItsWidthThroughMaximiseAndRestore)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    CMainFrame& main = *CMainFrame::Instance();
    main.resize(1600, 1000);
    QTest::qWait(20);
    ASSERT_TRUE(Trigger(command::TileVertically));
    QTest::qWait(20);
    QMdiSubWindow* sub = main.WindowArea().activeSubWindow();
    ASSERT_TRUE(sub);
    auto* frame = qobject_cast<FensterRahmen*>(sub->widget());
    ASSERT_TRUE(frame);
    auto* notes = frame->findChild<NotizFenster*>();
    ASSERT_TRUE(notes);
    QDockWidget* bar = nullptr;
    for (QWidget* up = notes; up && !bar; up = up->parentWidget())
        bar = qobject_cast<QDockWidget*>(up);
    ASSERT_TRUE(bar);
    if (bar->isHidden())
        frame->ToggleSideBar(bar);
    QTest::qWait(40);
    ASSERT_TRUE(bar->isVisible());
    const int shown = bar->width();
    sub->showMaximized();
    QTest::qWait(40);
    sub->showNormal();
    QTest::qWait(40);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_NEAR(bar->width(), shown, 3);
}

// What the user shows or closes in a tiled window is kept for the next start, whatever the
// tiling does: a bar closed with its own button stays closed, and bars put away for the while
// because four windows one above the other leave them no room open again.
TEST_F(SideWindows, BarsClosedInATiledWindowStayClosedAfterARestartAndThosePutAwayComeBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    QMdiSubWindow* first = area.subWindowList().front();
    area.setActiveSubWindow(first);
    QTest::qWait(20);
    const QString path = Doc().Path();
    auto* frame = qobject_cast<FensterRahmen*>(first->widget());
    ASSERT_TRUE(frame);
    auto* documents = frame->findChild<DokumentFenster*>();
    auto* keywords = frame->findChild<StichwortFenster*>();
    ASSERT_TRUE(documents && keywords);
    ASSERT_TRUE(frame->IsSideBarWanted(keywords));
    if (!documents->isVisible())
        frame->ToggleSideBar(documents);
    QTest::qWait(20);
    ASSERT_TRUE(documents->isVisible());
    documents->close();
    QTest::qWait(20);
    // The area is made low enough that the other bars are put away.
    CMainFrame::Instance()->resize(800, 300);
    QTest::qWait(20);
    EXPECT_FALSE(keywords->isVisible());
    EXPECT_TRUE(frame->IsSideBarWanted(keywords));

    Stop();
    ASSERT_TRUE(Start({path}));
    QTest::qWait(20);
    FensterRahmen* again = nullptr;
    for (QMdiSubWindow* sub : CMainFrame::Instance()->WindowArea().subWindowList()) {
        auto* each = qobject_cast<FensterRahmen*>(sub->widget());
        if (each && each->LayoutSection().endsWith(path))
            again = each;
    }
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsSideBarWanted(again->findChild<DokumentFenster*>()));
    EXPECT_TRUE(again->IsSideBarWanted(again->findChild<StichwortFenster*>()));
    CMainFrame::Instance()->resize(1200, 800);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(again->parentWidget()))
        sub->showMaximized();
    QTest::qWait(20);
    EXPECT_FALSE(again->findChild<DokumentFenster*>()->isVisible());
    EXPECT_TRUE(again->findChild<StichwortFenster*>()->isVisible());
}

// Four windows one above the other in a main window of 1600 × 1000 show each of their bars with a
// line of its content or put it away for the while, never as a bare title row; the bars come back
// whole as a window gets room again (maximised, restored, tiled anew with fewer windows), and the
// bars the user wants shown stay wanted throughout.
TEST_F(SideWindows, LowTiledWindowsPutAwayTheBarsThatCannotShowTheirContent)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    main.resize(1600, 1000);
    QTest::qWait(20);
    ASSERT_EQ(area.subWindowList().size(), 4);
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    const auto expectBarsWithContent = [&area](size_t wholeFrom) {
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
            ASSERT_TRUE(frame);
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            for (const QDockWidget* bar : bars) {
                SCOPED_TRACE(bar->objectName().toStdString());
                EXPECT_GE(bar->widget()->height(), 2 * bar->widget()->fontMetrics().height())
                    << frame->height();
            }
            for (const QDockWidget* bar : frame->findChildren<QDockWidget*>())
                EXPECT_TRUE(frame->IsSideBarWanted(bar)) << bar->objectName().toStdString();
            if (frame->height() >= int(wholeFrom)) {
                EXPECT_EQ(bars.size(), 5u) << frame->height();
            }
        }
    };
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(40);
    SCOPED_TRACE("four tiled");
    ASSERT_NO_FATAL_FAILURE(expectBarsWithContent(100000));
    QMdiSubWindow* second = area.subWindowList().at(1);
    area.setActiveSubWindow(second);
    second->showMaximized();
    QTest::qWait(40);
    {
        SCOPED_TRACE("maximised");
        const auto* frame = qobject_cast<const FensterRahmen*>(second->widget());
        EXPECT_EQ(DockedBarsTopDown(*frame).size(), 5u);
    }
    second->showNormal();
    QTest::qWait(40);
    {
        SCOPED_TRACE("restored");
        ASSERT_NO_FATAL_FAILURE(expectBarsWithContent(100000));
    }
    // Two windows closed, the other two tiled anew have room for all their bars.
    for (int close = 0; close < 2; ++close) {
        area.setActiveSubWindow(area.subWindowList().back());
        ASSERT_TRUE(Trigger(command::CloseWindow));
        QTest::qWait(20);
    }
    ASSERT_EQ(area.subWindowList().size(), 2);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(40);
    SCOPED_TRACE("two tiled");
    ASSERT_NO_FATAL_FAILURE(expectBarsWithContent(0));
}

// Four windows one above the other in a main window high enough for all their bars (1200 × 1600)
// show their forms whole beside the bars, which give way to them rather than keeping the share
// of the width they had at full size; two windows in a main window of 1600 × 1000, whose forms
// fit beside the bars as they were, keep that width.
TEST_F(SideWindows, WindowsOneAboveTheOtherShowTheirFormsWholeBesideTheBars)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    main.resize(1600, 1000);
    QTest::qWait(20);
    for (QMdiSubWindow* sub : area.subWindowList()) {
        ShowEveryBarOf(*sub);
        sub->showMaximized();
        QTest::qWait(20);
    }
    std::map<const QMdiSubWindow*, int> maximised;
    for (const QMdiSubWindow* sub : area.subWindowList()) {
        const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
        maximised[sub] = DockedBarsTopDown(*frame).front()->width();
    }
    for (const auto& [count, size] :
         {std::pair{4, QSize(1200, 1600)}, std::pair{2, QSize(1600, 1000)}}) {
        SCOPED_TRACE(count);
        while (area.subWindowList().size() > count) {
            area.setActiveSubWindow(area.subWindowList().back());
            ASSERT_TRUE(Trigger(command::CloseWindow));
            QTest::qWait(20);
        }
        main.resize(size);
        QTest::qWait(20);
        ASSERT_TRUE(Trigger(command::TileHorizontally));
        QTest::qWait(40);
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
            const auto* form = frame->findChild<FensterView*>();
            ASSERT_TRUE(form);
            const auto* scroll =
                qobject_cast<const QScrollArea*>(form->parentWidget()->parentWidget());
            ASSERT_TRUE(scroll);
            const std::vector<const QDockWidget*> bars = DockedBarsTopDown(*frame);
            ASSERT_EQ(bars.size(), 5u) << frame->height();
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
                << form->width() << " in " << scroll->viewport()->width();
            if (count == 2) {
                EXPECT_NEAR(bars.front()->width(), maximised[sub], 3);
            }
        }
    }
}

// Four windows side by side at 800 × 500, as at 200 % on a screen of 1600 × 1000, the last moved
// beyond the area's right edge and the area scrolled sideways to it; tiled one above the other
// then, every window fits inside the area, none reaching beyond it by what the area had been
// scrolled.
TEST_F(SideWindows, WindowsTiledOneAboveTheOtherAfterSideBySideFitInsideTheArea)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    area.setActiveSubWindow(area.subWindowList().back());
    ASSERT_TRUE(Trigger(command::TileVertically));
    QTest::qWait(20);
    QMdiSubWindow* last = area.subWindowList().back();
    last->move(area.viewport()->width() - last->width() / 2, last->y());
    QTest::qWait(20);
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    ASSERT_GT(area.horizontalScrollBar()->value(), 0);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(40);
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    FramesInsideArea(area);
}

// The contacts of a window cascaded with three others at 800 × 500, as at 200 % on a screen of
// 1600 × 1000, stand in a bar of some 150 points: the other columns give the names what they can
// spare, down to their ellipsis, so that a usual name shows whole rather than cut to six letters;
// in a bar too narrow for that, every other column keeps its ellipsis.
TEST_F(SideWindows, ANarrowContactsBarGivesTheNamesWhatTheOtherColumnsCanSpare)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    FensterRahmen& frame = Doc().Frame();
    auto* contacts = frame.findChild<NebenadresseFenster*>();
    ASSERT_TRUE(contacts);
    ASSERT_TRUE(Trigger(command::Cascade));
    QTest::qWait(40);
    // Too narrow for the whole form and the bars, the window puts them away; chosen, the contacts
    // stay.
    if (!contacts->isVisible())
        frame.ToggleSideBar(contacts);
    QTest::qWait(40);
    ASSERT_TRUE(contacts->isVisible());
    const LListCtrl& list = contacts->List();
    const QHeaderView& header = *list.horizontalHeader();
    const QString name = u"Andrea Bauer"_qs;
    const int whole =
        2 * ListCellDelegate::kTextMargin + list.fontMetrics().horizontalAdvance(name);
    const int cut =
        2 * ListCellDelegate::kTextMargin + list.fontMetrics().horizontalAdvance(u"..."_qs);
    for (const int width : {300, 160, 110}) {
        SCOPED_TRACE(width);
        frame.resizeDocks({contacts}, {width}, Qt::Horizontal);
        QTest::qWait(20);
        int others = 0;
        for (int column = 1; column < header.count(); ++column) {
            if (!header.isSectionHidden(column)) {
                EXPECT_GE(header.sectionSize(column), cut) << column;
                others += cut + 1;
            }
        }
        // The list's inside beside a vertical scroll bar, which a longer list brings.
        const int room = list.contentsRect().width() -
                         list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
        EXPECT_GE(header.sectionSize(0), std::min(whole, room - others)) << list.width();
    }
}

// The contacts of a maximised window in a main window of 800 × 500, as at 200 % on a screen of
// 1600 × 1000, and the bar dragged wider: until the user sets a width, the columns share the
// bar's width so that each shows its content whole where there is room, the name first; no column
// keeps room to spare while another is cut ("Geschäft…" beside a wide "Kontakt seit"); where
// even a readable part of each (the name whole, the others as wide as their headings or their
// texts) finds no room, the list scrolls sideways rather than showing "…" in every cell.
TEST_F(SideWindows, TheContactsColumnsShareTheBarSoThatEachShowsItsContentWhereThereIsRoom)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(1));
    FensterRahmen& frame = Doc().Frame();
    const std::optional<ShownContacts> maximised = ShowContactsMaximised();
    ASSERT_TRUE(maximised);
    const auto& [contacts, list, header, rows] = *maximised;
    ASSERT_GE(rows.rowCount(), 2);
    const auto textWidth = [&list](const QString& text) {
        return 2 * ListCellDelegate::kTextMargin + list.fontMetrics().horizontalAdvance(text);
    };
    for (const int width : {0, 260, 420, 600}) {
        SCOPED_TRACE(width);
        if (width > 0)
            frame.resizeDocks({contacts}, {width}, Qt::Horizontal);
        QTest::qWait(40);
        bool cut = false;
        bool spare = false;
        int total = 0;
        for (int column = 0; column < header.count(); ++column) {
            if (header.isSectionHidden(column))
                continue;
            int content = 0;
            for (int row = 0; row < rows.rowCount(); ++row)
                content = std::max(content, textWidth(rows.index(row, column).data().toString()));
            const int heading = header.sectionSizeHint(column);
            const int shown = header.sectionSize(column);
            total += shown;
            cut = cut || shown < content;
            // Whole, as the list itself measures its rows, with the room for a focus frame.
            spare = spare || shown > std::max(content, list.ColumnNeed(column));
            // A readable part of each column: the name whole, the others as wide as their
            // heading or their texts.
            EXPECT_GE(shown, column == 0 ? content : std::min(content, heading))
                << column << " " << shown << " of " << list.viewport()->width();
        }
        EXPECT_FALSE(cut && spare) << "columns cut beside room to spare";
        // Columns wider than the list together scroll sideways.
        if (total > list.viewport()->width() + 1) {
            EXPECT_TRUE(list.horizontalScrollBar()->isVisible()) << total;
        }
    }
}

// Four windows one above the other in a main window made small put their bars away; made large
// again, each window has its bars back beside the form, about as wide as they were before.
TEST_F(SideWindows, TiledWindowsGetTheirBarsBackWhenRoomReturns)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    // High enough for the first bar to show its content under the titles.
    main.resize(1200, 840);
    QTest::qWait(20);
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    const auto bars = [&area] {
        std::vector<std::pair<size_t, int>> each;
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            const auto* frame = qobject_cast<const FensterRahmen*>(sub->widget());
            const std::vector<const QDockWidget*> docked = DockedBarsTopDown(*frame);
            each.emplace_back(docked.size(), docked.empty() ? 0 : docked.front()->width());
        }
        return each;
    };
    const auto before = bars();
    for (const auto& [count, width] : before)
        ASSERT_GT(count, 0u);
    main.resize(800, 600);
    QTest::qWait(20);
    main.resize(1200, 840);
    QTest::qWait(20);
    const auto after = bars();
    ASSERT_EQ(after.size(), before.size());
    for (size_t at = 0; at < after.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(after[at].first, before[at].first);
        EXPECT_GE(after[at].second, before[at].second * 9 / 10);
    }
    // Tiled again, the active window's bars keep their width too.
    ASSERT_TRUE(Trigger(command::TileHorizontally));
    QTest::qWait(20);
    const auto again = bars();
    for (size_t at = 0; at < again.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(again[at].first, before[at].first);
        EXPECT_GE(again[at].second, before[at].second * 9 / 10);
    }
}

// Four windows tiled side by side at 100 % on a screen of 1600 × 1000 put their bars away; with
// two of them closed, the two left tiled again get their bars back, sharing the height by what
// they hold (the empty keywords kept 280 pixels while the notes and documents showed a line each
// and the contacts half a row under their sideways scroll bar). So do the bars of a single
// window made narrow and wide again.
TEST_F(SideWindows, BarsComingBackInTiledWindowsShareTheHeightByWhatTheyHold)
{
    // The program's own sample opens beside them: four windows.
    ASSERT_NO_FATAL_FAILURE(OpenCopies(3));
    CMainFrame& main = *CMainFrame::Instance();
    QMdiArea& area = main.WindowArea();
    main.resize(1600, 900);
    QTest::qWait(20);
    for (QMdiSubWindow* sub : area.subWindowList())
        ShowEveryBarOf(*sub);
    ASSERT_TRUE(Trigger(command::TileVertically));
    QTest::qWait(50);
    for (const FensterRahmen* frame : FramesInsideArea(area))
        ASSERT_TRUE(DockedBarsTopDown(*frame).empty());
    for (int closing = 0; closing < 2; ++closing) {
        ASSERT_TRUE(Trigger(command::CloseWindow));
        QTest::qWait(20);
        ASSERT_TRUE(Trigger(command::TileVertically));
        QTest::qWait(50);
    }
    const std::vector<const FensterRahmen*> frames = FramesInsideArea(area);
    ASSERT_EQ(frames.size(), 2u);
    for (const FensterRahmen* frame : frames) {
        ASSERT_EQ(DockedBarsTopDown(*frame).size(), 5u);
        ExpectBarsOneUnderAnother(*frame);
        ExpectBarsShareTheHeightAlike(*frame);
    }

    // One window alone, made narrow and wide again.
    ASSERT_TRUE(Trigger(command::CloseWindow));
    QTest::qWait(20);
    QMdiSubWindow* single = area.activeSubWindow();
    ASSERT_TRUE(single);
    auto* frame = qobject_cast<FensterRahmen*>(single->widget());
    single->setGeometry(0, 0, 500, area.viewport()->height());
    QTest::qWait(50);
    ASSERT_TRUE(DockedBarsTopDown(*frame).empty());
    single->setGeometry(area.viewport()->rect());
    QTest::qWait(50);
    ASSERT_EQ(DockedBarsTopDown(*frame).size(), 5u);
    ExpectBarsShareTheHeightAlike(*frame);
}

// A tiled window minimised leaves the others tiled anew above its icon, which covers none of
// them; restored, it comes back at the place and size its tiling gave it, rather than higher
// over the title of the window below it.
TEST_F(SideWindows, ATiledWindowRestoredFromItsIconComesBackAtItsTiledPlace)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(2));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (const Command* arrange : {&command::TileHorizontally, &command::TileVertically}) {
        SCOPED_TRACE(arrange->id);
        ASSERT_TRUE(Trigger(*arrange));
        QTest::qWait(20);
        ASSERT_GE(area.subWindowList().size(), 3);
        QMdiSubWindow* middle = area.subWindowList().at(1);
        const QRect place = middle->geometry();
        middle->showMinimized();
        QTest::qWait(20);
        for (const QMdiSubWindow* other : area.subWindowList()) {
            if (other != middle) {
                EXPECT_FALSE(other->geometry().intersects(middle->geometry()))
                    << other->windowTitle().toStdString();
                EXPECT_TRUE(area.viewport()->rect().contains(other->geometry()));
            }
        }
        middle->showNormal();
        QTest::qWait(20);
        EXPECT_EQ(middle->geometry(), place);
        EXPECT_EQ(TiledAs(*middle),
                  arrange == &command::TileHorizontally ? Tiling::Rows : Tiling::Columns);
    }
}

// A tiled window maximised and restored, by its own button or the one at the right of the menu
// bar, comes back at the place and size its tiling gave it, rather than taller over the title
// and first fields of the window below it (four windows at 100 %), or running below the area,
// which then scrolls (two windows at 200 %).
TEST_F(SideWindows, ATiledWindowRestoredFromMaximisedComesBackAtItsTiledPlace)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(4));
    CMainFrame& main = *CMainFrame::Instance();
    main.resize(1600, 960);
    QTest::qWait(20);
    ExpectTiledPlacesAfterMaximisingTheSecond(main.WindowArea());
}

TEST_F(SideWindows, ATiledWindowRestoredFromMaximisedAt200PercentStaysInsideTheArea)
{
    ASSERT_NO_FATAL_FAILURE(OpenCopies(2));
    ExpectTiledPlacesAfterMaximisingTheSecond(CMainFrame::Instance()->WindowArea());
}

// A catalogue whose entries cannot be read (another program's table of other fields) is read as
// none: a document added to it, or its list saved, would write the file without them. The read
// is refused, naming the file, and the file stays as it was.
TEST_F(SideWindows, ACatalogueWhoseEntriesCannotBeReadIsNotWrittenOver)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const auto bytesOf = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QString documents = DocumentCataloguePath(path);
    const QString keywords = StichwortKatalog::PathFor(path);
    struct Case
    {
        QString table;
        dbase::Field stored;
        const Text& list;
    };
    for (const Case& c : {Case{documents,
                               {"DATEI", dbase::FieldType::Character, 254},
                               text::DocumentCatalogueUnreadable},
                          Case{keywords,
                               {"STICHWORT", dbase::FieldType::Numeric, 10},
                               text::KeywordCatalogueUnreadable}}) {
        SCOPED_TRACE(c.table.toStdString());
        QFile::remove(c.table);
        auto table = CreateTable(c.table, {c.stored});
        ASSERT_TRUE(table);
        table->Blank();
        table->Record().SetText(0, c.stored.type == dbase::FieldType::Numeric ? "42" : "/a/x.odt");
        ASSERT_FALSE(table->Append());
        ASSERT_TRUE(CloseTable(table));
        const QByteArray before = bytesOf(c.table);
        Messages().ExpectContaining(EntriesUnreadableText(c.list, c.table));
        if (c.table == documents) {
            EXPECT_FALSE(AddToDocumentCatalogue(path, {u"/c/Dritter.odt"_qs}));
        } else {
            EXPECT_FALSE(ReadTextTable(c.table, "STICHWORT", StichwortLaenge,
                                       text::KeywordCatalogueUnreadable));
        }
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(bytesOf(c.table), before);
    }
}

// Each opening of the catalogue reads its file: one that cannot be read (its field turned into a
// number, or renamed) is refused with the advice to restore it, and the window is not shown
// empty to be saved over it; put back, the file shows its entries and takes a new one.
TEST_F(SideWindows, EveryOpeningOfTheCatalogueReadsItsFileAfterARefusedOne)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const QString catalogue = StichwortKatalog::PathFor(path);
    const QStringList good = {u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs, u"F"_qs, u"G"_qs};
    ASSERT_TRUE(WriteTextTable(catalogue, "STICHWORT", StichwortLaenge, good));
    QFile file(catalogue);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    // The first field's descriptor follows the 32 bytes of the header: its name, then its type.
    const auto damaged = [&](int at, QByteArray bytes) {
        QByteArray changed = stored;
        changed.replace(at, bytes.size(), bytes);
        return changed;
    };
    const auto put = [&](const QByteArray& bytes) {
        QFile out(catalogue);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(out.write(bytes), bytes.size());
    };
    const auto opens = [&](bool expected) {
        StichwortKatalogDialog dialog(Doc(), Keywords(), nullptr);
        bool shown = false;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.isVisible();
            dialog.done(QDialog::Rejected);
        });
        dialog.exec();
        EXPECT_EQ(shown, expected);
        return dialog.Rows();
    };
    for (const QByteArray& bytes : {damaged(32 + 11, "N"), damaged(32 + 9, "X")}) {
        SCOPED_TRACE(bytes.mid(32, 12).toStdString());
        ASSERT_NO_FATAL_FAILURE(put(bytes));
        for (int opening = 0; opening < 2; ++opening) {
            Messages().ExpectContaining(
                EntriesUnreadableText(text::KeywordCatalogueUnreadable, catalogue));
            EXPECT_TRUE(opens(false).isEmpty());
            EXPECT_TRUE(Messages().Done());
        }
        QFile read(catalogue);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        EXPECT_EQ(read.readAll(), bytes);
    }
    ASSERT_NO_FATAL_FAILURE(put(stored));
    EXPECT_EQ(opens(true), good);
    StichwortKatalogDialog dialog(Doc(), Keywords(), nullptr);
    QApplication::clipboard()->setText((QStringList{"S", "Testwort"}).join(QChar(30)));
    dialog.OnPaste();
    EXPECT_TRUE(dialog.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(
        ReadTextTable(catalogue, "STICHWORT", StichwortLaenge, text::KeywordCatalogueUnreadable),
        good + QStringList{u"Testwort"_qs});
}

// In a program folder that takes no file, the text modules that are not there yet cannot be made:
// the window opens without entries rather than not at all, and says why (the folder, the reason,
// that nothing is stored and what to do); saving says so again and keeps the list as typed, until
// the folder takes the file. A file that takes no writes opens with what it holds.
TEST_F(SideWindows, TextModulesInAProgramFolderThatTakesNoFileOpenEmptyAndSayWhy)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const QString modules = TextModulePath();
    QFile::remove(modules);
    const QString told = u"Fehler während des Aufbaus der Datei:\n"_qs +
                         QDir::toNativeSeparators(modules) + u'\n' + text::FolderNoRight.Str() +
                         u' ' + text::NoEntriesStoredYet.Str() + u' ' +
                         text::GetTheWriteRight.Str();
    std::optional<WriteProtectedFolder> folder;
    folder.emplace(WriteProtectedFolder::Kind::NoRight, ProgramFolder::Path());
    if (!folder->Ready())
        GTEST_SKIP() << "no folder closed to writes can be made here";
    Messages().ExpectContaining(told);
    TextbausteinDialog dialog(TextbausteinDialog::Mode::Maintain, nullptr);
    EXPECT_TRUE(Messages().Done());
    ASSERT_FALSE(Messages().Shown().empty());
    EXPECT_EQ(Messages().Shown().back().text.toStdString(), told.toStdString());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    bool shown = false;
    QTimer::singleShot(0, &dialog, [&] {
        shown = dialog.isVisible();
        QApplication::clipboard()->setText(
            (QStringList{"S", "Mit freundlichen Grüßen"}).join(QChar(30)));
        dialog.OnPaste();
        Messages().ExpectContaining(told);
        EXPECT_FALSE(dialog.OnSave());
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(dialog.Rows(), QStringList{u"Mit freundlichen Grüßen"_qs});
        folder.reset();
        EXPECT_TRUE(dialog.OnSave());
        dialog.done(QDialog::Rejected);
    });
    dialog.exec();
    EXPECT_TRUE(shown) << "the window opens without entries";
    EXPECT_EQ(ReadTextTable(modules, "TEXT", TextbausteinLaenge, text::TextModulesUnreadable),
              QStringList{u"Mit freundlichen Grüßen"_qs});

    // A file there that takes no writes opens with what it holds; saving says why it cannot.
    const WriteProtectedFolder file(WriteProtectedFolder::Kind::NoRight, modules);
    ASSERT_TRUE(file.Ready());
    TextbausteinDialog reading(TextbausteinDialog::Mode::Maintain, nullptr);
    EXPECT_EQ(reading.Rows(), QStringList{u"Mit freundlichen Grüßen"_qs});
    QApplication::clipboard()->setText((QStringList{"S", "Viele Grüße"}).join(QChar(30)));
    reading.OnPaste();
    const QString notSaved = u"Fehler während des Aufbaus der Datei:\n"_qs +
                             QDir::toNativeSeparators(modules) + u'\n' +
                             text::FileAccessDenied.Str() + u' ' + text::FileNotChanged.Str() +
                             u' ' + text::GetTheFileWriteRight.Str();
    Messages().ExpectContaining(notSaved);
    EXPECT_FALSE(reading.OnSave());
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text.toStdString(), notSaved.toStdString());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(reading.Rows(), (QStringList{u"Mit freundlichen Grüßen"_qs, u"Viele Grüße"_qs}));
}

// A catalogue or the text modules cut short (the header counts six entries, the file holds one
// and part of the next) would show one entry, and the save of the list that follows would write
// the file with only what it shows. Every reader of such a list refuses it, and the file stays as
// it was. The message is laid out as a damaged mask's is: why, the path on a line of its own,
// then which list it is, that the addresses are not affected and what to do, without a blank
// line.
TEST_F(SideWindows, ACatalogueCutShortIsRefusedAndNotWrittenShort)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* documents = Doc().Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(documents);
    const QStringList six = {u"Stammkunde"_qs, u"Lieferant"_qs, u"Presse"_qs,
                             u"Verein"_qs,     u"Familie"_qs,   u"Behörde"_qs};
    const auto bytesOf = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    struct Case
    {
        QString table;
        const char* field;
        int length;
        std::function<std::optional<QStringList>()> open; // as the user opens the list
        QString first;                                    // the message's first line
        const Text& list;                                 // the same, for the reader itself
    };
    const auto opened = [](EintragsKatalogDialog&& dialog) -> std::optional<QStringList> {
        bool shown = false;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.isVisible();
            dialog.done(QDialog::Rejected);
        });
        dialog.exec();
        if (!shown)
            return std::nullopt;
        return dialog.Rows();
    };
    const QString documentsPath = DocumentCataloguePath(path);
    for (const Case& c :
         {Case{StichwortKatalog::PathFor(path), "STICHWORT", StichwortLaenge,
               [&] { return opened(StichwortKatalogDialog(Doc(), Keywords(), nullptr)); },
               u"Der Stichwörter-Katalog konnte nicht gelesen werden."_qs,
               text::KeywordCatalogueUnreadable},
          Case{TextModulePath(), "TEXT", TextbausteinLaenge,
               [&] {
                   return opened(TextbausteinDialog(TextbausteinDialog::Mode::Maintain, nullptr));
               },
               u"Die Textbausteine konnten nicht gelesen werden."_qs, text::TextModulesUnreadable},
          Case{documentsPath, "DOKUMENT", 254,
               [&] { return opened(DokumentKatalogDialog(Doc(), *documents, nullptr)); },
               u"Der Dokumente-Katalog konnte nicht gelesen werden."_qs,
               text::DocumentCatalogueUnreadable},
          Case{documentsPath, "DOKUMENT", 254,
               [&]() -> std::optional<QStringList> {
                   if (AddToDocumentCatalogue(path, {u"/c/Dritter.odt"_qs}))
                       return QStringList();
                   return std::nullopt;
               },
               u"Der Dokumente-Katalog konnte nicht gelesen werden."_qs,
               text::DocumentCatalogueUnreadable}}) {
        SCOPED_TRACE(c.table.toStdString());
        ASSERT_TRUE(WriteTextTable(c.table, c.field, c.length, six));
        // One whole record and half the next follow the header.
        ASSERT_TRUE(KeepRecordsOf(c.table, 1.5));
        const QByteArray before = bytesOf(c.table);
        Messages().ExpectContaining(u'\n' + c.table + u'\n' + c.first);
        EXPECT_FALSE(c.open());
        EXPECT_TRUE(Messages().Done());
        const QStringList lines = Messages().Shown().back().text.split(u'\n');
        ASSERT_EQ(lines.size(), 3) << lines.join(u'|').toStdString();
        // Which damage it is, first, as the masks and tables of the address file tell it; then
        // the file, and which list it holds.
        EXPECT_EQ(lines[0], u"Die Datei ist unvollständig: Von ihren 6 Datensätzen ist nur einer "
                            u"vorhanden."_qs);
        EXPECT_EQ(lines[1], c.table);
        EXPECT_TRUE(lines[2].startsWith(c.first + u" Die Adressen selbst sind davon nicht "
                                                  u"betroffen."_qs))
            << lines[2].toStdString();
        EXPECT_TRUE(
            lines[2].endsWith(u"Bitte stellen Sie sie aus einer Datensicherung wieder her."_qs))
            << lines[2].toStdString();
        Messages().ExpectContaining(u'\n' + c.table + u'\n' + c.first);
        EXPECT_FALSE(ReadTextTable(c.table, c.field, c.length, c.list));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(bytesOf(c.table), before);
    }
    // Cut inside its header, or with its header damaged, the catalogue is told so.
    const QString keywords = StichwortKatalog::PathFor(path);
    for (const auto& [bytes, damage] : {std::pair{qint64(20), &text::TableHeaderCut},
                                        std::pair{qint64(-1), &text::TableRecordLengthWrong}}) {
        ASSERT_TRUE(WriteTextTable(keywords, "STICHWORT", StichwortLaenge, six));
        if (bytes > 0) {
            ASSERT_TRUE(QFile::resize(keywords, bytes));
        } else {
            QFile file(keywords);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(10)); // the record length
            ASSERT_TRUE(file.putChar(char(7)));
        }
        const QString told = FileProblemText(
            damage->Str(), keywords,
            {text::KeywordCatalogueUnreadable.Str(), text::EntriesUnreadable.Str()});
        Messages().ExpectContaining(told).WhileShown(
            [&] { EXPECT_EQ(Messages().Shown().back().text.toStdString(), told.toStdString()); });
        EXPECT_FALSE(opened(StichwortKatalogDialog(Doc(), Keywords(), nullptr)));
        EXPECT_TRUE(Messages().Done());
    }
    // Cut while the catalogue is open, the file is not saved over either.
    ASSERT_TRUE(WriteTextTable(keywords, "STICHWORT", StichwortLaenge, six));
    StichwortKatalogDialog dialog(Doc(), Keywords(), nullptr);
    ASSERT_EQ(dialog.Rows(), six);
    ASSERT_TRUE(
        QFile::resize(keywords, QFileInfo(keywords).size() - 1 - 4 * (StichwortLaenge + 1)));
    const QByteArray before = bytesOf(keywords);
    QApplication::clipboard()->setText((QStringList{"S", "Neukunde"}).join(QChar(30)));
    dialog.OnPaste();
    Messages().ExpectContaining(EntriesUnreadableText(text::KeywordCatalogueUnreadable, keywords));
    EXPECT_FALSE(dialog.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(bytesOf(keywords), before);
}
