// A tool bar that serves one control, as the format bar serves a text, reached from the
// keyboard: every tool takes the focus by Tab, in the order shown, row after row, after the
// control; Space and Return press the tool with the focus, and the focus goes back to the
// control, so that the tool's work shows on its selection; F6, Shift+F6 and Escape lead back to
// the control from anywhere in the bar (a box that answers Escape itself keeps it).
#pragma once

#include <vector>

class QToolBar;
class QWidget;

namespace toolbarkeys {

// `rows` are the bar and the rows it goes on in (toolbarrows::Place), with all their tools.
void Serve(const std::vector<QToolBar*>& rows, QWidget& control);

} // namespace toolbarkeys
