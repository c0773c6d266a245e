// What a key does in a field of the address form before the control sees it: Tab, Enter and the
// arrow keys walk the fields of the card, Esc ends a typed search. Shift+Enter and Shift+Esc go
// on to the window's save and revert. A letter with Alt or Ctrl types nothing.
#pragma once

class QKeyEvent;

namespace FieldKeys {

enum class Kind
{
    Line,      // a one-line edit field
    MultiLine, // a multi-line edit field: Enter, Up and Down stay in the text
    Combo,     // a combo box or list: Up and Down choose an entry
    CheckBox,
};

enum class Action
{
    None,
    NextField,
    PreviousField,
    Escape,
};

Action For(const QKeyEvent& key, Kind kind);

// A key of the window that wins over a field control's own use of it: Shift+Del deletes the
// record and Shift+Esc reverts it (a text box would cut or ignore them), Ctrl with Pos1, Ende,
// Bild auf and Bild ab go to the first, last, previous and next record.
bool IsWindowKey(const QKeyEvent& key);

// A key pressed with Alt, Ctrl or Meta that no menu or command took: it types nothing into a
// field (Alt+N is no "n"). Ctrl and Alt together stay text: that is AltGr on some keyboards.
bool TypesNoText(const QKeyEvent& key);

// A key that changes what a control of this kind holds: a character typed, Backspace and Del,
// Enter in a multi-line text, Space in a check box, the keys that paste, cut, undo and redo.
bool ChangesValue(const QKeyEvent& key, Kind kind);

} // namespace FieldKeys
