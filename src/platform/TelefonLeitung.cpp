#include "platform/TelefonLeitung.h"

#include "platform/FaxDatei.h"

#include <QSerialPort>
#include <QTimer>

#include <algorithm>

namespace {

constexpr char kDle = '\x10';
constexpr char kEtx = '\x03';
constexpr char kCan = '\x18';
constexpr qsizetype kBlock = 2048;
// Caller identification comes between the first and the second ring; rings further apart than
// this belong to another call.
constexpr int kRingSeriesMs = 8000;
const QByteArray kPageData = QByteArrayLiteral("<Seite>");

bool Starts(const QByteArray& line, const char* word)
{
    return line.startsWith(word);
}

// The cause of a failed call from the device's final reply; none for other replies.
std::optional<int> CauseOf(const QByteArray& line)
{
    if (line == "BUSY")
        return TelefonLeitung::Besetzt;
    if (line == "NO ANSWER")
        return TelefonLeitung::KeineAntwort;
    if (line == "NO DIALTONE" || line == "NO DIAL TONE")
        return TelefonLeitung::KeineLeitung;
    if (line == "NO CARRIER")
        return TelefonLeitung::Abgelehnt;
    if (line == "ERROR")
        return TelefonLeitung::Fehler;
    return std::nullopt;
}

// The value of "+FHNG:0" or "+FPTS:1,...", the first number after the colon.
int FirstValue(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    return line.mid(colon + 1).split(',').value(0).trimmed().toInt();
}

QByteArray Stuffed(const QByteArray& page)
{
    QByteArray data;
    data.reserve(page.size() + page.size() / 64 + 2);
    for (char c : page) {
        data += c;
        if (c == kDle)
            data += kDle;
    }
    data += kDle;
    data += kEtx;
    return data;
}

// The fax station identification allows digits, blanks and "+" only, at most 20 of them.
QByteArray StationId(const QString& number)
{
    QByteArray id;
    for (QChar c : number) {
        if (c.isDigit() || c == u' ' || c == u'+')
            id += char(c.unicode());
    }
    return id.trimmed().left(20);
}

} // namespace

TelefonLeitung::TelefonLeitung(QObject* parent)
    : QObject(parent)
    , m_watchdog(new QTimer(this))
    , m_ringSeries(new QTimer(this))
{
    m_watchdog->setSingleShot(true);
    m_ringSeries->setSingleShot(true);
    m_ringSeries->setInterval(kRingSeriesMs);
    connect(m_watchdog, &QTimer::timeout, this, &TelefonLeitung::OnTimeout);
}

TelefonLeitung::~TelefonLeitung()
{
    Close();
}

TelefonLeitung& TelefonLeitung::Instance()
{
    static TelefonLeitung line;
    return line;
}

bool TelefonLeitung::Open(const QString& device)
{
    Close();
    auto port = std::make_unique<QSerialPort>(device);
    port->setBaudRate(QSerialPort::Baud19200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::HardwareControl);
    if (!port->open(QIODevice::ReadWrite))
        return false;
    m_port = std::move(port);
    m_device = device;
    connect(m_port.get(), &QSerialPort::readyRead, this, &TelefonLeitung::OnReadyRead);
    connect(m_port.get(), &QSerialPort::bytesWritten, this, &TelefonLeitung::OnBytesWritten);
    // Queued, so that the port is not closed inside its own notice.
    connect(
        m_port.get(), &QSerialPort::errorOccurred, this,
        [this](QSerialPort::SerialPortError error) { OnPortError(int(error)); },
        Qt::QueuedConnection);
    SetState(Zustand::Bereit);
    // Echo off, word replies, caller identification on (a device without it refuses the last
    // command, which changes nothing).
    Queue("ATE0V1");
    Queue("AT+VCID=1");
    return true;
}

void TelefonLeitung::Close()
{
    m_watchdog->stop();
    // A call heard on the closed device is over for the line: the next ring reports its caller.
    m_ringSeries->stop();
    m_callerReported = false;
    m_pending.clear();
    m_current.clear();
    m_job = Auftrag::Keiner;
    if (m_port) {
        m_port->disconnect(this);
        m_port->close();
        m_port.reset();
    }
    m_device.clear();
    if (m_state != Zustand::Geschlossen)
        SetState(Zustand::Geschlossen);
}

