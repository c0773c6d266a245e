#include "resources/texts/FileDialogs.h"

#include "foundation/controls/LPlaceButton.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "foundation/filedialogs/LActionFileDialog.h"
#include "foundation/filedialogs/LDirDialog.h"
#include "foundation/filedialogs/LDocumentFileDialog.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/NewFile.h"
#include "support/AccessKeys.h"
#include "support/DesktopThemes.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

const QString TextFilter = QStringLiteral("Textdateien (*.txt)");
const QString DocFilter = QStringLiteral("Word-Dokumente (*.doc)");
const QString AllFilter = filefilter::QtFilter(text::AllFiles, u"*.*");

void ChooseType(QFileDialog& dialog, const QString& filter)
{
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(filter);
    ASSERT_GE(index, 0) << filter.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(filter);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The names the dialog's file list shows, in its order.
QStringList ListedNames(const QFileDialog& dialog)
{
    QStringList names;
    if (const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r)
            names << list->model()->index(r, 0, list->rootIndex()).data().toString();
    }
    return names;
}

// The type column of the file list by name, once the list shows the given number of files.
std::map<QString, QString> ListedTypes(const QFileDialog& dialog, int files)
{
    std::map<QString, QString> types;
    const auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list || !QTest::qWaitFor([&] { return ListedNames(dialog).size() == files; }, 3000))
        return types;
    for (int r = 0; r < list->model()->rowCount(list->rootIndex()); ++r) {
        const QModelIndex row = list->model()->index(r, 0, list->rootIndex());
        types[row.data().toString()] = row.siblingAtColumn(2).data().toString();
    }
    return types;
}

// Remembers what the dialog handed it.
class RecordingPane : public LFilePreview
{
public:
    bool LoadFile(const QString& path, bool alreadyTaken) override
    {
        loaded << path;
        taken << alreadyTaken;
        return false;
    }
    bool Draw(QPainter&, const QRect&) override { return false; }
    QStringList loaded;
    QList<bool> taken;
};

// Shows the dialog active, as the user meets it, and gives its name field (none when it did not
// become active).
QLineEdit* ShownActive(LFileDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog) ? dialog.FileNameEdit() : nullptr;
}

} // namespace

TEST(FileTypeFilters, TypeChangeReplacesOnlyTheLastExtension)
{
    struct Case
    {
        const char* name;
        QString filter;
        const char* expected;
    };
    const Case cases[] = {
        {"brief", TextFilter, "brief.txt"},
        {"brief.alt.doc", TextFilter, "brief.alt.txt"},
        {"", TextFilter, ""},
        {"*.rtf", TextFilter, ""},
        {"brief.", TextFilter, "brief.txt"},
        {"brief.doc", AllFilter, "brief.doc"},
        {"seite.txt", QStringLiteral("Webseiten (*.htm *.html)"), "seite.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filefilter::NameForType(QString::fromUtf8(c.name), c.filter), c.expected)
            << c.name;
}

TEST(FileTypeFilters, RowsBecomeNameFiltersWithTheirExtension)
{
    EXPECT_EQ(filefilter::QtFilter(filetypes::Documents[2]), "Webseiten (*.htm *.html)");
    EXPECT_EQ(AllFilter, "Alle Dateien (*)");
    EXPECT_EQ(filefilter::DefaultExtension(u"*.htm;*.html"), "htm");
    EXPECT_EQ(filefilter::DefaultExtension(u"*.*"), "");
    EXPECT_EQ(filefilter::QtFilter(filetypes::PicturesToOpen[0]),
              "Windows-Bitmap (*.bmp *.dib *.rle)");
}

TEST(LFileDialog, StartFolderFallsBackToTheProgramFolder)
{
    QTemporaryDir dir;
    const QString program = ProgramFolder::Path() + u'/';
    EXPECT_EQ(LFileDialog::CheckStartFolder(dir.path()), dir.path());
    for (const char* bad : {"", "C:", "//server/share", "\\\\server\\share", "/no/such/folder"})
        EXPECT_EQ(LFileDialog::CheckStartFolder(QString::fromLatin1(bad)), program) << bad;
    // The dialog shows it, whatever the folder the program was started from.
    LFileDialog chosen(false, PreviewKind::None, dir.path(), {}, {}, {});
    EXPECT_EQ(QFileInfo(chosen.directory().absolutePath()), QFileInfo(dir.path()));
    LFileDialog fallback(true, PreviewKind::None, {}, {}, {}, {});
    EXPECT_EQ(QFileInfo(fallback.directory().absolutePath()), QFileInfo(program));
}

TEST(LFileDialog, ThePlacesShowTheirIconsAtOneSize)
{
    // The theme's icon of recent documents comes in smaller sizes than the others: "Verlauf"
    // must not stand at two thirds of their size.
    FindTheDesktopsThemes();
    LFileDialog dialog(true, PreviewKind::None, {}, {}, {}, {});
    const QList<LPlaceButton*> places = dialog.findChildren<LPlaceButton*>();
    ASSERT_EQ(places.size(), 5);
    for (const LPlaceButton* place : places) {
        EXPECT_EQ(place->icon().actualSize(place->iconSize()), place->iconSize())
            << place->text().toStdString();
    }
}

TEST(LFileDialog, AFileOfAnOfferedTypeIsNamedByItsTypeWithItsSizeInKilobytes)
{
    // The desktop takes ".sav" for another program's data.
    QTemporaryDir dir;
    QFile archive(dir.filePath(QStringLiteral("Kunden.sav")));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    archive.write(QByteArray(2048, 'x'));
    archive.close();
    LFileDialog dialog(true, PreviewKind::None, dir.path(), {}, {},
                       {QStringLiteral("TVN-Archiv (*.sav)"), AllFilter});
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel& files = *list->model();
    QModelIndex row;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QModelIndex folder = list->rootIndex();
            for (int r = 0; r < files.rowCount(folder); ++r) {
                if (files.index(r, 0, folder).data().toString() == u"Kunden.sav")
                    row = files.index(r, 0, folder);
            }
            return row.isValid();
        },
        3000));
    EXPECT_EQ(row.siblingAtColumn(2).data().toString(), u"TVN-Archiv");
    EXPECT_EQ(row.siblingAtColumn(1).data().toString(), u"2,00\u00a0KB");
}

