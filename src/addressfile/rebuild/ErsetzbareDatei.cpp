/*
 * Decides whether an existing address file may be replaced and words the refusals.
 * MayReplaceAddressFile goes from the target's folder and write access over this program's own
 * windows to the user's rights and to other users, and stops at the first refusal. The answer
 * holds only for the moment of asking, since nothing stays locked afterwards.
 */
#include "addressfile/rebuild/ErsetzbareDatei.h"

#include "addressfile/rebuild/ExclusiveHold.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileDialogs.h"
#include "shell/Documents.h"
#include "shell/FileRights.h"

#include <QDir>
#include <QFileInfo>

QString OpenHereText(const QString& table)
{
    return FileProblemText(text::FileAlreadyOpen,
                           QDir::toNativeSeparators(QFileInfo(table).absoluteFilePath()),
                           {text::ChooseOtherNameOrFolder.Str()});
}

QString OpenElsewhereText(const QString& table, const QString& kept, const QString& advice)
{
    return FileProblemText(text::FileOpenByAnotherUser,
                           QDir::toNativeSeparators(QFileInfo(table).absoluteFilePath()),
                           {kept, advice.isEmpty() ? text::ReplaceWaitsForTheFile.Str() : advice});
}

bool NotOpenElsewhere(const QString& table, const QString& kept, const QString& advice)
{
    // Taken alone for a moment only: the work that replaces the file takes it again.
    ExclusiveHold held;
    // The secondary addresses are tried only when the main table could be taken. Both are released
    // when held goes out of scope, on either way out; a file that does not exist passes.
    if (held.Take(paths::Resolve(table)) &&
        held.Take(paths::Resolve(NebenadressTabelle::PathFor(table))))
        return true;
    ShowMessageText(OpenElsewhereText(table, kept, advice), Buttons::Ok, Icon::Warning);
    return false;
}

bool MayReplaceAddressFile(const QString& table, const QString& kept)
{
    // A folder or medium that takes no file, or a file that may not be written, is told while
    // another can still be chosen, not once the records are on their way.
    if (const QString reason = RefusedWriteReason(table); !reason.isEmpty()) {
        // The advice depends on the reason found, so the user is pointed to another folder, an
        // existing folder or another name as it fits.
        const QString advice =
            AdviceFor(reason, {.otherFolder = text::ChooseOtherFolder.Str(),
                               .existingFolder = text::ChooseExistingFolder.Str(),
                               .otherName = text::ChooseOtherNameOrFolder.Str()});
        ShowMessageText(
            FileProblemText(text::FileBuildFailed,
                            QDir::toNativeSeparators(QFileInfo(table).absoluteFilePath()),
                            {reason, kept, advice}),
            Buttons::Ok, Icon::Warning);
        return false;
    }
    // A missing file has nobody working in it, but its folder was already checked above, so this
    // test must not move up.
    if (!QFileInfo(table).isFile())
        return true;
    // Asked before the exclusive opening, so that a file open in this program is reported as such
    // and not as held by another user.
    for (Document* open : Documents::OfKind(DocumentKind::Address))
        if (paths::SameFile(open->Path(), table)) {
            ShowMessageText(OpenHereText(table), Buttons::Ok, Icon::Warning);
            return false;
        }
    // The rights come first: without them the table is not opened at all. The empty text is
    // `kept`, which this refusal leaves out.
    return MayReplaceFile() && NotOpenElsewhere(table, {}, text::ReplaceChooseAnotherFile.Str());
}
