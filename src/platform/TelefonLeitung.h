// The telephone line: a modem or ISDN terminal adapter on a serial device, driven by AT
// commands. It dials and hangs up voice calls, reports a ring with the caller's number, and sends
// fax pages (class 2) from a fax file. Every step follows the device's replies as they arrive;
// nothing waits for them, so the windows stay live and no call can outlast its window unseen.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

class QSerialPort;
class QTimer;

class TelefonLeitung : public QObject
{
    Q_OBJECT

public:
    enum class Zustand
    {
        Geschlossen, // no device
        Bereit,      // ready to dial
        Waehlt,      // dialling, the call is being set up
        Verbunden,   // connected (a voice call, or a fax call before its data)
        Uebertraegt, // fax data are being sent
        Auflegen,    // hanging up
    };

    // Why a call ended, as the telephone and fax windows report it.
    enum Ursache
    {
        Normal = 0,
        Abgelehnt = -40,
        KeineAntwort = -41,
        KeineLeitung = -42,
        Besetzt = -43,
        Fehler = -44,   // the device refused a command or stopped answering
        Entfernt = -45, // the device went away (unplugged) during the call
    };

    // What a fax call announces about its sender.
    struct Absender
    {
        QString faxNumber;
        bool fine = false;
    };

    explicit TelefonLeitung(QObject* parent = nullptr);
    ~TelefonLeitung() override;

    // The program's line, opened by the start-up when a device is set.
    static TelefonLeitung& Instance();

    // Opens the device and resets it; false when it cannot be opened.
    bool Open(const QString& device);
    void Close();
    bool IsOpen() const { return m_state != Zustand::Geschlossen; }
    QString Device() const { return m_device; }
    Zustand State() const { return m_state; }

    // Dials a voice call; false when the line is not ready.
    bool Dial(const QString& digits);
    // Ends the call being set up or connected; nothing when there is none.
    void HangUp();

    // Dials the fax number and sends the pages of the fax file (as FaxDatei writes it); false
    // when the line is not ready or the file holds no page. FaxEnded reports the outcome.
    bool SendFax(const QString& digits, const QString& faxFile, const Absender& sender);
    // Stops a fax call: the current page is broken off and the call hung up.
    void CancelFax();

    // How long the device may keep silent before the call counts as failed.
    void SetReplyTimeout(int milliseconds) { m_replyTimeout = milliseconds; }

signals:
    void StateChanged(TelefonLeitung::Zustand state);
    // The dial command of a voice call has reached the device: it dials now.
    void Dialling();
    // A voice call has ended (also when it never connected).
    void CallEnded(int cause);
    // A fax call has ended: complete only when every page was confirmed and the call was
    // cleared normally.
    void FaxEnded(bool complete, int cause);
    void PageSent(int page);
    // Somebody calls; the number as the line delivered it, once per call.
    void Ringing(const QString& caller);

private:
    enum class Auftrag
    {
        Keiner,
        Einrichten,
        Sprache,
        Fax,
    };

    void Send(const QByteArray& command);
    void Queue(const QByteArray& command, Auftrag job = Auftrag::Einrichten);
    void SendNext();
    void OnReadyRead();
    void OnBytesWritten();
    void HandleLine(const QByteArray& line);
    bool HandleRing(const QByteArray& line);
    bool HandleCallerHungUp(const QByteArray& line);
    void HandleVoice(const QByteArray& line);
    void HandleFax(const QByteArray& line);
    void StartPage();
    void WriteMore();
    void EndVoice(int cause);
    void EndFax(int cause);
    void SetState(Zustand state);
    void OnTimeout();
    void OnPortError(int error);
    void Watch();

    std::unique_ptr<QSerialPort> m_port;
    QTimer* m_watchdog;
    QTimer* m_ringSeries;
    QString m_device;
    Zustand m_state = Zustand::Geschlossen;
    Auftrag m_job = Auftrag::Keiner;
    QByteArray m_input;
    QByteArray m_current; // the command awaiting its final reply
    Auftrag m_currentJob = Auftrag::Keiner;
    std::deque<std::pair<QByteArray, Auftrag>> m_pending;
    int m_replyTimeout = 90000;
    bool m_callerReported = false;

    // The fax call.
    std::vector<QByteArray> m_pages;
    std::size_t m_page = 0;
    QByteArray m_data; // the current page, DLE-stuffed, with DLE ETX
    qsizetype m_written = 0;
    bool m_faxConnected = false;
    bool m_pageConfirmed = false;
    int m_hangupCode = -1;
    bool m_cancelled = false;
    int m_cause = Normal;
};
