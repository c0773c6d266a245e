/*
 * Plays the modem at the master end of a pseudo-terminal, while the program opens the slave end by
 * its device name. A notifier calls OnReadable from the event loop, which gathers the bytes in
 * m_input and takes them apart either as commands or, after a CONNECT, as page data. Each finished
 * command or page goes to the script, whose lines Reply writes back. A test must therefore keep
 * events running, as WaitFor does.
 */
#include "support/ScriptedModem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

ScriptedModem::ScriptedModem()
{
    char name[256] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return;
    // Without raw mode the terminal would echo the replies back to the master, where they would be
    // read as commands, and would turn carriage returns into line feeds.
    termios raw{};
    tcgetattr(m_slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    // OnReadable reads until nothing is left; on a blocking descriptor its last read would hang
    // the test.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_device = QString::fromLocal8Bit(name);
    m_script = [](const QByteArray&) { return std::vector<QByteArray>{"OK"}; };
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ScriptedModem::OnReadable);
}

ScriptedModem::~ScriptedModem()
{
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    if (m_master >= 0)
        close(m_master);
    if (m_slave >= 0)
        close(m_slave);
}

void ScriptedModem::Push(const std::vector<QByteArray>& lines)
{
    Reply(lines);
}

void ScriptedModem::Unplug()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_master >= 0)
        close(m_master);
    // Keeps the destructor from closing the descriptor twice; a later Push fails in its write and
    // sends nothing.
    m_master = -1;
}

void ScriptedModem::Reply(const std::vector<QByteArray>& lines)
{
    for (const QByteArray& line : lines) {
        const QByteArray bytes = "\r\n" + line + "\r\n";
        if (write(m_master, bytes.constData(), size_t(bytes.size())) < 0)
            return;
    }
}

void ScriptedModem::OnReadable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(m_master, buffer, sizeof buffer);
        if (got <= 0)
            break;
        m_input.append(buffer, qsizetype(got));
    }
    while (!m_input.isEmpty()) {
        // Example: A, DLE, DLE, B, DLE, ETX adds A, DLE, B to the page and ends it with i at 6.
        if (m_dataMode) {
            // DLE DLE is one DLE of the page; DLE ETX ends it, DLE CAN breaks it off.
            qsizetype i = 0;
            char end = 0;
            while (i < m_input.size() && !end) {
                const char c = m_input[i];
                if (c != '\x10') {
                    m_page += c;
                    ++i;
                    continue;
                }
                // A DLE that ends the input stays in m_input until the byte that gives it its
                // meaning arrives.
                if (i + 1 >= m_input.size())
                    break;
                const char next = m_input[i + 1];
                i += 2;
                if (next == '\x10')
                    m_page += '\x10';
                else if (next == '\x03' || next == '\x18')
                    end = next;
            }
            m_input.remove(0, i);
            if (!end)
                return;
            m_dataMode = false;
            if (end == '\x03') {
                m_pages.push_back(m_page);
                // The script is asked about a finished page under this made-up command, which does
                // not appear in Commands().
                Reply(m_script("<Seite>"));
            } else {
                Reply({"+FHNG:50", "ERROR"});
            }
            m_page.clear();
            continue;
        }
        // A command without its carriage return yet waits in m_input for the rest.
        const qsizetype end = m_input.indexOf('\r');
        if (end < 0)
            return;
        const QByteArray command = m_input.left(end).trimmed();
        m_input.remove(0, end + 1);
        if (command.isEmpty())
            continue;
        m_commands.push_back(command);
        const std::vector<QByteArray> lines = m_script(command);
        // Set before the loop goes on, so that bytes already waiting behind the command are read
        // as page data.
        if (command == "AT+FDT" && !lines.empty() && lines.back() == "CONNECT")
            m_dataMode = true;
        Reply(lines);
    }
}

bool ScriptedModem::WaitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

ScriptedModem::Script ScriptedModem::FaxModem(std::vector<QByteArray> busy,
                                              std::vector<QByteArray> breaks)
{
    // Shared, because the number dialled must outlast the call: the later page is judged by it,
    // also in copies of the script.
    auto number = std::make_shared<QByteArray>();
    return [=](const QByteArray& command) -> std::vector<QByteArray> {
        // "ATD123" gives "123", but "ATDT123" gives "T123", and busy and breaks are compared with
        // exactly that.
        if (command.startsWith("ATD")) {
            *number = command.mid(3);
            if (std::find(busy.begin(), busy.end(), *number) != busy.end())
                return {"BUSY"};
            return {"+FCON", "+FDCS:0,5,0,2,0,0,0,0", "OK"};
        }
        if (command == "AT+FDT")
            return {"+FDCS:0,5,0,2,0,0,0,0", "CONNECT"};
        if (command == "<Seite>") {
            if (std::find(breaks.begin(), breaks.end(), *number) != breaks.end())
                return {"+FHNG:0", "NO CARRIER"};
            return {"OK"};
        }
        // Must come before the shorter prefix below, which matches this command too.
        if (command.startsWith("AT+FET=2"))
            return {"+FPTS:1", "+FHNG:0", "OK"};
        if (command.startsWith("AT+FET"))
            return {"+FPTS:1", "OK"};
        return {"OK"};
    };
}
