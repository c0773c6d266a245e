#include "addresswindow/mask/MaskLoader.h"

#include "addressfile/mask/MaskTable.h"
#include "addressfile/passwords/DateiPasswortDialog.h"
#include "foundation/Messages.h"
#include "foundation/Scrambler.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/users/Benutzer.h"

#include <QFileInfo>

namespace MaskLoader {
namespace {

// The mask keeps its owner code and open password readable; the user table keeps the login
// password scrambled. They are compared readable, as the user typed them.
bool MatchesUser(const QString& value)
{
    // A user without a stored password matches nothing.
    const std::string stored = Session::Current().StoredPassword();
    if (stored.empty())
        return false;
    const QString password = Benutzer::Readable(stored, ScramblerAddend());
    return !password.isEmpty() && password == value;
}

} // namespace

// Checks that the mask table exists, opens it, converts the oldest layout if the user agrees,
// reads the objects and then settles the protection. Each early return leaves ok false, and only
// the end of the function sets it. A mask can therefore load with ok true and still be locked.
Result Load(const QString& addressFile)
{
    Result result;
    if (!QFileInfo::exists(MaskTable::PathFor(addressFile))) {
        ShowMessageById(text::MaskFileMissing, Buttons::Ok, Icon::Error);
        return result;
    }
    std::unique_ptr<MaskTable> table = MaskTable::Open(addressFile);
    if (!table)
        return result;
    if (table->Format() == MaskFormat::Oldest) {
        if (ShowMessageById(text::ConvertVersion1, Buttons::OkCancel, Icon::Question) != Answer::Ok)
            return result;
        table = ConvertMaskTable(*table);
        if (!table)
            return result;
    }
    std::optional<std::vector<MaskObject>> objects = table->Read();
    if (!objects)
        return result;
    // Has to come before the table is released; a cut mask is still loaded with the objects that
    // were read.
    result.cut = table->ReportIfIncomplete(text::MaskIncomplete, Icon::Warning);
    table.reset();
    result.objects = std::move(*objects);

    // The protection of the mask, carried by its first card.
    result.unlocked = true;
    // Only the first card of the main form decides, as every path past the filter leaves the loop
    // or the function. Without such a card the mask stays unlocked.
    for (const MaskObject& object : result.objects) {
        if (object.kind != MaskKind::Card || object.InSecondaryDialog())
            continue;
        const QString owner = object.owner.trimmed();
        const QString password = object.password.trimmed();
        if (owner.isEmpty() || MatchesUser(owner))
            break;
        result.unlocked = false;
        // No open password, or one equal to the user's own, opens the mask without a question but
        // keeps it locked.
        if (password.isEmpty() || MatchesUser(password))
            break;
        if (Documents::FindByPath(DocumentKind::MaskDesigner, addressFile)) {
            result.unlocked = true;
            break;
        }
        // The order of the two passwords gives the answers their meaning: the first hit is the
        // owner code and unlocks, the second only opens, and no hit ends the load with ok false.
        DateiPasswortDialog prompt(QFileInfo(addressFile).fileName(), owner, password);
        switch (prompt.Ask()) {
        case DateiPasswortDialog::Treffer::Erstes:
            result.unlocked = true;
            break;
        case DateiPasswortDialog::Treffer::Zweites:
            break;
        case DateiPasswortDialog::Treffer::Keiner:
            return result;
        }
        break;
    }
    result.ok = true;
    return result;
}

} // namespace MaskLoader
