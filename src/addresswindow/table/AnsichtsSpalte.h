// One column of the table view as the grid shows it: a layout's column resolved against the
// address table and the form, so that it knows its fields, its kind of cell, its choices and
// whether the mask lets it be changed; and the text of one of its cells for a stored record.
#pragma once

#include "addressfile/formats/TabellenFormat.h"
#include "dbase/Field.h"

#include <QStringList>

#include <string_view>
#include <vector>

class FensterView;

enum class SpaltenArt
{
    Zusammengesetzt = -1, // no field or several: shown only
    Text = 0,
    Zahl = 1,
    Datum = 2,
    Logisch = 3,
    Auswahl = 6,
    Zeilennummer = 9,
};

struct AnsichtsSpalte
{
    static constexpr int kRowNumber = -1;

    TabellenSpalte layout;
    std::vector<int> entries; // table field indexes in order; kRowNumber for the running number
    SpaltenArt kind = SpaltenArt::Zusammengesetzt;
    bool addressNumber = false;
    int role = 0;
    QStringList choices;   // of a choice column
    bool readOnly = false; // the mask protects the column's field
    bool hidden = false;   // the mask hides every field the column names

    // The field a cell edit writes to; -1 when the column has none.
    int FirstField() const;
    bool Editable() const
    {
        return !readOnly &&
               (kind == SpaltenArt::Text || kind == SpaltenArt::Zahl || kind == SpaltenArt::Datum ||
                kind == SpaltenArt::Logisch || kind == SpaltenArt::Auswahl);
    }
};

struct AnsichtsBlatt
{
    TabellenFormat format;
    std::vector<AnsichtsSpalte> columns;
    bool layoutChanged = false; // the user sized a column or a heading of this sheet
};

// The layout's columns against the table's fields and the form's controls. A field that the
// mask hides (and whose file is not unlocked) is left out, and a column of only such fields is
// hidden; a field whose every control is read-only makes its column read-only.
AnsichtsBlatt ResolveSheet(const TabellenFormat& format, const std::vector<dbase::Field>& fields,
                           const FensterView& view);

// The stored bytes of a field of the record; none (a null view) for a field that is not there
// or a record too short to hold it.
std::string_view FieldBytes(const std::vector<dbase::Field>& fields, int field,
                            std::string_view record);

// The text of the column's cell for a record's stored bytes (its deletion mark included). For
// printing, and in a column of several fields, logical fields read "Ja  " or "Nein"; alone on
// the screen they give "1" or "0" for the check box.
QString CellText(const AnsichtsSpalte& column, const std::vector<dbase::Field>& fields,
                 std::string_view record, int row, bool forPrint, bool leadingZeros);
