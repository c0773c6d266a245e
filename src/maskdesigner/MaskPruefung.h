// The checks a mask part passes before it is written, in their fixed order: objects inside the
// dialog, overlaps, field names, equal names with equal formats, roles and search fields used
// too often, missing captions and pictures, visible cards and fields, properties only on text
// fields, and protection without a password. Questions may repair the content; a refusal
// leaves it as it was and says which object or card to show.
#pragma once

#include "maskdesigner/MaskeInhalt.h"

#include <functional>

namespace MaskPruefung {

// Where the designer puts the user after a refusal.
enum class Focus
{
    None,
    FieldName,
    Label,
    Access,
};

struct Result
{
    bool ok = true;
    int object = -1; // the object to show, -1 for none
    int card = -1;   // the card to show, -1 for none
    Focus focus = Focus::None;
};

// The name a field object gives its table field: without blanks, in upper case.
QString NormalisedName(const QString& field);
// A name the address table can hold: a letter, then letters, digits or underscores, at most ten.
bool IsValidFieldName(const QString& normalised);

// Runs the checks. askPassword is called when the user wants to give the protected mask a
// password now; without it the question is not asked.
Result CheckMask(MaskeInhalt& content, bool dialog, const std::function<void()>& askPassword);

} // namespace MaskPruefung
