/*
 * Saves the filter in force to a file and runs a filter read from one. Both commands check for
 * room before they ask for a file, and a cancelled choice ends them quietly. Loading passes
 * through LoadSearchFilter, which takes a path directly and so can also run without the file
 * dialog.
 */
#include "search/FilterBefehle.h"

#include "addressfile/AddressFileName.h"
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Search.h"
#include "search/FilterDateiWahl.h"
#include "search/Filterdatei.h"
#include "search/SuchLauf.h"

#include <QFileInfo>

namespace {

bool EnoughSpace(const FensterDoc& doc)
{
    // The room the program asks before it writes, told with the figures.
    return CheckRoomForRecord({.path = doc.Path()});
}

} // namespace

void OnSaveSearchFilter(FensterDoc& doc)
{
    if (!doc.FilterOn()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!EnoughSpace(doc))
        return;
    const QString path = ChooseFilterFile(doc.Window(), false, text::SaveFilterTitle);
    // An empty path means no file was chosen; the name check comes before the description is
    // turned into bytes.
    if (path.isEmpty() || !CheckAddressFileName(path))
        return;
    const std::optional<QByteArray> bytes = Filterdatei::Write(doc.Path(), doc.Description());
    if (!bytes) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    WriteFilterFile(path, *bytes);
}

void OnLoadSearchFilter(FensterDoc& doc)
{
    if (BusyState::Instance().IsBusy())
        return;
    // The typed search ends before the room check and the dialog, so it stays ended even if the
    // user then cancels.
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (!EnoughSpace(doc))
        return;
    const QString path = ChooseFilterFile(doc.Window(), true, text::LoadFilterTitle);
    if (!path.isEmpty())
        LoadSearchFilter(doc, path);
}

void LoadSearchFilter(FensterDoc& doc, const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + path, Buttons::Ok, Icon::Error);
        return;
    }
    const std::optional<Filterdatei> filter = ReadFilterFileFor(path, doc.Path());
    if (!filter)
        return;
    // A fifth part written for another file is no part of this one.
    Suchbeschreibung description = filter->beschreibung;
    // Only the copy loses its secondary address part; the other parts still run.
    if (!filter->fuenfTeile)
        description.nebenadressen.clear();
    RunDescription(doc, description, true);
}