// The PDF dialog named a file "PDF-Dateien", the type list's name for all of them: a file's type
// is what the desktop calls one file of it, in the dialog of any type list, and the type list's
// name serves only a kind the desktop does not know.
TEST(LFileDialog, AFileIsNamedAsOneFileOfItsKind)
{
    QTemporaryDir dir;
    for (const char* name : {"Brief.pdf", "Seite.htm", "Liste.txt", "Maske.msk"})
        WriteFile(dir.filePath(QString::fromLatin1(name)), "x");
    WriteFile(dir.filePath(QStringLiteral("Werte.mwx")), QByteArray("\x01\x00\x02\xff", 4));
    QMimeDatabase kinds;
    const auto system = [&](const char* name) {
        return kinds.mimeTypeForName(QString::fromLatin1(name)).comment();
    };
    LFileDialog dialog(false, PreviewKind::None, dir.path(), {}, {},
                       {u"PDF-Dateien (*.pdf)"_qs, u"HTML-Dokumente (*.htm)"_qs,
                        u"Textdateien (*.txt)"_qs, u"TVN-Masken (*.msk)"_qs,
                        u"Messwerte (*.mwx)"_qs, AllFilter});
    ChooseType(dialog, AllFilter);
    dialog.show();
    const std::map<QString, QString> wanted = {
        {u"Brief.pdf"_qs, system("application/pdf")}, {u"Seite.htm"_qs, system("text/html")},
        {u"Liste.txt"_qs, system("text/plain")},      {u"Maske.msk"_qs, u"TVN-Maske"_qs},
        {u"Werte.mwx"_qs, u"Messwerte"_qs},
    };
    EXPECT_EQ(ListedTypes(dialog, int(wanted.size())), wanted);
    dialog.reject();
}

// The program's own files are named by the program whatever the desktop guesses from their
// extension (".MDX" passes for a game cartridge), and the type column holds the longest name.
TEST(LFileDialog, TheProgramsOwnFilesAreNamedByTheProgramInAColumnWideEnough)
{
    const std::pair<const char*, const char16_t*> cases[] = {
        {"Kunden.tvn", u"Tolvarin-Adressdatei"},
        {"Kunden.MDX", u"MDX-Datei"},
        {"Kunden.DBT", u"DBT-Datei"},
        {"Kunden_.TVS", u"TVS-Datei"},
        {"Kunden.msk", u"TVN-Maske"},
        {"Kunden.TAB", u"TVN-Tabelle"},
        {"Kunden.LST", u"TVN-Liste"},
        {"Kunden.ETK", u"TVN-Etikett"},
        {"Kunden.KRT", u"TVN-Karteikarte"},
        {"Kunden.STW", u"STW-Datei"},
        {"Kunden.DOK", u"DOK-Datei"},
        {"Kunden.sav", u"TVN-Archiv"},
        {"Suche.flt", u"Filtervorlage"},
        {"Brief.brf", u"Brief- und E-Mail-Vorlage"},
        {"DBUSER.DAT", u"DAT-Datei"},
    };
    QTemporaryDir dir;
    for (const auto& [name, type] : cases)
        WriteFile(dir.filePath(QString::fromLatin1(name)), "x");
    LFileDialog dialog(true, PreviewKind::None, dir.path(), {}, {}, {AllFilter});
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    const std::map<QString, QString> types = ListedTypes(dialog, int(std::size(cases)));
    ASSERT_EQ(types.size(), std::size(cases));
    const QFontMetrics metrics(list->font());
    for (const auto& [name, type] : cases) {
        const QString shown = types.at(QString::fromLatin1(name));
        EXPECT_EQ(shown, QString::fromUtf16(type)) << name;
        EXPECT_LT(metrics.horizontalAdvance(shown), list->header()->sectionSize(2))
            << shown.toStdString();
    }
    dialog.reject();
}

TEST(LFileDialog, SaveDialogGivesTheNameTheChosenType)
{
    LFileDialog dialog(false, PreviewKind::None, {}, {}, {}, {DocFilter, TextFilter, AllFilter});
    dialog.FileNameEdit()->setText(QStringLiteral("brief.alt.doc"));
    ChooseType(dialog, TextFilter);
    EXPECT_EQ(dialog.FileNameEdit()->text(), "brief.alt.txt");
    EXPECT_EQ(dialog.defaultSuffix(), "txt");
    ChooseType(dialog, AllFilter);
    EXPECT_EQ(dialog.FileNameEdit()->text(), "brief.alt.txt");

    // No name yet: the type change leaves the field empty, and a name typed then gets the type.
    QTemporaryDir dir;
    LFileDialog empty(false, PreviewKind::None, dir.path(), {}, {}, {DocFilter, TextFilter});
    ChooseType(empty, TextFilter);
    EXPECT_EQ(empty.FileNameEdit()->text(), "");
    QTest::keyClicks(empty.FileNameEdit(), QStringLiteral("Alle"));
    QMetaObject::invokeMethod(&empty, "accept");
    EXPECT_EQ(QFileInfo(empty.SelectedPath()).fileName(), "Alle.txt");
}

TEST(LFileDialog, OpenDialogEmptiesTheNameOnTypeOrFolderChange)
{
    QTemporaryDir dir;
    LFileDialog dialog(true, PreviewKind::None, dir.path(), {}, {}, {DocFilter, TextFilter});
    dialog.FileNameEdit()->setText(QStringLiteral("brief.doc"));
    ChooseType(dialog, TextFilter);
    EXPECT_EQ(dialog.FileNameEdit()->text(), "");
    dialog.FileNameEdit()->setText(QStringLiteral("brief.doc"));
    dialog.GoToPlace(Place::StartFolder);
    EXPECT_EQ(dialog.FileNameEdit()->text(), "");
    EXPECT_EQ(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
}

// "*.txt" typed as the name shows the files it matches, in a folder it names too, and
// chooses none: neither a file named "*.txt" is made nor one searched for.
TEST(LFileDialog, APatternTypedAsTheNameFiltersTheList)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("a.tvn")), "x");
    WriteFile(dir.filePath(QStringLiteral("b.txt")), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("unter")));
    WriteFile(dir.filePath(QStringLiteral("unter/c.txt")), "x");
    WriteFile(dir.filePath(QStringLiteral("unter/d.tvn")), "x");
    WriteFile(dir.filePath(QStringLiteral("unter/Kunden 2024.tvn")), "x");
    WriteFile(dir.filePath(QStringLiteral("unter/Kunden.tvn")), "x");
    QTemporaryDir elsewhere;
    for (const bool open : {true, false}) {
        LFileDialog dialog(open, PreviewKind::None, dir.path(), {}, {}, {TextFilter, AllFilter});
        if (open)
            dialog.setFileMode(QFileDialog::ExistingFiles); // as documents are chosen
        dialog.show();
        const auto shown = [&] {
            QStringList names = ListedNames(dialog);
            names.sort();
            return names;
        };
        for (const auto& [typed, wanted] :
             {std::pair{u"*.txt"_qs, QStringList{u"b.txt"_qs, u"unter"_qs}},
              std::pair{u"unter/?.tvn"_qs, QStringList{u"d.tvn"_qs}},
              // A blank belongs to the name unless it parts patterns.
              std::pair{u"Kunden 20*"_qs, QStringList{u"Kunden 2024.tvn"_qs}},
              std::pair{u"?.tvn *.txt"_qs, QStringList{u"c.txt"_qs, u"d.tvn"_qs}}}) {
            dialog.FileNameEdit()->clear();
            QTest::keyClicks(dialog.FileNameEdit(), typed);
            QTest::keyClick(dialog.FileNameEdit(), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible()) << typed.toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == wanted; }, 3000))
                << typed.toStdString() << ": " << shown().join(u' ').toStdString();
        }
        // Another folder shows the chosen type's files again: the pattern had stayed in force
        // after the name field was emptied, so that a folder of address files looked empty.
        const QString other = elsewhere.filePath(open ? u"offen"_qs : u"sichern"_qs);
        ASSERT_TRUE(QDir().mkdir(other));
        WriteFile(other + u"/e.tvn"_qs, "x");
        WriteFile(other + u"/f.txt"_qs, "x");
        dialog.setDirectory(other);
        const QStringList typeShown{u"f.txt"_qs};
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == typeShown; }, 3000))
            << shown().join(u' ').toStdString();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        dialog.reject();
    }
}

