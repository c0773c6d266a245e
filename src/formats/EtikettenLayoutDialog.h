// The dialog "Etiketten-Layout...": the label sheet's margins, gaps and label size in centimetres
// and the labels across and down. A length typed beyond its range becomes its bound, a count
// outside 1 to 99 is refused at OK, as is a sheet larger than the page, and the layout it gives is
// in whole hundredths of a centimetre, rounded.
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
    // The page (1/10 mm) the sheet must fit on; an empty size checks nothing.
    EtikettenLayoutDialog(const EtikettenLayout& layout, QWidget* parent, QSize page = {});

    EtikettenLayout Layout() const;
    // The layout differs from the one the dialog was given.
    bool Changed() const { return !(Layout() == m_original); }
    void accept() override;
    QDoubleSpinBox* WidthBox() const { return m_width; }
    QSpinBox* PerRowBox() const { return m_perRow; }

private:
    CheckedDoubleSpinBox* Length(Zehntelmm value, Zehntelmm minimum);

    // The sheet fits on the page, or the user was told and the box that reaches over it has the
    // focus.
    bool FitsOnPage();

    EtikettenLayout m_original;
    QSize m_page;
    CheckedDoubleSpinBox* m_top;
    CheckedDoubleSpinBox* m_side;
    CheckedDoubleSpinBox* m_across;
    CheckedDoubleSpinBox* m_down;
    CheckedDoubleSpinBox* m_width;
    CheckedDoubleSpinBox* m_height;
    CheckedSpinBox* m_perRow;
    CheckedSpinBox* m_perColumn;
};
