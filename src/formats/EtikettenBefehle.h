// What the label command "Katalog..." of the print-format designer does with its layout: it
// takes the values of a label type. The change records its undo step through markChanged before
// the layout changes; nothing changes after Cancel.
#pragma once

#include "formats/EtikettenLayout.h"

#include <functional>

struct Text;
class QWidget;

using MarkChanged = std::function<void(const Text& step)>;

// True when a type was taken over; an empty format name takes the type's name.
bool RunLabelCatalogue(EtikettenLayout& layout, QString& formatName, QWidget* parent,
                       const MarkChanged& markChanged);
