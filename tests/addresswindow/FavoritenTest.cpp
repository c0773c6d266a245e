// The favourites manager's list: its heading sorts without changing the list, Save writes the
// order shown, labels typed in place are checked, the column width is kept, and dragged entries
// go where the drop puts them.
#include "addressfile/TableHelpers.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/favourites/FavoritenDialog.h"
#include "addresswindow/favourites/FavoritenListe.h"
#include "addresswindow/favourites/FavoritenTabelle.h"
#include "foundation/FileHelpers.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Table.h"
#include "support/DiskRoom.h"
#include "support/ModalDriver.h"
#include "support/WriteProtectedFolder.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The manager's own settings section, where it keeps its place and its columns.
const QString kSection = QStringLiteral("Dialogs\\178c");

Favorit Entry(const QString& label, int number)
{
    return {label, QStringLiteral("%1").arg(number, 8, 10, QChar(u'0')), QStringLiteral("/a.tvn")};
}

class Favoriten : public AppFixture
{
protected:
    static QStringList Labels(const FavoritenListe& list)
    {
        QStringList labels;
        for (const Favorit& entry : list.Entries())
            labels << entry.label;
        return labels;
    }

    static void ClickHeading(FavoritenListe& list)
    {
        QHeaderView* header = list.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionPosition(0) + 20, header->height() / 2));
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // A file open and the stored favourites "Anna" and "Bernd".
    bool StartWithAnnaAndBernd()
    {
        if (!Start({WriteSample(3)}))
            return false;
        QFile::remove(FavoritenTabelle::Path());
        return FavoritenTabelle::Save(
            {Entry(QStringLiteral("Anna"), 1), Entry(QStringLiteral("Bernd"), 2)});
    }

    // A file open and the favourites file holding "Anna" alone; the length of its records, 0
    // when that failed.
    int StartWithAnna()
    {
        if (!Start({WriteSample(3)}))
            return 0;
        QFile::remove(FavoritenTabelle::Path());
        if (!FavoritenTabelle::Save({Entry(QStringLiteral("Anna"), 1)}))
            return 0;
        return OpenTable(FavoritenTabelle::Path(), 3)->RecordLength();
    }

    static void TypeInPlace(FavoritenListe& list, int row, const QString& text)
    {
        list.model()->setData(list.model()->index(row, 0), text);
    }
};

} // namespace

TEST_F(Favoriten, TheHeadingSortsWithoutAChangeAndSaveWritesTheOrderShown)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QFile::remove(FavoritenTabelle::Path());
    ASSERT_TRUE(
        FavoritenTabelle::Save({Entry(QStringLiteral("bernd"), 2), Entry(QStringLiteral("Anna"), 1),
                                Entry(QStringLiteral("Carla"), 3)}));
    FavoritenDialog manager;
    manager.show();
    Settle();
    FavoritenListe& list = manager.List();
    ASSERT_EQ(list.ColumnCount(), 3);
    EXPECT_TRUE(list.horizontalHeader()->isVisible());
    EXPECT_EQ(list.GetColumnTitle(0), text::FavouriteColumn.Str());
    EXPECT_EQ(list.columnWidth(1), 0);
    EXPECT_EQ(list.columnWidth(2), 0);
    EXPECT_EQ(list.Entries()[0].path, QStringLiteral("/a.tvn"));

    // Descending first, then ascending, letter case aside; neither is a change.
    ClickHeading(list);
    EXPECT_EQ(Labels(list), QStringList({"Carla", "bernd", "Anna"}));
    EXPECT_FALSE(manager.IsChanged());
    ClickHeading(list);
    EXPECT_EQ(Labels(list), QStringList({"Anna", "bernd", "Carla"}));
    EXPECT_FALSE(manager.IsChanged());

    // A label that another entry has in another case is refused with a word.
    for (const QString& taken : {QStringLiteral("CARLA")}) {
        Messages().ExpectContaining(QStringLiteral("„") + taken + QStringLiteral("“ ist schon"));
        TypeInPlace(list, 1, taken);
        EXPECT_TRUE(Messages().Done()) << taken.toStdString();
        EXPECT_EQ(list.Entries()[1].label, QStringLiteral("bernd")) << taken.toStdString();
        EXPECT_FALSE(manager.IsChanged());
    }
    TypeInPlace(list, 1, QStringLiteral("Berta  "));
    EXPECT_EQ(list.Entries()[1].label, QStringLiteral("Berta"));
    EXPECT_TRUE(manager.IsChanged());

    ASSERT_TRUE(manager.OnSave());
    const std::vector<Favorit> stored = FavoritenTabelle::Open()->Read();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].label, QStringLiteral("Anna"));
    EXPECT_EQ(stored[0].number, QStringLiteral("00000001"));
    EXPECT_EQ(stored[1].label, QStringLiteral("Berta"));
    EXPECT_EQ(stored[1].number, QStringLiteral("00000002"));
    EXPECT_EQ(stored[2].label, QStringLiteral("Carla"));
    manager.hide();
}

