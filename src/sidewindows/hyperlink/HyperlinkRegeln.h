// What the hyperlink dialog makes of the user's input, apart from the window: the address a
// browser opens, a dropped link, and the link handed back for each page.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

enum class HyperlinkSeite
{
    Verlauf = 0,
    EMail = 1,
    Internet = 2,
    Datei = 3,
};

// The address the browser button opens for the typed text: as typed when it names a scheme,
// else "http://www." before it (without a "www." of its own); about:blank for nothing. Only
// http, https, ftp and mailto addresses are opened; anything else gives nothing.
std::optional<QUrl> BrowserAddress(const QString& typed);

struct DroppedLink
{
    HyperlinkSeite page;
    QString name; // the link without its scheme
    QString link;
};
// A text dropped on the dialog, when it is a web, ftp or mail link.
std::optional<DroppedLink> ReadDroppedLink(const QString& text);

// The link of a page on OK: a mail address gets "mailto:" unless it holds one.
QString FinishedLink(HyperlinkSeite page, const QString& link);
