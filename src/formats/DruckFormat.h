// A print format made ready for printing: its objects in stored order, each with the picture of
// a picture-file object loaded once, and the label layout when the format has one.
#pragma once

#include "formats/Druckobjekt.h"
#include "formats/EtikettenLayout.h"

#include <QImage>

#include <optional>
#include <vector>

struct Format;

struct DruckElement
{
    Druckobjekt object;
    QImage picture; // a picture file's image; a picture field loads the record's when drawn
};

struct DruckFormat
{
    QString name;
    std::vector<DruckElement> elements;
    std::optional<EtikettenLayout> layout;

    bool HasFields() const { return !elements.empty(); }
};

// Reads the format's entries in order: the first entry whose kind is no number (or 0) ends the
// list, and so does the last entry field of the record; unknown kinds are skipped.
DruckFormat LoadDruckFormat(const Format& format);
