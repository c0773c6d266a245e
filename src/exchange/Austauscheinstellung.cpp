/*
 * Turns one set of exchange settings into a single string and back, and keeps such strings in ten
 * numbered slots of a settings section. ToString escapes and joins the items, while FromString
 * splits first and unescapes afterwards, an order that keeps an escaped separator from cutting an
 * item in two. Austauschprofile finds a profile by the first item of a slot's string and holds no
 * copy of the slots, so its lookups read the settings store each time.
 */
#include "exchange/Austauscheinstellung.h"

#include "platform/Settings.h"

namespace {

constexpr QChar kEscape = u'\\';

QString SlotName(int k)
{
    return QStringLiteral("Format_%1").arg(k);
}

} // namespace

QString Austauscheinstellung::Escaped(const QString& item)
{
    QString escaped;
    escaped.reserve(item.size());
    for (QChar c : item) {
        if (c == u'@' || c == u'=' || c == kEscape)
            escaped += kEscape;
        escaped += c;
    }
    return escaped;
}

QString Austauscheinstellung::Unescaped(const QString& item)
{
    QString plain;
    plain.reserve(item.size());
    for (qsizetype i = 0; i < item.size(); ++i) {
        // A backslash at the very end escapes nothing and is kept as it stands.
        if (item[i] == kEscape && i + 1 < item.size())
            ++i;
        plain += item[i];
    }
    return plain;
}

QStringList Austauscheinstellung::Split(const QString& text, QChar separator)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == kEscape && i + 1 < text.size()) {
            // The backslash stays in the part, so "a\@b@c" gives "a\@b" and "c", and a field pair
            // can still be split at "=" before it is unescaped.
            part += text[i];
            part += text[++i];
        } else if (text[i] == separator) {
            parts << part;
            part.clear();
        } else {
            part += text[i];
        }
    }
    // Added even when empty, so the result has at least one part and front() works on an empty
    // slot's string.
    parts << part;
    return parts;
}

QString Austauscheinstellung::ToString() const
{
    // An empty path or table is stored as one blank, which FromString trims away again.
    const auto blankIfEmpty = [](const QString& t) {
        return t.isEmpty() ? QStringLiteral(" ") : t;
    };
    QStringList items{Escaped(name),
                      Escaped(blankIfEmpty(path)),
                      Escaped(blankIfEmpty(table)),
                      QString::number(formatPosition),
                      text.ascii ? QStringLiteral("1") : QStringLiteral("0"),
                      QString::number(text.fieldSeparator),
                      QString::number(text.delimiter),
                      QString::number(text.recordSeparator)};
    for (const QString& field : fields)
        items << field; // pairs are escaped by whoever builds them
    return items.join(u'@');
}

std::optional<Austauscheinstellung> Austauscheinstellung::FromString(const QString& stored)
{
    const QStringList items = Split(stored, u'@');
    if (items.size() < 8)
        return std::nullopt;
    Austauscheinstellung s;
    s.name = Unescaped(items[0]).trimmed();
    s.path = Unescaped(items[1]).trimmed();
    s.table = Unescaped(items[2]).trimmed();
    // Any position of a list is kept (the import's lists run past 25, to the ODBC sources); the
    // file page moves one beyond the list as built on this machine to the first entry.
    s.formatPosition = qMax(0, items[3].toInt());
    s.text.ascii = items[4].toInt() == 1;
    s.text.fieldSeparator = qMax(0, items[5].toInt());
    s.text.delimiter = qMax(0, items[6].toInt());
    // A negative stored value falls back to the line end, while text that is no number reads as 0.
    s.text.recordSeparator = items[7].toInt() < 0 ? Textoptionen::kLineEnd : items[7].toInt();
    // Empty items are dropped; the others stay escaped, as ToString writes them back unchanged.
    for (qsizetype i = 8; i < items.size(); ++i)
        if (!items[i].isEmpty())
            s.fields << items[i];
    return s;
}

Austauschprofile::Austauschprofile(QString section)
    : m_section(std::move(section))
{}

QString Austauschprofile::Slot(int k) const
{
    return Settings().String(m_section, SlotName(k));
}

QStringList Austauschprofile::Names() const
{
    QStringList names;
    for (int k = 1; k <= kSlots; ++k) {
        const QString stored = Slot(k);
        if (stored.isEmpty())
            continue;
        const QString name =
            Austauscheinstellung::Unescaped(Austauscheinstellung::Split(stored, u'@').front());
        if (!name.trimmed().isEmpty())
            names << name.trimmed();
    }
    return names;
}

QString Austauschprofile::LastName() const
{
    return Settings().String(m_section, u"Format");
}

QString Austauschprofile::Stored(const QString& name) const
{
    for (int k = 1; k <= kSlots; ++k) {
        const QString stored = Slot(k);
        const QString first =
            Austauscheinstellung::Unescaped(Austauscheinstellung::Split(stored, u'@').front());
        if (!stored.isEmpty() && first.trimmed() == name)
            return stored;
    }
    return {};
}

std::optional<Austauscheinstellung> Austauschprofile::Find(const QString& name) const
{
    // For an unknown name Stored gives an empty string, which splits into one item and so yields
    // nothing.
    return Austauscheinstellung::FromString(Stored(name));
}

bool Austauschprofile::Damaged(const QString& name) const
{
    return !name.isEmpty() && !Stored(name).isEmpty() && !Find(name);
}

bool Austauschprofile::Save(const Austauscheinstellung& settings)
{
    if (settings.name.trimmed().isEmpty())
        return true;
    Settings store;
    const QString stored = settings.ToString();
    store.SetValue(m_section, u"Format", settings.name);
    // The slots are read before the first one is written, because the shift below would overwrite
    // strings still needed.
    QStringList current;
    for (int k = 1; k <= kSlots; ++k)
        current << store.String(m_section, SlotName(k));
    for (int k = 1; k <= kSlots; ++k) {
        // A slot that cannot be parsed does not match. If no other slot matches either, the
        // profile goes to slot 1, where Stored meets it before the damaged one.
        const auto s = Austauscheinstellung::FromString(current[k - 1]);
        if (s && s->name == settings.name) {
            store.SetValue(m_section, SlotName(k), stored);
            return store.Sync();
        }
    }
    // A new name comes first; every other profile moves down one one.
    QStringList kept{stored};
    // Empty slots are passed over, which closes gaps: with slots 1 and 3 filled, the result is the
    // new profile, old 1, old 3. The slots beyond the list are then written empty.
    for (const QString& one : current)
        if (!one.isEmpty() && kept.size() < kSlots)
            kept << one;
    for (int k = 1; k <= kSlots; ++k)
        store.SetValue(m_section, SlotName(k), kept.value(k - 1));
    return store.Sync();
}
