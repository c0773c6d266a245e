/*
 * Finds the table fields that the main form does not show, leaving out memos and system fields,
 * and appends a label and an input object for each below the contents of the lowest card. The
 * first pass over the mask collects the names taken, the card and the highest object number. The
 * second picks a label and an edit as patterns and the row to start at. The last loop builds the
 * pairs from copies of these patterns, so growing the mask cannot disturb them.
 */
#include "addresswindow/mask/LostFields.h"

#include "addressfile/SystemFields.h"
#include "foundation/GermanText.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kLabelWidth = 130;
constexpr int kRowHeight = 22;
constexpr int kRowStep = 28;
constexpr int kMaxFieldWidth = 400;

int MaskType(dbase::FieldType type)
{
    switch (type) {
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float:
        return 1;
    case dbase::FieldType::Date:
        return 2;
    case dbase::FieldType::Logical:
        return 3;
    default:
        return 0;
    }
}

} // namespace

void AddLostFields(std::vector<MaskObject>& mask, const std::vector<dbase::Field>& fields,
                   const std::function<bool(const QString& field)>& isAddressNumber)
{
    QStringList named;
    for (const dbase::Field& field : SystemFields::Definitions())
        named << QString::fromStdString(field.name).toUpper();
    int card = 10;
    int number = 0;
    for (const MaskObject& object : mask) {
        // A field shown only in a secondary dialog does not count as named and gets a row on the
        // form too.
        if (object.InSecondaryDialog())
            continue;
        if (object.IsFieldObject())
            named << object.field.trimmed().toUpper();
        if (object.kind == MaskKind::Card)
            card = std::min(card, object.card);
        number = std::max(number, object.number.toInt());
    }
    // 10 is the start value of the search: if it is still there, no card below 10 was met and the
    // rows go to card 0.
    if (card == 10)
        card = 0;
    // The new rows look like the card's first label and field and stand in their columns.
    MaskObject labelLook;
    labelLook.kind = MaskKind::Label;
    labelLook.rect = QRect(10, 0, kLabelWidth - 10, kRowHeight);
    MaskObject fieldLook;
    fieldLook.rect = QRect(10 + kLabelWidth, 0, 0, kRowHeight);
    bool labelFound = false, fieldFound = false;
    int top = 10;
    for (const MaskObject& object : mask) {
        if (object.InSecondaryDialog() || object.card != card || object.kind == MaskKind::Card ||
            object.kind >= MaskKind::BackgroundPicture)
            continue;
        // An object at y 100 that is 22 high has its bottom at 121, so the first new row starts at
        // 149 or lower.
        top = std::max(top, object.rect.bottom() + kRowStep);
        if (!labelFound && object.kind == MaskKind::Label) {
            labelLook = object;
            labelFound = true;
        }
        if (!fieldFound && object.kind == MaskKind::Edit) {
            fieldLook = object;
            fieldFound = true;
        }
    }
    const int left = labelLook.rect.left();
    // At least 40 to the right of the label's edge, which leaves the label a width of 30 or more.
    const int fieldLeft = std::max(fieldLook.rect.left(), left + 40);
    const int height = std::max(kRowHeight, fieldLook.rect.height());
    // A label sits as far below its field's top as the card's own do (its text then lines up
    // with the field's): as the first label does beside the field on its row, else centred.
    int labelOffset = (height - labelLook.rect.height()) / 2;
    for (const MaskObject& object : mask) {
        if (!labelFound || object.InSecondaryDialog() || object.card != labelLook.card ||
            !object.IsFieldObject())
            continue;
        const int middle = labelLook.rect.center().y();
        if (middle >= object.rect.top() && middle <= object.rect.bottom()) {
            labelOffset = labelLook.rect.top() - object.rect.top();
            break;
        }
    }
    for (const dbase::Field& field : fields) {
        const QString name = QString::fromStdString(field.name).trimmed().toUpper();
        if (field.type == dbase::FieldType::Memo || named.contains(name))
            continue;
        // Noted at once, so a name that comes twice in the table gets one row.
        named << name;
        MaskObject label = labelLook;
        label.card = card;
        label.text = FieldNameToGermanName(name) + u':';
        label.rect = QRect(left, top + labelOffset, fieldLeft - left - 10, labelLook.rect.height());
        mask.push_back(label);
        MaskObject edit = fieldLook;
        // The callback may be empty, and calling an empty std::function throws, so it is tested
        // first.
        edit.kind =
            isAddressNumber && field.type == dbase::FieldType::Character && isAddressNumber(name)
                ? MaskKind::AddressNumber
                : MaskKind::Edit;
        edit.card = card;
        edit.access = MaskAccess::Writable;
        edit.role = 0;
        edit.quickSearch = false;
        edit.text.clear();
        // Counts on from the highest number found: after "017" comes "018".
        edit.number = QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0'));
        edit.field = name;
        edit.type = MaskType(field.type);
        edit.length = field.length;
        edit.decimals = field.decimals;
        // A length of 30 gives 260 pixels; from 48 on the cap of 400 applies.
        edit.rect = QRect(fieldLeft, top, std::min(kMaxFieldWidth, 20 + 8 * field.length), height);
        mask.push_back(edit);
        top += std::max(kRowStep, height + 6);
    }
}