// Renaming to a label that cannot be taken says why and brings the dialog back with what was
// typed, until a free label is given or the user cancels; restoring the stored list asks first.
TEST_F(Favoriten, RenamingAndRestoringNeverDropWhatWasTypedUnasked)
{
    ASSERT_TRUE(StartWithAnnaAndBernd());
    FavoritenDialog manager;
    manager.show();
    Settle();
    FavoritenListe& list = manager.List();
    list.selectRow(1);

    struct Case
    {
        QString typed;
        QString said; // part of the message, empty for none
    };
    const std::vector<Case> cases = {
        {QStringLiteral("ANNA"), QStringLiteral("„ANNA“ ist schon vergeben")},
        {QStringLiteral("   "), text::FavouriteLabelNeeded.Str()},
        {QStringLiteral("Berta"), {}},
    };
    QStringList offered; // what the dialog showed each time it opened
    std::function<void(std::size_t)> answer = [&](std::size_t step) {
        WhenShown<QInputDialog>([&, step](QInputDialog& ask) {
            offered << ask.textValue();
            if (step + 1 < cases.size())
                answer(step + 1);
            ask.setTextValue(cases[step].typed);
            ask.accept();
        });
    };
    for (const Case& c : cases) {
        if (!c.said.isEmpty())
            Messages().ExpectContaining(c.said);
    }
    answer(0);
    manager.OnRename();
    EXPECT_TRUE(Messages().Done());
    for (const Message& shown : Messages().Shown())
        EXPECT_EQ(shown.icon, Icon::Warning) << shown.text.toStdString();
    EXPECT_EQ(offered, QStringList({"Bernd", "ANNA", "   "}));
    EXPECT_EQ(list.Entries()[1].label, QStringLiteral("Berta"));
    EXPECT_TRUE(manager.IsChanged());

    // Cancelled after a refusal: nothing changes.
    WhenShown<QInputDialog>([&](QInputDialog& ask) {
        WhenShown<QInputDialog>([](QInputDialog& again) { again.reject(); });
        ask.setTextValue(QStringLiteral("anna"));
        ask.accept();
    });
    Messages().ExpectContaining(QStringLiteral("„anna“ ist schon vergeben"));
    manager.OnRename();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(list.Entries()[1].label, QStringLiteral("Berta"));

    // Restoring the stored list drops the rename only when the user says so.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Messages().Expect(text::DiscardChanges, answer);
        manager.OnRestore();
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(list.Entries()[1].label,
                  answer == Answer::No ? QStringLiteral("Berta") : QStringLiteral("Bernd"));
        EXPECT_EQ(manager.IsChanged(), answer == Answer::No);
    }

    // A label changed in its case only is the entry's own, not taken.
    list.selectRow(1);
    WhenShown<QInputDialog>([](QInputDialog& ask) {
        ask.setTextValue(QStringLiteral("BERND"));
        ask.accept();
    });
    manager.OnRename();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(list.Entries()[1].label, QStringLiteral("BERND"));
    manager.hide();
}

