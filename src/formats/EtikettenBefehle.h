// What the label commands of the print-format designer do with its layout: "Layout..." lets the
// user type the sheet's values, "Katalog..." takes them from a label type. A change records its
// undo step through markChanged before the layout changes; nothing changes after Cancel, and
// nothing is recorded when the values stay as they were.
#pragma once

#include "formats/EtikettenLayout.h"

#include <functional>

struct Text;
class QWidget;

using MarkChanged = std::function<void(const Text& step)>;

// True when the layout changed.
bool RunLabelLayout(EtikettenLayout& layout, QWidget* parent, const MarkChanged& markChanged);
// True when a type was taken over; an empty format name takes the type's name.
bool RunLabelCatalogue(EtikettenLayout& layout, QString& formatName, QWidget* parent,
                       const MarkChanged& markChanged);