// A folder typed as the name and taken with Enter leaves no completion list open over the type
// box: it stayed, empty, until Escape.
TEST(LFileDialog, ATypedFolderTakenClosesTheCompletionList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Kunden/Archiv")));
    WriteFile(dir.filePath(QStringLiteral("Kunden/a.txt")), "x");
    for (const bool open : {true, false}) {
        LFileDialog dialog(open, PreviewKind::None, dir.path(), {}, {}, {TextFilter, AllFilter});
        QLineEdit* name = ShownActive(dialog);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(name->completer(), nullptr);
        name->setFocus();
        QTest::keyClicks(name, dir.filePath(QStringLiteral("Kunden/Archiv")));
        QTest::qWait(200);
        QWidget* popup = name->completer()->popup();

        QTest::keyClick(popup->isVisible() ? static_cast<QWidget*>(popup) : name, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.directory().absolutePath().endsWith(u"/Archiv"); }, 3000))
            << dialog.directory().absolutePath().toStdString();
        QTest::qWait(300);
        EXPECT_FALSE(popup->isVisible()) << open;
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    }
}

// The program folder lies in ".local", where a dialog starts and whence Qt's history leads: Qt
// went on listing ".local" among the home folder's entries. A hidden entry is shown only on the
// way to the folder shown, so a typed path still leads into one.
TEST(LFileDialog, HiddenEntriesAreShownOnlyWhereTheirPathIsTyped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral(".versteckt/Tolvarin")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sichtbar")));
    WriteFile(dir.filePath(QStringLiteral("Kunden.txt")), "x");
    WriteFile(dir.filePath(QStringLiteral(".Kunden.txt")), "x");
    LFileDialog dialog(true, PreviewKind::None, dir.filePath(QStringLiteral(".versteckt/Tolvarin")),
                       {}, {}, {AllFilter});
    dialog.show();
    const auto shown = [&] { return ListedNames(dialog); };
    dialog.setDirectory(dir.path());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().size() >= 2; }, 3000));
    QTest::qWait(100);
    EXPECT_EQ(shown().join(u' '), u"Sichtbar Kunden.txt");

    QLineEdit* name = dialog.FileNameEdit();
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, dir.filePath(QStringLiteral(".versteckt")));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dialog.directory().absolutePath().endsWith(u"/.versteckt"); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == QStringList{u"Tolvarin"_qs}; }, 3000))
        << shown().join(u' ').toStdString();
    dialog.reject();
}

// What a file holds is read to tell its kind only for a regular file of a local disk: a file of
// /proc may wait for data that never comes (the kernel's log), a device or a pipe too.
TEST(LFileDialog, OnlyOrdinaryFilesAreReadToTellTheirKind)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("liesmich"));
    WriteFile(plain, "Nur ein Text.\n");
    const QString pipe = dir.filePath(QStringLiteral("rohr"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    LFileDialog dialog(true, PreviewKind::None, dir.path());
    const QAbstractFileIconProvider* kinds = dialog.iconProvider();
    ASSERT_NE(kinds, nullptr);
    const QString text = QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
    EXPECT_EQ(kinds->type(QFileInfo(plain)), text);
    EXPECT_NE(kinds->type(QFileInfo(QStringLiteral("/proc/self/status"))), text);
    EXPECT_TRUE(disk::HoldsReadableContent(plain));
    for (const QString& path :
         {QStringLiteral("/proc/self/status"), QStringLiteral("/proc/kmsg"),
          QStringLiteral("/dev/null"), pipe, dir.path(), dir.filePath(QStringLiteral("fehlt"))})
        EXPECT_FALSE(disk::HoldsReadableContent(path)) << path.toStdString();
}

TEST(LFileDialog, FileListShowsGermanSizesAndDates)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("brief.txt")), QByteArray(1536, 'x'));
    QFile file(dir.filePath(QStringLiteral("brief.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5)),
                                 QFileDevice::FileModificationTime));
    file.close();
    LFileDialog dialog(true, PreviewKind::None, {});
    dialog.setDirectory(dir.path());
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(details);
    QAbstractItemModel* list = details->model();
    QModelIndex row;
    for (int wait = 0; wait < 100 && !row.isValid(); ++wait) {
        QTest::qWait(20);
        const QModelIndex root = details->rootIndex();
        for (int i = 0; i < list->rowCount(root); ++i)
            if (list->index(i, 0, root).data().toString() == u"brief.txt")
                row = list->index(i, 0, root);
    }
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(row.siblingAtColumn(3).data().toString(), "09.03.2024 14:05");
    EXPECT_TRUE(row.siblingAtColumn(1).data().toString().startsWith(u"1,5"))
        << row.siblingAtColumn(1).data().toString().toStdString();
}

// Every column of the file list, the date of change the last, shows whole beside the places bar
// without a horizontal scroll bar, and the dialog stays inside the screen.
TEST(LFileDialog, OpensWideEnoughForItsColumns)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("brief.txt")), "x");
    for (const PreviewKind kind : {PreviewKind::None, PreviewKind::PictureAndText}) {
        LFileDialog dialog(true, kind, dir.path());
        dialog.show();
        QTest::qWait(50);
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(details);
        EXPECT_LE(details->header()->length(), details->viewport()->width()) << int(kind);
        EXPECT_FALSE(details->horizontalScrollBar()->isVisible()) << int(kind);
        EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
        dialog.reject();
    }
}

// The folder chooser is the program's file dialog, with its places bar instead of Qt's side bar,
// and shows its columns whole, without a horizontal scroll bar under an empty list; the folders
// alone leave out the size, which a folder does not have.
TEST(LDirDialog, OpensWideEnoughForItsColumns)
{
    QTemporaryDir dir;
    for (const bool files : {false, true}) {
        LDirDialog dialog(files, dir.path(), {QStringLiteral("Archiv (*.sav)")});
        dialog.show();
        QTest::qWait(50);
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_TRUE(details);
        EXPECT_EQ(details->isColumnHidden(1), !files);
        auto* places = dialog.findChild<QWidget*>(QStringLiteral("placesBar"));
        ASSERT_TRUE(places);
        EXPECT_TRUE(places->isVisible());
        if (auto* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar"))) {
            EXPECT_FALSE(sidebar->isVisible());
        }
        EXPECT_LE(details->header()->length(), details->viewport()->width()) << files;
        EXPECT_FALSE(details->horizontalScrollBar()->isVisible()) << files;
        EXPECT_LE(dialog.frameGeometry().width(), dialog.screen()->availableGeometry().width());
        dialog.reject();
    }
}

