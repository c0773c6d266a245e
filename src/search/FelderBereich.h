// What the replacement and the full-text dialogs share around their field table: OK and Cancel
// at the side with the expander's button below them, and the field table under a separator
// line, shown while the dialog is expanded. The fields start chosen as both dialogs choose them.
#pragma once

#include <QStringList>

class FelderTabelle;
class LDialogExpander;
class QBoxLayout;
class QDialog;
class QPushButton;

struct FelderBereich
{
    QPushButton* ok = nullptr;
    FelderTabelle* table = nullptr;
    LDialogExpander* expander = nullptr;

    // Adds the side column to top and the field area below it to layout. With the notes preset
    // no field is chosen; else the preset field, or every field without one.
    static FelderBereich Add(QDialog& dialog, QBoxLayout& top, QBoxLayout& layout,
                             const QStringList& fields, const QString& presetField,
                             bool presetNotes, bool expanded);
};
