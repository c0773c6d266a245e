// What a push button needs for its caption and icon: the style's margins around its contents and,
// inside them, an average character's room on either side, so that no caption touches its
// button's edges (the style's own margins alone leave "Abbrechen" a few pixels at 100 %).
#pragma once

class QPushButton;
class QWidget;

int CaptionWidth(const QPushButton& button);

// Widens every push button of the window whose caption would have less room, and keeps it wide
// enough when its caption changes on a click ("Einstellungen >>" to "<<"). A button of a width
// fixed on purpose (a colour swatch) keeps it, and one outside a layout its place.
void GiveButtonsRoom(QWidget& window);
