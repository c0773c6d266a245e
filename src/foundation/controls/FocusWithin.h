// Moves the focus on to the next control of a bar or panel that takes it, going round to the
// first: Enter in a property bar commits the box and stays in the bar, where Tab's whole-window
// chain would carry the typing into a tool bar's box. Also sends the focus to a control so that
// it shows, as after a key.
#pragma once

class QWidget;

void FocusNextWithin(QWidget& container, QWidget* from);

// The focus goes to the control with its focus frame drawn, as a key would send it: after a
// message the user sees where to go on, though the style draws the frame only after a key.
void FocusVisibly(QWidget& control);
