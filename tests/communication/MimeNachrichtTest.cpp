/*
 * Checks the pieces a mail is put together from by comparing them with exact bytes: header texts,
 * the date, the HTML part and its line breaks. No server is needed, as the functions only turn one
 * text into another. The last test formats a whole message to see it fail.
 */
#include "communication/MimeNachricht.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

TEST(MimeNachricht, HeaderTextsAreEncodedAndTheDateIsRfc5322)
{
    EXPECT_EQ(MimeNachricht::EncodedWords(QStringLiteral("Hallo")), "Hallo");
    EXPECT_EQ(MimeNachricht::EncodedWords(QStringLiteral("Grüße")), "=?UTF-8?B?R3LDvMOfZQ==?=");
    // Forty "ö" are 80 bytes, or 108 characters in Base64, too many for one encoded word of at
    // most 75. The text has to be split over folded lines.
    const QByteArray longWords = MimeNachricht::EncodedWords(QString(40, QChar(u'ö')));
    for (const QByteArray& line : longWords.split('\n'))
        EXPECT_LE(line.trimmed().size(), 75);
    EXPECT_EQ(MimeNachricht::QuotedName(QStringLiteral("Meier, \"Hans\"")),
              "\"Meier, \\\"Hans\\\"\"");

    const QDateTime date(QDate(2026, 3, 5), QTime(9, 4, 7), QTimeZone(3600));
    EXPECT_EQ(MimeNachricht::Rfc5322Date(date), "Thu, 5 Mar 2026 09:04:07 +0100");
}

TEST(MimeNachricht, TheTextPartIsAsciiAndWrapsWithoutChangingWhatItShows)
{
    // Without pre-wrap a browser would merge the two blanks, so the second becomes &#160;. The
    // emoji is two UTF-16 units but must give one reference, 128512.
    const QByteArray ascii = MimeNachricht::AsciiHtml(
        QStringLiteral("<p style=\"white-space: pre-wrap;\">Käse  und € 😀</p>"));
    EXPECT_EQ(ascii, "<p style=\"\">K&#228;se &#160;und &#8364; &#128512;</p>");

    // A long quoted attribute value is never broken; blanks of the text are.
    const QByteArray html = "<span style=\"font-family:'Liberation Sans'; font-size:12pt; "
                            "font-weight:400;\">" +
                            QByteArray("wort ").repeated(30) + "</span>";
    const QByteArray wrapped = MimeNachricht::Wrap(html);
    QByteArray joined = wrapped;
    // A break may only take the place of one blank, so turning each back into a blank has to
    // restore the input.
    joined.replace("\r\n", " ");
    EXPECT_EQ(joined, html);
    EXPECT_TRUE(wrapped.contains("'Liberation Sans'"));
    // The first line is left out because it may hold the long quoted value, which cannot be
    // broken.
    for (const QByteArray& line : wrapped.split('\n').mid(1))
        EXPECT_LE(line.trimmed().size(), 76);
}

TEST(MimeNachricht, AMissingAttachmentFailsTheMessage)
{
    MimeNachricht message;
    message.sender = QStringLiteral("a@example.org");
    message.SetRecipient(QStringLiteral("b@example.org"), {});
    message.AddAttachment(QStringLiteral("/nonexistent/Angebot.pdf"));
    QByteArray header;
    QByteArray body;
    QString fehler;
    EXPECT_FALSE(message.Format(header, body, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Angebot.pdf")));
}
