// Keeps a key or click that would change a field of the form from reaching its control while the
// record shown takes no change: the form is asked first, says why once, and the control shows
// nothing that is not taken.
#pragma once

#include "addresswindow/fields/FieldKeys.h"

#include <functional>

class QWidget;

// refused(index) is asked before a change reaches the control (and the parts it is made of);
// true keeps the key or click away from it.
void GuardEdits(QWidget& control, int index, FieldKeys::Kind kind,
                std::function<bool(int index)> refused);
