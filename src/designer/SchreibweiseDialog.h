// "Groß-/Kleinschreibung": how the table and print-format designers set a text's letter case,
// 0 unchanged, 1 upper case, 2 lower case.
#pragma once

#include "designer/AuswahlDialog.h"

class SchreibweiseDialog : public AuswahlDialog
{
    Q_OBJECT

public:
    SchreibweiseDialog(QWidget* parent, int index);
};
