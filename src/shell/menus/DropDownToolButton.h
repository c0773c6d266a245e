// A tool-bar button with an arrow beside it: a click on the button runs its command, a click on
// the arrow opens the command's drop-down (a picker below the button) through the router.
#pragma once

#include <QMenu>
#include <QToolButton>

class QToolBar;

class DropDownToolButton : public QToolButton
{
    Q_OBJECT

public:
    DropDownToolButton(QAction* action, int command, QToolBar* bar);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_command;
    QMenu m_arrow; // never shown: it only gives the button its arrow
};
