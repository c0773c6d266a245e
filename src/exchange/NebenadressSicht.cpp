/*
 * Pairs the fields of two tables by display name, then answers reads of a main field from
 * whichever record the pairing names. Mapping comes first, and its result goes into the
 * constructor. The view keeps references to both records and to that mapping, so all three must
 * outlive it, and a temporary mapping must not be passed.
 */
#include "exchange/NebenadressSicht.h"

#include "foundation/GermanText.h"

std::vector<int> NebenadressSicht::Mapping(const std::vector<ExportSpalte>& columns,
                                           const std::vector<dbase::Field>& mainFields,
                                           const std::vector<dbase::Field>& secondaryFields)
{
    // One entry for each main field, used or not, so that Bytes can index it with a main field's
    // number directly.
    std::vector<int> mapping(mainFields.size(), -1);
    for (const ExportSpalte& column : columns) {
        // Has to precede the lookup below: a negative field would index outside mainFields.
        if (column.notes || column.field < 0)
            continue;
        const dbase::Field& main = mainFields[std::size_t(column.field)];
        for (std::size_t i = 0; i < secondaryFields.size(); ++i) {
            const dbase::Field& secondary = secondaryFields[i];
            // A text takes any text; other types only a field of the same shape.
            const bool fits =
                secondary.type == main.type &&
                (main.type == dbase::FieldType::Character ||
                 (secondary.length == main.length && secondary.decimals == main.decimals));
            if (fits && FieldNameToDisplayName(QString::fromStdString(secondary.name)) ==
                            FieldNameToDisplayName(QString::fromStdString(main.name))) {
                mapping[std::size_t(column.field)] = int(i);
                // The first fitting field wins, should several share a display name.
                break;
            }
        }
    }
    return mapping;
}

NebenadressSicht::NebenadressSicht(const dbase::RecordAccess& main,
                                   const dbase::RecordAccess& secondary,
                                   const std::vector<int>& mapping)
    : m_main(main)
    , m_secondary(secondary)
    , m_mapping(mapping)
    , m_fitted(mapping.size())
{}

// The returned view points into this field's own buffer: reading another field leaves it intact,
// reading the same one again overwrites it.
std::string_view NebenadressSicht::Bytes(int field) const
{
    const int from = m_mapping[std::size_t(field)];
    if (from < 0)
        return m_main.Bytes(field);
    // The main field's width, so the writer sees the shape it was told.
    std::string& fitted = m_fitted[std::size_t(field)];
    fitted = std::string(m_secondary.Bytes(from));
    // Pads or cuts: for a main field of 30 bytes, a value of 20 gains ten blanks and one of 40
    // loses its last ten.
    fitted.resize(std::size_t(m_main.Fields()[std::size_t(field)].length), ' ');
    return fitted;
}
