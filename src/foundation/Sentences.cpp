/*
 * Tidies the blanks in one pass, judging each character by what has already been kept.
 */
#include "foundation/Sentences.h"

namespace {

void DropTrailingBlanks(QString& text)
{
    while (text.endsWith(u' '))
        text.chop(1);
}

} // namespace

QString JoinedSentences(const QString& message)
{
    QString joined;
    joined.reserve(message.size());
    for (const QChar c : message) {
        if (c == u' ' && (joined.isEmpty() || joined.endsWith(u' ') || joined.endsWith(u'\n')))
            continue;
        // A blank proves to be trailing only when the line feed arrives, so it comes off here.
        if (c == u'\n')
            DropTrailingBlanks(joined);
        joined += c;
    }
    DropTrailingBlanks(joined);
    return joined;
}