// A folder chooser leaves out the size; the file dialog opened after it shows it again, though
// Qt keeps the last dialog's columns for the next.
TEST(LFileDialog, ShowsEveryColumnAfterAFolderChooser)
{
    QTemporaryDir dir;
    {
        LDirDialog folders(false, dir.path());
        folders.show();
        QTest::qWait(20);
    }
    LFileDialog files(true, PreviewKind::None, dir.path());
    auto* details = files.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(details);
    for (int column = 0; column < 4; ++column)
        EXPECT_FALSE(details->isColumnHidden(column)) << column;
}

// Opened from a dialog that stands low in the main window (the printer's, asking for its PDF
// file), the file dialog has the room below the main window's menu, as when opened from the
// window itself.
TEST(LFileDialog, OpenedFromADialogHasTheRoomBelowTheMainMenu)
{
    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->addMenu(QStringLiteral("&Datei"));
    window.setGeometry(area);
    window.show();
    QApplication::processEvents();
    QDialog printer(&window);
    printer.setGeometry(area.left() + 100, area.top() + area.height() / 2, 300, 100);
    printer.show();
    QApplication::processEvents();
    QTemporaryDir dir;
    LFileDialog fromWindow(false, PreviewKind::None, dir.path(), {}, {}, {}, &window);
    LFileDialog fromDialog(false, PreviewKind::None, dir.path(), {}, {}, {}, &printer);
    fromWindow.show();
    fromDialog.show();
    QTest::qWait(50);
    EXPECT_EQ(fromDialog.height(), fromWindow.height());
    const int menuBottom = window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())).y();
    EXPECT_GE(fromDialog.geometry().top(), menuBottom);
}

// A file dialog opened from a main window low on the screen (or at a large scale, where the screen
// has room for little more than the dialog) is shortened to stand below the window's menu, and
// its places scroll, each place still as wide as its caption and the chosen one in view; with room
// enough every place shows. The window stands first at the top of the screen, then so low that
// the room below its menu is an eighth short of what the dialog needs to show every place, on a
// screen of any size.
TEST(LFileDialog, OpensBelowTheMenuOfItsWindow)
{
    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->addMenu(QStringLiteral("&Datei"));
    QTemporaryDir dir;
    int lowTop = 0, need = 0;
    for (const bool low : {false, true}) {
        const int windowTop = low ? lowTop : 0;
        window.setGeometry(area.adjusted(0, windowTop, 0, 0));
        window.show();
        QApplication::processEvents();
        // A window manager moves a window at its own pace.
        const auto menuBottom = [&] {
            return window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())).y();
        };
        (void)QTest::qWaitFor([&] { return menuBottom() >= area.top() + windowTop; }, 2000);
        LFileDialog dialog(true, PreviewKind::None, dir.path(), {}, {}, {}, &window);
        const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        // The room the dialog finds below the menu (what it needs there with every place is
        // measured as it shows at the top).
        const auto room = [&] { return area.bottom() + 1 - menuBottom() - title - 8; };
        if (low) {
            ASSERT_LT(room(), need);
        }
        dialog.show();
        QTest::qWait(50);
        auto* places = dialog.findChild<QScrollArea*>(QStringLiteral("placesScroller"));
        ASSERT_NE(places, nullptr);
        if (!low) {
            // What the dialog needs to show every place, each at its least height.
            need = dialog.height() - places->viewport()->height() +
                   places->widget()->minimumSizeHint().height();
            ASSERT_GE(room(), need) << "a screen too small to have room for every place";
            lowTop = room() - (need - need / 8);
        }
        const QRect frame = dialog.frameGeometry();
        EXPECT_GE(frame.top() - (frame == dialog.geometry() ? title : 0), menuBottom()) << low;
        EXPECT_LE(frame.bottom(), area.bottom()) << low;
        EXPECT_EQ(places->verticalScrollBar()->isVisible(), low) << low;
        for (auto* button : places->findChildren<LPlaceButton*>()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            // The chosen place, "Mein Ordner" at the foot of the bar, is in view.
            if (button->isChecked()) {
                const QRect shown(button->mapTo(places->viewport(), QPoint(0, 0)), button->size());
                EXPECT_TRUE(places->viewport()->rect().contains(shown)) << low;
            }
        }
        // The thumb stands where the list is, and both move the usual way.
        QScrollBar& thumb = *places->verticalScrollBar();
        const auto listTop = [&] { return -places->widget()->y(); };
        EXPECT_EQ(listTop(), thumb.value()) << low;
        thumb.setValue(thumb.minimum());
        EXPECT_EQ(listTop(), 0) << low;
        if (low) {
            QWheelEvent down(QPointF(5, 5), places->viewport()->mapToGlobal(QPointF(5, 5)),
                             QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(places->viewport(), &down);
            EXPECT_GT(thumb.value(), thumb.minimum()) << low;
            EXPECT_EQ(listTop(), thumb.value()) << low;
        }
        dialog.reject();
    }
}

// Opened from a side bar at the foot of the main window, a file dialog still has the room below
// the window's menu and shows every place.
TEST(LFileDialog, FromASideBarTheDialogHasTheRoomBelowTheMainMenu)
{
    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->addMenu(QStringLiteral("&Datei"));
    window.setCentralWidget(new QWidget);
    auto* dock = new QDockWidget(QStringLiteral("Dokumente"), &window);
    auto* bar = new QWidget;
    bar->setMinimumHeight(120);
    dock->setWidget(bar);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    window.setGeometry(area.adjusted(0, 40, 0, 0));
    window.show();
    QApplication::processEvents();
    ASSERT_GT(bar->mapToGlobal(QPoint()).y(), area.center().y());
    QTemporaryDir dir;
    LFileDialog dialog(true, PreviewKind::Picture, dir.path(), {}, {}, {}, bar);
    dialog.show();
    QTest::qWait(50);
    auto* places = dialog.findChild<QScrollArea*>(QStringLiteral("placesScroller"));
    ASSERT_NE(places, nullptr);
    EXPECT_FALSE(places->verticalScrollBar()->isVisible()) << dialog.height();
    EXPECT_LE(dialog.frameGeometry().bottom(), area.bottom());
    dialog.reject();
}

TEST(LFileDialog, PlaceInSaveDialogKeepsTheTypedName)
{
    QTemporaryDir dir;
    LFileDialog dialog(false, PreviewKind::None, dir.path());
    EXPECT_TRUE(dialog.PlaceButton(Place::StartFolder)->isChecked());
    dialog.FileNameEdit()->setText(QStringLiteral("brief.doc"));
    dialog.GoToPlace(Place::Desktop);
    EXPECT_EQ(dialog.FileNameEdit()->text(), "brief.doc");
    EXPECT_TRUE(dialog.PlaceButton(Place::Desktop)->isChecked());
    EXPECT_FALSE(dialog.PlaceButton(Place::StartFolder)->isChecked());
    EXPECT_EQ(dialog.PlaceButton(Place::Favourites)->text(), "Favoriten");
}

