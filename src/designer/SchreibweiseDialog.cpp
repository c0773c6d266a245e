/*
 * Passes three letter-case choices to the shared selection dialog, in the order of their indexes.
 */
#include "designer/SchreibweiseDialog.h"

#include "resources/texts/DesignerDialogs.h"

SchreibweiseDialog::SchreibweiseDialog(QWidget* parent, int index)
    : AuswahlDialog(parent, text::CaseTitle, text::CaseGroup,
                    {{text::CaseNone, {}}, {text::CaseUpper, {}}, {text::CaseLower, {}}}, index)
{}
