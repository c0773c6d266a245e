/*
 * Splits a left press by where it lands: inside the style's arrow rectangle it goes to the
 * router's DropDown, anywhere else to QToolButton. Icon size and button style are copied from the
 * bar once and then follow it through its signals.
 */
#include "shell/menus/DropDownToolButton.h"

#include "foundation/controls/buttons/PointerHover.h"
#include "shell/commands/CommandRouter.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QToolBar>

DropDownToolButton::DropDownToolButton(QAction* action, int command, QToolBar* bar)
    : QToolButton(bar)
    , m_command(command)
{
    setDefaultAction(action);
    setMenu(&m_arrow);
    setPopupMode(QToolButton::MenuButtonPopup);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(bar->iconSize());
    setToolButtonStyle(bar->toolButtonStyle());
    connect(bar, &QToolBar::iconSizeChanged, this, &QToolButton::setIconSize);
    connect(bar, &QToolBar::toolButtonStyleChanged, this, &QToolButton::setToolButtonStyle);
}

void DropDownToolButton::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QRect arrow =
        style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
    if (event->button() == Qt::LeftButton && arrow.contains(event->position().toPoint())) {
        event->accept();
        // The rectangle is the whole button in global coordinates, not just the arrow. The base
        // handler is skipped on this path, since it would pop up the empty m_arrow.
        CommandRouter::Instance().DropDown(m_command, QRect(mapToGlobal(QPoint(0, 0)), size()));
        // What was picked may show in the button (a colour strip); its frame shows whether the
        // pointer is still over it.
        pointerhover::Follow(*this);
        update();
        return;
    }
    QToolButton::mousePressEvent(event);
}
