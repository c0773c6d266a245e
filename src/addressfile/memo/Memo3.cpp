/*
 * Keeps picture paths and combo-box entries in one list, told apart by the ":" or "=" that ends
 * their key. Parse keeps the stored order; each setter puts the pictures first again.
 */
#include "addressfile/memo/Memo3.h"

#include "foundation/Separators.h"

namespace {

constexpr QChar EntryEnd = sep::Keyword;

} // namespace

QString Memo3::PictureKey(const QString& field)
{
    return field.trimmed() + u':';
}

// Unlike a picture key, this one is put in capitals: " ort" gives "ORT=".
QString Memo3::ComboKey(const QString& field)
{
    return field.trimmed().toUpper() + u'=';
}

Memo3 Memo3::Parse(const QString& memo)
{
    Memo3 result;
    result.m_list = EintragsListe::Parse(memo, EntryEnd);
    return result;
}

QString Memo3::Text() const
{
    return m_list.Ended(EntryEnd);
}

QString Memo3::PicturePath(const QString& pictureField) const
{
    return m_list.FirstValueOf(PictureKey(pictureField)).value_or(QString()).trimmed();
}

void Memo3::SetPicturePath(const QString& pictureField, const QString& path)
{
    const QString trimmed = path.trimmed();
    // An empty path passes no values, which removes the picture's entries; otherwise several are
    // reduced to one.
    m_list.SetValuesOf(PictureKey(pictureField),
                       trimmed.isEmpty() ? QStringList{} : QStringList{trimmed});
    Order();
}

QStringList Memo3::ComboEntries(const QString& field) const
{
    return m_list.ValuesOf(ComboKey(field));
}

void Memo3::SetComboEntries(const QString& field, const QStringList& entries)
{
    QStringList unique;
    for (const QString& entry : entries)
        if (!entry.isEmpty() && !unique.contains(entry))
            unique.append(entry);
    m_list.SetValuesOf(ComboKey(field), unique);
    Order();
}

// Keeps the order within both groups. "BILD:a=b" is a picture, "ORT=a:b" a combo entry, and an
// entry with neither sign goes to the combo entries.
void Memo3::Order()
{
    // A picture entry is one whose first ":" comes before any "=".
    QStringList pictures, combos;
    for (const QString& entry : m_list.Entries()) {
        const qsizetype colon = entry.indexOf(u':'), equals = entry.indexOf(u'=');
        const bool picture = colon >= 0 && (equals < 0 || colon < equals);
        (picture ? pictures : combos).append(entry);
    }
    m_list = EintragsListe(pictures + combos);
}
