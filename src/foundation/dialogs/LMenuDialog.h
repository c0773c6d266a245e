// A resizable dialog with a menu bar and a tool bar of commands whose entries it greys in
// UpdateControls like its other controls. It never gets smaller than 400 by 250 pixels, nor
// narrower than its tool bar while the screen has room for it; each bar keeps one row.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"
#include "resources/Command.h"

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QVBoxLayout;

class LMenuDialog : public LResizableDialog
{
    Q_OBJECT

public:
    LMenuDialog(int dialogId, QWidget* parent = nullptr);

protected:
    QMenuBar* MenuBar() const { return m_menuBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    // The layout below the tool bar for the dialog's own controls.
    QVBoxLayout* Body() const { return m_body; }

    // A command in a menu and, when it has an icon, on the tool bar.
    QAction* AddCommand(QMenu* menu, const Command& command, std::function<void()> run);

    // Makes Enter the dialog's OK (accept), wherever the focus is; a dialog of commands has no
    // default button for it.
    void SetEnterAccepts() { m_enterAccepts = true; }

    // The dialog opens wide enough for every tool of its bar, as far as the screen allows; the
    // tools beyond wait behind the bar's arrow.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenuBar* m_menuBar;
    QToolBar* m_toolBar;
    QVBoxLayout* m_body;
    bool m_widened = false;
    bool m_enterAccepts = false;
};
