// The month button of a calendar shows the arrow of its menu as any button with a menu does: a
// clear arrow beside the month's name, in the colour of the name, rather than the style's small
// mark in the button's lower corner, which on the calendar's coloured bar reads as an underscore.
#pragma once

class QCalendarWidget;

void ShowMonthArrow(QCalendarWidget& calendar);
