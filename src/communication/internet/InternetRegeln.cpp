/*
 * Pure text and index helpers without shared state, so each can be called alone and in any order.
 * The search functions lead from typed text through a word list to an address, LinkName builds on
 * CleanTitle, and DropOrder works out a new row order without touching a list widget.
 */
#include "communication/internet/InternetRegeln.h"

#include <algorithm>

namespace internet {

namespace {

constexpr int kTitleLength = 120;

} // namespace

QStringList SearchWords(const QString& typed)
{
    return typed.split(u' ', Qt::SkipEmptyParts);
}

QString ShownWords(const QStringList& words)
{
    return words.join(u'+');
}

QUrl SearchUrl(const QString& serviceAddress, const QStringList& words)
{
    QString address = serviceAddress;
    while (!address.isEmpty() && address.back() == u' ')
        address.chop(1);
    QStringList encoded;
    // Encoding each word before joining keeps the "+" between words apart from one inside a word:
    // "C++" and "a&b" give "C%2B%2B+a%26b".
    for (const QString& word : words)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(word));
    return QUrl(address + encoded.join(u'+'), QUrl::TolerantMode);
}

QString CleanTitle(const QString& title)
{
    QString clean;
    for (const QChar c : title) {
        if (QStringView(u":\"*?<>|/\\").contains(c) || c.category() == QChar::Other_Control)
            continue;
        clean += c;
    }
    // A title of dots alone or with ".." inside must not name a folder above.
    while (clean.contains(QStringLiteral("..")))
        clean.replace(QStringLiteral(".."), QStringLiteral("."));
    clean = clean.left(kTitleLength).trimmed();
    // Trimming inside the loop uncovers dots behind blanks: ". .x" ends as "x".
    while (clean.startsWith(u'.'))
        clean = clean.mid(1).trimmed();
    return clean;
}

QString LinkName(const QString& title, const QString& url)
{
    const QString cleaned = CleanTitle(title);
    if (!cleaned.isEmpty())
        return cleaned;
    if (url.isEmpty())
        return {};
    QString name = url;
    const qsizetype slash = url.lastIndexOf(u'/');
    const qsizetype dot = url.lastIndexOf(u'.');
    // "a/b.html" gives "b"; in "a.b/c" the last dot comes before the last slash, so the name stays
    // empty.
    if (slash >= 0 && dot >= 0)
        name = dot > slash ? url.mid(slash + 1, dot - slash - 1) : QString();
    if (name == url)
        return {};
    return CleanTitle(name);
}

std::vector<int> DropOrder(int count, const std::vector<int>& dragged, int dropIndex)
{
    std::vector<int> order;
    for (int row = 0; row < count; ++row) {
        if (std::find(dragged.begin(), dragged.end(), row) == dragged.end())
            order.push_back(row);
    }
    std::vector<int> moved;
    for (const int row : dragged) {
        // Rows outside the list and repeated ones are dropped, so the result holds each old index
        // exactly once.
        if (row >= 0 && row < count && std::find(moved.begin(), moved.end(), row) == moved.end())
            moved.push_back(row);
    }
    // With 5 rows, 1 and 3 dragged onto 2, the remaining rows are 0, 2, 4 and the result is 0, 2,
    // 1, 3, 4. With 0, 1, 2 dragged onto 3, only two rows remain, so they go to the end: 3, 4, 0,
    // 1, 2.
    const bool beforeLast = dropIndex >= 0 && dropIndex < count - 1;
    const auto at =
        beforeLast && dropIndex < int(order.size()) ? order.begin() + dropIndex : order.end();
    order.insert(at, moved.begin(), moved.end());
    return order;
}

} // namespace internet
