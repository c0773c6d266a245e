/*
 * Shows the documents linked to an address record as a side bar list and adds, removes and opens
 * them. The entries are held in m_documents, and each list row carries the index of its entry
 * there, so a change to m_documents has to be followed by Fill. For a stored record, edits go
 * through Change into the record's memo under lock, and Reload then reads the result back. For a
 * record being entered they stay in m_documents until StoreRecordPart hands them to the save. In
 * criteria mode the list is filled from the document catalogue instead.
 */
#include "sidewindows/documents/DokumentFenster.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/MemoAenderung.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "foundation/LWaitCursor.h"
#include "foundation/MenuEntry.h"
#include "foundation/Messages.h"
#include "foundation/controls/StorableText.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/FileDialogLook.h"
#include "foundation/filedialogs/LDocumentFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Documents.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Documents.h"
#include "shell/FileCommands.h"
#include "shell/Session.h"
#include "shell/commands/CommandTable.h"
#include "sidewindows/CriteriaCatalogue.h"
#include "sidewindows/Memo2Puffer.h"
#include "sidewindows/RecordBarState.h"
#include "sidewindows/SideWindowRights.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/documents/DokumentKatalogDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// Counted in characters of the finished native path: 254 still passes StorablePath, 255 is
// refused. Reload passes the same length for the catalogue's DOKUMENT field.
constexpr int kPathLength = 254;

// Folders, web addresses and files that do not exist drop out silently, so a mixed drag still
// yields its usable files. Null data gives an empty list.
QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << QDir::toNativeSeparators(url.toLocalFile());
    }
    return files;
}

// The path as the list keeps it; nothing after a message when MEMO2 cannot hold it.
std::optional<QString> StorablePath(const QString& path)
{
    // Made absolute first, so that the entry does not depend on the working directory; the checks
    // below then judge exactly the text that is stored.
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (RefuseUnstorable(native))
        return std::nullopt;
    if (native.size() > kPathLength) {
        ShowMessageText(text::DocumentPathTooLong.Str() + native);
        return std::nullopt;
    }
    return native;
}

} // namespace

DokumentFenster::DokumentFenster(FensterDoc& doc)
    : QDockWidget(text::BarDocuments, &doc.Frame())
    , m_doc(doc)
    , m_alive(&doc)
    , m_list(new LListCtrl(this))
{
    setObjectName(QStringLiteral("Dokumente"));
    m_list->setObjectName(QStringLiteral("Dokumentliste"));
    m_list->InsertColumn(0, text::DocumentColumn, Qt::AlignLeft, 220);
    // One column, as wide as the bar at any width: a long name is cut short at its end.
    m_list->horizontalHeader()->hide();
    m_list->FitColumnsToWidth({}, 0);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setAcceptDrops(true);
    m_list->viewport()->setAcceptDrops(true);
    // Two filters are needed: drag and drop events reach the viewport of an item view, while key
    // presses reach the list itself. eventFilter tells them apart by the watched object.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    setWidget(m_list);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &DokumentFenster::OpenSelected);
    connect(m_list, &QWidget::customContextMenuRequested, this, &DokumentFenster::ShowContextMenu);
    ReloadOnCriteriaEntry(doc, this, [this] { Reload(); });
    // Undone by RemoveRecordPart in the destructor.
    doc.AddRecordPart(this);
}

// m_doc is a reference and cannot show whether the document still exists, so m_alive is asked
// before the bar signs off from it.
DokumentFenster::~DokumentFenster()
{
    if (m_alive)
        m_doc.RemoveRecordPart(this);
}

// The bar is created with the frame as its Qt parent, so the caller does not own the returned
// pointer. LinkToRecord finds the bar again among the frame's children.
DokumentFenster* DokumentFenster::Install(FensterDoc& doc)
{
    auto* bar = new DokumentFenster(doc);
    doc.Frame().AddSideBar(bar);
    bar->InstallCommands();
    return bar;
}

bool DokumentFenster::Entering() const
{
    return EnteringRecord(m_doc);
}

bool DokumentFenster::MayWrite() const
{
    return RecordBarMayWrite(m_doc);
}

// The silent counterpart of the checks in Change, for enabling commands without a message. A
// record being entered needs no right to change.
bool DokumentFenster::MayChangeList() const
{
    return MayWrite() && (Entering() || HasRight(Right::Change));
}

