// Lets a window take text dragged from another program or window, such as a web address from a
// browser: the drag shows "move", with Ctrl "copy", and the dropped text goes to the receiver.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class LTextDropTarget : public QObject
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const QString& text)>;

    // Watches the window's drags and drops; the receiver gets every dropped text.
    LTextDropTarget(QWidget* window, Receiver receiver);
    void SetReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Receiver m_receiver;
};

// The path with each of its parts in the letter case and form the file system keeps, as
// longPath; false (and longPath unchanged) when nothing exists under the path.
bool ExpandLongPathName(const QString& path, QString& longPath);
