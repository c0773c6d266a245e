/*
 * Turns a table layout into columns the grid can draw and edit, and builds the text of their cells
 * from raw record bytes. ResolveSheet looks up each named field in the table and then in the
 * form's controls, which supply visibility, write access, role and choices. CellText later runs
 * through the entries found there and fetches each field's bytes with FieldBytes. The entries are
 * indexes into the field list, so both steps need the same list.
 */
#include "addresswindow/table/AnsichtsSpalte.h"

#include "addressfile/FieldValue.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/GermanText.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/Table.h"

int AnsichtsSpalte::FirstField() const
{
    // A column that starts with the running number gives -1 as well, since kRowNumber has that
    // value.
    return entries.empty() ? -1 : entries.front();
}

AnsichtsBlatt ResolveSheet(const TabellenFormat& format, const std::vector<dbase::Field>& fields,
                           const FensterView& view)
{
    AnsichtsBlatt sheet;
    sheet.format = format;
    for (const TabellenSpalte& layout : format.columns) {
        AnsichtsSpalte column;
        column.layout = layout;
        bool anyWritable = false, anyBound = false, anyHidden = false;
        for (const QString& name : layout.FieldNames()) {
            // A name with a dot stands for the running number and is not looked up in the table.
            if (name.contains(u'.')) {
                column.entries.push_back(AnsichtsSpalte::kRowNumber);
                continue;
            }
            const int index = ResolveLayoutField(fields, name);
            if (index < 0)
                continue;
            const QString upper = QString::fromStdString(fields[size_t(index)].name);
            bool bound = false, visible = false, writable = false;
            // Several controls may show the same field, so the search does not stop at the first:
            // one visible control is enough to show the field, and one visible writable control to
            // let it be changed.
            for (const FensterView::Field& control : view.Fields()) {
                const EingabeFeld& edit = *control.edit;
                if (MakeUpperGerman(edit.FieldName()) != upper)
                    continue;
                bound = true;
                visible = visible || edit.IsVisibleInMask();
                writable = writable || (edit.IsVisibleInMask() && !edit.IsReadOnly());
                if (edit.IsAddressNumber())
                    column.addressNumber = true;
                else if (!column.role)
                    column.role = edit.Role();
                if (control.selector && column.choices.isEmpty() &&
                    MakeUpperGerman(edit.FieldName()) == upper)
                    column.choices = control.selector->Entries();
            }
            // What the mask hides stays hidden in the table too.
            if (bound && !visible) {
                anyHidden = true;
                continue;
            }
            anyBound = anyBound || bound;
            // A field without a control on the form counts as writable, as no mask object protects
            // it.
            anyWritable = anyWritable || !bound || writable;
            column.entries.push_back(index);
        }
        // One writable field keeps the whole column from being read-only: a protected field beside
        // one without a control leaves it false.
        column.readOnly = anyBound && !anyWritable;
        // A column whose names match no table field at all is not hidden; it stays empty with the
        // kind Zusammengesetzt.
        column.hidden = anyHidden && column.entries.empty();
        // Counted after the hidden fields were dropped: a column of two fields with one hidden
        // gets the kind of the other and can become editable.
        if (column.entries.size() == 1) {
            const int only = column.entries.front();
            if (only == AnsichtsSpalte::kRowNumber) {
                column.kind = SpaltenArt::Zeilennummer;
            } else {
                switch (fields[size_t(only)].type) {
                case dbase::FieldType::Numeric:
                case dbase::FieldType::Float:
                    column.kind = SpaltenArt::Zahl;
                    break;
                case dbase::FieldType::Date:
                    column.kind = SpaltenArt::Datum;
                    break;
                case dbase::FieldType::Logical:
                    column.kind = SpaltenArt::Logisch;
                    break;
                case dbase::FieldType::Character:
                    // An address number stays a text cell even if its control offers choices.
                    column.kind = column.choices.isEmpty() || column.addressNumber
                                      ? SpaltenArt::Text
                                      : SpaltenArt::Auswahl;
                    break;
                case dbase::FieldType::Memo:
                    column.kind = SpaltenArt::Text;
                    column.readOnly = true; // memo texts are kept by their own windows
                    break;
                }
            }
        }
        // Hidden columns are added too, so the sheet's columns keep the same indexes as those of
        // the format.
        sheet.columns.push_back(std::move(column));
    }
    return sheet;
}

std::string_view FieldBytes(const std::vector<dbase::Field>& fields, int field,
                            std::string_view record)
{
    if (field < 0 || size_t(field) >= fields.size())
        return {};
    const dbase::Field& definition = fields[size_t(field)];
    // The end must lie within the record: offset 50 with length 10 needs at least 60 bytes.
    if (definition.offset < 0 || definition.length < 0 ||
        size_t(definition.offset + definition.length) > record.size())
        return {};
    return record.substr(size_t(definition.offset), size_t(definition.length));
}

QString CellText(const AnsichtsSpalte& column, const std::vector<dbase::Field>& fields,
                 std::string_view record, int row, bool forPrint, bool leadingZeros)
{
    QString text;
    // Joins the parts with one blank and skips empty ones, so a missing first name leaves no gap.
    const auto append = [&](const QString& part) {
        if (part.isEmpty())
            return;
        if (!text.isEmpty())
            text += u' ';
        text += part;
    };
    for (const int entry : column.entries) {
        if (entry == AnsichtsSpalte::kRowNumber) {
            // Rows count from 0, so row 2 reads "3. "; the blank at the end is cut below if
            // nothing follows.
            text += QString::number(row + 1) + QStringLiteral(". ");
            continue;
        }
        const std::string_view stored = FieldBytes(fields, entry, record);
        // Tests the pointer, not the length: only a field that could not be read is skipped here,
        // while one full of blanks goes on.
        if (!stored.data())
            continue;
        const dbase::Field& field = fields[size_t(entry)];
        switch (field.type) {
        case dbase::FieldType::Character:
            if (column.addressNumber) {
                // What does not clean up to a number, or is HighestAddressNumber or above, leaves
                // the cell without this part.
                if (const auto number = CleanAddressNumber(FieldValue::Shown(field, stored));
                    number && *number <= HighestAddressNumber - 1)
                    append(AddressNumberText(*number, leadingZeros));
            } else {
                append(ChangeCase(FieldValue::Shown(field, stored),
                                  column.layout.textCase == 1   ? CaseChange::Upper
                                  : column.layout.textCase == 2 ? CaseChange::Lower
                                                                : CaseChange::None));
            }
            break;
        case dbase::FieldType::Date:
            if (const QString date = FieldValue::Shown(field, stored); !date.isEmpty())
                append(date);
            break;
        case dbase::FieldType::Logical:
            // The check box needs the bare "1" or "0", so the words are used only in print or
            // beside other entries.
            if (forPrint || column.entries.size() > 1)
                append(FieldValue::IsTrue(stored) ? text::LogicalYes : text::LogicalNo);
            else
                text = FieldValue::IsTrue(stored) ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case dbase::FieldType::Numeric:
        case dbase::FieldType::Float:
            append(FieldValue::Shown(field, stored));
            break;
        case dbase::FieldType::Memo:
            break;
        }
    }
    // Also removes the padding of a logical word at the end, so "Ja  " comes out as "Ja".
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}
