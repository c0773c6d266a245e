// The information sheet of an address file: the record page with the stamps of the record shown,
// the counts and the pie chart, and the file page with the sizes of the file and its companions,
// the free space and the kind of drive. It only shows figures.
#pragma once

#include "foundation/dialogs/CPropertyDialog.h"

class FensterDoc;

class DateiEigenschaftenDialog : public CPropertyDialog
{
    Q_OBJECT

public:
    DateiEigenschaftenDialog(FensterDoc& doc, QWidget* parent);

    // The command: the sheet for the record shown; refused without one.
    static void OnProperties(FensterDoc& doc);
};
