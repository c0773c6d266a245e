// Closed, a dialog leaves the keys with the window that opened it, which gives them to the
// control that had them there or to a window it opened meanwhile (the letter of a chosen
// template). The window manager, left with the dialog (or a message it showed last, whose answer
// gave the keys back to the dialog just before it closed itself) as its active window once both
// are gone, would otherwise give the keys to no window: the window is activated again once the
// dialog has gone and once more after the window manager has dealt with its going.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

class KeysBackToOwner : public QObject
{
public:
    explicit KeysBackToOwner(QWidget& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a window not among `before` shows now.
    static bool ShownSince(const std::vector<QPointer<QWidget>>& before);
    static void GiveBack(const QPointer<QWidget>& owner, const QPointer<QWidget>& dialog);

    QPointer<QWidget> m_owner;
};
