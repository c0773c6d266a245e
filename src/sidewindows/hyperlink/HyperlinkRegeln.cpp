/*
 * Decides by the scheme what a typed, dropped or confirmed link becomes, with no window and no
 * state beyond a fixed list of schemes.
 */
#include "sidewindows/hyperlink/HyperlinkRegeln.h"

#include <QStringList>

namespace {

// Each entry includes its separator, so cutting its length off a link leaves the bare name. None
// is the beginning of another, so their order does not affect the match.
const QStringList& Schemes()
{
    static const QStringList schemes{QStringLiteral("ftp://"), QStringLiteral("http://"),
                                     QStringLiteral("https://"), QStringLiteral("mailto:")};
    return schemes;
}

bool Allowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https" || scheme == u"ftp" ||
                             scheme == u"mailto" || url.toString() == u"about:blank");
}

} // namespace

std::optional<QUrl> BrowserAddress(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return QUrl(QStringLiteral("about:blank"));
    QUrl url;
    if (text.contains(QStringLiteral("://")) || text.startsWith(u"mailto:", Qt::CaseInsensitive)) {
        url = QUrl(text, QUrl::StrictMode);
    } else {
        QString host = text;
        if (host.startsWith(u"www.", Qt::CaseInsensitive))
            host = host.mid(4);
        url = QUrl(QStringLiteral("http://www.") + host, QUrl::StrictMode);
    }
    if (!Allowed(url))
        return std::nullopt;
    return url;
}

std::optional<DroppedLink> ReadDroppedLink(const QString& text)
{
    for (const QString& scheme : Schemes()) {
        if (!text.startsWith(scheme, Qt::CaseInsensitive))
            continue;
        const bool mail = scheme == u"mailto:";
        // "mailto:info" gives the mail page, the name "info" and the link unchanged.
        return DroppedLink{mail ? HyperlinkSeite::EMail : HyperlinkSeite::Internet,
                           text.mid(scheme.size()), text};
    }
    return std::nullopt;
}

QString FinishedLink(HyperlinkSeite page, const QString& link)
{
    if (page == HyperlinkSeite::EMail && !link.contains(QStringLiteral("mailto:")))
        return QStringLiteral("mailto:") + link;
    return link;
}
