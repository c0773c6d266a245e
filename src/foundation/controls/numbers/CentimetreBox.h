// A spin box for a length in centimetres with two decimals, in the German form ("2,50 cm").
#pragma once

#include "resources/texts/WordProcessor.h"

#include <QDoubleSpinBox>
#include <QLocale>

inline QDoubleSpinBox* CentimetreBox(double minimum, double maximum, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setRange(minimum, maximum);
    box->setDecimals(2);
    box->setSingleStep(0.25);
    box->setSuffix(text::CentimetreSuffix);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(110);
    return box;
}
