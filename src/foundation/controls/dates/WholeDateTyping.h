// A date or time box clicked into starts with its first part selected, as after Tab, so that
// a date typed as a whole ("03.08.2001") replaces the shown one. Left to itself the box puts
// the cursor where the click went, and the typed day goes nowhere.
#pragma once

class QDateTimeEdit;

void TypeDatesAsAWhole(QDateTimeEdit& edit);
