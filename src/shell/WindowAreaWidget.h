// The program's window area. While a modal dialog is up, the area's window keys (Ctrl+Tab and
// Ctrl+Shift+Tab, which Qt's area catches for the whole program) leave its windows alone: the
// dialog acts on the window it was opened for, and the keys are the dialog's own.
#pragma once

#include <QMdiArea>

class WindowAreaWidget : public QMdiArea
{
    Q_OBJECT

public:
    using QMdiArea::QMdiArea;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
