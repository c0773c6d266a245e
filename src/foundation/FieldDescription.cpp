/*
 * Turns a field's type letter into its German name and adds length and decimals only for the types
 * that carry them.
 */
#include "foundation/FieldDescription.h"

#include "resources/texts/Common.h"

QString GetFieldTypeName(char type)
{
    switch (type) {
    case 'L':
        return text::FieldTypeLogical;
    case 'N':
    case 'n':
    case 'F':
        return text::FieldTypeNumber;
    case 'D':
    case 'd':
        return text::FieldTypeDate;
    case 'C':
        return text::FieldTypeText;
    case 'M':
        return QStringLiteral("Memo");
    default:
        return QStringLiteral("???");
    }
}

QString DescribeFieldType(char type, int length, int decimals)
{
    QString text = GetFieldTypeName(type);
    const bool numeric = type == 'N' || type == 'n' || type == 'F';
    // A length of 0 or less is left out, and a date or logical field shows its name alone.
    if ((numeric || type == 'C') && length > 0)
        text += QStringLiteral(", ") + text::FieldLength.Str() + u'=' + QString::number(length);
    if (numeric && decimals > 0)
        text += QStringLiteral(", ") + text::FieldDecimals.Str() + u'=' + QString::number(decimals);
    return text;
}
