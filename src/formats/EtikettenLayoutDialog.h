// The dialog "Etiketten-Layout...": the label sheet's margins, gaps and label size in centimetres
// and the labels across and down. Every value is kept within its range as it is typed, and the
// layout it gives is in whole hundredths of a centimetre, rounded.
#pragma once

#include "formats/EtikettenLayout.h"

#include <QDialog>

class QDoubleSpinBox;
class QSpinBox;

class EtikettenLayoutDialog : public QDialog
{
    Q_OBJECT

public:
    EtikettenLayoutDialog(const EtikettenLayout& layout, QWidget* parent);

    EtikettenLayout Layout() const;
    // The layout differs from the one the dialog was given.
    bool Changed() const { return !(Layout() == m_original); }

private:
    QDoubleSpinBox* Length(Zehntelmm value, Zehntelmm minimum);

    EtikettenLayout m_original;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_side;
    QDoubleSpinBox* m_across;
    QDoubleSpinBox* m_down;
    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_height;
    QSpinBox* m_perRow;
    QSpinBox* m_perColumn;
};
