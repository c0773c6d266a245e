/*
 * Turns the entries of a table layout record into a TabellenFormat and back. ReadTableFormat
 * chooses by the kind of each entry, and TableFormatEntries writes the same item positions, so a
 * change of position has to be made on both sides. Items 8 to 14 hold the font in column and title
 * entries alike, which lets ReadFont and WriteFont serve both. The row height belongs to the whole
 * table but is stored in each column entry. ResolveLayoutField finds the table field for one name
 * of a column's field list.
 */
#include "addressfile/formats/TabellenFormat.h"

#include "addressfile/formats/Formatobjekt.h"
#include "foundation/GermanText.h"
#include "resources/texts/AddressFile.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QColor Highlight()
{
    // The palette needs a GUI application. The cast gives null when there is no application object
    // or a plain QCoreApplication, and white is used then.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::palette().color(QPalette::Light)
               : QColor(Qt::white);
}

void ReadFont(const Formatobjekt& entry, SchriftBeschreibung& font)
{
    font.face = entry.Text(8).left(31);
    font.width = entry.Number(9);
    font.size = entry.Number(10);
    // Boldness is stored as 3 or 0, not as a flag: a 1 here reads as not bold.
    font.bold = entry.Number(11) == 3;
    font.italic = entry.Flag(12);
    font.underline = entry.Flag(13);
    font.strikeOut = entry.Flag(14);
}

void WriteFont(Formatobjekt& entry, const SchriftBeschreibung& font)
{
    entry.Set(8, font.face);
    entry.Set(9, font.width);
    entry.Set(10, font.size);
    entry.Set(11, font.bold ? 3 : 0);
    entry.Set(12, font.italic ? 1 : 0);
    entry.Set(13, font.underline ? 1 : 0);
    entry.Set(14, font.strikeOut ? 1 : 0);
}

} // namespace

QStringList TabellenSpalte::FieldNames() const
{
    QStringList names;
    // "A++B" gives A and B. A part of blanks alone is not empty for split, so it stays in the list
    // as an empty name, which ResolveLayoutField answers with -1.
    for (const QString& name : fields.split(u'+', Qt::SkipEmptyParts))
        names << name.trimmed();
    return names;
}

TabellenSpalte NewTableColumn()
{
    TabellenSpalte column;
    column.title = text::DefaultColumnTitle;
    column.background = Highlight();
    return column;
}

TabellenFormat ReadTableFormat(const Format& format, TabellenLeser reader)
{
    TabellenFormat table;
    table.name = format.name;
    table.recNo = format.recNo;
    bool rowHeightTaken = false;
    for (const QString& stored : format.entries) {
        const Formatobjekt entry = Formatobjekt::FromEntry(stored);
        switch (entry.Kind()) {
        case ObjektArt::Ende:
            // An empty or non-numeric entry also lands here, because its kind reads as 0; what was
            // collected so far is the result and later entries are not looked at.
            return table;
        case ObjektArt::Datenfeld: {
            TabellenSpalte column;
            column.fields = entry.Text(2);
            column.title = entry.Text(3);
            column.width = entry.Number(4);
            // With column heights 16 and 20 the designer ends with 20, while the table view keeps
            // 16.
            if (reader == TabellenLeser::Designer || !rowHeightTaken)
                table.rowHeight = entry.Number(5);
            rowHeightTaken = true;
            ReadFont(entry, column.font);
            column.textColor = entry.Number(15);
            // QColor turns invalid when a component lies outside 0 to 255, and an invalid
            // background would be replaced by the highlight colour on writing. Clamping keeps the
            // colour valid: 300 becomes 255.
            column.background =
                QColor(std::clamp(entry.Number(16), 0, 255), std::clamp(entry.Number(17), 0, 255),
                       std::clamp(entry.Number(18), 0, 255));
            column.alignment = entry.Number(19);
            column.frameType = entry.Number(20);
            column.frameColor = entry.Number(22);
            column.frameTop = entry.Flag(23);
            column.frameBottom = entry.Flag(24);
            column.frameLeft = entry.Flag(25);
            column.frameRight = entry.Flag(26);
            column.textCase = entry.Number(27);
            // For the table view noFill keeps its default, true, whatever the entry holds.
            if (reader == TabellenLeser::Designer)
                column.noFill = entry.Flag(28);
            table.columns.push_back(std::move(column));
            break;
        }
        case ObjektArt::Titelzeile:
            ReadFont(entry, table.titleFont);
            table.titleColor = entry.Number(15);
            if (reader == TabellenLeser::Ansicht && (table.titleColor < 0 || table.titleColor > 15))
                table.titleColor = 0;
            break;
        case ObjektArt::Einstellungen:
            table.cursorColumn = entry.Flag(1);
            table.cursorColumnWidth = entry.Number(2);
            // A blank item 3 would read as "no title row" with height 0. Skipping items 3 to 5
            // leaves the defaults of TabellenFormat: title row shown, height 18, equal row
            // heights.
            if (!entry.Item(3).trimmed().isEmpty()) {
                table.titleRow = entry.Flag(3);
                table.titleRowHeight = entry.Number(4);
                table.equalRowHeights = entry.Flag(5);
            }
            break;
        default:
            break; // entries of other kinds are passed over
        }
    }
    return table;
}