TEST(LFileDialog, PreviewGetsTheFileOnlyWhileShown)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    WriteFile(file, "Hallo");

    LFileDialog none(true, PreviewKind::None, dir.path());
    EXPECT_EQ(none.PreviewButton(), nullptr);
    RecordingPane ignored;
    EXPECT_EQ(none.AddPreview(&ignored), -1);

    LFileDialog dialog(true, PreviewKind::Picture, dir.path());
    RecordingPane pane;
    EXPECT_EQ(dialog.AddPreview(&pane), 1);
    emit dialog.currentChanged(file);
    EXPECT_TRUE(pane.loaded.isEmpty());
    dialog.PreviewButton()->click();
    EXPECT_TRUE(dialog.IsPreviewShown());
    EXPECT_FALSE(dialog.PreviewWindow()->isHidden());
    ASSERT_EQ(pane.loaded, QStringList{file});
    // The picture pane before it refused the text file.
    EXPECT_FALSE(pane.taken.front());
    dialog.ShowPreview(false);
    EXPECT_TRUE(dialog.PreviewWindow()->isHidden());
    EXPECT_FALSE(dialog.PreviewButton()->isChecked());
    EXPECT_EQ(pane.loaded.last(), "");
}

TEST(FilePreview, PanesTakeOnlyWhatTheyCanShow)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("bild.png"));
    QImage(40, 20, QImage::Format_RGB32).save(picture);
    WriteFile(dir.filePath(QStringLiteral("prog.exe")), "MZ");
    WriteFile(dir.filePath(QStringLiteral("leer.txt")), "");
    WriteFile(dir.filePath(QStringLiteral("text.txt")), "Hallo");

    LPicturePreview pictures;
    EXPECT_TRUE(pictures.LoadFile(picture, false));
    EXPECT_FALSE(pictures.LoadFile(picture, true));
    EXPECT_FALSE(pictures.LoadFile(dir.filePath(QStringLiteral("text.txt")), false));

    EXPECT_FALSE(LTextPreview::IsCandidate(dir.filePath(QStringLiteral("prog.exe"))));
    EXPECT_FALSE(LTextPreview::IsCandidate(dir.filePath(QStringLiteral("leer.txt"))));
    EXPECT_TRUE(LTextPreview::IsCandidate(dir.filePath(QStringLiteral("text.txt"))));

    LTextPreview texts;
    EXPECT_FALSE(texts.LoadFile(dir.filePath(QStringLiteral("text.txt")), false));
    LTextPreview::SetLoader([](const QString&, QTextDocument& into) {
        into.setPlainText(QStringLiteral("geladen"));
        return true;
    });
    EXPECT_TRUE(texts.LoadFile(dir.filePath(QStringLiteral("text.txt")), false));
    EXPECT_EQ(texts.Document().toPlainText(), "geladen");
    EXPECT_FALSE(texts.LoadFile(dir.filePath(QStringLiteral("prog.exe")), false));
    LTextPreview::SetLoader({});
}

TEST(FilePreview, FitKeepsTheAspectAndNeverEnlarges)
{
    const QRect bounds(10, 20, 200, 100);
    EXPECT_EQ(FitRectKeepAspect({50, 40}, bounds), QRect(85, 50, 50, 40));
    EXPECT_EQ(FitRectKeepAspect({400, 100}, bounds), QRect(10, 45, 200, 50));
    EXPECT_EQ(FitRectKeepAspect({100, 400}, bounds), QRect(97, 20, 25, 100));
}

TEST(LActionFileDialog, OkButtonCarriesTheCaption)
{
    LActionFileDialog dialog(nullptr, true, PreviewKind::None, {}, QStringLiteral("Übernehmen"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Übernehmen");
}

// Alt and a letter reach each label and button of a file dialog, whatever its OK button says:
// "Dateiname:" with a name typed, and "Anlegen", "Löschen" or "Verschieben" as well.
TEST(LActionFileDialog, EveryLabelAndButtonHasALetterOfItsOwn)
{
    const auto shared = [](QFileDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisibleTo(&dialog))
                texts << label->text();
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisibleTo(&dialog))
                texts << button->text();
        return SharedAccessKeys(texts);
    };
    for (const bool open : {true, false}) {
        LFileDialog dialog(open, PreviewKind::None, {}, {}, {}, {});
        EXPECT_EQ(shared(dialog), QStringList()) << open;
    }
    for (const Text* caption :
         {&text::CreateButton, &text::DeleteButton, &text::MoveRecordsButton}) {
        LActionFileDialog dialog(nullptr, caption != &text::CreateButton, PreviewKind::None, {},
                                 *caption);
        EXPECT_EQ(shared(dialog), QStringList()) << caption->Str().toStdString();
    }
    LDirDialog folders(false, {});
    EXPECT_EQ(shared(folders), QStringList());
    // The folder's field is reached by its letter too.
    const auto* folderName = folders.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_TRUE(folderName);
    EXPECT_FALSE(AccessKey(folderName->text()).isNull()) << folderName->text().toStdString();
}

// The folder box says what the dialog does with it: a file is saved in it, or looked for there.
TEST(LFileDialog, TheFolderBoxOfASaveDialogSaysSpeichernIn)
{
    const auto folderLabel = [](QFileDialog& dialog) {
        const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        return label ? label->text() : QString();
    };
    for (const bool open : {true, false}) {
        const QString expected = open ? text::LookInLabel.Str() : QStringLiteral("Speichern in:");
        LFileDialog plain(open, PreviewKind::None, {}, {}, {}, {});
        EXPECT_EQ(folderLabel(plain), expected) << open;
        LTextFileDialog letters(nullptr, open, 11);
        EXPECT_EQ(folderLabel(letters), expected) << open;
        LActionFileDialog action(nullptr, open, PreviewKind::None, {}, text::CreateButton);
        EXPECT_EQ(folderLabel(action), expected) << open;
    }
    LDirDialog folders(false, {});
    EXPECT_EQ(folderLabel(folders), text::LookInLabel.Str());
}

TEST(LPictureFileDialog, OffersOnlyFormatsThatCanBeWritten)
{
    const TypeList save = LPictureFileDialog::SaveTypes();
    EXPECT_GE(save.Position(33), 0);
    EXPECT_GE(save.Position(21), 0);
    EXPECT_EQ(save.Position(393256), -1); // TIFF with JPEG compression
    EXPECT_EQ(save.Position(31), -1);     // PC Paintbrush
    const TypeList open = LPictureFileDialog::OpenTypes();
    EXPECT_EQ(open.filters.front(), AllFilter);
    EXPECT_EQ(open.Position(29), -1); // Kodak Photo CD
}

