// What both password dialogs share: a labelled edit with hidden input and the program's OK and
// Cancel buttons.
#pragma once

#include <QString>

class QDialog;
class QFormLayout;
class QLineEdit;

// Adds a password edit with its label to the form.
QLineEdit* AddPasswordEdit(QFormLayout& form, const QString& label);
// Lays the form and OK / Cancel out on the dialog.
void FinishPasswordDialog(QDialog& dialog, QFormLayout* form);
// Trailing blanks removed; leading ones and case count.
QString TypedPassword(const QString& text);
