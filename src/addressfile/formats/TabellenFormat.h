// A table layout as its catalogue record stores it: the columns of the table view with their
// fields, title, font, colours, frame, alignment and case, the title-row font and the table-wide
// settings. Read by the table view and the table designer, written by the designer, by the table
// view when widths change and by the mask designer for a new file's first layout.
#pragma once

#include "addressfile/formats/Formatkatalog.h"
#include "dbase/Field.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct SchriftBeschreibung
{
    QString face = QStringLiteral("MS Sans Serif");
    int width = 0;
    int size = 12; // points as the font dialog gives them; the grids take it as pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

struct TabellenSpalte
{
    QString fields; // names of the address file's fields joined by "+"
    QString title;
    int width = 100;
    SchriftBeschreibung font;
    int textColor = 0; // index of the standard colours
    QColor background; // invalid: the system's highlight colour when the column is made
    int alignment = 0; // 0 left, 1 centred, 2 right
    int frameType = 0; // 0 none, 1 box, 2 shaded, 3 recessed, 4 raised
    int frameColor = 0;
    bool frameTop = false, frameBottom = true, frameLeft = false, frameRight = true;
    int textCase = 0; // 0 unchanged, 1 upper, 2 lower
    bool noFill = true;

    QStringList FieldNames() const;
};

struct TabellenFormat
{
    QString name;
    std::uint32_t recNo = 0;
    std::vector<TabellenSpalte> columns;
    SchriftBeschreibung titleFont;
    int titleColor = 0;
    bool cursorColumn = true;
    int cursorColumnWidth = 20;
    bool titleRow = true;
    int titleRowHeight = 18;
    int rowHeight = 16;
    bool equalRowHeights = true;
};

// A new column: the defaults, with the title "Text" and the highlight colour of the moment.
TabellenSpalte NewTableColumn();

enum class TabellenLeser
{
    Designer, // the row height of the last column wins; the no-fill flag is read
    Ansicht,  // the table view: the first column's row height; a title colour outside 0..15 is 0
};

TabellenFormat ReadTableFormat(const Format& format, TabellenLeser reader);

// The entries of the layout: one per column, then the title row, then the table-wide settings
// while a field is left. Columns beyond the limit of a table layout are not written; callers
// refuse them first.
QStringList TableFormatEntries(const TabellenFormat& format);

// The field of the address table that a name of a column's field list stands for: the field of
// that name, else the field whose display name (as the designers offer it) it is; -1 for none.
int ResolveLayoutField(const std::vector<dbase::Field>& fields, const QString& name);
