// One object of an address file's mask, as one record of its mask table describes it: a card,
// a field object, a label, a frame, a picture, the background, or an entry of the duplicate
// definition.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// The kinds of mask object, as the mask table stores them.
enum class MaskKind
{
    Card = 0,
    Edit = 3,
    MultiLineEdit = 4,
    ComboBox = 5,
    ListBox = 6,
    CheckBox = 7,
    AddressNumber = 8,
    SecondaryAddresses = 9,
    Label = 70,
    GroupFrame = 71,
    Picture = 80,
    PictureField = 81,
    Button = 82,
    BackgroundPicture = 94,
    BackgroundColor = 95,
    SortDefinition = 98,
    DuplicateDefinition = 99,
};

// What a field object may be used for.
enum class MaskAccess
{
    Writable = 0,
    ReadOnly = 1,
    Invisible = 2,
};

struct MaskObject
{
    QString number; // NUMMER: three digits for field objects and their list entries
    QString text;   // BEZEICHN: caption, label, path or entry text (list entries joined by 29)
    int type = 0;   // ART: data type of a field (0 text, 1 number, 2 date, 3 logical), or a
                    // display switch of a static object
    MaskAccess access = MaskAccess::Writable; // ZUGRIFF
    int length = 0;                           // ANZAHL
    int decimals = 0;             // DEZIMAL: decimals, scroll bars, alignment or picture placement
    QRect rect;                   // POS_X, POS_Y, BREITE, HOEHE in the form's pixels
    QString fontName;             // F_NAME; empty: the default font
    int fontWidth = 0;            // F_BREITE
    int fontHeight = 0;           // F_HOEHE
    bool bold = false;            // F_STIL 3
    bool italic = false;          // F_KURSIV
    bool underline = false;       // F_UNTERS
    bool strikeOut = false;       // F_DURCHS
    QColor textColor = Qt::black; // F_ROT, F_GRUEN, F_BLAU
    MaskKind kind = MaskKind::Edit; // OBJEKT
    int card = 0;                   // KARTE: 0 to 9
    int role = 0;             // EIGENSCH: role of a field object (1 Name/Firma1 ... 26 bank place)
    bool quickSearch = false; // SUCHEN
    int roleSet = 0;          // GRUPPE: 0 to 2; 9 marks the secondary-address dialog
    QString frame;            // RAHMEN: frame or border style as a digit
    QColor fillColor = Qt::white; // H_ROT, H_GRUEN, H_BLAU
    QString owner;                // EIGENTUM, descrambled (first card of the main mask only)
    QString password;             // OEFFNEN, descrambled (first card of the main mask only)
    QString field;                // FELD: the address table's field, upper case
    int borderWidth = 1;          // R_BREITE
    int borderColor = 0;          // R_FARBE: index of the standard colours
    bool borderTop = false, borderBottom = false, borderLeft = false, borderRight = false;

    bool IsFieldObject() const { return kind >= MaskKind::Edit && kind <= MaskKind::AddressNumber; }
    bool InSecondaryDialog() const { return roleSet == 9; }
};
