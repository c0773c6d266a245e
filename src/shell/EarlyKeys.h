// Keeps the keys typed while the program starts for the login. The splash takes the keyboard as
// it shows, so that keys typed from then on come to the program rather than to the window that
// had the keyboard (another program's, perhaps); they are kept until the login's window has the
// keyboard, which gets them in the order they were typed. The splash stays until the next window
// of the program shows, so that the keyboard never goes back to another program in between. A
// start that shows no login drops the keys.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

class EarlyKeys : public QObject
{
public:
    // Keeps the keys that come to the splash; none when there is no splash.
    explicit EarlyKeys(QWidget* splash);
    ~EarlyKeys() override;

    // The window that is to get the kept keys once it has the keyboard (the login), told before
    // it shows.
    static void HandTo(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
        quint32 scanCode;
        quint32 virtualKey;
        quint32 nativeModifiers;
    };
    void HandOver();
    void CloseSplash();

    QPointer<QWidget> m_splash;
    QPointer<QWidget> m_taker;
    std::vector<Key> m_keys;
    bool m_done = false;
    static EarlyKeys* s_current;
};