namespace {

// What the editor does as it loses the focus: its text goes to the list and it closes.
void Commit(FavoritenListe& list, QLineEdit* editor)
{
    emit list.itemDelegate()->commitData(editor);
    emit list.itemDelegate()->closeEditor(editor);
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace

// Edited in place, a label that cannot be taken is refused as in the rename dialog and the
// editor opens again with what was typed.
TEST_F(Favoriten, ALabelEditedInPlaceKeepsWhatWasTypedWhenItIsRefused)
{
    ASSERT_TRUE(StartWithAnnaAndBernd());
    FavoritenDialog manager;
    manager.show();
    Settle();
    FavoritenListe& list = manager.List();
    const QModelIndex bernd = list.model()->index(1, 0);
    const auto editor = [&] { return qobject_cast<QLineEdit*>(list.indexWidget(bernd)); };
    struct Case
    {
        QString typed;
        QString said;
    };
    for (const Case& c : {Case{QStringLiteral("anna"), QStringLiteral("„anna“ ist schon vergeben")},
                          Case{QString(), text::FavouriteLabelNeeded.Str()}}) {
        list.setCurrentIndex(bernd);
        list.edit(bernd);
        ASSERT_NE(editor(), nullptr);
        editor()->setText(c.typed);
        Messages().ExpectContaining(c.said);
        Commit(list, editor());
        EXPECT_TRUE(Messages().Done()) << c.typed.toStdString();
        ASSERT_NE(editor(), nullptr) << c.typed.toStdString();
        EXPECT_EQ(editor()->text(), c.typed);
        EXPECT_EQ(list.Entries()[1].label, QStringLiteral("Bernd"));
        emit list.itemDelegate()->closeEditor(editor());
        Settle();
    }
    EXPECT_FALSE(manager.IsChanged());

    // A free label, its case changed or not, is taken.
    list.setCurrentIndex(bernd);
    list.edit(bernd);
    ASSERT_NE(editor(), nullptr);
    editor()->setText(QStringLiteral("BERND"));
    Commit(list, editor());
    EXPECT_EQ(list.Entries()[1].label, QStringLiteral("BERND"));
    EXPECT_TRUE(manager.IsChanged());
    manager.hide();
}

TEST_F(Favoriten, TheLabelColumnOpensWholeAndKeepsTheWidthTheUserGaveIt)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QFile::remove(FavoritenTabelle::Path());
    std::vector<Favorit> many;
    for (int i = 1; i <= 40; ++i)
        many.push_back(Entry(QStringLiteral("Favorit %1").arg(i), i));
    ASSERT_TRUE(FavoritenTabelle::Save(many));
    {
        FavoritenDialog manager;
        manager.show();
        Settle();
        const FavoritenListe& list = manager.List();
        // The label, the one column shown, reaches the list's edge.
        EXPECT_GE(list.columnWidth(0), FavoritenListe::kLabelWidth);
        EXPECT_EQ(list.horizontalHeader()->length(), list.viewport()->width());
        EXPECT_TRUE(list.verticalScrollBar()->isVisible());
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        // As the user drags the heading's edge.
        manager.List().horizontalHeader()->resizeSection(0, 300);
        QApplication::processEvents();
        manager.OnCloseCommand();
        EXPECT_FALSE(manager.isVisible());
    }
    const Settings settings;
    EXPECT_EQ(settings.Int(kSection, u"ListeSpalte1", -1), 300);
    EXPECT_EQ(settings.Int(kSection, u"ListeSpalte2", -1), 0);
    EXPECT_EQ(settings.Int(kSection, u"ListeSpalte3", -1), 0);

    FavoritenDialog manager;
    manager.show();
    Settle();
    EXPECT_GE(manager.List().columnWidth(0), 300);
    EXPECT_EQ(manager.List().horizontalHeader()->length(), manager.List().viewport()->width());
    EXPECT_EQ(manager.List().columnWidth(1), 0);
    manager.hide();
}

// A favourites file cut short within its only entry holds none whole: adding a favourite would go
// over what is left of it and is refused, naming the file and what mends it (saving the list; a
// backup holds no favourites); saving the list anew drops that part, which lost its file's name.
TEST_F(Favoriten, ACutFileRefusesAnAddAndASaveDropsWhatIsLeftOfItsEntry)
{
    const int recordLength = StartWithAnna();
    ASSERT_GT(recordLength, 0);
    const QString path = FavoritenTabelle::Path();
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - recordLength / 2 - 1));
    {
        auto table = FavoritenTabelle::Open();
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->Read().empty());
        Messages().ExpectContaining(text::FavouritesCutNoAdd.Str() + path);
        EXPECT_FALSE(table->Add(Entry(QStringLiteral("Bernd"), 2)));
        EXPECT_TRUE(Messages().Done());
    }
    ASSERT_TRUE(FavoritenTabelle::Save({Entry(QStringLiteral("Bernd"), 2)}));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(OpenTable(path, 3)->RecCount(), 1u);
    const std::vector<Favorit> kept = FavoritenTabelle::Open()->Read();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].label, u"Bernd");
}

