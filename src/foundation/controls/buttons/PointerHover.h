// The hover frame of a button whose pop-up has closed: the pop-up took the mouse, so the button
// saw the pointer neither leave nor come back, and would keep the frame it had when the pop-up
// opened until the pointer passed again.
#pragma once

class QWidget;

namespace pointerhover {

// Marks the button as under the mouse exactly when the pointer is over it now, and draws it so.
void Follow(QWidget& button);

} // namespace pointerhover