TEST(LPictureFileDialog, SaveRemembersTypeAndFolder)
{
    Settings().RemoveSection(u"Picture");
    QTemporaryDir dir;
    QString preselected;
    WhenShown<LFileDialog>([&](LFileDialog& shown) {
        preselected = shown.selectedNameFilter();
        shown.setDirectory(dir.path());
        shown.selectNameFilter(QStringLiteral("PNG-Bild (*.png)"));
        ChooseFile(shown, dir.filePath(QStringLiteral("bild.png")));
        QMetaObject::invokeMethod(&shown, "accept");
    });
    LPictureFileDialog dialog(nullptr, false);
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(preselected, "JPEG (*.jpg)");
    EXPECT_EQ(dialog.PictureType(), 33);
    EXPECT_EQ(Settings().Int(u"Picture", u"SaveType"), 33);
    EXPECT_EQ(Settings().String(u"Picture", u"SaveDir"), QDir(dir.path()).absolutePath() + u'/');
}

// Saving a picture offers its own name and type, not the type saved last.
TEST(LPictureFileDialog, SavingAPictureOffersItsOwnNameAndType)
{
    Settings().SetValue(u"Picture", u"SaveType", 21);
    QTemporaryDir dir;
    QString preselected;
    QString name;
    WhenShown<LFileDialog>([&](LFileDialog& shown) {
        preselected = shown.selectedNameFilter();
        if (const auto* edit = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name = edit->text();
        shown.reject();
    });
    LPictureFileDialog dialog(nullptr, false, 33);
    dialog.selectFile(dir.filePath(QStringLiteral("Foto.png")));
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_EQ(preselected, "PNG-Bild (*.png)");
    EXPECT_EQ(name, u"Foto.png");
    Settings().RemoveSection(u"Picture");
}

// Opening keeps the place of the chosen type as the type of the row at that place, "Alle
// Dateien" counting as the first: "Alle Dateien" keeps 2, "Windows-Bitmap" 21, and back.
TEST(LPictureFileDialog, OpenRemembersThePlaceOfTheChosenType)
{
    const TypeList open = LPictureFileDialog::OpenTypes();
    const QString bitmap = open.filters[open.Position(2)];
    const QString jpeg = open.filters[open.Position(21)];
    struct Case
    {
        std::optional<int> stored;
        QString preselected, chosen;
        int remembered;
    };
    const Case cases[] = {
        {std::nullopt, AllFilter, AllFilter, 2},
        {2, AllFilter, bitmap, 21},
        {21, bitmap, jpeg, 40},
        {40, jpeg, AllFilter, 2},
        {777, AllFilter, jpeg, 40}, // a type of no row
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bild.jpg"));
    WriteFile(file, "x");
    for (const Case& c : cases) {
        Settings().RemoveSection(u"Picture");
        if (c.stored)
            Settings().SetValue(u"Picture", u"OpenType", *c.stored);
        QString preselected;
        WhenShown<LFileDialog>([&](LFileDialog& shown) {
            preselected = shown.selectedNameFilter();
            shown.setDirectory(dir.path());
            shown.selectNameFilter(c.chosen);
            ChooseFile(shown, file);
            QMetaObject::invokeMethod(&shown, "accept");
        });
        LPictureFileDialog dialog(nullptr, true);
        ASSERT_TRUE(dialog.DoModal());
        EXPECT_EQ(preselected, c.preselected) << c.stored.value_or(-1);
        EXPECT_EQ(Settings().Int(u"Picture", u"OpenType"), c.remembered) << c.chosen.toStdString();
    }
}

// A picture to insert into a letter (Einfügen > Grafik...) is looked for among the user's
// pictures, else documents, until a folder was used, not in the program folder with its files;
// every picture type is offered at once and chosen, whatever type was loaded last, and "Alle
// Dateien" comes last.
TEST(LPictureFileDialog, InsertStartsAmongTheUsersPicturesWithThePicturesChosen)
{
    QTemporaryDir home;
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QDir folder(home.path());
    ASSERT_TRUE(folder.mkpath(QStringLiteral("Documents")));
    const QString file = home.filePath(QStringLiteral("Documents/bild.png"));
    WriteFile(file, "x");
    struct Case
    {
        bool pictures; // the user has a pictures folder
        bool used;     // a picture was inserted before
        QString start;
    };
    const Case cases[] = {
        {true, false, home.filePath(QStringLiteral("Pictures"))},
        {false, false, home.filePath(QStringLiteral("Documents"))},
        {true, true, home.filePath(QStringLiteral("Documents"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        Settings().RemoveSection(u"Picture");
        Settings().SetValue(u"Picture", u"OpenType", 21);
        if (c.used)
            Settings().SetValue(u"Picture", u"OpenDir",
                                home.filePath(QStringLiteral("Documents/")));
        if (c.pictures)
            ASSERT_TRUE(folder.mkpath(QStringLiteral("Pictures")));
        else
            ASSERT_TRUE(QDir(home.filePath(QStringLiteral("Pictures"))).removeRecursively());
        QString started, preselected;
        QStringList filters;
        WhenShown<LFileDialog>([&](LFileDialog& shown) {
            started = shown.directory().absolutePath();
            preselected = shown.selectedNameFilter();
            filters = shown.nameFilters();
            ChooseFile(shown, file);
            QMetaObject::invokeMethod(&shown, "accept");
        });
        LPictureFileDialog dialog(nullptr, true, 0, true);
        ASSERT_TRUE(dialog.DoModal());
        EXPECT_EQ(started, c.start);
        ASSERT_FALSE(filters.isEmpty());
        EXPECT_EQ(preselected, filters.front());
        EXPECT_TRUE(preselected.startsWith(text::AllPictureFiles.Str()))
            << preselected.toStdString();
        EXPECT_TRUE(preselected.contains(u"*.png")) << preselected.toStdString();
        EXPECT_EQ(filters.back(), AllFilter);
        EXPECT_EQ(Settings().String(u"Picture", u"OpenDir"),
                  home.filePath(QStringLiteral("Documents/")));
        EXPECT_EQ(Settings().Int(u"Picture", u"OpenType"), 21) << "loading keeps its type";
    }
    qputenv("HOME", homeBefore);
    if (configBefore.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configBefore);
}

TEST(LTextFileDialog, LettersOnlyListsTemplatesAndAllFiles)
{
    LTextFileDialog letters(nullptr, true, -1, false, true);
    EXPECT_EQ(letters.Types().filters,
              QStringList({QStringLiteral("Brief- und E-Mail-Vorlagen (*.brf)"), AllFilter}));
    LTextFileDialog save(nullptr, false);
    EXPECT_EQ(save.Types().filters.size(), 6);
    EXPECT_TRUE(save.Types().filters.contains(u"Textdateien (*.txt *.csv)"));
}

TEST(LTextFileDialog, AllFilesGivesTheLetterType)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("brief.doc"));
    WriteFile(file, "x");
    WhenShown<LFileDialog>([&](LFileDialog& shown) {
        shown.setDirectory(dir.path());
        shown.selectNameFilter(AllFilter);
        ChooseFile(shown, file);
        QMetaObject::invokeMethod(&shown, "accept");
    });
    LTextFileDialog dialog(nullptr, true, 11);
    ASSERT_TRUE(dialog.DoModal());
    EXPECT_EQ(dialog.DocumentType(), 5);
    EXPECT_EQ(dialog.SelectedPath(), file);
}

// A name typed with the extension of another offered type is saved as that type, and the type
// used is the one remembered; ".txt" names two types: the chosen one when it is either, else
// plain text.
TEST(LTextFileDialog, SaveTakesTheTypeThatTheTypedExtensionNames)
{
    const QString plain = QStringLiteral("Textdateien (*.txt *.csv)");
    const QString unicode = QStringLiteral("Unicode-Textdateien (*.txt *.csv)");
    const struct
    {
        const char* name;
        QString row;
        bool templates;
        int type;
    } cases[] = {
        {"Brief1.brf", DocFilter, true, 5},  {"Brief1.BRF", DocFilter, true, 5},
        {"Brief1.rtf", DocFilter, true, 7},  {"Brief1.html", DocFilter, true, 6},
        {"Brief1.doc", plain, true, 11},     {"Brief1.txt", unicode, true, 8},
        {"Brief1.txt", DocFilter, true, 4},  {"Brief1.TXT", DocFilter, false, 4},
        {"Brief1.csv", DocFilter, true, 4},  {"Brief1.txt", plain, true, 4},
        {"Brief1.csv", unicode, true, 8},    {"Brief1", DocFilter, true, 11},
        {"Brief1.xyz", DocFilter, true, 11}, {"Brief1.brf", DocFilter, false, 11},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        Settings().RemoveSection(u"Textedit");
        WhenShown<LFileDialog>([&](LFileDialog& shown) {
            shown.setDirectory(dir.path());
            ChooseType(shown, c.row);
            ChooseFile(shown, dir.filePath(QString::fromLatin1(c.name)));
            QMetaObject::invokeMethod(&shown, "accept");
        });
        LTextFileDialog dialog(nullptr, false, 11);
        if (!c.templates)
            dialog.LeaveOutTemplates();
        ASSERT_TRUE(dialog.DoModal()) << c.name;
        EXPECT_EQ(dialog.DocumentType(), c.type) << c.name << " " << c.row.toStdString();
        EXPECT_EQ(Settings().Int(u"Textedit", u"SaveType"), c.type) << c.name;
    }
}

TEST(LDocumentFileDialog, OpenPreselectsTheRememberedType)
{
    Settings().RemoveSection(u"Anna");
    QString preselected;
    QString suffix;
    WhenShown<LFileDialog>([&](LFileDialog& shown) {
        preselected = shown.selectedNameFilter();
        suffix = shown.defaultSuffix();
        shown.reject();
    });
    LDocumentFileDialog dialog(true, -1, QStringLiteral("Anna"));
    EXPECT_FALSE(dialog.DoModal());
    EXPECT_EQ(preselected, DocFilter);
    EXPECT_EQ(suffix, "doc");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dokument(e) auswählen"));
}

TEST(LDirDialog, RefusesNetworkPathsAndStaysWhenCreationIsDeclined)
{
    QTemporaryDir dir;
    LDirDialog dialog(false, dir.path());
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), text::ChooseButton.Str());
    MessageScript script;
    script.Expect(text::FolderLocationWrong);
    dialog.FolderField()->setText(QStringLiteral("//server/share"));
    dialog.accept();
    EXPECT_EQ(dialog.GetFolderPath(), "");

    const QString missing = dir.filePath(QStringLiteral("neu/unter"));
    script.ExpectContaining(text::CreateMissingFolder.Str(), Answer::No);
    dialog.FolderField()->setText(missing + u'/');
    dialog.accept();
    EXPECT_EQ(dialog.GetFolderPath(), "");
    EXPECT_FALSE(QFileInfo::exists(missing));

    script.ExpectContaining(text::CreateMissingFolder.Str(), Answer::Yes);
    dialog.accept();
    EXPECT_EQ(dialog.GetFolderPath(), missing + u'/');
    EXPECT_TRUE(QFileInfo(missing).isDir());
    EXPECT_TRUE(script.Done());
}

TEST(LDirDialog, EmptyFieldTakesTheShownFolder)
{
    QTemporaryDir dir;
    LDirDialog dialog(false, dir.path());
    EXPECT_EQ(dialog.FolderField()->text(), QDir::toNativeSeparators(dir.path()));
    dialog.FolderField()->clear();
    dialog.accept();
    EXPECT_EQ(dialog.GetFolderPath(), QDir(dir.path()).absolutePath() + u'/');
}

// Short of room by less than the places' padding, the places give that up instead of scrolling:
// a bar that scrolls by a few pixels has a thumb almost as long as its track, and the thin strip
// of track beside it reads as a thumb at the wrong end.
TEST(LFileDialog, PlacesGiveUpTheirPaddingBeforeTheyScroll)
{
    QTemporaryDir dir;
    LFileDialog dialog(true, PreviewKind::None, dir.path());
    dialog.show();
    QTest::qWait(20);
    auto* places = dialog.findChild<QScrollArea*>(QStringLiteral("placesScroller"));
    ASSERT_NE(places, nullptr);
    ASSERT_FALSE(places->verticalScrollBar()->isVisible());
    places->setMinimumHeight(0);
    dialog.setMinimumHeight(0);
    dialog.resize(dialog.width(), dialog.height() - 30);
    QTest::qWait(20);
    EXPECT_FALSE(places->verticalScrollBar()->isVisible());
    for (auto* button : places->findChildren<LPlaceButton*>()) {
        const QRect shown(button->mapTo(places->viewport(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(places->viewport()->rect().contains(shown)) << button->text().toStdString();
    }
}

// A folder's path typed as the name of a save dialog and taken with Enter leads into the folder,
// and the field offers the name again that it offered before.
TEST(LFileDialog, SaveDialogOffersItsNameAgainAfterATypedFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Kunden/Archiv")));
    for (const bool offered : {true, false}) {
        LFileDialog dialog(false, PreviewKind::None, dir.path(), QStringLiteral("txt"),
                           offered ? QStringLiteral("Brief.txt") : QString(),
                           {TextFilter, AllFilter});
        QLineEdit* name = ShownActive(dialog);
        ASSERT_NE(name, nullptr);
        const QString before = offered ? QStringLiteral("Brief.txt") : QString();
        EXPECT_EQ(name->text(), before);
        for (const auto& [typed, folder] :
             {std::pair{dir.filePath(QStringLiteral("Kunden")), u"/Kunden"_qs},
              std::pair{dir.filePath(QStringLiteral("Kunden/Archiv")), u"/Archiv"_qs}}) {
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, typed);
            QTest::qWait(200);
            QWidget* popup = name->completer()->popup();
            QTest::keyClick(popup->isVisible() ? popup : static_cast<QWidget*>(name),
                            Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return dialog.directory().absolutePath().endsWith(folder); }, 3000))
                << dialog.directory().absolutePath().toStdString();
            EXPECT_EQ(name->text(), before) << typed.toStdString();
            EXPECT_TRUE(dialog.isVisible());
        }
        dialog.reject();
    }
}

// A folder typed that does not exist ("über Müller Straße/" for "Über Müller Straße") was
// reported as the file ".tvn" not found: the message names the folder typed and says that it
// does not exist, and the dialog stays open with the name, to open and to save. It is laid out as
// every file problem is (the folder on its own line, no blank line, what to do) with the warning
// icon: the user can mend it.
TEST(LFileDialog, AMissingFolderTypedIsNamedAsAFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Über Müller Straße")));
    const QString missing = dir.filePath(QStringLiteral("über Müller Straße"));
    for (const bool open : {true, false}) {
        for (const QString& typed : {missing + u'/', missing + u"/Kunden"_qs}) {
            SCOPED_TRACE(typed.toStdString() + (open ? " open" : " save"));
            LFileDialog dialog(open, PreviewKind::None, dir.path(), QStringLiteral("tvn"), {},
                               {TextFilter, AllFilter});
            QLineEdit* name = ShownActive(dialog);
            ASSERT_NE(name, nullptr);
            name->setFocus();
            // (QTest types no umlauts.)
            name->insert(typed);
            QTest::qWait(200);
            if (QWidget* popup = name->completer()->popup(); popup->isVisible())
                QTest::keyClick(popup, Qt::Key_Escape);
            MessageScript script;
            script.ExpectContaining(text::FolderMissing.Str() + u'\n' + missing + u'\n' +
                                    text::ChooseExistingFolder.Str());
            // Qt's own box, had it come, is closed so that the test goes on.
            QTimer::singleShot(1000, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->reject();
            });
            QTest::keyClick(name, Qt::Key_Return);
            QTest::qWait(100);
            EXPECT_TRUE(script.Done());
            EXPECT_TRUE(!script.Shown().empty() && script.Shown().back().icon == Icon::Warning);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(name->text(), typed);
            dialog.reject();
        }
    }
}

