// Key letters for the dialogs Qt builds itself (colours, fonts, the printer, its properties and
// the page setup), as the program's own have them: every button gets a letter of its own, and
// where Qt's German texts give two labels, buttons, box titles or tabs shown at once the same
// letter, the later one takes another of its letters. The dialog's own buttons (OK, Abbrechen,
// "Einstellungen >>", whose text Qt sets again as it opens and closes) keep theirs first, then
// what the dialog shows from the start, then what it shows later. The pages of a sheet share no
// letter either: one letter leads to one control within the dialog.
#pragma once

class QLayout;
class QWidget;

namespace key_letters {

void GiveQtDialogLetters(QWidget& dialog);

// The layout that holds the widget, searched from the layout given, with the widget's index in
// it; none when the widget stands in no layout under it.
QLayout* HoldingLayout(QLayout* layout, const QWidget* widget, int& index);

} // namespace key_letters