// Entries whose file is missing are only left out of the display; they stay in m_documents and are
// therefore kept when the record is saved.
QStringList DokumentFenster::Shown() const
{
    QStringList shown;
    for (const QString& path : m_documents.Entries()) {
        if (QFileInfo::exists(path))
            shown << path;
    }
    return shown;
}

// Goes through the index stored with the row, because hidden entries make row numbers and entry
// positions differ.
QStringList DokumentFenster::SelectedEntries() const
{
    QStringList chosen;
    for (int row : m_list->SelectedRows())
        chosen << m_documents.Entries().value(int(m_list->GetItemData(row)));
    return chosen;
}

// Replaces the present selection. Paths that differ only in letter case count as the same, and
// entries without a row are passed over.
void DokumentFenster::SelectEntries(const QStringList& entries)
{
    m_list->clearSelection();
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        if (entries.contains(m_documents.Entries().value(int(m_list->GetItemData(row))),
                             Qt::CaseInsensitive))
            m_list->SelectRow(row, true);
    }
}

// Rebuilds all rows, so the selection is lost; whoever needs it afterwards has to take the paths
// beforehand.
void DokumentFenster::Fill()
{
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    // Criteria may name any document of the catalogue, also one whose file has gone.
    const QStringList listed =
        m_doc.OperationMode() == FensterDoc::Mode::Criteria ? m_documents.Entries() : Shown();
    for (const QString& path : listed) {
        const int row = m_list->AddItem({QFileInfo(path).fileName()});
        m_list->SetItemImage(row, FileKindIcon(QFileInfo(path)));
        // The position among all entries, not among the listed ones: with entries A, B and C and
        // the file of B missing, the rows 0 and 1 carry 0 and 2.
        m_list->SetItemData(row, qint64(m_documents.Entries().indexOf(path)));
        m_list->model()->setData(m_list->model()->index(row, 0), QDir::toNativeSeparators(path),
                                 Qt::ToolTipRole);
    }
    m_list->EnableRedraw(true);
}

// Takes the documents from the table's buffered record, so the table has to stand on the right
// record already; Reload sees to that with GoToNumber.
void DokumentFenster::ShowRecordPart(AdressTabelle& table)
{
    m_documents = BufferedMemo2(table).documents;
    Fill();
}

// In criteria mode there is no record to clear, and the catalogue is read again. This does not
// loop, since Reload returns from its own criteria branch before it could call back here.
void DokumentFenster::ClearRecordPart()
{
    if (m_doc.OperationMode() == FensterDoc::Mode::Criteria) {
        Reload();
        return;
    }
    m_documents = {};
    Fill();
}

bool DokumentFenster::StoreRecordPart(AdressTabelle& table)
{
    // A stored record's documents are written when they change; a record being entered takes
    // them with its save.
    if (!Entering())
        return true;
    // Only the documents are replaced; whatever else the buffered Memo2 holds is left as it is.
    return ChangeBufferedMemo2(table, [this](Memo2& stored) { stored.documents = m_documents; });
}

void DokumentFenster::Reload()
{
    if (m_doc.OperationMode() == FensterDoc::Mode::Criteria) {
        const auto catalogue = ReadTextTable(DocumentCataloguePath(m_doc.Path()), "DOKUMENT", 254,
                                             text::DocumentCatalogueUnreadable);
        // An unreadable catalogue leaves the list empty; ReadTextTable has already given the
        // message.
        m_documents = EintragsListe(catalogue.value_or(QStringList()));
        Fill();
        return;
    }
    AdressTabelle& table = *m_doc.Table();
    // Number 0 stands for no record. A record that can no longer be found is treated the same way,
    // so no documents of an earlier record stay on show.
    if (m_doc.CurrentNumber() == 0 || !table.GoToNumber(m_doc.CurrentNumber())) {
        ClearRecordPart();
        return;
    }
    ShowRecordPart(table);
}

