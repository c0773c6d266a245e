// What a format dialog changed: the properties whose value at OK differs from the one the
// dialog opened with. The dialog shows the format of the selection's start and the rest of the
// selection may differ, so only these are merged; an OK without a change gives an empty format.
#pragma once

#include <QMap>
#include <QVariant>

template <typename Format>
Format FormatAenderung(const Format& opened, const Format& now)
{
    Format changes;
    const QMap<int, QVariant> properties = now.properties();
    for (auto property = properties.cbegin(); property != properties.cend(); ++property) {
        if (opened.property(property.key()) != property.value())
            changes.setProperty(property.key(), property.value());
    }
    return changes;
}