// The manager opened over a favourites file cut short within an entry says once, laid out as a
// damaged header's message, that the missing favourites are not shown, naming the one cut where
// its label is left, to restore the file from a backup, and that saving without one writes the
// file with those shown. Saving then says nothing more and writes exactly the entries shown:
// what was left of the cut entry, with or without its label, is not written as a record. The
// message's icon was the error's though the manager opens and can be used: a warning.
TEST_F(Favoriten, TheManagerSaysOnceWhatACutFileLostAndSavingWritesOnlyWhatIsShown)
{
    const int recordLength = StartWithAnna();
    ASSERT_GT(recordLength, 0);
    const QString path = FavoritenTabelle::Path();
    struct Case
    {
        qint64 cut;
        int shown;
        QString advice;
    };
    const auto named = [](const Text& advice, const QString& label) {
        return advice.Str().replace(QStringLiteral("%1"), label);
    };
    const Case cases[] = {
        // the file's name lost
        {100, 5, named(text::FavouriteCutNamedNotShown, QStringLiteral("Favorit 6"))},
        // the label cut within the blanks that pad it: the name is whole
        {recordLength - 50, 5, named(text::FavouriteCutNamedNotShown, QStringLiteral("Favorit 6"))},
        // the label cut where it may go on: named as cut
        {recordLength - 5, 5, named(text::FavouriteCutNamedNotShown, QStringLiteral("Favor…"))},
        {recordLength - 8, 5, named(text::FavouriteCutNamedNotShown, QStringLiteral("Favorit…"))},
        // nothing of the label left
        {recordLength, 5, text::FavouriteCutNotShown.Str()},
        // two whole ones more
        {2 * recordLength + 40, 3,
         named(text::FavouritesCutNamedNotShown, QStringLiteral("Favorit 4"))},
        {3 * recordLength - 5, 3,
         named(text::FavouritesCutNamedNotShown, QStringLiteral("Favor…"))},
        {3 * recordLength, 3, text::FavouritesCutNotShown.Str()},
    };
    for (const Case& c : cases) {
        QFile::remove(path);
        std::vector<Favorit> six;
        for (int i = 1; i <= 6; ++i)
            six.push_back(Entry(QStringLiteral("Favorit %1").arg(i), i));
        ASSERT_TRUE(FavoritenTabelle::Save(six));
        ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - c.cut));
        {
            // Told once the manager is on screen, over it.
            const size_t before = Messages().Shown().size();
            FavoritenDialog manager;
            EXPECT_EQ(Messages().Shown().size(), before);
            const Text& rewritten =
                c.shown == 5 ? text::FavouriteCutRewritten : text::FavouritesCutRewritten;
            Messages()
                .ExpectContaining(path + u'\n' + c.advice + u' ' + text::TableDamagedAdvice.Str() +
                                  u' ' + rewritten.Str())
                .WhileShown([&] {
                    EXPECT_TRUE(manager.isVisible());
                    EXPECT_EQ(manager.Count(), c.shown);
                });
            manager.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return Messages().Done(); }, 2000)) << c.cut;
            // The manager opens and serves: a warning, as for a mask or an index cut short.
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning) << c.cut;
            EXPECT_EQ(manager.Count(), c.shown);
            EXPECT_TRUE(manager.OnSave());
            EXPECT_TRUE(Messages().Done()) << c.cut;
            manager.hide();
        }
        EXPECT_EQ(OpenTable(path, 3)->RecCount(), std::uint32_t(c.shown)) << c.cut;
        const std::vector<Favorit> saved = FavoritenTabelle::Open()->Read();
        ASSERT_EQ(saved.size(), size_t(c.shown));
        EXPECT_EQ(saved.front().label, u"Favorit 1");
        EXPECT_TRUE(std::none_of(saved.begin(), saved.end(),
                                 [](const Favorit& entry) { return entry.path.isEmpty(); }));
        // The file is whole again: the manager says nothing.
        FavoritenDialog manager;
        EXPECT_EQ(manager.Count(), c.shown);
        EXPECT_FALSE(manager.IsChanged());
        EXPECT_TRUE(Messages().Done());
    }
}

