// One serial e-mail as MIME: sender, recipients, subject, an HTML text part and file
// attachments, formatted into the header and body that the SMTP client sends. Everything that
// enters a header is checked or encoded, so no record text can add a header line or a recipient;
// the text part is ASCII with entities, wrapped without changing what the text shows.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class MimeNachricht
{
public:
    static inline const QByteArray Boundary = "TVN_MAIL_Boundary_0001";
    static inline const QByteArray Mailer = "Tolvarin Mail";
    static constexpr int LineLength = 76;

    QString sender;
    QString subject;
    QString html; // the text part; none when empty
    QDateTime date = QDateTime::currentDateTime();

    void SetRecipient(const QString& address, const QString& name);
    void AddRecipient(const QString& address, const QString& name);
    const std::vector<std::pair<QString, QString>>& Recipients() const { return m_recipients; }
    void AddAttachment(const QString& path);
    const QStringList& Attachments() const { return m_attachments; }

    // Header (ending in the empty line) and body; false with the reason when an address is unsafe
    // or an attachment cannot be read whole.
    bool Format(QByteArray& header, QByteArray& body, QString& fehler) const;

    // The pieces, also used on their own.
    static QByteArray EncodedWords(const QString& text);
    static QByteArray QuotedName(const QString& name);
    static QByteArray Rfc5322Date(const QDateTime& date);
    // The HTML as ASCII: other characters as entities, runs of blanks kept without relying on
    // pre-formatted white space, so that line breaks may go at any single blank.
    static QByteArray AsciiHtml(const QString& html);
    // Breaks lines longer than the length at the last blank outside quoted attribute values.
    static QByteArray Wrap(const QByteArray& text, int length = LineLength);
    // Quoted-printable (RFC 2045) of a text with CRLF line breaks: lines of at most 76
    // characters with soft breaks, for a text part that SMTP could not carry as it is.
    static QByteArray QuotedPrintable(const QByteArray& text);
    // SMTP carries lines of at most 998 octets without their line break.
    static constexpr int SmtpLineLimit = 998;

private:
    bool AppendAttachment(QByteArray& body, const QString& path, QString& fehler) const;

    std::vector<std::pair<QString, QString>> m_recipients; // address, name
    QStringList m_attachments;
};
