// Every export format tells of a target it could not build in one way: the file, then why, that
// an older file of that name was left as it was, and how to go on; and the closing message says
// "abgebrochen" only after a cancel.
#include "ExchangeFixture.h"
#include "addressfile/range/RecordRange.h"
#include "exchange/DbaseWriter.h"
#include "exchange/ExportLauf.h"
#include "exchange/TextWriter.h"
#include "exchange/dao/DaoWriter.h"
#include "exchange/dao/ExcelTabelle.h"
#include "exchange/dao/HtmlTabelle.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "support/DiskRoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// One writer of each kind, with the name of a file it builds.
std::vector<std::pair<QString, std::function<std::unique_ptr<ExportWriter>()>>> Writers()
{
    return {
        {u"text.txt"_qs,
         [] { return std::make_unique<TextWriter>(21, Textoptionen::PresetFor(21), false); }},
        {u"dbase3.dbf"_qs, [] { return std::make_unique<DbaseWriter>(5, false, false); }},
        {u"excel.xls"_qs,
         [] {
             return std::make_unique<DaoWriter>(std::make_unique<ExcelTabelle>(8), false, false);
         }},
        {u"html.htm"_qs,
         [] { return std::make_unique<DaoWriter>(std::make_unique<HtmlTabelle>(), false, false); }},
    };
}

} // namespace

// While the message asked the user to free room, the partial file was still open (the text's
// unnamed file, "(deleted)" among the program's open files) or still in the folder (the dBASE
// table's "~exp~.dbf"), so the disk stayed full: what was begun is gone before the message shows.
// The message is laid out as every file problem is, with the warning icon and what stays.
TEST_F(ExchangeTest, EveryFormatNamesTheFileItCouldNotBuildAndWhy)
{
    for (int i = 0; i < 40; ++i)
        Add("Meier", "Köln", "1", "", "T", QString(600, u'n'));
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QDir folder(QFileInfo(PathOf(u"x"_qs)).absolutePath());
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    const auto heldOpen = [&] {
        QStringList held;
        for (const QFileInfo& fd : QDir(u"/proc/self/fd"_qs).entryInfoList(QDir::System))
            if (const QString link = fd.symLinkTarget(); link.startsWith(folder.absolutePath()))
                held << link;
        return held;
    };
    for (const bool old : {false, true})
        for (const auto& [name, make] : Writers()) {
            SCOPED_TRACE(name.toStdString() + (old ? " over an older file" : ""));
            const QString path = PathOf(name);
            if (old) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("alt");
            }
            // On a disk that is full the reason is that it is full, then what stays and the
            // advice.
            const QString kept = old ? text::ExportOldFileKept.Str() + u' ' : QString();
            const QString told = text::ExportFileFailed.Str() + u'\n' +
                                 QDir::toNativeSeparators(path) + u'\n' + text::NoRoomLeft.Str() +
                                 u' ' + kept + text::ExportMakeRoom.Str();
            QStringList left;
            QStringList open;
            messages.ExpectContaining(told).WhileShown([&] {
                left = folder.entryList(QDir::Files | QDir::Hidden);
                open = heldOpen();
            });
            const auto writer = make();
            ExportErgebnis result;
            {
                // No file grows beyond 8 KB, as on a disk with that much left.
                DiskRoom disk(8192);
                result = RunExport(table->Table(), range, Columns(), *writer, path, {}, nullptr);
            }
            EXPECT_TRUE(result.failed);
            EXPECT_TRUE(result.incomplete);
            ASSERT_TRUE(messages.Done());
            const Message& shown = messages.Shown().back();
            EXPECT_EQ(shown.text, told);
            EXPECT_EQ(shown.icon, Icon::Warning);
            QStringList expected = old ? before + QStringList{name} : before;
            expected.sort();
            left.sort();
            EXPECT_EQ(left.join(u' ').toStdString(), expected.join(u' ').toStdString());
            EXPECT_EQ(open.join(u' ').toStdString(), "");
            QFile file(path);
            EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                      old ? QByteArray("alt") : QByteArray());
            file.close();
            QFile::remove(path);
            // The writer has told why; a closing box about nothing exported would only repeat it.
            EXPECT_EQ(ExportMessage(result), QString());
        }
}

// A folder that is not there is said in the program's words, as the backup says it, never in the
// system's, with what to do.
TEST_F(ExchangeTest, EveryFormatSaysAMissingFolderInItsOwnWords)
{
    Add("Meier", "Köln", "1", "", "T", "");
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    for (const auto& [name, make] : Writers()) {
        SCOPED_TRACE(name.toStdString());
        const QString path = PathOf(u"fehlt/"_qs + name);
        messages.ExpectContaining(text::ExportFileFailed.Str());
        const auto writer = make();
        const ExportErgebnis result =
            RunExport(table->Table(), range, Columns(), *writer, path, {}, nullptr);
        EXPECT_TRUE(result.failed);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().back().text.toStdString(),
                  (text::ExportFileFailed.Str() + u'\n' + QDir::toNativeSeparators(path) + u'\n' +
                   text::FolderMissing.Str() + u' ' + text::ExportChooseExistingFolder.Str())
                      .toStdString());
        EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
    }
}

TEST(ExportMessage, StopsOnlyAfterACancel)
{
    const struct
    {
        ExportErgebnis result;
        const char16_t* shown;
    } cases[] = {
        {{.written = 3}, u"Export erfolgreich beendet. Es wurden 3 Datensätze exportiert."},
        {{.written = 3, .cancelled = true},
         u"Export abgebrochen. Es wurden 3 Datensätze exportiert."},
        // A record that could not be reached ends the run; what went before stays written.
        {{.written = 3, .failed = true}, u"Export beendet. Es wurden 3 Datensätze exportiert."},
        {{.written = 0}, u"Kein Datensatz exportiert."},
        {{.written = 1, .secondary = 1},
         u"Export erfolgreich beendet. Es wurde ein Datensatz exportiert. Zusätzlich wurde eine "
         u"Nebenadresse exportiert."},
        {{.written = 0, .cancelled = true}, u""},
        {{.written = 0, .failed = true}, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportMessage(c.result), QString::fromUtf16(c.shown));

    // With its target, a finished run names it after its first sentence; a stop does not.
    const QString target = QStringLiteral("/home/anna/Export/Kunden.csv");
    EXPECT_EQ(ExportMessage({.written = 3}, target),
              u"Export erfolgreich beendet.\n/home/anna/Export/Kunden.csv\nEs wurden 3 Datensätze "
              u"exportiert."_qs);
    EXPECT_EQ(ExportMessage({.written = 3, .cancelled = true}, target),
              u"Export abgebrochen. Es wurden 3 Datensätze exportiert."_qs);
}
