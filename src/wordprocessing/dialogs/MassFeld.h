// Spin boxes for the lengths of the word-processor dialogs: centimetres with two decimals in the
// German form, points, millimetres; the values travel as layout pixels or twips.
#pragma once

#include "foundation/controls/numbers/CentimetreBox.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/WordProcessor.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLocale>

// OK and Abbrechen, Enter and Escape as everywhere.
inline QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
