// One entry of a format catalogue: a list of items separated by character 31 whose item 0 is the
// entry's kind. Items past the last separator follow the tokenizer's rule (the last item when it
// is not empty); numbers read like the C library's leading-number conversion.
#pragma once

#include <QString>
#include <QStringList>

// The kinds of entry (item 0).
enum class ObjektArt
{
    Ende = 0, // also a non-numeric item 0: the list of entries ends here
    Datenfeld = 3,
    Seitenzaehler = 60,
    Datum = 61,
    Uhrzeit = 62,
    Text = 70,
    Bilddatei = 80,
    Bildfeld = 81,
    Titelzeile = 90,
    Einstellungen = 96,
};

// Leading white space, an optional sign and the digits up to the first other character; 0 when
// there are none.
int LeadingNumber(QStringView text);

class Formatobjekt
{
public:
    Formatobjekt() = default;
    explicit Formatobjekt(ObjektArt kind);
    // Reads a stored entry.
    static Formatobjekt FromEntry(const QString& entry);

    ObjektArt Kind() const { return static_cast<ObjektArt>(Number(0)); }
    // The item as stored, by the tokenizer's rule.
    QString Item(int index) const;
    // The item with trailing blanks removed.
    QString Text(int index) const;
    int Number(int index) const { return LeadingNumber(Item(index)); }
    bool Flag(int index) const { return Number(index) != 0; }

    // Sets an item, adding empty items before it as needed.
    void Set(int index, const QString& value);
    void Set(int index, int value) { Set(index, QString::number(value)); }

    int Count() const { return int(m_items.size()); }
    // The entry to store: the items joined by character 31, no separator after the last.
    QString Entry() const;

private:
    QStringList m_items;
};
