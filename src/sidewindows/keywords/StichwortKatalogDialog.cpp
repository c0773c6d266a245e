/*
 * Connects the general catalogue window with the keyword file of one address file and adds a
 * command that gives catalogue entries to records. Reading and writing go through the text table
 * functions with the same column name and length, so that what is written can be read again.
 * OnAssign() changes nothing itself: it builds one Add change and hands it to the keywords bar,
 * which applies it to the record being entered or to a range of stored ones.
 */
#include "sidewindows/keywords/StichwortKatalogDialog.h"

#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "foundation/Messages.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/keywords/StichwortFenster.h"

#include <QMenuBar>

StichwortKatalogDialog::StichwortKatalogDialog(FensterDoc& doc, StichwortFenster& bar,
                                               QWidget* parent)
    : EintragsKatalogDialog({.dialogId = 623,
                             .title = text::KeywordCatalogueTitle,
                             .column = text::KeywordColumn,
                             .menuTitle = text::MenuCatalogue,
                             .maxLength = StichwortLaenge,
                             .newTitle = text::KeywordNew,
                             .duplicateTitle = text::KeywordDuplicate,
                             .changeTitle = text::KeywordChange,
                             .missing = text::KeywordMissing,
                             .tooLong = text::KeywordTooLong},
                            parent)
    , m_doc(doc)
    , m_bar(bar)
{
    // Building has to wait for this body: while the base constructor runs, the overrides of this
    // class are not yet in effect and m_doc is not yet bound.
    Build(MenuBar()->addMenu(text::MenuCatalogue));
}

std::optional<QStringList> StichwortKatalogDialog::ReadEntries()
{
    return ReadTextTable(StichwortKatalog::PathFor(m_doc.Path()), "STICHWORT", StichwortLaenge,
                         text::KeywordCatalogueUnreadable);
}

QString StichwortKatalogDialog::EntriesPath() const
{
    return StichwortKatalog::PathFor(m_doc.Path());
}

bool StichwortKatalogDialog::WriteEntries(const QStringList& rows)
{
    return WriteTextTable(StichwortKatalog::PathFor(m_doc.Path()), "STICHWORT", StichwortLaenge,
                          rows, EntriesKept());
}

void StichwortKatalogDialog::AddOwnCommands(QMenu* menu)
{
    Add(menu, command::CatalogueAssign, [this] { OnAssign(); },
        {.enabled =
             [this] {
                 // Assigning needs a target, either a current stored record or one being entered.
                 return !Selected().empty() &&
                        m_doc.OperationMode() != FensterDoc::Mode::Criteria &&
                        (m_doc.CurrentNumber() != 0 || m_bar.Entering());
             },
         .needs = Right::Add});
    menu->addSeparator();
}

void StichwortKatalogDialog::OnAssign()
{
    const auto selected = Selected();
    if (selected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // OnAssign() is public, so the right is tested here too and not only through the command's
    // entry.
    if (!Session::Current().Has(Right::Add)) {
        ShowMessageById(text::NotAllowedToAdd);
        return;
    }
    QStringList keywords;
    for (int row : selected)
        keywords << Rows()[row];
    const StichwortAenderung change{.art = StichwortAenderung::Art::Add, .keywords = keywords};
    if (m_bar.Entering()) {
        // The keywords come from the catalogue, so there is no need to add them to it.
        m_bar.Apply(change, false);
        return;
    }
    const auto range = AskRangeToChange(m_doc, this);
    // No range means that there is nothing to run over, and the records stay as they are.
    if (!range)
        return;
    m_bar.ApplyToRange(change, *range, text::AssignTitle, text::WrittenSoFar);
}
