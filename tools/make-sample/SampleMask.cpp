/*
 * Builds the form of the sample address file as one flat list of mask objects, and the table
 * columns to go with it. A layout helper walks down each card row by row and numbers the fields
 * through a counter that all cards share; the picture and the secondary dialog are placed by hand.
 * Sort orders and the duplicate definition travel in the same list, as entries without a card.
 * Field names and lengths stand both in the mask and in the columns and have to agree.
 */
#include "SampleMask.h"

namespace {

// Lays out one card: labels on the left, fields beside them, one row after another.
class CardLayout
{
public:
    CardLayout(std::vector<MaskObject>& mask, int card)
        : m_mask(mask)
        , m_card(card)
    {}

    void Card(const QString& caption)
    {
        MaskObject object;
        object.kind = MaskKind::Card;
        object.text = caption;
        object.card = m_card;
        m_mask.push_back(object);
    }

    // A field in a row of its own, or beside the previous one (beside = its x position).
    MaskObject& Field(MaskKind kind, const QString& label, const QString& name, int length,
                      int role, int width, int beside = 0, int height = 22)
    {
        // Zero means a row of its own, so no field can stand beside another at x 0. A field beside
        // the first gets no label here; LabelAt supplies one where it is wanted. From the starting
        // values the first row lands at y 20 + 30 = 50, the next at 80.
        if (!beside) {
            m_y += m_rowStep;
            if (!label.isEmpty())
                Label(label, QRect(24, m_y + 3, 118, 18));
        }
        // Takes effect at the next row: a field 22 high moves it down by 30, one 90 high by 98.
        // The last field of a row decides, as each sets it anew.
        m_rowStep = height + 8;
        MaskObject object;
        object.kind = kind;
        // Three digits with leading zeros: FIRMA gets 000, LAND as the eleventh field 010.
        object.number = QStringLiteral("%1").arg(m_fieldNumber++, 3, 10, QChar(u'0'));
        object.text = label;
        object.field = name;
        object.length = length;
        object.role = role;
        object.card = m_card;
        object.frame = QStringLiteral("1");
        object.rect = QRect(beside ? beside : 150, m_y, width, height);
        m_mask.push_back(object);
        // The reference points into the vector and holds only until the next object is appended,
        // so callers finish their changes before adding anything.
        return m_mask.back();
    }

    void Label(const QString& text, const QRect& rect)
    {
        MaskObject object;
        object.kind = MaskKind::Label;
        object.text = text;
        object.card = m_card;
        object.type = 1;
        object.rect = rect;
        object.frame = QStringLiteral("0");
        m_mask.push_back(object);
    }

    // A label in the current row, in front of a field beside the first.
    void LabelAt(const QString& text, int x, int width)
    {
        Label(text, QRect(x, m_y + 3, width, 18));
    }

    void Frame(const QString& caption, int rows)
    {
        MaskObject object;
        object.kind = MaskKind::GroupFrame;
        object.text = caption;
        object.card = m_card;
        object.type = 1;
        // Sized in advance, so Frame comes before its rows and must be told their number. For
        // Anschrift m_y is 150: the frame begins at 150 + 30 - 10 = 170 and ends 3 * 30 + 22 = 112
        // lower, at 282. The 14 added afterwards put its rows at 194, 224 and 254, the last ending
        // at 276.
        object.rect = QRect(12, m_y + m_rowStep - 10, 600, rows * 30 + 22);
        m_mask.push_back(object);
        m_y += 14;
    }

    void Gap(int pixels) { m_y += pixels; }