bool TelefonLeitung::Dial(const QString& digits)
{
    if (m_state != Zustand::Bereit || digits.isEmpty() || m_job == Auftrag::Fax)
        return false;
    m_job = Auftrag::Sprache;
    SetState(Zustand::Waehlt);
    // The semicolon keeps the call as a voice call and returns the device to commands.
    Queue("ATD" + digits.toLatin1() + ';', Auftrag::Sprache);
    return true;
}

void TelefonLeitung::HangUp()
{
    if (m_job != Auftrag::Sprache)
        return;
    const auto voice = [](const auto& entry) { return entry.second == Auftrag::Sprache; };
    if (m_state == Zustand::Waehlt && m_currentJob != Auftrag::Sprache &&
        std::any_of(m_pending.begin(), m_pending.end(), voice)) {
        // The dial command still waits behind the set-up: it is withdrawn before it is sent.
        std::erase_if(m_pending, voice);
        m_job = Auftrag::Keiner;
        SetState(Zustand::Bereit);
        emit CallEnded(Normal);
        return;
    }
    if (m_state == Zustand::Waehlt && m_current.startsWith("ATD")) {
        // Any character breaks off the dialling; the dial command then ends with its reply.
        SetState(Zustand::Auflegen);
        m_port->write("\r");
        return;
    }
    if (m_state == Zustand::Verbunden || m_state == Zustand::Waehlt) {
        SetState(Zustand::Auflegen);
        Queue("ATH", Auftrag::Sprache);
    }
}

bool TelefonLeitung::SendFax(const QString& digits, const QString& faxFile, const Absender& sender)
{
    if (m_state != Zustand::Bereit || digits.isEmpty() || m_job == Auftrag::Sprache ||
        m_job == Auftrag::Fax)
        return false;
    m_pages = FaxDatei::ReadPages(faxFile);
    if (m_pages.empty())
        return false;
    m_page = 0;
    m_faxConnected = false;
    m_pageConfirmed = false;
    m_hangupCode = -1;
    m_cancelled = false;
    m_cause = Normal;
    m_job = Auftrag::Fax;
    SetState(Zustand::Waehlt);
    Queue("AT+FCLASS=2", Auftrag::Fax);
    Queue("AT+FLID=\"" + StationId(sender.faxNumber) + '"', Auftrag::Fax);
    Queue(QByteArrayLiteral("AT+FDIS=") + (sender.fine ? '1' : '0'), Auftrag::Fax);
    Queue("ATD" + digits.toLatin1(), Auftrag::Fax);
    return true;
}

void TelefonLeitung::CancelFax()
{
    if (m_job != Auftrag::Fax || m_cancelled)
        return;
    m_cancelled = true;
    if (m_state == Zustand::Uebertraegt) {
        // Breaks off the page; the device hangs up and ends with its reply.
        m_data.clear();
        m_port->write(QByteArray() + kDle + kCan);
    } else if (m_current.startsWith("ATD")) {
        m_port->write("\r");
    } else {
        EndFax(Normal);
    }
}

void TelefonLeitung::Queue(const QByteArray& command, Auftrag job)
{
    m_pending.emplace_back(command, job);
    if (m_current.isEmpty())
        SendNext();
}

void TelefonLeitung::SendNext()
{
    if (!m_current.isEmpty() || m_pending.empty() || !m_port)
        return;
    const auto [command, job] = m_pending.front();
    m_pending.pop_front();
    m_currentJob = job;
    Send(command);
    if (job == Auftrag::Sprache && command.startsWith("ATD"))
        emit Dialling();
}

void TelefonLeitung::Send(const QByteArray& command)
{
    m_current = command;
    m_port->write(command + '\r');
    Watch();
}

void TelefonLeitung::Watch()
{
    m_watchdog->start(m_replyTimeout);
}

