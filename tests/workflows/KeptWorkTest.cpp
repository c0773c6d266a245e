// Typed and saved work that must not get lost in the address window: a second user writing the
// same record, a run over records with another file open, the ways out of an edited record, and
// keys that are no text.
#include "SampleFile.h"
#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/mask/MaskLoader.h"
#include "addresswindow/table/FensterTabelle.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace {

class KeptWork : public AppFixture
{
protected:
    // A second user of the file: its own table on the same files.
    std::unique_ptr<AdressTabelle> OtherUser(const QString& path)
    {
        const auto mask = MaskLoader::Load(path);
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, mask.objects, problem);
        EXPECT_TRUE(other);
        return other;
    }

    // What the other user's table now holds in the field of the record with the number.
    static QString StoredText(AdressTabelle& table, int number, const char* field)
    {
        if (!table.GoToNumber(number))
            return QStringLiteral("<gone>");
        return cp1252::Decode(table.Record().Text(*table.FieldIndex(QString::fromLatin1(field))))
            .trimmed();
    }

    // The other user changes a field of the record and saves.
    static void ChangeElsewhere(AdressTabelle& table, int number, const char* field,
                                const QString& text)
    {
        ASSERT_TRUE(table.GoToNumber(number));
        ASSERT_FALSE(table.Record().SetText(*table.FieldIndex(QString::fromLatin1(field)),
                                            cp1252::Encode(text)));
        ASSERT_FALSE(table.Table().LockRecord(table.RecNo()));
        ASSERT_FALSE(table.UpdateRecord(QStringLiteral("Nachbar")));
        table.Table().UnlockRecord(table.RecNo());
    }
};

} // namespace

TEST_F(KeptWork, ARunOverRecordsKeepsItsWindowInFrontWithAnotherFileOpen)
{
    const QString first = WriteSampleFile(Folder() + QStringLiteral("/Eins"), 60);
    const QString second = WriteSampleFile(Folder() + QStringLiteral("/Zwei"), 20);
    ASSERT_TRUE(Start({second, first}));
    FensterDoc& running = Doc();
    ASSERT_EQ(running.Path(), first);
    ASSERT_TRUE(Trigger(command::Table));
    running.Grid()->selectionModel()->select(
        QItemSelection(running.Grid()->model()->index(2, 0), running.Grid()->model()->index(41, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    // Every message of the run, and what follows it, stands over the window that ran.
    std::vector<QString> activeAtMessage;
    SetMessageHook([&](const Message&) {
        activeAtMessage.push_back(CMainFrame::Instance()->ActiveDocument()->Path());
        return Answer::Ok;
    });
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    QApplication::processEvents();
    Messages().Install();
    ASSERT_EQ(activeAtMessage.size(), 2u); // the question and the count
    for (const QString& path : activeAtMessage)
        EXPECT_EQ(path.toStdString(), first.toStdString());
    EXPECT_EQ(Doc().Path().toStdString(), first.toStdString());
    // The control that gets the keys when the main window is in front.
    QWidget* focus = CMainFrame::Instance()->focusWidget();
    EXPECT_TRUE(focus && running.Window()->isAncestorOf(focus));
    EXPECT_EQ(running.Grid()->RowCount(), 20);

    // A run from a modal dialog (the replacement, say): when the dialog goes, the window that
    // ran gets the focus back, not the other file's.
    ASSERT_TRUE(Trigger(command::Table));
    running.View().FocusFirstField();
    QDialog dialog(CMainFrame::Instance());
    QTimer::singleShot(0, &dialog, [&] {
        running.SetOperationMode(FensterDoc::Mode::LongRun);
        QApplication::processEvents();
        running.SetOperationMode(FensterDoc::Mode::Browse);
        dialog.accept();
    });
    dialog.exec();
    QApplication::processEvents();
    EXPECT_EQ(Doc().Path().toStdString(), first.toStdString());
    focus = CMainFrame::Instance()->focusWidget();
    EXPECT_TRUE(focus && running.Window()->isAncestorOf(focus));
}
