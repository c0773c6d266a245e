#include "foundation/dialogs/LMenuDialog.h"

#include "foundation/CommandAction.h"
#include "foundation/controls/ToolBarRows.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

LMenuDialog::LMenuDialog(int dialogId, QWidget* parent)
    : LResizableDialog(dialogId, parent)
    , m_menuBar(new QMenuBar(this))
    , m_toolBar(new QToolBar(this))
    , m_body(new QVBoxLayout)
{
    m_toolBar->setIconSize(QSize(22, 22));
    // Menu and tool bar run from edge to edge; the dialog's own controls keep the usual margins.
    auto* layout = new QVBoxLayout(this);
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolBar);
    m_body->setContentsMargins(margins);
    // The bars sit flush, but the body's parts and every layout inside it, which take their
    // spacing from the body, keep the program's usual distance from each other.
    m_body->setSpacing(
        std::max(6, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this)));
    layout->addLayout(m_body, 1);
    setMinimumSize(400, 250);
    ShowSizeGrip(true);
}

void LMenuDialog::showEvent(QShowEvent* event)
{
    // Once every command is there the dialog takes the width of its bar, as far as the screen
    // allows; the tools a narrower screen has no room for wait behind the bar's arrow, and the
    // bar keeps one row, leaving the controls below their room.
    if (!m_widened) {
        m_widened = true;
        const QMargins margins = layout()->contentsMargins();
        const int room = toolbarrows::Room(*this, 32);
        setMinimumWidth(std::max(
            minimumWidth(),
            std::min(m_toolBar->sizeHint().width() + margins.left() + margins.right(), room)));
    }
    LResizableDialog::showEvent(event);
}

QAction* LMenuDialog::AddCommand(QMenu* menu, const Command& command, std::function<void()> run)
{
    QAction* action = MakeAction(command, this);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    if (menu)
        menu->addAction(action);
    if (command.icon)
        m_toolBar->addAction(action);
    return action;
}

void LMenuDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_enterAccepts && enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        accept();
        return;
    }
    LResizableDialog::keyPressEvent(event);
}