// The manager over a favourites file whose header is damaged (cut inside it, or its first bytes
// overwritten) says so over itself: the damage, the path, that the favourites are not shown but
// the addresses are unaffected, the backup advice and that saving replaces the file; saving then
// writes an empty favourites file that takes favourites again. Adding a favourite over such a file
// gives the same message, naming the manager.
TEST_F(Favoriten, TheManagerOverADamagedHeaderOffersToReplaceTheFile)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString path = FavoritenTabelle::Path();
    const struct
    {
        bool overwrite;
        const Text& damage;
    } cases[] = {{false, text::TableHeaderCut}, {true, text::TableHeaderUnreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overwrite);
        QFile::remove(path);
        ASSERT_TRUE(FavoritenTabelle::Save({Entry(QStringLiteral("Anna"), 1)}));
        if (c.overwrite) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_EQ(file.write(QByteArray(16, '\0')), 16);
        } else {
            ASSERT_TRUE(QFile::resize(path, 60));
        }
        const QString damage = c.damage.Str().chopped(1) + u'\n' + path + u'\n';
        Messages().ExpectContaining(damage + text::FavouritesDamagedNotAdded.Str() + u' ' +
                                    text::TableDamagedAdvice.Str() + u' ' +
                                    text::FavouritesDamagedReplacedInManager.Str());
        EXPECT_FALSE(FavoritenTabelle::Open());
        EXPECT_TRUE(Messages().Done());
        {
            const size_t before = Messages().Shown().size();
            FavoritenDialog manager;
            EXPECT_EQ(Messages().Shown().size(), before);
            Messages()
                .ExpectContaining(damage + text::FavouritesDamagedNotShown.Str() + u' ' +
                                  text::TableDamagedAdvice.Str() + u' ' +
                                  text::FavouritesDamagedReplaced.Str())
                .WhileShown([&] { EXPECT_TRUE(manager.isVisible()); });
            manager.show();
            EXPECT_TRUE(QTest::qWaitFor([&] { return Messages().Done(); }, 2000));
            // Nothing of the file can be shown: an error.
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Error);
            EXPECT_EQ(manager.Count(), 0);
            EXPECT_TRUE(manager.OnSave());
            EXPECT_TRUE(Messages().Done());
            manager.hide();
        }
        EXPECT_EQ(OpenTable(path, 3)->RecCount(), 0u);
        auto table = FavoritenTabelle::Open();
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->Add(Entry(QStringLiteral("Bernd"), 2)));
        table.reset();
        FavoritenDialog manager;
        EXPECT_EQ(manager.Count(), 1);
        EXPECT_FALSE(manager.IsChanged());
        EXPECT_TRUE(Messages().Done());
    }
}

// Over a damaged favourites file, cut inside its header or inside a label, the manager offers
// Speichern but closes without a question while nothing was changed, leaving the file as it is
// for a backup to be put back. After a change the question says that the file is written anew
// and what the damage took is then lost for good, and Nein leaves it as it is.
TEST_F(Favoriten, ClosingOverADamagedFileWritesItOnlyWhenTheUserSays)
{
    const int recordLength = StartWithAnna();
    ASSERT_GT(recordLength, 0);
    const QString path = FavoritenTabelle::Path();
    struct Case
    {
        const char* name;
        qint64 size; // what is left of the file of three favourites
        int shown;
    };
    const qint64 whole = QFileInfo(path).size() + 2 * recordLength;
    const Case cases[] = {
        {"header", 60, 0},
        {"label", whole - recordLength + 20, 2},
    };
    const auto bytesOf = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const Case& c : cases) {
        QFile::remove(path);
        ASSERT_TRUE(FavoritenTabelle::Save({Entry(QStringLiteral("Anna"), 1),
                                            Entry(QStringLiteral("Bernd"), 2),
                                            Entry(QStringLiteral("Clara"), 3)}));
        ASSERT_TRUE(QFile::resize(path, c.size)) << c.name;
        const QByteArray damaged = bytesOf();
        for (const bool change : {false, true}) {
            if (change && c.shown == 0)
                continue;
            FavoritenDialog manager;
            Messages().ExpectContaining(path);
            manager.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return Messages().Done(); }, 2000)) << c.name;
            ASSERT_EQ(manager.Count(), c.shown) << c.name;
            const auto actions = manager.findChildren<QAction*>();
            const auto save = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->data().toInt() == command::FavouriteSave.id;
            });
            ASSERT_NE(save, actions.end());
            EXPECT_TRUE((*save)->isEnabled()) << c.name;
            EXPECT_FALSE(manager.IsChanged()) << c.name;
            const size_t before = Messages().Shown().size();
            if (change) {
                manager.List().SelectRow(0);
                Messages().Expect(text::ReallyDelete, Answer::Yes);
                manager.OnDelete();
                Messages().ExpectContaining(text::SaveChanges.Str() + u'\n' +
                                                text::FavouritesSaveRewritesFile.Str() + u' ' +
                                                text::FavouritesLostForGood.Str(),
                                            Answer::No);
            }
            QTest::keyClick(&manager, Qt::Key_Escape);
            EXPECT_TRUE(Messages().Done()) << c.name;
            EXPECT_EQ(Messages().Shown().size(), before + (change ? 2 : 0)) << c.name;
            EXPECT_FALSE(manager.isVisible()) << c.name;
            EXPECT_EQ(bytesOf(), damaged) << c.name << change;
        }
    }
}

