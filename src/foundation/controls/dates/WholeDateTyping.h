// A date or time box clicked into starts with its first part selected, as after Tab, so that
// a date typed as a whole ("03.08.2001") replaces the shown one; a click into a box that has the
// focus selects the part clicked. Left to itself the box puts the cursor where the click went,
// and the typed day goes nowhere. A separator or Right typed after a full part does not skip the
// next one, and Tab goes on to the next field rather than to the next part. A day typed before its
// month stands once the month is typed, though the month shown lacks it (31 while February is
// shown).
#pragma once

class QDateTimeEdit;

void TypeDatesAsAWhole(QDateTimeEdit& edit);
