// "Rahmen..." of a data field on the mask: its window frame, 0 none, 1 box, 2 static edge,
// 3 client edge, 4 modal frame, each with an example.
#pragma once

#include "designer/AuswahlDialog.h"

class FeldRahmenDialog : public AuswahlDialog
{
    Q_OBJECT

public:
    FeldRahmenDialog(QWidget* parent, int index);
};
