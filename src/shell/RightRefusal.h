// The message that tells a user which right a command needs: every right has one, so that no way
// into a command he may not use (its key, its button, a trigger) refuses without a word.
#pragma once

#include "resources/Text.h"
#include "shell/Right.h"

class QKeyEvent;
class QMenu;
class QWidget;

// Null only for Right::None.
const Text* RightRefusal(Right right);

// Whether the user has the right. Without it he is told so, by the given text where the work has
// one of its own, else by the right's message or the short refusal, and the answer is false.
bool MayUse(Right right, const Text* refusal = nullptr);

// Whether the key takes text out through the clipboard (Ctrl+C, Ctrl+Insert, Ctrl+X,
// Shift+Delete) while the user may not copy data. Then the user is told so, as by every other way
// of copying, and the key is spent: a text field calls it before its own handling of the key.
bool RefusedCopyKey(const QKeyEvent& key);

// Refuses those keys by RefusedCopyKey wherever they reach the control or a widget inside it,
// also one added later. A compound control hands keys to its parts without their event filters
// seeing them (an editable combo box passes its own keys on to its line), so each part is
// guarded where the key arrives.
void GuardCopyKeys(QWidget& control);

// Greys "Kopieren" and "Ausschneiden" in a text control's standard pop-up while the user may not
// copy data.
void GreyCopyEntries(QMenu& menu);
