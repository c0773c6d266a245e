// Spin boxes for a length in centimetres or millimetres, in the German form ("2,50 cm").
#pragma once

#include "resources/texts/WordProcessor.h"

#include <QDoubleSpinBox>
#include <QLocale>

inline QDoubleSpinBox* LengthBox(double minimum, double maximum, int decimals, double step,
                                 const QString& unit, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setSuffix(unit);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(110);
    return box;
}

// Two decimals, a quarter centimetre a step.
inline QDoubleSpinBox* CentimetreBox(double minimum, double maximum, QWidget* parent)
{
    return LengthBox(minimum, maximum, 2, 0.25, text::CentimetreSuffix, parent);
}

// Two decimals, as the settings keep margins (hundredths of a millimetre) and as the printer's
// properties show them; a millimetre a step.
inline QDoubleSpinBox* MillimetreBox(double minimum, double maximum, QWidget* parent)
{
    return LengthBox(minimum, maximum, 2, 1, text::Millimetres, parent);
}
