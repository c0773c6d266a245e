// Spin boxes for the lengths of the word-processor dialogs: centimetres with two decimals in the
// German form, points, millimetres; the values travel as layout pixels or twips.
#pragma once

#include "resources/texts/WordProcessor.h"

#include <QDialogButtonBox>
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

// OK and Abbrechen, Enter and Escape as everywhere.
inline QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
