/*
 * Turns the session's rights into a refusal text, or null when allowed; the May functions show
 * that text through Allowed.
 */
#include "shell/FileRights.h"

#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"

namespace {

bool Allowed(const Text* refusal)
{
    if (!refusal)
        return true;
    ShowMessageById(*refusal);
    return false;
}

} // namespace

const Text* RefusalToDeleteFile()
{
    return Session::Current().Has(Right::Delete) ? nullptr : &text::NotAllowedToDelete;
}

const Text* RefusalToReplaceFile()
{
    // Deleting is checked first, so a user with neither right sees only the delete refusal.
    if (const Text* refusal = RefusalToDeleteFile())
        return refusal;
    return Session::Current().Has(Right::Change) ? nullptr : &text::NotAllowedToChange;
}

bool MayDeleteFile()
{
    return Allowed(RefusalToDeleteFile());
}

bool MayReplaceFile()
{
    return Allowed(RefusalToReplaceFile());
}
