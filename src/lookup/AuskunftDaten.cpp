/*
 * Opens the postal and bank tables at start-up, offers to build indexes that are absent, and
 * records which tables are ready in one process-wide Usable. PostalUsable, CountriesUsable and
 * BanksUsable only read that record, so they answer false until StartDirectoryData has run and do
 * not notice later changes to the tables.
 */
#include "lookup/AuskunftDaten.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "lookup/KartenFenster.h"
#include "lookup/directory/BlzDaten.h"
#include "lookup/directory/PlzDaten.h"
#include "lookup/geo/Ortsdatenbank.h"
#include "resources/texts/Directory.h"
#include "shell/Session.h"

#include <QDir>
#include <QWidget>

namespace auskunft {

namespace {

struct Usable
{
    bool postal = false;
    bool countries = false;
    bool banks = false;
};

Usable& State()
{
    static Usable usable;
    return usable;
}

} // namespace

void StartDirectoryData(QWidget* parent)
{
    PlzDaten plz;
    BlzDaten blz;
    plz.Open();
    blz.Open();
    const auto needsIndex = [&] {
        return plz.CountryStatus() == DatenStatus::NoIndex ||
               plz.PlaceStatus() == DatenStatus::NoIndex || blz.Status() == DatenStatus::NoIndex;
    };
    // A parent still hidden is shown first, so that the question does not come up without the
    // program's window.
    if (needsIndex()) {
        if (parent && !parent->isVisible())
            parent->showMaximized();
        if (ShowMessageById(text::DirectoryIndexQuestion, Buttons::OkCancel, Icon::Question) ==
            Answer::Ok) {
            {
                // The enclosing block ends the wait cursor before the result message appears.
                LWaitCursor wait;
                if (plz.CountryStatus() == DatenStatus::NoIndex ||
                    plz.PlaceStatus() == DatenStatus::NoIndex)
                    plz.BuildIndexes();
                if (blz.Status() == DatenStatus::NoIndex)
                    blz.BuildIndexes();
            }
            // The status is asked again after building; one failed table is enough for the message
            // about a partial result.
            const bool failed = plz.CountryStatus() == DatenStatus::Failed ||
                                plz.PlaceStatus() == DatenStatus::Failed ||
                                blz.Status() == DatenStatus::Failed;
            ShowMessageById(failed ? text::DirectoryPartlyIndexed : text::DirectoryIndexed,
                            Buttons::Ok, Icon::Information);
        }
    }
    // The place-name database of the add-on's folder gives the map its places.
    if (Ortsdatenbank::Instance().Load(
            QDir(Session::Current().ProgramFolder()).filePath(QStringLiteral("Vindrel"))))
        InstallMapService();
    // Read last, so tables indexed just now count as usable. After Cancel their status is still
    // NoIndex, which leaves them unusable for this run.
    State() = {.postal = plz.PlaceStatus() == DatenStatus::Ready,
               .countries = plz.CountryStatus() == DatenStatus::Ready,
               .banks = blz.Status() == DatenStatus::Ready};
}

bool PostalUsable()
{
    return State().postal;
}

bool CountriesUsable()
{
    return State().countries;
}

bool BanksUsable()
{
    return State().banks;
}

} // namespace auskunft
