/*
 * Two queries over the object list, worked out afresh on each call, so no stored count has to be
 * kept up to date.
 */
#include "maskdesigner/MaskeInhalt.h"

#include <QSet>

int MaskeInhalt::DistinctFieldCount() const
{
    QSet<QString> names;
    int unnamed = 0;
    for (const MaskeObjekt& object : objects) {
        if (!object.IsDataObject())
            continue;
        // Three unnamed objects count as three, while Name and NAME together count as one.
        if (object.record.field.isEmpty())
            ++unnamed;
        else
            names.insert(object.record.field.toUpper()); // one table field whatever the case
    }
    return int(names.size()) + unnamed;
}

int MaskeInhalt::MaxTabOrder(int card) const
{
    int highest = -1;
    for (const MaskeObjekt& object : objects) {
        if (object.IsDataObject() && object.record.card == card)
            highest = std::max(highest, object.tabOrder);
    }
    return highest;
}
