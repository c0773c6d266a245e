// Filling in the replace dialog as a user does who replaces in one field only, with every option
// off.
#pragma once

#include "foundation/controls/combos/LHistoryCombo.h"
#include "search/ErsetzenDialog.h"
#include "search/FelderTabelle.h"

#include <QCheckBox>
#include <QString>

inline void ReplaceInOneField(ErsetzenDialog& dialog, const QString& find, const QString& with,
                              const QString& field)
{
    const auto combos = dialog.findChildren<LHistoryCombo*>();
    combos[0]->setCurrentText(find);
    combos[1]->setCurrentText(with);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        box->setChecked(false);
    auto* fields = dialog.findChild<FelderTabelle*>();
    fields->clearSelection();
    fields->SelectField(field);
}
