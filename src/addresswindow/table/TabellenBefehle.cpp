// The address window's commands of table mode, its printing, the duplicate search and the
// favourites, with their places in the window's menu.

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/favourites/FavoritenDialog.h"
#include "addresswindow/table/FensterTabelle.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "shell/ApplicationPrinter.h"
#include "shell/menus/Menus.h"

namespace {

// The model is fetched by document kind, not by window, so the entries must go in once only; a
// second document that installs its commands would otherwise insert them again.
void AddTableEntries()
{
    static bool added = false;
    if (added)
        return;
    // A plain flag without a lock: calls are expected to come from one thread.
    added = true;
    MenuModel& model = Menus::Model(DocumentKind::Address);
    using E = MenuEntry;
    namespace c = command;
    model.Insert(QStringLiteral("Suchen.Ende"),
                 {E::Separator(), E::Item(c::FindDuplicates), E::Item(c::SelectAllDuplicates)});
    model.Insert(QStringLiteral("Bearbeiten.Ende"), {E::Item(c::AddFavourites)});
}

} // namespace

// The lambdas hold this and read the members when they are called, not when they are installed, so
// enabled and checked follow the document's present state. The document must therefore outlive any
// call of them.
void FensterDoc::InstallTableCommands()
{
    AddTableEntries();
    namespace c = command;
    const auto browsing = [this] {
        return m_state == State::Browse && m_mode == Mode::Browse && m_flags.recordPresent;
    };
    // Enabled in table mode even when m_flags.table is off, so that the way back out of the table
    // stays open.
    m_commands.Add(c::Table, {.run =
                                  [this] {
                                      // A typed search still under way is ended first, while the
                                      // mode it was begun in still holds.
                                      if (m_typedSearch)
                                          EndTypedSearch(true);
                                      SetTableMode(!m_tableMode, true);
                                  },
                              .enabled = [this] { return m_flags.table || m_tableMode; },
                              .checked = [this] { return m_tableMode; }});
    // run uses m_grid without testing it; the test stands in enabled, which must hold before run
    // is called. The same goes for the two print commands below.
    m_commands.Add(c::PrintTable, {.run = [this] { m_grid->PrintTable(false); },
                                   .enabled = [this] { return m_tableMode && m_grid; },
                                   .needs = Right::Print});
    m_commands.Add(c::PrintDirect, {.run = [this] { m_grid->PrintTable(true); },
                                    .enabled = [this] { return m_tableMode && m_grid; },
                                    .needs = Right::Print});
    m_commands.Add(c::PrintPreview, {.run =
                                         [this] {
                                             // The inner callback captures this local copy and not
                                             // the document, so the pages come from the grid the
                                             // preview was opened on, even if m_grid changes.
                                             FensterTabelle* grid = m_grid;
                                             grid->ShowPrintPreview(
                                                 grid, [grid] { return grid->PrintTable(false); },
                                                 ApplicationPrinter::SetUpJob);
                                         },
                                     .enabled = [this] { return m_tableMode && m_grid; },
                                     .needs = Right::Print});
    // browsing is captured by value because the local ends with this function. In table mode the
    // command needs no present record.
    m_commands.Add(c::FindDuplicates,
                   {.run = [this] { OnFindDuplicates(); },
                    .enabled = [this, browsing] { return browsing() || m_tableMode; }});
    m_commands.Add(c::SelectAllDuplicates,
                   {.run = [this] { OnSelectAllDuplicates(); },
                    .enabled = [this, browsing] { return browsing() || m_tableMode; }});
    m_commands.Add(c::AddFavourites, {.run = [this] { OnFavoritenHinzufuegen(); },
                                      .enabled =
                                          [this] {
                                              // With m_currentNumber 25 and no record present,
                                              // this holds in table mode but not outside it; with
                                              // number 0 it fails in both.
                                              return m_mode != Mode::Criteria &&
                                                     m_currentNumber != 0 &&
                                                     (m_flags.recordPresent || m_tableMode) &&
                                                     HasNameField();
                                          },
                                      .needs = Right::Add});
    m_commands.Add(c::ManageFavourites, {.run = [this] {
                       if (m_typedSearch)
                           EndTypedSearch(true);
                       FavoritenDialog::Run(m_frame);
                   }});
}
