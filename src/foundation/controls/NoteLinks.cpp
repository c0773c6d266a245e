/*
 * Finds links by plain prefix search, without checking that they are well formed; ToUrl makes that
 * check when one is to be opened. Offsets count UTF-16 units and the end is exclusive.
 */
#include "foundation/controls/NoteLinks.h"

namespace NoteLinks {

QStringList DefaultPrefixes()
{
    return {QStringLiteral("mailto:"), QStringLiteral("http://"), QStringLiteral("https://"),
            QStringLiteral("ftp://")};
}

namespace {

bool EndsLink(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

} // namespace

std::vector<Link> Find(const QString& text, const QStringList& prefixes)
{
    std::vector<Link> links;
    const qsizetype n = text.size();
    if (n <= 6 || prefixes.isEmpty())
        return links;
    for (const QString& prefix : prefixes) {
        const bool mail = prefix.compare(QStringLiteral("mailto:"), Qt::CaseInsensitive) == 0;
        qsizetype from = 0;
        while (from < n - 1) {
            const qsizetype s = text.indexOf(prefix, from, Qt::CaseInsensitive);
            if (s < 0)
                break;
            qsizetype e = s + prefix.size();
            while (e < n && !EndsLink(text[e]))
                ++e;
            const qsizetype body = s + prefix.size();
            // A bare prefix with nothing behind it is no link.
            if (e > body && (!mail || text.mid(body, e - body).contains(u'@')))
                links.push_back({s, e});
            from = e + 1;
        }
    }
    // Each prefix had its own pass, so the links are not yet in text order.
    std::sort(links.begin(), links.end(),
              [](const Link& a, const Link& b) { return a.start < b.start; });
    return links;
}

QUrl ToUrl(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() ||
        (scheme != u"http" && scheme != u"https" && scheme != u"ftp" && scheme != u"mailto"))
        return {};
    // A mail address has no host, the other schemes need one.
    if (scheme != u"mailto" && url.host().isEmpty())
        return {};
    return url;
}

} // namespace NoteLinks