void TelefonLeitung::OnReadyRead()
{
    m_input += m_port->readAll();
    for (;;) {
        const qsizetype end = m_input.indexOf('\n');
        const qsizetype cr = m_input.indexOf('\r');
        const qsizetype cut = end < 0 ? cr : (cr < 0 ? end : std::min(cr, end));
        if (cut < 0)
            break;
        const QByteArray line = m_input.left(cut).trimmed();
        m_input.remove(0, cut + 1);
        if (!line.isEmpty())
            HandleLine(line);
        if (!m_port)
            return;
    }
}

void TelefonLeitung::HandleLine(const QByteArray& line)
{
    if (HandleRing(line) || HandleCallerHungUp(line))
        return;
    // A device that still echoes repeats the command.
    if (line.startsWith("AT") || line.startsWith("at"))
        return;
    if (m_current.isEmpty())
        return;
    Watch();
    switch (m_currentJob) {
    case Auftrag::Sprache:
        HandleVoice(line);
        return;
    case Auftrag::Fax:
        HandleFax(line);
        return;
    case Auftrag::Einrichten:
    case Auftrag::Keiner:
        if (line == "OK" || line == "ERROR") {
            m_current.clear();
            m_watchdog->stop();
            SendNext();
        }
        return;
    }
}

bool TelefonLeitung::HandleRing(const QByteArray& line)
{
    if (line == "RING") {
        if (!m_ringSeries->isActive())
            m_callerReported = false;
        m_ringSeries->start();
        return true;
    }
    QByteArray number;
    if (Starts(line, "NMBR")) {
        number = line.mid(line.indexOf('=') + 1).trimmed();
    } else if (Starts(line, "+CLIP:")) {
        const QList<QByteArray> parts = line.mid(6).split(',');
        number = parts.value(0).trimmed();
        number.replace('"', "");
    } else if (Starts(line, "DATE") || Starts(line, "TIME") || Starts(line, "NAME")) {
        return true;
    } else {
        return false;
    }
    // "P" (private) and "O" (out of area) say that no number is delivered.
    if (!number.isEmpty() && number != "P" && number != "O" && !m_callerReported) {
        m_callerReported = true;
        m_ringSeries->start();
        emit Ringing(QString::fromLatin1(number));
    }
    return true;
}

bool TelefonLeitung::HandleCallerHungUp(const QByteArray& line)
{
    // A voice call returns the device to commands once it is set up; the end of the call by the
    // other side or the network then comes unasked.
    if (line != "NO CARRIER" || m_job != Auftrag::Sprache || m_state != Zustand::Verbunden ||
        !m_current.isEmpty())
        return false;
    EndVoice(Abgelehnt);
    return true;
}

void TelefonLeitung::HandleVoice(const QByteArray& line)
{
    const bool dialling = m_current.startsWith("ATD");
    if (dialling && (line == "OK" || Starts(line, "CONNECT"))) {
        m_current.clear();
        if (m_state == Zustand::Auflegen) {
            Queue("ATH", Auftrag::Sprache);
            return;
        }
        m_watchdog->stop();
        SetState(Zustand::Verbunden);
        SendNext();
        return;
    }
    if (dialling) {
        if (const auto cause = CauseOf(line))
            EndVoice(m_state == Zustand::Auflegen ? Normal : *cause);
        return;
    }
    // The hang-up command.
    if (line == "OK" || line == "NO CARRIER" || line == "ERROR")
        EndVoice(Normal);
}

void TelefonLeitung::EndVoice(int cause)
{
    m_watchdog->stop();
    m_current.clear();
    std::erase_if(m_pending, [](const auto& entry) { return entry.second == Auftrag::Sprache; });
    m_job = Auftrag::Keiner;
    SetState(Zustand::Bereit);
    emit CallEnded(cause);
}

