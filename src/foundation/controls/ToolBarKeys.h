// Tool bars that serve one control, as the format bar serves a text, reached from the keyboard:
// every tool takes the focus by Tab, in the order shown, bar after bar, after the control; F6
// leads from the control to the first box that takes input and Shift+F6 to the last tool;
// Space and Return press the tool with the focus, and the focus goes back to the control, so
// that the tool's work shows on its selection; F6, Shift+F6 and Escape lead back to the control
// from anywhere in a bar (a box that answers Escape itself keeps it). Each bar keeps one row: the
// tools that do not fit wait behind its extension arrow, which opens when the walk reaches them
// and closes once the focus has left the bar.
#pragma once

#include <functional>
#include <vector>

class QToolBar;
class QWidget;

namespace toolbarkeys {

// `bars` are the bars in the order of the walk, with all their tools.
void Serve(const std::vector<QToolBar*>& bars, QWidget& control);

// Bars of the program's window that serve the active window's control, as the zoom box serves
// the picture shown: `served` gives that control, none while no such window is active.
// Shift+F6 in the control leads to the bars' boxes, the only tools without a menu entry or key
// of their own, and Tab among them and back; the buttons keep the mouse.
void ServeActive(const std::vector<QToolBar*>& bars, std::function<QWidget*()> served);

// Closes the tools behind the extension arrow of every bar of the window that shows them while
// the focus is outside that bar, however they were opened, as a click into the page does; the
// focus stays where it is. False when no bar of the window showed them. With `close` off it only
// tells whether one does.
bool CloseOpenedBars(QWidget& window, bool close = true);

} // namespace toolbarkeys
