// A list of entries kept inside one memo text: the keywords of MEMO2, its document paths, and the
// picture paths and combo-box entries of MEMO3. Entries are matched whole, never as a part of a
// longer one, and a key ("ORT=", "BILD:") is looked for at the start of an entry only, so "ORT="
// never finds "GEBURTSORT=". Empty entries are dropped; the order is kept.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The text without trailing blanks, tabs, line ends, vertical tabs and form feeds.
QString WithoutTrailingWhite(const QString& text);

class EintragsListe
{
public:
    EintragsListe() = default;
    explicit EintragsListe(QStringList entries);
    static EintragsListe Parse(QStringView text, QChar separator);

    const QStringList& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    bool Contains(const QString& entry) const { return m_entries.contains(entry); }

    // Appends the entry unless it is there; false when nothing changed.
    bool Add(const QString& entry);
    // Removes the first occurrence; false when there is none.
    bool RemoveFirst(const QString& entry);
    // Renames every occurrence of from, unless to is there already or from is not.
    bool Rename(const QString& from, const QString& to);

    // What follows the key in each entry that begins with it, in order.
    QStringList ValuesOf(const QString& key) const;
    std::optional<QString> FirstValueOf(const QString& key) const;
    // Replaces the entries that begin with the key by key + value for each value, where the first
    // of them stood (at the end when there was none). Other entries stay as they are.
    void SetValuesOf(const QString& key, const QStringList& values);

    // Every entry between separators, one before the first: "|a|b|" (the keyword part of MEMO2).
    QString Framed(QChar separator) const;
    // Every entry followed by the separator: "a|b|" (MEMO3).
    QString Ended(QChar separator) const;
    // The entries joined: "a|b" (the document part of MEMO2).
    QString Joined(QChar separator) const { return m_entries.join(separator); }

private:
    QStringList m_entries;
};
