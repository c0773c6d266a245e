/*
 * Ties writing a template to Right::Templates, both for a given path and format and for a name
 * chosen in the save dialog.
 */
#include "wordprocessing/formats/VorlagenRecht.h"

#include "foundation/filedialogs/LTextFileDialog.h"
#include "shell/RightRefusal.h"
#include "shell/Session.h"
#include "wordprocessing/document/TextFormate.h"

#include <QFileInfo>

bool MayWriteDocument(const QString& path, int format)
{
    // Either sign is enough: a path ending in "BRF" is a template whatever its format.
    const bool vorlage = format == textformat::Vorlage ||
                         QFileInfo(path).suffix().compare(u"brf", Qt::CaseInsensitive) == 0;
    return !vorlage || MayUse(Right::Templates);
}

bool TemplatesOffered()
{
    return Session::Current().Has(Right::Templates);
}

void PrepareSaveDialog(LTextFileDialog& dialog, std::function<bool(const QString&)> mayTake,
                       const QString& proposal)
{
    dialog.Propose(proposal);
    const bool withoutTemplates = !TemplatesOffered();
    if (withoutTemplates)
        dialog.LeaveOutTemplates();
    if (!withoutTemplates && !mayTake)
        return;
    dialog.SetChoiceCheck([withoutTemplates, mayTake = std::move(mayTake)](const QString& path) {
        // The template check comes first; when it refuses, mayTake is not asked.
        return (!withoutTemplates || MayWriteDocument(path, 0)) && (!mayTake || mayTake(path));
    });
}
