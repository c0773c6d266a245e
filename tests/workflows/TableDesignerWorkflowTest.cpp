// The table designer as a user works with it: from the open table view into the designer, a
// changed column title saved, and the table view showing it once the designer closes and again
// after a restart.
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "designer/EigenschaftLeiste.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "resources/commands/TableDesigner.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/commands/CommandRouter.h"
#include "support/MessageScript.h"
#include "support/app/AppFixture.h"
#include "tabledesigner/TabelleDesignerDoc.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

class TableDesignerWorkflow : public AppFixture
{
protected:
    TabelleDesignerDoc* Designer()
    {
        const auto open = Documents::OfKind(DocumentKind::TableDesigner);
        return open.empty() ? nullptr : dynamic_cast<TabelleDesignerDoc*>(open.front());
    }

    QString ShownTitle(FensterDoc& doc, int column)
    {
        return doc.Grid()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
};

} // namespace

TEST_F(TableDesignerWorkflow, SavedLayoutShowsInTheTableViewAtOnceAndAfterARestart)
{
    const QString path = WriteSample(10);
    ASSERT_TRUE(Start({path}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(doc.InTableMode());
    // The second layout is the one shown: the designer opens on it.
    doc.Grid()->ShowSheet(1);
    const QString layout = doc.Grid()->Sheet(1).format.name;
    ASSERT_TRUE(Trigger(command::DesignTables));
    TabelleDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->Catalogue().CurrentName(), layout);

    // The title typed into the property bar, and a field named as the bar offers it.
    auto* caption = designer->Window()->findChild<QLineEdit*>(QStringLiteral("Bezeichnung"));
    ASSERT_NE(caption, nullptr);
    caption->setText(QStringLiteral("Wer"));
    emit caption->editingFinished();
    designer->SetColumnFields(0, QStringLiteral("Nachname+Vorname"));
    EXPECT_TRUE(designer->Catalogue().Editing());
    ASSERT_TRUE(Trigger(command::SaveTable));
    EXPECT_FALSE(designer->Catalogue().Editing());
    // The open table view changes only when the designer closes.
    EXPECT_NE(ShownTitle(doc, 0), QStringLiteral("Wer"));
    ASSERT_TRUE(Trigger(command::Close));
    QApplication::processEvents();
    EXPECT_EQ(Designer(), nullptr);
    ASSERT_TRUE(doc.InTableMode());
    EXPECT_EQ(doc.Grid()->CurrentSheet(), 1);
    EXPECT_EQ(ShownTitle(doc, 0), QStringLiteral("Wer"));
    EXPECT_FALSE(doc.Grid()->GetCellText(0, 0, false).trimmed().isEmpty());
    Stop();

    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    Doc().Grid()->ShowSheet(1);
    EXPECT_EQ(ShownTitle(Doc(), 0), QStringLiteral("Wer"));
}

TEST_F(TableDesignerWorkflow, ClosingTheAddressWindowAsksForTheDesignersChanges)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(Trigger(command::DesignTables));
    ASSERT_NE(Designer(), nullptr);
    Designer()->SetColumnWidth(0, 300);
    {
        // Cancel keeps both windows open.
        MessageScript messages;
        messages.Expect(text::SaveChanges, Answer::Cancel);
        EXPECT_FALSE(doc.CloseFile(true));
        EXPECT_TRUE(messages.Done());
    }
    ASSERT_NE(Designer(), nullptr);
    MessageScript messages;
    messages.Expect(text::SaveChanges, Answer::No);
    EXPECT_TRUE(doc.CloseFile(true));
    EXPECT_TRUE(messages.Done());
    QApplication::processEvents();
    EXPECT_EQ(Designer(), nullptr);
}

// In the designer's window "Alle schließen" is offered while the address window stands behind
// it, and closes both, the designer asking for its changes first.
TEST_F(TableDesignerWorkflow, CloseAllFromTheDesignerClosesEveryWindowAfterItsQuestion)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::DesignTables));
    ASSERT_NE(Designer(), nullptr);
    Designer()->SetColumnWidth(0, 300);
    // The entry of the designer's own Fenster menu.
    const QAction* entry = nullptr;
    for (const QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (popup->menu() && popup->text() == text::MenuWindow.Str()) {
            emit popup->menu()->aboutToShow();
            for (const QAction* action : popup->menu()->actions()) {
                if (action->data().toInt() == command::CloseAll.id)
                    entry = action;
            }
        }
    }
    CommandRouter::Instance().UpdateStates();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    {
        MessageScript messages;
        messages.Expect(text::SaveChanges, Answer::Cancel);
        ASSERT_TRUE(Trigger(command::CloseAll));
        EXPECT_TRUE(messages.Done());
    }
    ASSERT_NE(Designer(), nullptr);
    EXPECT_EQ(Documents::OfKind(DocumentKind::Address).size(), 1u);
    MessageScript messages;
    messages.Expect(text::SaveChanges, Answer::No);
    ASSERT_TRUE(Trigger(command::CloseAll));
    EXPECT_TRUE(messages.Done());
    QApplication::processEvents();
    EXPECT_EQ(Designer(), nullptr);
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
}
