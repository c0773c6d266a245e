// "Lineale...": whether the horizontal and vertical rulers show and in which unit they count.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QCheckBox;
class QComboBox;

struct LinealWerte
{
    bool horizontal = true;
    bool vertical = true;
    int unit = 1; // 0 inch, 1 centimetre, 2 millimetre

    bool operator==(const LinealWerte&) const = default;
};

class LinealeDialog : public LDialog
{
    Q_OBJECT

public:
    LinealeDialog(QWidget* parent, const LinealWerte& values);
    LinealWerte Values() const;

private:
    QCheckBox* m_horizontal;
    QCheckBox* m_vertical;
    QComboBox* m_unit;
};