// Runs the edit on the list that counts: m_documents for a record being entered, otherwise the
// list freshly parsed from the file. The latter may differ from what is shown, so an edit must
// work with paths, not with row or entry indexes. It returns whether it altered anything; the
// result is true only if that change was also taken over.
bool DokumentFenster::Change(const std::function<bool(EintragsListe&)>& edit)
{
    if (!MayWrite()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (!Entering() && !AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return false;
    const LWaitCursor wait;
    if (Entering()) {
        const bool changed = edit(m_documents);
        Fill();
        return changed;
    }
    // The memo is changed at table.RecNo(), so the table must first stand on the record the window
    // shows.
    if (!m_doc.RefindCurrentRecord(true))
        return false;
    AdressTabelle& table = *m_doc.Table();
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    if (!memo)
        return false;
    const MemoAenderung done =
        ChangeMemoUnderLock(table.Table(), table.RecNo(), *memo, [&](QString& text) {
            // Parsed inside the lock from the text handed in, not taken from m_documents, so links
            // another user has added since the last reload survive.
            Memo2 stored = Memo2::Parse(text);
            if (!edit(stored.documents))
                return false;
            text = stored.Text(Memo2::Form::Record);
            return true;
        });
    // What is shown is always what the file holds, also after a failed write.
    Reload();
    return done == MemoAenderung::Changed;
}

// Every path is checked before the first is linked: if the second of three is too long, none is
// added. On success all the paths go to the catalogue, for a record being entered even before it
// is saved. If all were linked already, the catalogue is left alone.
bool DokumentFenster::AddDocuments(const QStringList& paths)
{
    QStringList fitting;
    for (const QString& path : paths) {
        const auto native = StorablePath(path);
        if (!native)
            return false;
        fitting << *native;
    }
    if (fitting.isEmpty())
        return false;
    const bool changed = Change([&](EintragsListe& documents) {
        bool added = false;
        // Add stands before the || so that it runs for each path; the other way round, the first
        // success would skip the rest.
        for (const QString& path : fitting)
            added = documents.Add(path) || added;
        return added;
    });
    // The catalogue remembers every document once linked, for the next records.
    if (changed)
        AddToDocumentCatalogue(m_doc.Path(), fitting);
    return changed;
}

// Links a file to a record by number, even if the window shows another one or has no document bar.
// While a record is being entered, the number is not used and the bar is required, because the new
// record's links exist only in its m_documents. A path that is already linked counts as success.
bool DokumentFenster::LinkToRecord(FensterDoc& doc, int number, const QString& path)
{
    const auto stored = StorablePath(path);
    if (!stored)
        return false;
    const QString& native = *stored;
    auto* bar = doc.Frame().findChild<DokumentFenster*>();
    if (EnteringRecord(doc)) {
        if (!bar) {
            ErrorFeedback(Refusal::NotPossible);
            return false;
        }
        if (bar->m_documents.Add(native))
            bar->Fill();
        return true;
    }
    if (!RecordBarMayWrite(doc) || number == 0 || !doc.Table()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // A stored page is entered data: the right to enter is enough, as for the command.
    if (!AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return false;
    const LWaitCursor wait;
    AdressTabelle& table = *doc.Table();
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    dbase::Error error;
    // This moves the shared table away from the record on show, which is why the window's record
    // is sought again at the end.
    if (!memo || !table.GoToNumber(number, &error)) {
        ShowMessageById(text::RecordDeletedMeanwhile);
        return false;
    }
    const MemoAenderung done =
        ChangeMemoUnderLock(table.Table(), table.RecNo(), *memo, [&](QString& text) {
            Memo2 stored = Memo2::Parse(text);
            if (!stored.documents.Add(native))
                return false;
            text = stored.Text(Memo2::Form::Record);
            return true;
        });
    // Only a failure ends here. If the path was linked already, nothing is written to the memo,
    // but the catalogue still receives it.
    if (done == MemoAenderung::Failed)
        return false;
    AddToDocumentCatalogue(doc.Path(), {native});
    // The window goes back to the record it shows, which the search may have left.
    if (doc.RefindCurrentRecord(false) && bar)
        bar->Reload();
    return true;
}

void DokumentFenster::OnCatalogue()
{
    DokumentKatalogDialog dialog(m_doc, *this, window());
    dialog.exec();
}

void DokumentFenster::OnNewDocument()
{
    if (!MayWrite()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Refused before a file is chosen, not after.
    if (!Entering() && !AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return;
    LDocumentFileDialog dialog(true, -1, Session::Current().UserName(), this);
    // Several files may be chosen at once; AddDocuments links none of them if one path cannot be
    // stored.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.DoModal())
        AddDocuments(dialog.selectedFiles());
}

// Removes links only; neither the files on disk nor the catalogue are touched. For a stored record
// the right to change is needed as well, since Change asks for it.
void DokumentFenster::DeleteSelected(bool ask)
{
    if (!AllowedOrSay(Right::Delete, text::NotAllowedToDelete))
        return;
    // Taken as paths before the change, because the stored list may be ordered differently and the
    // rows are rebuilt afterwards.
    const QStringList chosen = SelectedEntries();
    if (chosen.isEmpty())
        return;
    if (ask && ShowMessageById(text::DocumentsRemoveQuestion, Buttons::YesNo, Icon::Question) !=
                   Answer::Yes)
        return;
    Change([&](EintragsListe& documents) {
        // As in AddDocuments, the call comes before the || so that each chosen path is removed,
        // not just the first.
        bool changed = false;
        for (const QString& path : chosen)
            changed = documents.RemoveFirst(path) || changed;
        return changed;
    });
}

void DokumentFenster::OpenSelected()
{
    for (int row : m_list->SelectedRows()) {
        const QString path = m_documents.Entries().value(int(m_list->GetItemData(row)));
        // Outside criteria mode missing files get no row, so there this catches a file that
        // vanished after the list was filled. The other selected documents are still opened.
        if (!QFileInfo::exists(path)) {
            ShowMessageText(text::DocumentMissing.Str() + path);
            continue;
        }
        // The program's own letters and templates are a type no desktop knows: they open in the
        // program's word processor.
        if (QFileInfo(path).suffix().compare(QStringLiteral("brf"), Qt::CaseInsensitive) == 0) {
            OpenFile(path);
            continue;
        }
        // The desktop opens it with the program it knows for the type; nothing is run directly.
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
}

bool DokumentFenster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both.
            auto* drag = static_cast<QDropEvent*>(event);
            // Only MayWrite is asked while dragging; a missing right to change is reported by
            // Change after the drop.
            if (!LocalFiles(drag->mimeData()).isEmpty() && MayWrite()) {
                // Offered as a link, since the record keeps only the path and the file stays where
                // it is.
                drag->setDropAction(Qt::LinkAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = LocalFiles(drop->mimeData());
            drop->acceptProposedAction();
            AddDocuments(files);
            return true;
        }
    }
    // Returning true consumes the key, so the list does not handle it a second time.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            DeleteSelected(true);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelected();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void DokumentFenster::InstallCommands()
{
    namespace c = command;
    CommandTable& commands = m_doc.Commands();
    const auto chosen = [this] { return !m_list->SelectedRows().empty(); };
    // The right is tested inside MayChangeList and not given as .needs, because it does not apply
    // while a record is being entered.
    commands.Add(c::NewDocument, {.run = [this] { OnNewDocument(); },
                                  .enabled = [this] { return MayChangeList(); }});
    commands.Add(c::OpenDocument, {.run = [this] { OpenSelected(); }, .enabled = chosen});
    commands.Add(c::RemoveDocuments,
                 {.run = [this] { DeleteSelected(true); },
                  .enabled = [this] { return MayWrite() && !m_list->SelectedRows().empty(); },
                  .needs = Right::Delete});
    commands.Add(c::DocumentCatalog,
                 {.run = [this] { OnCatalogue(); },
                  .enabled = [this] { return !BusyState::Instance().IsBusy(); }});
    commands.Add(c::ViewDocuments,
                 {.run = [this] { m_doc.Frame().ToggleSideBar(this); },
                  .checked = [this] { return m_doc.Frame().IsSideBarShown(this); }});
}

void DokumentFenster::ShowContextMenu(const QPoint& at)
{
    namespace c = command;
    QMenu menu(this);
    const bool chosen = !m_list->SelectedRows().empty();
    const auto add = [&](const Command& command, bool enabled, auto run) {
        AddMenuEntry(menu, command, enabled, this, run);
    };
    add(c::OpenDocument, chosen, [this] { OpenSelected(); });
    menu.addSeparator();
    add(c::NewDocument, MayChangeList(), [this] { OnNewDocument(); });
    // The right to delete is asked for here explicitly; the command table's entry names it through
    // .needs instead.
    add(c::RemoveDocuments, MayWrite() && chosen && HasRight(Right::Delete),
        [this] { DeleteSelected(true); });
    // The position reported by a scroll area's context menu signal is relative to its viewport, so
    // the viewport has to convert it.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