    // Static so that the numbers run on from card to card and into the dialog, which draws them
    // without a layout.
    static int s_fieldNumber;

private:
    // The layouts append to the caller's vector, which must outlive them.
    std::vector<MaskObject>& m_mask;
    int m_card;
    int m_y = 20;
    int m_rowStep = 30;
    int& m_fieldNumber = s_fieldNumber;
};

int CardLayout::s_fieldNumber = 0;

// Appends one entry per field, all under the same name and in the order of the parts. The count
// travels as the width of the rectangle: NAME becomes two entries, NACHNAME with 20 and VORNAME
// with 15.
void SortOrder(std::vector<MaskObject>& mask, const QString& name,
               const std::vector<std::pair<QString, int>>& parts)
{
    for (const auto& [field, count] : parts) {
        MaskObject object;
        object.kind = MaskKind::SortDefinition;
        object.text = name;
        object.field = field;
        object.rect = QRect(0, 0, count, 0);
        mask.push_back(object);
    }
}

} // namespace

std::vector<MaskObject> SampleMask()
{
    // The counter outlives the call; without the reset a second mask would begin at 027.
    CardLayout::s_fieldNumber = 0;
    std::vector<MaskObject> mask;

    CardLayout address(mask, 0);
    address.Card(QStringLiteral("Adr&esse"));
    address.Field(MaskKind::Edit, QStringLiteral("Firma:"), QStringLiteral("FIRMA"), 40, 1, 440)
        .quickSearch = true;
    MaskObject& salutation = address.Field(MaskKind::ListBox, QStringLiteral("Anrede:"),
                                           QStringLiteral("ANREDE"), 10, 5, 120);
    // Replaces the text that Field set with the entries of the list, separated by character 29.
    // The label "Anrede:" stays, being an object of its own.
    salutation.text = QStringLiteral("Herr") + QChar(char16_t(29)) + QStringLiteral("Frau") +
                      QChar(char16_t(29)) + QStringLiteral("Firma");
    address.LabelAt(QStringLiteral("Titel:"), 290, 45);
    address.Field(MaskKind::Edit, QString(), QStringLiteral("TITEL"), 15, 7, 150, 340);
    address.Field(MaskKind::Edit, QStringLiteral("Vorname:"), QStringLiteral("VORNAME"), 25, 4,
                  220);
    address
        .Field(MaskKind::Edit, QStringLiteral("Nachname:"), QStringLiteral("NACHNAME"), 30, 3, 280)
        .quickSearch = true;
    address.Gap(10);
    address.Frame(QStringLiteral("Anschrift"), 3);
    address.Field(MaskKind::Edit, QStringLiteral("Straße/Nr.:"), QStringLiteral("STRASSE"), 40, 12,
                  330);
    address.Field(MaskKind::Edit, QString(), QStringLiteral("HAUSNR"), 8, 13, 90, 490);
    address.Field(MaskKind::Edit, QStringLiteral("PLZ/Ort:"), QStringLiteral("PLZ"), 5, 15, 70)
        .quickSearch = true;
    address.Field(MaskKind::Edit, QString(), QStringLiteral("ORT"), 30, 11, 350, 230).quickSearch =
        true;
    address.Field(MaskKind::Edit, QStringLiteral("Land:"), QStringLiteral("LKZ"), 3, 9, 50);
    address.Field(MaskKind::Edit, QString(), QStringLiteral("LAND"), 25, 10, 220, 210);
    // Leaves the frame: the next row goes from 254 to 254 + 26 + 30 = 310, clear of the frame's
    // end at 282.
    address.Gap(26);
    address
        .Field(MaskKind::AddressNumber, QStringLiteral("Kundennummer:"), QStringLiteral("KUNDENNR"),
               9, 0, 110)
        .quickSearch = true;

    // A photo beside the address; the record keeps its path with its pictures.
    MaskObject photo;
    photo.kind = MaskKind::PictureField;
    photo.field = QStringLiteral("FOTO");
    photo.card = 0;
    photo.frame = QStringLiteral("1");
    // Right of the Anschrift frame, which ends at 12 + 600 = 612.
    photo.rect = QRect(620, 55, 120, 150);
    mask.push_back(photo);

    // A new layout starts again at the top, while the field numbers go on: TELEFON gets 012.
    CardLayout contact(mask, 1);
    contact.Card(QStringLiteral("Komm&unikation"));
    contact
        .Field(MaskKind::Edit, QStringLiteral("Telefon:"), QStringLiteral("TELEFON"), 25, 19, 220)
        .quickSearch = true;
    contact.Field(MaskKind::Edit, QStringLiteral("Mobil:"), QStringLiteral("HANDY"), 25, 20, 220);
    contact.Field(MaskKind::Edit, QStringLiteral("Telefax:"), QStringLiteral("TELEFAX"), 25, 21,
                  220);
    contact.Field(MaskKind::Edit, QStringLiteral("E-Mail:"), QStringLiteral("EMAIL"), 60, 22, 380);
    contact.Field(MaskKind::Edit, QStringLiteral("Internet:"), QStringLiteral("INTERNET"), 60, 23,
                  380);
    contact.Gap(10);
    contact.Field(MaskKind::ComboBox, QStringLiteral("Briefanrede:"), QStringLiteral("BRIEFANR"),
                  50, 6, 380);

    CardLayout more(mask, 2);
    more.Card(QStringLiteral("&Weiteres"));
    MaskObject& birthday = more.Field(MaskKind::Edit, QStringLiteral("Geburtstag:"),
                                      QStringLiteral("GEBURTSTAG"), 8, 0, 110);
    birthday.type = 2;
    more.Field(MaskKind::ComboBox, QStringLiteral("Kategorie:"), QStringLiteral("KATEGORIE"), 20, 0,
               220);
    MaskObject& revenue = more.Field(MaskKind::Edit, QStringLiteral("Umsatz (€):"),
                                     QStringLiteral("UMSATZ"), 12, 0, 130);
    // Type 1 with two decimals matches the numeric column UMSATZ; type 2 goes with the date column
    // and type 3 with the logical one.
    revenue.type = 1;
    revenue.decimals = 2;
    MaskObject& newsletter =
        more.Field(MaskKind::CheckBox, QString(), QStringLiteral("NEWSLETTER"), 1, 0, 260);
    // Field was given no label, so the box carries its caption itself.
    newsletter.text = QStringLiteral("Erhält den &Newsletter");
    newsletter.type = 3;
    MaskObject& remark = more.Field(MaskKind::MultiLineEdit, QStringLiteral("Bemerkung:"),
                                    QStringLiteral("BEMERKUNG"), 200, 0, 440, 0, 90);
    remark.decimals = 1;

    // The secondary addresses and the dialog in which they are entered.
    MaskObject secondary;
    secondary.kind = MaskKind::SecondaryAddresses;
    secondary.text = QStringLiteral("Ansprechpartner");
    secondary.card = 1;
    // Clear of BRIEFANR, the last field of this card, which ends at 210 + 22 = 232.
    secondary.rect = QRect(150, 260, 380, 80);
    mask.push_back(secondary);
    MaskObject dialog;
    dialog.kind = MaskKind::Card;
    // The dialog's labels, entries and buttons repeat this 9 instead of setting a card, which ties
    // them to it.
    dialog.roleSet = 9;
    dialog.text = QStringLiteral("Ansprechpartner");
    dialog.rect = QRect(0, 0, 402, 200);
    mask.push_back(dialog);
    // Below the caption strip of the dialog, which the designer keeps free. The date since when
    // someone is the contact is today's in a new one.
    int y = 40;
    for (const auto& [label, field, role, date] :
         {std::tuple{QStringLiteral("Name:"), QStringLiteral("NAME"), 3, false},
          std::tuple{QStringLiteral("Funktion:"), QStringLiteral("FUNKTION"), 0, false},
          std::tuple{QStringLiteral("Telefon:"), QStringLiteral("TELEFON"), 19, false},
          std::tuple{QStringLiteral("Kontakt seit:"), QStringLiteral("SEIT"), 0, true}}) {
        MaskObject caption;
        caption.kind = MaskKind::Label;
        caption.roleSet = 9;
        caption.text = label;
        caption.type = 1;
        caption.frame = QStringLiteral("0");
        caption.rect = QRect(24, y + 3, 92, 18);
        mask.push_back(caption);
        MaskObject entry;
        entry.kind = MaskKind::Edit;
        entry.roleSet = 9;
        // Goes on with the cards' counter, so the four entries get 023 to 026.
        entry.number = QStringLiteral("%1").arg(CardLayout::s_fieldNumber++, 3, 10, QChar(u'0'));
        entry.text = label.chopped(1); // the list's heading, without the colon
        entry.field = field;
        entry.length = date ? 8 : 30;
        entry.type = date ? 2 : 0;
        entry.decimals = date ? 1 : 0;
        entry.role = role;
        entry.frame = QStringLiteral("1");
        entry.rect = QRect(120, y, date ? 100 : 270, 22);
        mask.push_back(entry);
        y += 30;
    }
    // OK (role 0) and Cancel below the fields, flush with their right edge.
    for (const auto& [caption, role, x] : {std::tuple{QStringLiteral("&OK"), 0, 230},
                                           std::tuple{QStringLiteral("&Abbrechen"), 1, 315}}) {
        MaskObject button;
        button.kind = MaskKind::Button;
        button.roleSet = 9;
        button.role = role;
        button.text = caption;
        button.frame = QStringLiteral("0");
        // After four rows y is 40 + 4 * 30 = 160, so the buttons span 166 to 189 within the
        // dialog's height of 200. Cancel ends at 315 + 75 = 390, as the fields do at 120 + 270.
        button.rect = QRect(x, y + 6, 75, 23);
        mask.push_back(button);
    }

    SortOrder(mask, QStringLiteral("NAME"),
              {{QStringLiteral("NACHNAME"), 20}, {QStringLiteral("VORNAME"), 15}});
    SortOrder(mask, QStringLiteral("ORT"),
              {{QStringLiteral("PLZ"), 5}, {QStringLiteral("ORT"), 20}});
    SortOrder(mask, QStringLiteral("FIRMA"), {{QStringLiteral("FIRMA"), 30}});

    // The duplicate definition's entries carry their own numbers, from 000 on.
    int criterion = 0;
    for (const auto& [field, count] :
         {std::pair{QStringLiteral("NACHNAME"), 15}, std::pair{QStringLiteral("VORNAME"), 10},
          std::pair{QStringLiteral("PLZ"), 5}}) {
        MaskObject entry;
        entry.kind = MaskKind::DuplicateDefinition;
        entry.number = QStringLiteral("%1").arg(criterion++, 3, 10, QChar(u'0'));
        entry.text = field;
        // The count travels as the width, as in SortOrder.
        entry.rect = QRect(0, 0, count, 0);
        mask.push_back(entry);
    }
    return mask;
}

std::vector<dbase::Field> SampleFields()
{
    using dbase::FieldType;
    const auto text = [](const char* name, int length) {
        return dbase::Field{name, FieldType::Character, length, 0, 0};
    };
    // A changed length or name has to be changed in SampleMask too. FOTO and the dialog's own
    // fields have no column here.
    return {text("FIRMA", 40),
            text("ANREDE", 10),
            text("TITEL", 15),
            text("VORNAME", 25),
            text("NACHNAME", 30),
            text("STRASSE", 40),
            text("HAUSNR", 8),
            text("PLZ", 5),
            text("ORT", 30),
            text("LKZ", 3),
            text("LAND", 25),
            text("KUNDENNR", 9),
            text("TELEFON", 25),
            text("HANDY", 25),
            text("TELEFAX", 25),
            text("EMAIL", 60),
            text("INTERNET", 60),
            text("BRIEFANR", 50),
            dbase::Field{"GEBURTSTAG", FieldType::Date, 8, 0, 0},
            text("KATEGORIE", 20),
            dbase::Field{"NEWSLETTER", FieldType::Logical, 1, 0, 0},
            dbase::Field{"UMSATZ", FieldType::Numeric, 12, 2, 0},
            text("BEMERKUNG", 200)};
}
