/*
 * Looks up the designer's command in the document and offers to run it, or reports the missing
 * field when the command cannot be run now.
 */
#include "addresswindow/NameFieldMissing.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/Messages.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Directory.h"
#include "shell/Session.h"

void ReportNoNameField(FensterDoc& doc)
{
    const CommandHandler* designer = doc.Commands().Find(command::MaskDesigner.id);
    // A command without an enabled function counts as enabled.
    if (designer && designer->run && Session::Current().Has(designer->needs) &&
        (!designer->enabled || designer->enabled())) {
        if (ShowMessageById(text::AdoptOfferDesigner, Buttons::YesNo, Icon::Question) ==
            Answer::Yes)
            designer->run();
    } else {
        ShowMessageById(text::AdoptNoNameField);
    }
}
