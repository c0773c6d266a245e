/*
 * Runs the label-type dialog and copies the chosen type's layout to the caller.
 */
#include "formats/EtikettenBefehle.h"

#include "formats/EtikettenDialog.h"
#include "resources/texts/Printing.h"

bool RunLabelCatalogue(EtikettenLayout& layout, QString& formatName, QWidget* parent,
                       const MarkChanged& markChanged)
{
    const std::optional<Etikettentyp> type = EtikettenDialog::Run(parent);
    if (!type)
        return false;
    // An empty function is allowed; calling it unchecked would throw.
    if (markChanged)
        markChanged(text::LabelLayoutStep);
    layout = type->Layout();
    if (formatName.trimmed().isEmpty())
        formatName = type->type;
    return true;
}
