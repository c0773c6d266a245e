// MEMO3 of an address record: entries each ended by character 31, first the picture paths
// ("FELD:path") in form order, then the entries of the combo boxes ("FELD=entry") in form order.
// Keys are matched at the start of an entry only.
#pragma once

#include "addressfile/memo/EintragsListe.h"

class Memo3
{
public:
    static Memo3 Parse(const QString& memo);
    QString Text() const;

    // The path stored for a picture field, blanks at both ends removed; empty when there is none.
    QString PicturePath(const QString& pictureField) const;
    void SetPicturePath(const QString& pictureField, const QString& path);

    // The entries a combo box of this field keeps for the record.
    QStringList ComboEntries(const QString& field) const;
    void SetComboEntries(const QString& field, const QStringList& entries);

    const EintragsListe& Entries() const { return m_list; }

private:
    static QString PictureKey(const QString& field);
    static QString ComboKey(const QString& field);
    // Picture entries stay ahead of the combo-box entries.
    void Order();

    EintragsListe m_list;
};
