/*
 * Keeps the table of linked documents that lies beside an address file, and shows it in a window
 * for editing and for linking entries to records. The free functions work from the address file's
 * path alone, so a document can be noted without the window; the dialog gives its base class the
 * same table through the read, write and path overrides. Assigning goes one of two ways: through
 * the bar into the list of a record being entered, or into MEMO2 of a chosen range of records,
 * after which the bar is loaded again.
 */
#include "sidewindows/documents/DokumentKatalogDialog.h"

#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/Paths.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Documents.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/keywords/StichwortAenderung.h"

#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

namespace {

// Reading, writing and the dialog's length check share this limit; were they to differ, the dialog
// could take a path that the field DOKUMENT does not hold.
constexpr int kLength = 254;

} // namespace

QString DocumentCataloguePath(const QString& addressFile)
{
    // Only the last suffix is replaced: "Kunden.Nord.dbf" leads to "Kunden.Nord.DOK" in the same
    // folder.
    const QFileInfo info(addressFile);
    return paths::Resolve(info.dir().filePath(info.completeBaseName() + QStringLiteral(".DOK")));
}

bool AddToDocumentCatalogue(const QString& addressFile, const QStringList& paths)
{
    const QString path = DocumentCataloguePath(addressFile);
    // Made when it does not exist, then read again under the lock held through the write, so
    // that another user's save in the same instant is not written over.
    if (!QFileInfo::exists(path) &&
        !ReadTextTable(path, "DOKUMENT", kLength, text::DocumentCatalogueUnreadable))
        return false;
    const std::unique_ptr<dbase::Table> lock = LockTextTable(path);
    if (!lock)
        return false;
    auto rows = ReadTextTable(path, "DOKUMENT", kLength, text::DocumentCatalogueUnreadable);
    if (!rows)
        return false;
    bool added = false;
    for (const QString& document : paths) {
        // Paths are compared as the file system does: names that differ in letter case are two
        // files.
        if (!rows->contains(document)) {
            // Appended at once, so that a path given twice in the same call is found the second
            // time and stored once.
            rows->append(document);
            added = true;
        }
    }
    // With nothing new the file is left unwritten, and the call still succeeds.
    return !added || WriteTextTable(path, "DOKUMENT", kLength, *rows);
}

DokumentKatalogDialog::DokumentKatalogDialog(FensterDoc& doc, DokumentFenster& bar, QWidget* parent)
    : EintragsKatalogDialog({.dialogId = 624,
                             .title = text::DocumentCatalogueTitle,
                             .column = text::DocumentColumn,
                             .menuTitle = text::MenuCatalogue,
                             .maxLength = kLength,
                             .newTitle = text::DocumentNew,
                             .duplicateTitle = text::DocumentDuplicate,
                             .changeTitle = text::DocumentChange,
                             .missing = text::DocumentEntryMissing,
                             .tooLong = text::DocumentTooLong},
                            parent)
    , m_doc(doc)
    , m_bar(bar)
{
    // Called here because virtual calls made while the base is being constructed would not reach
    // the overrides of this class.
    Build(MenuBar()->addMenu(text::MenuCatalogue));
    resize(560, 420);
}

std::optional<QStringList> DokumentKatalogDialog::ReadEntries()
{
    return ReadTextTable(DocumentCataloguePath(m_doc.Path()), "DOKUMENT", kLength,
                         text::DocumentCatalogueUnreadable);
}

QString DokumentKatalogDialog::EntriesPath() const
{
    return DocumentCataloguePath(m_doc.Path());
}

bool DokumentKatalogDialog::WriteEntries(const QStringList& rows)
{
    return WriteTextTable(DocumentCataloguePath(m_doc.Path()), "DOKUMENT", kLength, rows,
                          EntriesKept());
}

QString DokumentKatalogDialog::Display(const QString& raw) const
{
    return QDir::toNativeSeparators(raw);
}

void DokumentKatalogDialog::AddOwnCommands(QMenu* menu)
{
    Add(menu, command::CatalogueAssign, [this] { OnAssign(); },
        {.enabled =
             [this] {
                 return !Selected().empty() &&
                        m_doc.OperationMode() != FensterDoc::Mode::Criteria &&
                        m_doc.CurrentNumber() != 0;
             },
         .needs = Right::Change});
    menu->addSeparator();
}

void DokumentKatalogDialog::OnAssign()
{
    const auto selected = Selected();
    // Tested again although the menu disables the command without a selection: the method is
    // public and can be called past the menu.
    if (selected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QStringList documents;
    for (int row : selected)
        documents << Rows()[row];
    // A record being entered takes its list with its own save, so no range is asked for and no
    // stored record is touched.
    if (m_bar.Entering()) {
        m_bar.AddDocuments(documents);
        return;
    }
    const auto range = AskRangeToChange(m_doc, this);
    if (!range)
        return;
    if (range->Empty()) {
        ShowMessageById(text::FileIsEmpty);
        return;
    }
    const StichwortLauf run = ChangeMemo2InRange(
        *m_doc.Table(), *range,
        [&documents](Memo2& memo) {
            bool changed = false;
            // Add stands before the ||, so that it runs for each document; the other way round,
            // the first success would skip the rest.
            for (const QString& document : documents)
                changed = memo.documents.Add(document) || changed;
            return changed;
        },
        Memo2::Form::Range, Session::Current().UserName(), text::AssignTitle, text::WrittenSoFar,
        this);
    // Records written before a stop keep their new documents, so the message gives their number.
    if (run.cancelled || run.failed)
        ShowMessageText(WithCount(text::RangeRunStopped, run.written), Buttons::Ok, Icon::Warning);
    else
        m_doc.TellLeftOut(run.leftOut, run.written, range->Count());
    // Done after a stopped run too, as the record shown may be among those already changed.
    m_bar.Reload();
}
