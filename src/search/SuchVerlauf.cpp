/*
 * Keeps a search dialog's history as one settings string per user, its entries separated by a
 * vertical bar.
 */
#include "search/SuchVerlauf.h"

#include "platform/Settings.h"
#include "shell/Session.h"

namespace {

constexpr int kMaxEntries = 20;

} // namespace

QStringList LoadSearchHistory(const QString& name)
{
    const Settings settings;
    return settings.String(Session::Current().UserName(), name).split(u'|', Qt::SkipEmptyParts);
}

void SaveSearchHistory(const QString& name, const QString& text)
{
    QStringList entries = LoadSearchHistory(name);
    // Removing every equal entry first keeps the list free of duplicates: saving b over a|b|c
    // stores b|a|c.
    entries.removeAll(text);
    // A "|" inside a text would split it when read back.
    if (!text.contains(u'|'))
        entries.prepend(text);
    while (entries.size() > kMaxEntries)
        entries.removeLast();
    Settings settings;
    settings.SetValue(Session::Current().UserName(), name, entries.join(u'|'));
}
