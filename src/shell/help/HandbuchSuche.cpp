/*
 * Reads the HTML pages of a folder afresh on each call, keeping no index between calls. Each file
 * is reduced to a plain heading and text, matched against the words, and given its number of hits.
 * The hits serve only to sort the pages and are dropped from the result.
 */
#include "shell/help/HandbuchSuche.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

struct Gelesen
{
    QString titel;
    QString text;
};

// A file that can't be opened gives an empty titel, just as a page without an h1 does, and the
// search leaves out both.
Gelesen Lesen(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    // The lazy group stops at the first closing tag, so the first h1 gives the title even when the
    // page has several.
    static const QRegularExpression heading(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // Going through a document fragment resolves entities as well as tags, so a typed umlaut also
    // matches one written as an entity.
    const auto plain = [](const QString& part) {
        return QTextDocumentFragment::fromHtml(part).toPlainText().simplified();
    };
    const auto inBody = body.match(html);
    return {plain(heading.match(html).captured(1)),
            plain(inBody.hasMatch() ? inBody.captured(1) : html)};
}

} // namespace

std::vector<HandbuchSeite> SucheImHandbuch(const QString& folder, const QString& words)
{
    const QStringList asked =
        words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    struct Treffer
    {
        HandbuchSeite seite;
        qsizetype anzahl;
    };
    std::vector<Treffer> found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const Gelesen page = Lesen(dir.filePath(name));
        if (page.titel.isEmpty())
            continue;
        qsizetype hits = 0;
        bool all = true;
        for (const QString& word : asked) {
            // Counts parts of words too: "Brief" is also found in "Briefkopf". With "Brief Kopf",
            // a page holding them 3 and 1 times gets 4 hits, while one with 9 and 0 is left out.
            const qsizetype count = page.text.count(word, Qt::CaseInsensitive);
            all = all && count > 0;
            hits += count;
        }
        if (all)
            found.push_back({{page.titel, dir.filePath(name)}, hits});
    }
    std::sort(found.begin(), found.end(), [](const Treffer& a, const Treffer& b) {
        if (a.anzahl != b.anzahl)
            return a.anzahl > b.anzahl;
        return QString::localeAwareCompare(a.seite.titel, b.seite.titel) < 0;
    });
    std::vector<HandbuchSeite> pages;
    for (const Treffer& t : found)
        pages.push_back(t.seite);
    return pages;
}
