#include "addresswindow/fields/FeldLink.h"

namespace FeldLink {

std::optional<QUrl> MailTo(const QString& text)
{
    QString address = text.trimmed();
    if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    if (!address.contains(u'@') || address.startsWith(u'@') || address.endsWith(u'@'))
        return std::nullopt;
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> WebPage(const QString& text)
{
    QString page = text.trimmed();
    if (page.isEmpty())
        return std::nullopt;
    for (const QChar c : page) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    // A home page written without its scheme is taken as the "www." address of the host; an
    // http or https address stays as it is written, path and case included.
    if (!page.contains(QStringLiteral("://"))) {
        if (page.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            page = page.mid(4);
        page.prepend(QStringLiteral("http://www."));
    }
    const QUrl url(page, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace FeldLink