void TelefonLeitung::HandleFax(const QByteArray& line)
{
    if (Starts(line, "+FHNG")) {
        m_hangupCode = FirstValue(line);
        return;
    }
    if (Starts(line, "+FPTS")) {
        m_pageConfirmed = FirstValue(line) == 1;
        return;
    }
    if (Starts(line, "+FCON")) {
        m_faxConnected = true;
        SetState(Zustand::Verbunden);
        return;
    }
    if (line.startsWith('+'))
        return; // the negotiated session values
    if (m_current.startsWith("ATD")) {
        if (line == "OK") {
            if (m_faxConnected && !m_cancelled) {
                Send("AT+FDT");
            } else {
                m_current.clear();
                EndFax(m_cancelled ? Normal : Fehler);
            }
        } else if (const auto cause = CauseOf(line)) {
            m_current.clear();
            EndFax(m_cancelled ? Normal : *cause);
        }
        return;
    }
    if (m_current == "AT+FDT") {
        if (Starts(line, "CONNECT")) {
            StartPage();
        } else if (line == "OK" || CauseOf(line)) {
            m_current.clear();
            EndFax(Fehler);
        }
        return;
    }
    if (m_current == kPageData) {
        if (line == "OK" && !m_cancelled) {
            m_pageConfirmed = false;
            SetState(Zustand::Verbunden);
            Send(m_page + 1 < m_pages.size() ? "AT+FET=0" : "AT+FET=2");
        } else if (line == "OK" || CauseOf(line)) {
            m_current.clear();
            EndFax(Fehler);
        }
        return;
    }
    if (m_current.startsWith("AT+FET")) {
        if (line == "OK" && m_pageConfirmed) {
            emit PageSent(int(m_page) + 1);
            if (++m_page < m_pages.size()) {
                Send("AT+FDT");
                return;
            }
            m_current.clear();
            EndFax(m_hangupCode == 0 ? Normal : Fehler);
        } else if (line == "OK" || CauseOf(line)) {
            m_current.clear();
            EndFax(Fehler);
        }
        return;
    }
    // The set-up commands before dialling.
    if (line == "OK") {
        m_current.clear();
        SendNext();
    } else if (CauseOf(line)) {
        m_current.clear();
        EndFax(Fehler);
    }
}

void TelefonLeitung::StartPage()
{
    m_current = kPageData;
    m_data = Stuffed(m_pages[m_page]);
    m_written = 0;
    SetState(Zustand::Uebertraegt);
    WriteMore();
}

void TelefonLeitung::WriteMore()
{
    // One block at a time, so that a cancel can break in and the device's buffer keeps pace.
    if (m_state != Zustand::Uebertraegt || m_written >= m_data.size() || !m_port)
        return;
    if (m_port->bytesToWrite() > 0)
        return;
    const QByteArray block = m_data.mid(m_written, kBlock);
    m_written += block.size();
    m_port->write(block);
    Watch();
}

void TelefonLeitung::OnBytesWritten()
{
    WriteMore();
}

void TelefonLeitung::EndFax(int cause)
{
    // A fax counts as sent only when every page was confirmed and the call was cleared without
    // fault; a break in mid-file is a failure whatever the cause says.
    const bool complete =
        !m_cancelled && cause == Normal && m_page == m_pages.size() && m_hangupCode == 0;
    const int reported = complete || cause != Normal ? cause : Fehler;
    m_watchdog->stop();
    std::erase_if(m_pending, [](const auto& entry) { return entry.second == Auftrag::Fax; });
    m_current.clear();
    m_data.clear();
    m_pages.clear();
    m_job = Auftrag::Keiner;
    SetState(Zustand::Bereit);
    Queue("AT+FCLASS=0");
    emit FaxEnded(complete, m_cancelled && !complete ? Normal : reported);
}

void TelefonLeitung::OnTimeout()
{
    switch (m_currentJob) {
    case Auftrag::Sprache:
        EndVoice(Fehler);
        return;
    case Auftrag::Fax:
        EndFax(Fehler);
        return;
    case Auftrag::Einrichten:
    case Auftrag::Keiner:
        m_current.clear();
        SendNext();
        return;
    }
}

void TelefonLeitung::OnPortError(int error)
{
    if (error != QSerialPort::ResourceError || !m_port)
        return;
    // The device is gone: the line closes, and a call in progress ends with it.
    const Auftrag job = m_job;
    Close();
    if (job == Auftrag::Sprache)
        emit CallEnded(Entfernt);
    else if (job == Auftrag::Fax)
        emit FaxEnded(false, Fehler);
}

void TelefonLeitung::SetState(Zustand state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit StateChanged(state);
}
