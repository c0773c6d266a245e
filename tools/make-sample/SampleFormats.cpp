/*
 * Composes three print formats from placed objects and saves each in the catalogue of its kind
 * beside the address file. Object makes a plain piece without fill or frame, the format's function
 * then changes alignment, frame or fill, and Save turns the list into text entries. Places are in
 * tenths of a millimetre. The field names in the objects must be those that WriteSampleFile gives
 * its table. WriteSampleFormats removes the old catalogues before the first format is saved.
 */
#include "SampleFormats.h"

#include "addressfile/formats/Formatkatalog.h"
#include "formats/Druckobjekt.h"
#include "formats/EtikettenLayout.h"

#include <QFile>

namespace {

// The order of the members matters, as callers fill them by position: {150, 130, 1000, 100} starts
// 15 mm from the left and 13 mm from the top and is 100 mm wide and 10 mm high.
struct Platz
{
    Zehntelmm x, y, width, height;
};

Druckobjekt Object(ObjektArt kind, VorlageArt format, const QString& text, Platz at, int size,
                   bool bold = false)
{
    Druckobjekt object = NewDruckobjekt(kind, format);
    // An empty text keeps what NewDruckobjekt has set for the kind, as for the date and the page
    // counter.
    if (!text.isEmpty())
        object.text = text;
    object.x = at.x;
    object.y = at.y;
    object.width = at.width;
    object.height = at.height;
    object.font.size = size;
    object.font.bold = bold;
    object.noFill = true;
    object.frameType = RahmenOhne;
    return object;
}

// A bottom line under the object, in the standard colour.
Druckobjekt Underlined(Druckobjekt object, int colour, Zehntelmm width)
{
    // Replaces the RahmenOhne that Object has set; the sides are then switched one by one so that
    // only the bottom remains.
    object.frameType = 1;
    object.frameTop = object.frameLeft = object.frameRight = false;
    object.frameBottom = true;
    object.frameColor = colour;
    object.frameWidth = width;
    return object;
}

// Objects are numbered from 0 in list order, since the size is read before the entry is added. A
// layout, given only for the label, follows them without a number. The catalogue is closed here
// only after a successful save, and both must succeed.
bool Save(const QString& addressFile, KatalogArt art, const QString& name,
          const std::vector<Druckobjekt>& objects, const QString& layout = {})
{
    auto catalogue = Formatkatalog::Open(Formatkatalog::PathFor(addressFile, art),
                                         Formatkatalog::Missing::Create);
    if (!catalogue)
        return false;
    QStringList entries;
    for (const Druckobjekt& object : objects)
        entries << DruckobjektEntry(object, int(entries.size()));
    if (!layout.isEmpty())
        entries << layout;
    return catalogue->Save(Format{}, name, entries, addressFile).recNo != 0 && catalogue->Close();
}

bool TelephoneList(const QString& addressFile)
{
    const VorlageArt list = VorlageArt::Liste;
    const auto text = [&](const QString& caption, Platz at, int size, bool bold = false) {
        return Object(ObjektArt::Text, list, caption, at, size, bold);
    };
    // The columns: running number, name, firm, telephone, mobile; rows from 36 mm down to 280 mm.
    struct Spalte
    {
        QString title, fields;
        Zehntelmm x, width;
        int alignment = 0;
    };
    // Each column ends 2 or 3 mm before the next begins: Name runs from 290 to 790 and Firma
    // starts at 810. Widening one means moving those to its right; the last ends at 1930, like the
    // date.
    const std::vector<Spalte> columns = {
        {QStringLiteral("Nr."), QStringLiteral("Lfd."), 150, 110, 2},
        {QStringLiteral("Name"), QStringLiteral("VORNAME+NACHNAME"), 290, 500},
        {QStringLiteral("Firma"), QStringLiteral("FIRMA"), 810, 480},
        {QStringLiteral("Telefon"), QStringLiteral("TELEFON"), 1310, 300},
        {QStringLiteral("Handy"), QStringLiteral("HANDY"), 1630, 300},
    };
    std::vector<Druckobjekt> objects = {
        text(QStringLiteral("Telefonliste"), {150, 130, 1000, 100}, 20, true),
        Object(ObjektArt::Datum, list, {}, {1480, 160, 450, 60}, 11),
        // The page's number is centred under the columns (15 mm to 193 mm): "Seite" ends at
        // the middle, the number begins a blank's width after it.
        text(QStringLiteral("Seite"), {740, 2830, 300, 60}, 11),
        Object(ObjektArt::Seitenzaehler, list, {}, {1055, 2830, 300, 60}, 11),
    };
    // The places count in the list above: 1 is the date, 2 the word Seite. An object put in before
    // them would shift both. Seite has to end at 740 + 300 = 1040, the middle between 150 and
    // 1930.
    objects[1].alignment = 2;
    objects[2].alignment = 2;
    // Heading and field share place, width and alignment, so they stay in line. The field's box
    // reaches from 370 to 2770 and ends 6 mm above the page number at 2830.
    for (const Spalte& column : columns) {
        Druckobjekt heading =
            Underlined(text(column.title, {column.x, 290, column.width, 60}, 12, true), 0, 4);
        heading.alignment = column.alignment;
        objects.push_back(heading);
        Druckobjekt field = Object(ObjektArt::Datenfeld, list, column.fields,
                                   {column.x, 370, column.width, 2400}, 12);
        field.alignment = column.alignment;
        objects.push_back(Underlined(field, 8, 2));
    }
    return Save(addressFile, KatalogArt::Liste, QStringLiteral("Telefonliste"), objects);
}

bool AddressLabel(const QString& addressFile)
{
    EtikettenLayout layout; // 70 x 35 mm, 3 across and 8 down, 8,5 mm from the top
    const VorlageArt label = VorlageArt::Etikett;
    // The text starts 7 mm in and 4.5 mm down. Five rows of 5.5 mm end at 45 + 275 = 320 of the
    // label's 350, and 70 + 560 = 630 stays within its 700. A further row would go beyond the
    // label.
    const Zehntelmm left = layout.side + 70, top = layout.top + 45;
    const auto line = [&](const QString& fields, int row, bool bold = false) {
        return Object(ObjektArt::Datenfeld, label, fields, {left, top + row * 55, 560, 55}, 12,
                      bold);
    };
    // Salutation and title above the name, as each line's fields stand in the designer
    // ("<ANREDE>+<TITEL>") within the label's width.
    const std::vector<Druckobjekt> objects = {
        line(QStringLiteral("FIRMA"), 0),
        line(QStringLiteral("ANREDE+TITEL"), 1),
        line(QStringLiteral("VORNAME+NACHNAME"), 2),
        line(QStringLiteral("STRASSE+HAUSNR"), 3),
        line(QStringLiteral("PLZ+ORT"), 4, true),
    };
    return Save(addressFile, KatalogArt::Etikett, QStringLiteral("Adressetikett 70 x 35"), objects,
                EtikettenLayoutEntry(layout));
}

bool IndexCard(const QString& addressFile)
{
    const VorlageArt card = VorlageArt::Karteikarte;
    // An A6 card, 148 x 105 mm, in the paper's top left corner with 1 cm to spare.
    Druckobjekt frame =
        Object(ObjektArt::Text, card, QStringLiteral(" "), {100, 100, 1480, 1050}, 10);
    // The frame's text is a single blank because an empty one would leave the default text in
    // place.
    frame.frameType = 1;
    frame.frameWidth = 3;
    frame.frameColor = 7;
    std::vector<Druckobjekt> objects = {
        frame,
        Object(ObjektArt::Datenfeld, card, QStringLiteral("VORNAME+NACHNAME"), {170, 170, 900, 90},
               18, true),
        Object(ObjektArt::Datenfeld, card, QStringLiteral("KUNDENNR"), {1100, 180, 410, 60}, 11),
        Object(ObjektArt::Datenfeld, card, QStringLiteral("FIRMA"), {170, 270, 1340, 60}, 13),
        Object(ObjektArt::Datenfeld, card, QStringLiteral("STRASSE+HAUSNR"), {170, 340, 1340, 60},
               13),
        Object(ObjektArt::Datenfeld, card, QStringLiteral("PLZ+ORT"), {170, 410, 1340, 60}, 13),
    };
    // The customer number, whose box ends at 1100 + 410 = 1510 like those of the lines below it.
    objects[2].alignment = 2;
    const std::vector<std::pair<QString, QString>> rows = {
        {QStringLiteral("Telefon:"), QStringLiteral("TELEFON")},
        {QStringLiteral("Handy:"), QStringLiteral("HANDY")},
        {QStringLiteral("E-Mail:"), QStringLiteral("EMAIL")},
        {QStringLiteral("Geburtstag:"), QStringLiteral("GEBURTSTAG")},
        {QStringLiteral("Kategorie:"), QStringLiteral("KATEGORIE")},
    };
    // Rows follow every 6.5 mm from 540 to 800, which leaves y at 865. The remark starts 2 mm
    // lower at 885 and ends at 1035, above the card's lower edge at 1150.
    Zehntelmm y = 540;
    for (const auto& [caption, field] : rows) {
        objects.push_back(Object(ObjektArt::Text, card, caption, {170, y, 280, 55}, 11, true));
        objects.push_back(Object(ObjektArt::Datenfeld, card, field, {460, y, 1050, 55}, 11));
        y += 65;
    }
    objects.push_back(Object(ObjektArt::Text, card, QStringLiteral("Bemerkung:"),
                             {170, y + 20, 280, 55}, 11, true));
    objects.push_back(Object(ObjektArt::Datenfeld, card, QStringLiteral("BEMERKUNG"),
                             {460, y + 20, 1050, 150}, 11));
    // The list holds a copy of frame, so the fill must be set on its first element. Clearing
    // noFill is needed because Object has set it.
    objects.front().noFill = false;
    objects.front().fill = QColor(255, 253, 240);
    return Save(addressFile, KatalogArt::Karteikarte, QStringLiteral("Karteikarte A6"), objects);
}

} // namespace

bool WriteSampleFormats(const QString& addressFile)
{
    // Save opens a catalogue that is already there, so old ones must go first. After that the
    // first format that fails stops the rest, and those already saved remain.
    for (KatalogArt art : {KatalogArt::Liste, KatalogArt::Etikett, KatalogArt::Karteikarte})
        QFile::remove(Formatkatalog::PathFor(addressFile, art));
    return TelephoneList(addressFile) && AddressLabel(addressFile) && IndexCard(addressFile);
}
