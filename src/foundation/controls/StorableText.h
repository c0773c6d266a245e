// The check of every input that keeps text in the files: a character outside Windows-1252 is
// refused with a message where it is typed or pasted, never stored as '?'.
#pragma once

#include <QString>

// True, after the message naming the character, when the text holds one the files cannot keep.
bool RefuseUnstorable(const QString& text);
