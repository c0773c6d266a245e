/*
 * Keeps an ordered list of non-empty strings and turns it into separated text and back. Entries
 * with a key are plain strings that begin with it, so the key methods work on prefixes and compare
 * letter case exactly. Add refuses duplicates, but the constructor and Parse keep those they are
 * given.
 */
#include "addressfile/memo/EintragsListe.h"

QString WithoutTrailingWhite(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || (text[end - 1] >= u'\t' && text[end - 1] <= u'\r')))
        --end;
    return text.left(end);
}

EintragsListe::EintragsListe(QStringList entries)
    : m_entries(std::move(entries))
{
    m_entries.removeAll(QString());
}

EintragsListe EintragsListe::Parse(QStringView text, QChar separator)
{
    EintragsListe list;
    for (QStringView entry : text.split(separator, Qt::SkipEmptyParts))
        list.m_entries.append(entry.toString());
    return list;
}

bool EintragsListe::Add(const QString& entry)
{
    if (entry.isEmpty() || Contains(entry))
        return false;
    m_entries.append(entry);
    return true;
}

bool EintragsListe::RemoveFirst(const QString& entry)
{
    const qsizetype at = m_entries.indexOf(entry);
    if (at < 0)
        return false;
    m_entries.removeAt(at);
    return true;
}

bool EintragsListe::Rename(const QString& from, const QString& to)
{
    // Refusing a name already present keeps two entries from becoming one; it also makes renaming
    // an entry to itself return false.
    if (to.isEmpty() || Contains(to) || !Contains(from))
        return false;
    for (QString& entry : m_entries)
        if (entry == from)
            entry = to;
    return true;
}

QStringList EintragsListe::ValuesOf(const QString& key) const
{
    QStringList values;
    for (const QString& entry : m_entries)
        if (entry.startsWith(key))
            values.append(entry.mid(key.size()));
    return values;
}

std::optional<QString> EintragsListe::FirstValueOf(const QString& key) const
{
    for (const QString& entry : m_entries)
        if (entry.startsWith(key))
            return entry.mid(key.size());
    return std::nullopt;
}

void EintragsListe::SetValuesOf(const QString& key, const QStringList& values)
{
    qsizetype at = -1;
    // Runs backwards so that a removal does not shift the entries still to be visited, and leaves
    // the position of the first match in at. With A, K=1, B, K=2 and the values x and y for "K=",
    // at ends as 1 and the list becomes A, K=x, K=y, B.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i].startsWith(key)) {
            m_entries.removeAt(i);
            at = i;
        }
    }
    if (at < 0)
        at = m_entries.size();
    for (const QString& value : values)
        if (!value.isEmpty())
            m_entries.insert(at++, key + value);
}

QString EintragsListe::Framed(QChar separator) const
{
    // An empty list gives no text instead of two bare separators.
    if (m_entries.isEmpty())
        return {};
    return separator + m_entries.join(separator) + separator;
}

QString EintragsListe::Ended(QChar separator) const
{
    QString text;
    for (const QString& entry : m_entries)
        text += entry + separator;
    return text;
}
