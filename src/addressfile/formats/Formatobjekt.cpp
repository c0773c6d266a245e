/*
 * Splits a stored entry into items, hands them out as text or numbers and joins them again for
 * storing. Reading and writing share the list m_items, so an entry taken in by FromEntry and
 * changed with Set comes back from Entry with its other items as they were. Number conversion does
 * not fail: text without leading digits gives 0, which as item 0 means ObjektArt::Ende.
 */
#include "addressfile/formats/Formatobjekt.h"

#include "foundation/LStringEx.h"
#include "foundation/Separators.h"

#include <limits>

int LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Testing after each digit keeps value far below the limit of long long, however many
        // digits follow; "99999999999" stops early and gives the largest int.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

Formatobjekt::Formatobjekt(ObjektArt kind)
    : m_items{QString::number(int(kind))}
{}

Formatobjekt Formatobjekt::FromEntry(const QString& entry)
{
    Formatobjekt object;
    object.m_items = entry.split(sep::FormatToken);
    return object;
}

QString Formatobjekt::Item(int index) const
{
    if (index < 0)
        return {};
    if (index < m_items.size())
        return m_items[index];
    // Past the end the tokenizer repeats a last item that is not empty.
    const LStringEx whole(m_items.join(sep::FormatToken));
    return whole.GetToken(index, sep::FormatToken);
}

QString Formatobjekt::Text(int index) const
{
    QString text = Item(index);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

void Formatobjekt::Set(int index, const QString& value)
{
    // Set(4, x) on an entry holding just its kind appends items 1 to 4, then fills item 4.
    while (m_items.size() <= index)
        m_items.append(QString());
    m_items[index] = value;
}

QString Formatobjekt::Entry() const
{
    return m_items.join(sep::FormatToken);
}
