// A window of the window area that leaves the focus where it stands while the window is maximised
// or restored, and gives it back where it stood when the window is restored after minimising.
// Qt hides the window's content for a moment to change its state, and the focus would move on to
// the next field, reached as by Tab with its text selected, so that the next key replaced it.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>

class SteadyFocusSubWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool m_changingState = false;
    QPointer<QWidget> m_beforeMinimised; // the control that had the focus
};
