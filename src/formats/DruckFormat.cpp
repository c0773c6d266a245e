/*
 * Turns a stored catalogue format into a DruckFormat by sorting its entries into label layout and
 * printable elements.
 */
#include "formats/DruckFormat.h"

#include "foundation/picture/LPicture.h"

DruckFormat LoadDruckFormat(const Format& format)
{
    DruckFormat loaded;
    loaded.name = format.name;
    const int limit = qMin(int(format.entries.size()), KatalogEintraege);
    for (int i = 0; i < limit; ++i) {
        const Formatobjekt entry = Formatobjekt::FromEntry(format.entries[i]);
        if (entry.Kind() == ObjektArt::Ende)
            break;
        // The layout is kept apart from the elements; of several layout entries the last one
        // counts.
        if (const auto layout = ReadEtikettenLayout(entry)) {
            loaded.layout = layout;
            continue;
        }
        const std::optional<Druckobjekt> object = ReadDruckobjekt(entry);
        if (!object)
            continue;
        DruckElement element{*object, {}};
        if (object->kind == ObjektArt::Bilddatei && !object->text.isEmpty()) {
            LPicture picture;
            // A file that does not load leaves the image null: the element stays, and DrawPicture
            // draws nothing for it.
            if (picture.LoadFile(object->text, false) == 0)
                element.picture = picture.Image();
        }
        loaded.elements.push_back(std::move(element));
    }
    return loaded;
}
