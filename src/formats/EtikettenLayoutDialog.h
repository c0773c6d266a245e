// The dialog "Etiketten-Layout...": the label sheet's margins, gaps and label size in centimetres
// and the labels across and down. A length typed beyond its range becomes its bound, a count
// outside 1 to 99 is refused at OK, and the layout it gives is in whole hundredths of a
// centimetre, rounded.
#pragma once

#include "formats/EtikettenLayout.h"
#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"
#include "foundation/controls/numbers/CheckedSpinBox.h"

#include <QDialog>

class QDoubleSpinBox;

class EtikettenLayoutDialog : public QDialog
{
    Q_OBJECT

public:
    EtikettenLayoutDialog(const EtikettenLayout& layout, QWidget* parent);

    EtikettenLayout Layout() const;
    // The layout differs from the one the dialog was given.
    bool Changed() const { return !(Layout() == m_original); }
    void accept() override;
    QDoubleSpinBox* WidthBox() const { return m_width; }
    QSpinBox* PerRowBox() const { return m_perRow; }

private:
    CheckedDoubleSpinBox* Length(Zehntelmm value, Zehntelmm minimum);

    EtikettenLayout m_original;
    CheckedDoubleSpinBox* m_top;
    CheckedDoubleSpinBox* m_side;
    CheckedDoubleSpinBox* m_across;
    CheckedDoubleSpinBox* m_down;
    CheckedDoubleSpinBox* m_width;
    CheckedDoubleSpinBox* m_height;
    CheckedSpinBox* m_perRow;
    CheckedSpinBox* m_perColumn;
};
