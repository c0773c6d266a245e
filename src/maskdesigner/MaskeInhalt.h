// What the mask designer edits of one part of a mask (the form, or the dialog of secondary
// addresses): its cards, its objects in drawing order, its background and its protection.
// Loading, saving and the undo snapshots all move this value.
#pragma once

#include "designer/MaskenHintergrund.h"
#include "maskdesigner/MaskeObjekt.h"

#include <QImage>
#include <QRect>

#include <vector>

struct MaskeKarte
{
    MaskObject record; // caption in text, font and colour; hidden when its access is Invisible
    QRect rect;        // the tab, or in the dialog the dialog's rectangle
    std::optional<MaskObject> fontAsRead; // as MaskeObjekt's

    bool Hidden() const { return record.access == MaskAccess::Invisible; }
};

struct MaskeInhalt
{
    static constexpr int kMaxCards = 10;
    static constexpr int kMaxObjects = 1000;
    static constexpr int kMaxDistinctFields = 100;

    std::vector<MaskeKarte> cards;
    std::vector<MaskeObjekt> objects;
    MaskenHintergrund background;
    QString owner;    // only of the main mask; never shown
    QString password; // only of the main mask; never shown

    // The number of different field names among the data objects; each unnamed one counts.
    int DistinctFieldCount() const;
    // The highest entry order of the card's data objects, -1 for none.
    int MaxTabOrder(int card) const;
};
