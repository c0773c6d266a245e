// Moves the focus on to the next control of a bar or panel that takes it, going round to the
// first: Enter in a property bar commits the box and stays in the bar, where Tab's whole-window
// chain would carry the typing into a tool bar's box.
#pragma once

class QWidget;

void FocusNextWithin(QWidget& container, QWidget* from);