QStringList TableFormatEntries(const TabellenFormat& format)
{
    QStringList entries;
    const int columns = std::min<int>(int(format.columns.size()), MaxObjects(KatalogArt::Tabelle));
    for (int i = 0; i < columns; ++i) {
        const TabellenSpalte& column = format.columns[i];
        Formatobjekt entry(ObjektArt::Datenfeld);
        entry.Set(1, i);
        entry.Set(2, column.fields);
        entry.Set(3, column.title);
        entry.Set(4, column.width);
        entry.Set(5, format.rowHeight);
        entry.Set(6, QString());
        entry.Set(7, QString());
        WriteFont(entry, column.font);
        entry.Set(15, column.textColor);
        // The highlight colour is settled at this moment and stored as plain numbers, so a layout
        // read back has a fixed background that no longer follows the palette.
        const QColor background = column.background.isValid() ? column.background : Highlight();
        entry.Set(16, background.red());
        entry.Set(17, background.green());
        entry.Set(18, background.blue());
        entry.Set(19, column.alignment);
        entry.Set(20, column.frameType);
        entry.Set(21, QString());
        entry.Set(22, column.frameColor);
        entry.Set(23, column.frameTop ? 1 : 0);
        entry.Set(24, column.frameBottom ? 1 : 0);
        entry.Set(25, column.frameLeft ? 1 : 0);
        entry.Set(26, column.frameRight ? 1 : 0);
        entry.Set(27, column.textCase);
        entry.Set(28, column.noFill ? 1 : 0);
        entries << entry.Entry();
    }
    Formatobjekt title(ObjektArt::Titelzeile);
    // Items 1 to 7 stay empty so that the font starts at item 8 and the colour sits at 15, as in a
    // column entry.
    for (int i = 1; i <= 7; ++i)
        title.Set(i, QString());
    WriteFont(title, format.titleFont);
    title.Set(15, format.titleColor);
    entries << title.Entry();
    // The title row always gets its place, the settings just when one is left. Without a settings
    // entry a reader keeps the defaults of TabellenFormat.
    if (entries.size() < KatalogEintraege) {
        Formatobjekt settings(ObjektArt::Einstellungen);
        settings.Set(1, format.cursorColumn ? 1 : 0);
        // The width is not kept while the cursor column is off: a width of 20 is stored as 0 and
        // reads back as 0. The title row height below follows the same rule.
        settings.Set(2, format.cursorColumn ? format.cursorColumnWidth : 0);
        settings.Set(3, format.titleRow ? 1 : 0);
        settings.Set(4, format.titleRow ? format.titleRowHeight : 0);
        settings.Set(5, format.equalRowHeights ? 1 : 0);
        entries << settings.Entry();
    }
    return entries;
}

int ResolveLayoutField(const std::vector<dbase::Field>& fields, const QString& name)
{
    const QString wanted = MakeUpperGerman(name.trimmed());
    if (wanted.isEmpty())
        return -1;
    // Stored names get a pass of their own, so a field whose display name happens to match cannot
    // hide a later field that really has the name.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (QString::fromStdString(fields[i].name) == wanted)
            return int(i);
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        if (MakeUpperGerman(FieldNameToDisplayName(QString::fromStdString(fields[i].name))) ==
            wanted)
            return int(i);
    }
    return -1;
}
