// Qt's page setup inside its printer properties shows the unit box and the four margins without
// a word, and its units without room ("10,00mm"): each gets its label, as the program's own page
// setup has, and a space stands before the unit. A change of the unit only shows the margins in
// it: OK takes them exact, a margin typed in the unit shown as typed. A named paper shows its
// exact size; the paper's and the margins' boxes keep one width. Every showing starts with OK
// the default.
#pragma once

class QWidget;

void LabelQtPageSetup(QWidget& dialog);
