/*
 * Functions without state: Split cuts a list into pieces but judges none of them, so a piece still
 * has to pass IsSafe before it goes into a mail.
 */
#include "communication/EMailAdresse.h"

#include <QRegularExpression>

namespace emailadresse {

QStringList Split(const QString& list)
{
    QStringList result;
    for (const QString& piece : list.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString address = piece.trimmed();
        if (!address.isEmpty())
            result << address;
    }
    return result;
}

bool IsSafe(const QString& address)
{
    if (address.isEmpty() || address.startsWith(u'-'))
        return false;
    for (const QChar c : address) {
        // The Unicode line and paragraph separators lie above the control range, hence the tests
        // by category.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u' ' || c == u'<' || c == u'>' ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

} // namespace emailadresse
