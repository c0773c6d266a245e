// While a modal dialog is up, the window keys leave the windows behind it alone: the dialog acts
// on the window it was opened for, and Ctrl+Tab there is the dialog's own (its tab pages).
#include "shell/WindowAreaWidget.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Ctrl held, Tab (or Shift+Tab) pressed, Ctrl let go: as the keyboard sends it.
void CtrlTab(QWidget* target, bool back = false)
{
    const Qt::KeyboardModifiers held =
        back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyPress(target, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(target, back ? Qt::Key_Backtab : Qt::Key_Tab, held);
    QTest::keyRelease(target, Qt::Key_Control);
    QApplication::processEvents();
}

} // namespace

TEST(WindowAreaKeys, CtrlTabInAModalDialogStaysInTheDialog)
{
    WindowAreaWidget area;
    area.resize(800, 600);
    QMdiSubWindow* first = area.addSubWindow(new QLineEdit);
    QMdiSubWindow* second = area.addSubWindow(new QLineEdit);
    first->show();
    second->show();
    area.show();
    area.setActiveSubWindow(second);
    area.setActiveSubWindow(first);
    QApplication::processEvents();
    ASSERT_EQ(area.activeSubWindow(), first);

    // Without a dialog Ctrl+Tab goes to the other window, and back.
    CtrlTab(first->widget());
    EXPECT_EQ(area.activeSubWindow(), second);
    CtrlTab(second->widget());
    ASSERT_EQ(area.activeSubWindow(), first);

    // A dialog opened for the first window's form, as the program's dialogs are.
    QDialog dialog(first->widget());
    auto* pages = new QTabWidget(&dialog);
    auto* field = new QLineEdit;
    pages->addTab(field, QStringLiteral("Datensätze-Info"));
    pages->addTab(new QLabel(QStringLiteral("Datei")), QStringLiteral("Datei-Info"));
    (new QVBoxLayout(&dialog))->addWidget(pages);
    dialog.open();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    field->setFocus();

    for (const bool back : {false, true}) {
        CtrlTab(field, back);
        EXPECT_EQ(area.activeSubWindow(), first) << "back " << back;
    }
    CtrlTab(field);
    EXPECT_EQ(pages->currentIndex(), 1); // the dialog's own pages turn instead

    dialog.close();
    QApplication::processEvents();
    CtrlTab(first->widget());
    EXPECT_EQ(area.activeSubWindow(), second);
}