// A save dialog asks before it takes an existing file in the program's words, the whole path on a
// line of its own and the question icon, not in Qt's (the bare name inside a warning's sentence);
// Nein keeps the dialog open with the name. A caller that asks itself, a dialog told not to ask
// and an open dialog ask nothing.
TEST(LFileDialog, AnExistingFileIsReplacedOnlyAfterTheProgramsQuestion)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("L145-exp.doc"));
    WriteFile(file, "x");
    const QString question = u"Die Datei besteht bereits:\n"_qs + QDir::toNativeSeparators(file) +
                             u"\nSoll sie ersetzt werden?"_qs;
    const struct
    {
        const char* name;
        bool open;
        bool asksItself;
        bool dontConfirm;
        std::optional<Answer> answer; // none: nothing is asked
    } cases[] = {
        {"no", false, false, false, Answer::No},
        {"yes", false, false, false, Answer::Yes},
        {"the caller asks", false, true, false, std::nullopt},
        {"told not to ask", false, false, true, std::nullopt},
        {"open", true, false, false, std::nullopt},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        LFileDialog dialog(run.open, PreviewKind::None, dir.path(), QStringLiteral("doc"), {}, {});
        if (run.asksItself)
            dialog.SetOwnReplaceQuestion([](const QString&) { return true; });
        dialog.setOption(QFileDialog::DontConfirmOverwrite, run.dontConfirm);
        ASSERT_NE(ShownActive(dialog), nullptr);
        ChooseFile(dialog, file);
        MessageScript script;
        if (run.answer)
            script.ExpectContaining(question, *run.answer);
        int qtBoxes = 0;
        QTimer qtBox;
        QObject::connect(&qtBox, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++qtBoxes;
                box->reject();
            }
        });
        qtBox.start(10);
        dialog.accept();
        QTest::qWait(50);
        EXPECT_EQ(qtBoxes, 0);
        EXPECT_TRUE(script.Done());
        if (run.answer) {
            ASSERT_EQ(script.Shown().size(), 1U);
            EXPECT_EQ(script.Shown().front().text, question);
            EXPECT_EQ(script.Shown().front().icon, Icon::Question);
            EXPECT_EQ(script.Shown().front().buttons, Buttons::YesNo);
        }
        const bool taken = run.answer != Answer::No;
        EXPECT_EQ(dialog.result() == QDialog::Accepted, taken);
        EXPECT_EQ(dialog.isVisible(), !taken);
        if (taken)
            EXPECT_EQ(dialog.SelectedPath(), file);
        else
            EXPECT_EQ(dialog.FileNameEdit()->text(), QFileInfo(file).fileName());
        dialog.reject();
    }
}

