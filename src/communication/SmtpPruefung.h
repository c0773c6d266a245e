// Finds out for the outbox settings how mails reach a server: it connects, greets, encrypts
// when the server offers it (checking the certificate as sending does) and says goodbye,
// sending no mail. It runs on a thread of its own, so that the dialog stays usable while a
// server is slow to answer.
#pragma once

#include <QObject>
#include <QString>

struct SmtpSicherheit
{
    enum class Art
    {
        Verschluesselt,
        Unverschluesselt,
        Fehler,
    };
    Art art = Art::Fehler;
    QString text; // German, naming the server
};

// The same on the calling thread.
SmtpSicherheit PruefeSmtpServer(const QString& server, int timeOut = 10000);

class SmtpPruefung : public QObject
{
    Q_OBJECT

public:
    explicit SmtpPruefung(QObject* parent = nullptr);

    // Checks the server; the result of a check started before for another server is dropped.
    // An empty server checks nothing and only drops what is still to come.
    void Start(const QString& server);
    const QString& Server() const { return m_server; }

signals:
    void Fertig(const SmtpSicherheit& ergebnis);

private:
    QString m_server;
};
