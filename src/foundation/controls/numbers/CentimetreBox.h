// Spin boxes for a length in centimetres or millimetres, in the German form ("2,50 cm").
#pragma once

#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"
#include "resources/texts/WordProcessor.h"

#include <QDoubleSpinBox>
#include <QLocale>

// The German form, the decimals, the step and the unit of a length box.
inline void ShapeLength(QDoubleSpinBox* box, int decimals, double step, const QString& unit)
{
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setSuffix(unit);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(110);
}

inline QDoubleSpinBox* LengthBox(double minimum, double maximum, int decimals, double step,
                                 const QString& unit, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    ShapeLength(box, decimals, step, unit);
    box->setRange(minimum, maximum);
    return box;
}

// Two decimals, a quarter centimetre a step; a length typed outside the range stays as typed
// until OK refuses it.
inline CheckedDoubleSpinBox* CentimetreBox(double minimum, double maximum, QWidget* parent)
{
    auto* box = new CheckedDoubleSpinBox(parent);
    ShapeLength(box, 2, 0.25, text::CentimetreSuffix);
    box->SetArrowRange(minimum, maximum);
    return box;
}

// Two decimals, as the settings keep margins (hundredths of a millimetre) and as the printer's
// properties show them; a millimetre a step.
inline QDoubleSpinBox* MillimetreBox(double minimum, double maximum, QWidget* parent)
{
    return LengthBox(minimum, maximum, 2, 1, text::Millimetres, parent);
}
