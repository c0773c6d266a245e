// A modem played by the test on a pseudo-terminal: the program opens its device like a serial
// port, and every command it sends is answered by the script. Fax page data are collected until
// their end mark and acknowledged.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QSocketNotifier;

class ScriptedModem : public QObject
{
    Q_OBJECT

public:
    // The replies to a command, lines without their line ends; none leaves it unanswered.
    using Script = std::function<std::vector<QByteArray>(const QByteArray& command)>;

    ScriptedModem();
    ~ScriptedModem() override;

    // The device to open.
    QString Device() const { return m_device; }
    // Answers OK to everything until another script is set.
    void SetScript(Script script) { m_script = std::move(script); }
    // Sends lines unasked, as a ring.
    void Push(const std::vector<QByteArray>& lines);
    // Takes the device away, as when its cable is pulled.
    void Unplug();

    // The commands received so far.
    const std::vector<QByteArray>& Commands() const { return m_commands; }
    // The fax pages received, un-stuffed.
    const std::vector<QByteArray>& Pages() const { return m_pages; }
    // Waits (processing events) until the predicate holds; false after the time.
    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000);

    // A modem that sends faxes as a class 2 device does; calls to the numbers in busy are
    // answered BUSY, and a page for a number in breaks is broken off by a hang-up.
    static Script FaxModem(std::vector<QByteArray> busy = {}, std::vector<QByteArray> breaks = {});

private:
    void OnReadable();
    void Reply(const std::vector<QByteArray>& lines);

    int m_master = -1;
    int m_slave = -1;
    QString m_device;
    QSocketNotifier* m_notifier = nullptr;
    Script m_script;
    QByteArray m_input;
    bool m_dataMode = false;
    QByteArray m_page;
    std::vector<QByteArray> m_commands;
    std::vector<QByteArray> m_pages;
};