// Gehe zu on an entry that names no file (its name lost with the end of a damaged file) says
// why instead of doing nothing.
TEST_F(Favoriten, GoingToAnEntryWithoutItsFileSaysWhy)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QFile::remove(FavoritenTabelle::Path());
    ASSERT_TRUE(FavoritenTabelle::Save(
        {Entry(QStringLiteral("Anna"), 1), {QStringLiteral("Bernd"), QStringLiteral("2"), {}}}));
    FavoritenDialog manager;
    manager.show();
    Settle();
    manager.List().SelectRow(1);
    Messages().ExpectContaining(QStringLiteral("Der Favorit „Bernd“ nennt keine Adressdatei"));
    manager.OnGoTo();
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(manager.isVisible());
    manager.hide();
}

TEST(FavoritenListe, DraggedEntriesCarryTheirFieldsAndGoWhereTheyAreDropped)
{
    const std::vector<Favorit> two = {
        {QStringLiteral("Anna"), QStringLiteral("00000001"), QStringLiteral("/a.tvn")},
        {QStringLiteral("Bernd"), QStringLiteral("00000002"), QStringLiteral("/b.tvn")}};
    EXPECT_EQ(FavoritenListe::DragText(two), QStringLiteral("F\x1e"
                                                            "Anna\x1d"
                                                            "00000001\x1d/a.tvn\x1e"
                                                            "Bernd\x1d"
                                                            "00000002\x1d/b.tvn"));

    struct Case
    {
        std::vector<int> rows;
        int dropRow;
        const char* order;
    };
    const Case cases[] = {
        {{0, 1, 2}, 3, "DEABC"}, // more dragged than remain after the drop row: at the end
        {{3, 4}, 0, "DEABC"},    // on the first row: first
        {{1}, 4, "ACDEB"},       // on the last row
        {{1}, -1, "ACDEB"},      // below the entries
        {{3}, 1, "ADBCE"},       // in front of the second of those that remain
        {{0, 2}, 2, "BDACE"},
    };
    for (const Case& c : cases) {
        FavoritenListe list;
        std::vector<Favorit> five;
        for (const char letter : QByteArrayLiteral("ABCDE"))
            five.push_back({QString(QChar(letter)), QString(), QString()});
        list.Fill(five);
        list.MoveRows(c.rows, c.dropRow);
        QString order;
        for (const Favorit& entry : list.Entries())
            order += entry.label;
        EXPECT_EQ(order, QString::fromLatin1(c.order)) << c.order;
        // The moved entries stay selected.
        EXPECT_EQ(list.SelectedRows().size(), c.rows.size()) << c.order;
    }
}

// Two users: a favourite that another user adds while the manager is open was lost when the
// manager saved its list in place of the table. It is kept after the list, and the user told.
TEST_F(Favoriten, SavingTheListKeepsFavouritesAddedElsewhereMeanwhile)
{
    ASSERT_TRUE(StartWithAnnaAndBernd());
    FavoritenDialog manager;
    manager.show();
    Settle();
    TypeInPlace(manager.List(), 1, QStringLiteral("Berta"));
    ASSERT_TRUE(manager.IsChanged());
    {
        auto other = FavoritenTabelle::Open();
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->Add(Entry(QStringLiteral("Carla"), 3)));
    }
    Messages().Expect(text::FavouriteAddedElsewhereKept);
    ASSERT_TRUE(manager.OnSave());
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(manager.IsChanged());
    EXPECT_EQ(Labels(manager.List()), QStringList({"Anna", "Berta", "Carla"}));
    QStringList stored;
    for (const Favorit& favourite : FavoritenTabelle::Open()->Read())
        stored << favourite.label;
    EXPECT_EQ(stored, QStringList({"Anna", "Berta", "Carla"}));
    // Saved again, by Strg+S as in the catalogues, with nothing added meanwhile: nothing more is
    // kept or said.
    TypeInPlace(manager.List(), 0, QStringLiteral("Anne"));
    ASSERT_TRUE(manager.IsChanged());
    QTest::keyClick(&manager.List(), Qt::Key_S, Qt::ControlModifier);
    // The application keeps the last key's modifiers as held: Strg is let go for the next test.
    QTest::keyRelease(&manager.List(), Qt::Key_Control);
    EXPECT_FALSE(manager.IsChanged());
    EXPECT_EQ(Labels(manager.List()), QStringList({"Anne", "Berta", "Carla"}));
    EXPECT_EQ(FavoritenTabelle::Open()->Read().front().label, u"Anne");
}

