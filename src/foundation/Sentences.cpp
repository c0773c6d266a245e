#include "foundation/Sentences.h"

QString JoinedSentences(const QString& message)
{
    QString joined;
    joined.reserve(message.size());
    for (const QChar c : message) {
        if (c == u' ' && (joined.endsWith(u' ') || joined.endsWith(u'\n')))
            continue;
        joined += c;
    }
    return joined;
}
