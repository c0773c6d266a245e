/*
 * Shortens typed texts, a caption by characters and a field list by names.
 */
#include "designer/DesignerEingaben.h"

#include <QStringList>

QString CutDesignerText(const QString& text)
{
    return text.left(kDesignerTextLimit);
}

QString CutFieldList(const QString& fields)
{
    if (fields.size() <= kDesignerTextLimit)
        return fields;
    QString rebuilt;
    for (const QString& name : fields.split(u'+')) {
        // After 110 characters a name of 8 still fits, one of 9 ends the list.
        if (rebuilt.size() + name.size() >= kDesignerTextLimit - 1)
            break;
        rebuilt += name + u'+';
    }
    while (rebuilt.endsWith(u'+'))
        rebuilt.chop(1);
    return rebuilt;
}