// Closed, a file dialog leaves the keys with the window that opened it and with its control that
// had them, even when the window manager, left with the closed dialog or Qt's question whether to
// replace the file, gives them to no window: typed text, Strg+S and Strg+F4 went nowhere until a
// click into the letter. A window the program opens once the dialog is closed keeps them.
TEST(LFileDialog, ClosedTheKeysGoBackToTheWindowThatOpenedIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("brief2.doc"));
    WriteFile(file, "x");
    QWidget letter;
    auto* text = new QLineEdit(&letter);
    new QLineEdit(&letter);
    letter.show();
    letter.activateWindow();
    QApplication::setActiveWindow(&letter);
    text->setFocus();
    QWidget opened; // a window the program opens after the dialog
    const struct
    {
        const char* name;
        bool replace;
        bool opensWindow;
    } cases[] = {
        {"replaced", true, false}, {"cancelled", false, false}, {"window opened", false, true}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        bool asked = false;
        WhenShown<LFileDialog>([&](LFileDialog& shown) {
            QObject::connect(&shown, &QDialog::finished, &opened, [&] {
                if (run.opensWindow) {
                    opened.show();
                    opened.activateWindow();
                    QApplication::setActiveWindow(&opened);
                } else {
                    // The window manager leaves the keys with no window.
                    QApplication::setActiveWindow(nullptr);
                }
            });
            if (!run.replace) {
                shown.reject();
                return;
            }
            WhenShown<QMessageBox>([&](QMessageBox& question) {
                asked = true;
                question.button(QMessageBox::Yes)->click();
            });
            shown.setDirectory(dir.path());
            ChooseFile(shown, file);
            QMetaObject::invokeMethod(&shown, "accept", Qt::QueuedConnection);
        });
        LFileDialog dialog(false, PreviewKind::None, dir.path(), QStringLiteral("doc"), {}, {},
                           &letter);
        EXPECT_EQ(dialog.exec() == QDialog::Accepted, run.replace);
        EXPECT_EQ(asked, run.replace);
        QTest::qWait(300);
        if (run.opensWindow) {
            EXPECT_EQ(QApplication::activeWindow(), &opened);
        } else {
            EXPECT_EQ(QApplication::activeWindow(), &letter);
            EXPECT_EQ(QApplication::focusWidget(), text);
        }
        opened.hide();
    }
}
