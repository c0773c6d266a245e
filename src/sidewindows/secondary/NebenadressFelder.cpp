/*
 * Joins each column of the secondary-address description with its mask object and its table field,
 * and supplies the numbers for new addresses. The resulting list carries access, control kind and
 * position, so that its users need not look at the mask again for them. Numbering reads through
 * the whole table and leaves it on another record.
 */
#include "sidewindows/secondary/NebenadressFelder.h"

std::vector<NebenadressFeld> UsableSecondaryFields(const std::vector<MaskObject>& mask,
                                                   const NebenadressBeschreibung& description,
                                                   dbase::Table& table, bool unlocked)
{
    std::vector<NebenadressFeld> fields;
    int position = -1;
    for (const NebenadressSpalte& column : description.columns) {
        // Counted before anything is skipped, because the dialog finds its fields by position. If
        // the second of three columns is missing in the table, the remaining two keep positions 0
        // and 2.
        ++position;
        const MaskObject* object = nullptr;
        for (const MaskObject& candidate : mask) {
            if (candidate.InSecondaryDialog() && candidate.IsFieldObject() &&
                candidate.field.compare(column.field, Qt::CaseInsensitive) == 0) {
                object = &candidate;
                break;
            }
        }
        const auto index = table.FieldIndex(column.field.toUpper().toStdString());
        if (!index)
            continue;
        // A column without a mask object stays usable, as a writable edit field.
        const MaskAccess access = object ? object->access : MaskAccess::Writable;
        if (access == MaskAccess::Invisible && !unlocked)
            continue;
        fields.push_back({.column = column,
                          .index = *index,
                          .position = position,
                          .readOnly = access == MaskAccess::ReadOnly && !unlocked,
                          .checkBox = object && object->kind == MaskKind::CheckBox,
                          .kind = object ? object->kind : MaskKind::Edit,
                          .entries = object && object->kind == MaskKind::ListBox
                                         ? object->text.split(QChar(29), Qt::SkipEmptyParts)
                                         : QStringList()});
    }
    return fields;
}

unsigned NextSecondaryNumber(dbase::Table& table)
{
    const auto numberField = table.FieldIndex("NUMER");
    unsigned highest = 0;
    if (!numberField)
        return 1;
    for (std::uint32_t recNo = 1; recNo <= table.RecCount(); ++recNo) {
        // A record that cannot be read is passed over. Deleted ones are not: with 00000007 stored
        // and 00000012 deleted, the next number is 13.
        if (table.Go(recNo))
            continue;
        const QString stored =
            QString::fromStdString(std::string(table.Record().Bytes(*numberField)));
        // toUInt gives 0 for a blank or unreadable number, which leaves the highest as it is.
        highest = std::max(highest, stored.trimmed().toUInt());
    }
    return highest + 1;
}

std::string SecondaryNumberText(unsigned number)
{
    // Eight is the least width, filled with zeros: 42 becomes "00000042".
    return QStringLiteral("%1").arg(number, 8, 10, QLatin1Char('0')).toStdString();
}