// Bearbeiten > Zu Favoriten hinzufügen on a disk too full to make the favourites file: the message
// names the file on a line of its own, why, that nothing was added and what to do, with the
// warning icon; with room again the same command makes the file and adds the record.
TEST_F(Favoriten, AFavouritesFileThatFindsNoRoomIsNamedAndTheAddWorksOnceThereIsRoom)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString path = FavoritenTabelle::Path();
    QFile::remove(path);
    const QString noRoom =
        u"Die Datei konnte nicht angelegt werden!\n"_qs + QDir::toNativeSeparators(path) +
        u"\nAuf dem Datenträger ist kein Platz mehr. Es wurde kein Datensatz zu den Favoriten "
        u"hinzugefügt. "_qs +
        SplitFirstSentence(text::NotEnoughSpace).second;
    for (const bool room : {false, true}) {
        WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
            dialog.SetChoice(Datenbereich::Aktueller);
            dialog.accept();
        });
        if (room) {
            ASSERT_TRUE(Trigger(command::AddFavourites));
            continue;
        }
        DiskRoom full(1);
        Messages().ExpectContaining(noRoom);
        ASSERT_TRUE(Trigger(command::AddFavourites));
        full.Free();
        ASSERT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text, noRoom);
        EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    }
    EXPECT_TRUE(Messages().Done());
    ASSERT_EQ(FavoritenTabelle::Open()->Read().size(), 1u);

    // The file made, too little room for the favourite itself: the room check says the same.
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        dialog.SetChoice(Datenbereich::Aktueller);
        dialog.accept();
    });
    const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
    disk::SetFreeBytes(0);
    Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                                QDir::toNativeSeparators(path) +
                                u"\nNötig sind mindestens 13 KB, frei sind 0 KB. "_qs +
                                text::FavouritesNoneAdded.Str() + u' ');
    ASSERT_TRUE(Trigger(command::AddFavourites));
    disk::SetFreeBytes(std::nullopt);
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(FavoritenTabelle::Open()->Read().size(), 1u);
}

// In a program folder that takes no file, the favourites file that is not there yet cannot be
// made: adding one and the manager name it, why, what stays and what to do, with the warning
// icon; the manager opens empty.
TEST_F(Favoriten, AProgramFolderThatTakesNoFileIsNamedWithWhyByAddAndManager)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString path = FavoritenTabelle::Path();
    QFile::remove(path);
    const WriteProtectedFolder folder(WriteProtectedFolder::Kind::NoRight, ProgramFolder::Path());
    if (!folder.Ready())
        GTEST_SKIP() << "no folder closed to writes can be made here";
    const QString lead = u"Fehler während des Aufbaus der Datei:\n"_qs +
                         QDir::toNativeSeparators(path) + u'\n' + text::FolderNoRight.Str() + u' ';
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        dialog.SetChoice(Datenbereich::Aktueller);
        dialog.accept();
    });
    const QString added =
        lead + text::FavouritesNoneAdded.Str() + u' ' + text::GetTheWriteRight.Str();
    Messages().ExpectContaining(added);
    ASSERT_TRUE(Trigger(command::AddFavourites));
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text.toStdString(), added.toStdString());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);

    const QString managed =
        lead + text::NoFavouritesStoredYet.Str() + u' ' + text::GetTheWriteRight.Str();
    Messages().ExpectContaining(managed);
    FavoritenDialog manager;
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text.toStdString(), managed.toStdString());
    EXPECT_TRUE(manager.List().Entries().empty());
}
