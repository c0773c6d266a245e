/*
 * Holds one table layout while it is being edited and keeps the grid, the property bar and the
 * status panes in step with it. The catalogue object drives the loading, checking and storing by
 * calling back into this document: LoadEntries turns stored text entries into m_format,
 * FormatEntries turns m_format back into entries. Undo snapshots use the same entry form through
 * Serialize, so an undone state passes the same reader as a stored one. Undo, redo and loading
 * finish in AfterStep, which repairs the current column and announces the new layout.
 * CloseDesigner takes in typed values and asks about saving before anything is torn down.
 */
#include "tabledesigner/TabelleDesignerDoc.h"

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "designer/ArchiveString.h"
#include "designer/EigenschaftLeiste.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"
#include "resources/texts/TableDesigner.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "tabledesigner/TabelleDesignerGrid.h"
#include "tabledesigner/TabelleDesignerRahmen.h"
#include "tabledesigner/TabelleLayoutDruck.h"

#include <QFileInfo>

namespace {

// Separates the entries within one undo snapshot. An entry that contained this character would
// come back as two.
const QChar kObjectFrame(30);

KatalogBearbeitung::Texte TableTexts()
{
    return {text::TableDesignerPrompt, text::TableNameMissing, text::TableTemplateTitle,
            text::TableTemplateFilter};
}

} // namespace

TabelleDesignerDoc::TabelleDesignerDoc(FensterDoc& owner, const QString& addressFile)
    : m_owner(&owner)
    , m_catalogue(KatalogArt::Tabelle, addressFile, TableTexts(), *this)
{
    // The member is inherited, so it cannot stand in the initialiser list above.
    m_addressFile = addressFile;
}

TabelleDesignerDoc::~TabelleDesignerDoc()
{
    // CloseDesigner closes the catalogue as well; this call covers a document that is deleted
    // without passing through there.
    m_catalogue.Close();
}

TabelleDesignerDoc* TabelleDesignerDoc::Find(const FensterDoc& owner)
{
    // The key is the catalogue's path, not the address file's, because Path() reports the
    // catalogue's path too.
    const QString path = Formatkatalog::PathFor(owner.Path(), KatalogArt::Tabelle);
    return dynamic_cast<TabelleDesignerDoc*>(
        Documents::FindByPath(DocumentKind::TableDesigner, path));
}

bool TabelleDesignerDoc::OpenDesigner(FensterDoc& owner)
{
    // An open designer is brought forward instead of being doubled, and the result is false
    // although a designer is there.
    if (TabelleDesignerDoc* open = Find(owner)) {
        ShowOpenAlready(*open);
        return false;
    }
    auto* document = new TabelleDesignerDoc(owner, QFileInfo(owner.Path()).absoluteFilePath());
    return Opened(document, document->OnOpenDocument());
}

bool TabelleDesignerDoc::OnOpenDocument()
{
    const BusyScope busy;
    // The field list offers the address fields by their display names, as the user knows them.
    m_fieldChoices << QString() << text::RunningNumber.Str();
    // Without an open table the list keeps just the empty choice and the running number.
    if (m_owner && m_owner->Table()) {
        for (const dbase::Field& field : m_owner->Table()->Fields()) {
            const QString display = FieldNameToDisplayName(QString::fromStdString(field.name));
            if (!m_fieldChoices.contains(display))
                m_fieldChoices << display;
        }
    }
    // The window is set before the catalogue opens, because DialogParent hands out Window() as the
    // parent for dialogs.
    m_frame = new TabelleDesignerRahmen(*this);
    SetWindow(m_frame, text::TableDesignerTitle.Str() + m_catalogue.CataloguePath());
    InstallCommands();
    SetStatusText(0, text::TableDesignerPrompt);
    if (!m_catalogue.Open())
        return false;
    AddToWindows();
    ModeChanged();
    return true;
}

void TabelleDesignerDoc::SetCurrentColumn(int column)
{
    // With 5 columns, 9 becomes 4 and -1 becomes 0. Without columns the upper bound is 0, not -1,
    // so qBound still gets a valid range. Returning early on an unchanged column ends the exchange
    // of signals between the grid and the document.
    column = qBound(0, column, qMax(0, ColumnCount() - 1));
    if (column == m_current)
        return;
    m_current = column;
    emit CurrentColumnChanged();
    UpdatePropertyBar();
}

TabellenSpalte* TabelleDesignerDoc::Current()
{
    // The pointer leads into the vector: it must not be kept across adding or removing columns or
    // replacing m_format.
    return HasCurrentColumn() ? &m_format.columns[size_t(m_current)] : nullptr;
}

void TabelleDesignerDoc::MarkChanged(const Text& step)
{
    // The catalogue learns of the change even where undo is switched off; just the snapshot is
    // left out then.
    m_catalogue.BeginChange();
    if (UndoEnabled())
        SaveState(step);
}

void TabelleDesignerDoc::AfterStep()
{
    // The clamp comes before the signal because the grid reads the current column while it
    // rebuilds. If the last of three columns was deleted, 2 becomes 1 here.
    m_current = qBound(0, m_current, qMax(0, ColumnCount() - 1));
    emit LayoutChanged();
    UpdatePropertyBar();
    CommandRouter::Instance().ScheduleUpdate();
}

void TabelleDesignerDoc::Serialize(QIODevice& archive, bool storing)
{
    if (storing) {
        WriteArchiveString(archive, FormatEntries().join(kObjectFrame).toUtf8());
        return;
    }
    QByteArray snapshot;
    if (!ReadArchiveString(archive, snapshot))
        return;
    // Name and record number are not part of a snapshot and are carried over from the present
    // layout, so a step back never changes which catalogue entry is being edited. An empty
    // snapshot gives no entries, not a single empty one.
    Format format;
    format.name = m_format.name;
    format.recNo = m_format.recNo;
    format.entries = QString::fromUtf8(snapshot).split(kObjectFrame, Qt::SkipEmptyParts);
    m_format = ReadTableFormat(format, TabellenLeser::Designer);
}

void TabelleDesignerDoc::DeleteContents()
{
    // Name and record number survive the clearing because Serialize takes them from m_format when
    // it reads a snapshot.
    TabellenFormat empty;
    empty.name = m_format.name;
    empty.recNo = m_format.recNo;
    m_format = std::move(empty);
}

void TabelleDesignerDoc::KeepCurrentAfterStep()
{
    // The column the user was on stays current; where the step took it away, the layout starts
    // again at its first column.
    if (m_current >= ColumnCount())
        m_current = 0;
}

void TabelleDesignerDoc::OnUndo()
{
    if (!Undo()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // A state without columns gets one new column, so that there is a column to be current.
    if (m_format.columns.empty()) {
        m_format.columns.push_back(NewTableColumn());
        m_current = 0;
    }
    // Has to run before AfterStep, whose clamp would choose the last column instead: with column 4
    // current and 3 columns left, the result here is 0, while the clamp alone would give 2.
    KeepCurrentAfterStep();
    // Unchanged only where the layout is what the catalogue holds, not merely where the list
    // of steps ends.
    if (AtSavedState())
        m_catalogue.BackToStored();
    else
        m_catalogue.BeginChange();
    AfterStep();
}

void TabelleDesignerDoc::OnRedo()
{
    if (!Redo()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    KeepCurrentAfterStep();
    m_catalogue.BeginChange();
    AfterStep();
}

void TabelleDesignerDoc::LoadEntries(const Format& format)
{
    m_format = ReadTableFormat(format, TabellenLeser::Designer);
    m_current = 0;
    // The base state is recorded first and then marked as saved, so AtSavedState refers to the
    // layout just loaded.
    RecordBaseState(text::StepOriginalDocument);
    MarkSaved();
    AfterStep();
}

QStringList TabelleDesignerDoc::FormatEntries() const
{
    return TableFormatEntries(m_format);
}

void TabelleDesignerDoc::StartEmptyFormat()
{
    // The default layout also drops the name and record number of the one before. Unlike
    // LoadEntries there is no MarkSaved, since the empty layout was not read from the catalogue.
    m_format = TabellenFormat();
    m_format.columns.push_back(NewTableColumn());
    m_current = 0;
    RecordBaseState(text::StepEmptyDocument);
    AfterStep();
}

bool TabelleDesignerDoc::ValidateFormat()
{
    // Stops at the first column that fails, so the user gets one message at a time.
    const LWaitCursor wait;
    if (m_format.columns.empty()) {
        ShowMessageById(text::TableHasNoFields, Buttons::Ok, Icon::Warning);
        return false;
    }
    const std::vector<dbase::Field> none;
    const std::vector<dbase::Field>& fields =
        m_owner && m_owner->Table() ? m_owner->Table()->Fields() : none;
    for (int c = 0; c < ColumnCount(); ++c) {
        const QString expression = m_format.columns[size_t(c)].fields;
        // Sets m_current directly, so the signal and the property bar update also happen when the
        // faulty column is already current; SetCurrentColumn would return early there.
        const auto refuse = [&](const QString& message) {
            ShowMessageText(message, Buttons::Ok, Icon::Warning);
            m_current = c;
            emit CurrentColumnChanged();
            UpdatePropertyBar();
            return false;
        };
        if (QString(expression).remove(u' ').isEmpty())
            return refuse(text::FieldNameMissing);
        // A part with a dot (the running number) names no field and is not looked up.
        if (expression.contains(u'.'))
            continue;
        // A doubled or trailing plus sign leaves an empty part and is refused: "A+" splits into
        // "A" and "".
        for (const QString& part : expression.split(u'+')) {
            if (part.trimmed().isEmpty() || ResolveLayoutField(fields, part) < 0)
                return refuse(text::FieldNotInFile.Str() + part.trimmed());
        }
    }
    return true;
}

QString TabelleDesignerDoc::EditedName() const
{
    return m_bar ? m_bar->EditedName() : m_format.name;
}

void TabelleDesignerDoc::FocusName()
{
    if (m_bar)
        m_bar->FocusNameEdit();
}

void TabelleDesignerDoc::FormatStored()
{
    m_format.name = m_catalogue.CurrentName();
    RecordBaseState(text::StepOriginalDocument);
    MarkSaved();
    // The layout the address window shows was stored changed: it shows it anew at closing.
    const QString before = m_catalogue.LastSavedOver();
    if (m_owner && !before.isEmpty() &&
        before == LastFormat(KatalogArt::Tabelle, m_owner->Path()).trimmed()) {
        m_rebuildOnClose = true;
        // Renamed, it is still the layout the window shows.
        if (before != m_format.name)
            SetLastFormat(KatalogArt::Tabelle, m_owner->Path(), m_format.name);
    }
}

void TabelleDesignerDoc::SetStatusPrompt(const QString& text)
{
    // The text is kept for this document in any case but shown only while its window is active, so
    // it does not overwrite another window's prompt.
    SetStatusText(0, text);
    if (m_frame && m_frame->isActiveWindow())
        ShowStatusTexts();
}

void TabelleDesignerDoc::ModeChanged()
{
    const bool editing = m_catalogue.Editing();
    SetStatusText(2, m_catalogue.Modus() == Designermodus::Keiner && !editing ? QString()
                     : editing                                                ? text::PaneEdit.Str()
                               : text::StatusShow.Str());
    if (m_bar) {
        m_bar->SetFormats(m_catalogue.Names(), m_catalogue.CurrentPosition());
        // The name box starts filled when an existing layout is changed or a template was used,
        // and empty otherwise.
        const bool named =
            m_catalogue.Art() == Entwurfsart::Aenderung || m_catalogue.FromTemplate();
        m_bar->ShowNameEdit(editing, named ? m_catalogue.CurrentName() : QString());
        if (editing && m_catalogue.Art() != Entwurfsart::Aenderung)
            m_bar->FocusNameEdit();
    }
    UpdatePropertyBar();
    CommandRouter::Instance().ScheduleUpdate();
    if (CMainFrame* frame = CMainFrame::Instance()) {
        if (frame->ActiveDocument() == this)
            ShowStatusTexts();
    }
}

void TabelleDesignerDoc::SetPropertyBar(EigenschaftLeiste* bar)
{
    // The bar must not be null. The choices are complete before OnOpenDocument creates the frame,
    // so a bar set from then on gets the whole list.
    m_bar = bar;
    bar->SetFieldChoices(m_fieldChoices);
}

void TabelleDesignerDoc::UpdatePropertyBar()
{
    using Z = EigenschaftLeiste::Zahl;
    if (!HasCurrentColumn()) {
        SetStatusText(3, QString());
        if (m_bar)
            m_bar->Clear();
        return;
    }
    const TabellenSpalte& column = m_format.columns[size_t(m_current)];
    int x = 0;
    // A column's left edge is the sum of the widths before it: with widths 100, 80 and 60 the
    // third column shows x 180.
    for (int c = 0; c < m_current; ++c)
        x += m_format.columns[size_t(c)].width;
    SetStatusText(3, WithNumbers(QStringLiteral("%d:%d"), {m_current + 1, ColumnCount()}));
    if (m_bar) {
        m_bar->Fill(text::TableObjectKind, column.title, column.fields);
        m_bar->SetNumber(Z::X, x);
        m_bar->SetNumber(Z::Y, 0);
        m_bar->SetNumber(Z::Width, column.width);
        m_bar->SetNumber(Z::Height, m_format.rowHeight);
        m_bar->EnableNumber(Z::Height, m_format.equalRowHeights);
        m_bar->RememberValues();
    }
    if (CMainFrame* frame = CMainFrame::Instance()) {
        if (frame->ActiveDocument() == this)
            frame->Status().SetText(3, StatusText(3));
    }
}

bool TabelleDesignerDoc::CloseDesigner(bool ask)
{
    if (m_closing)
        return true;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // What is typed into the property bar counts as a change, as if its box had been left.
    if (m_bar && !m_bar->CommitTyped(ask))
        return false;
    if (ask && !m_catalogue.QuerySave())
        return false;
    // Set after the last point where closing can be refused, so a cancelled close leaves the
    // designer usable. From here a nested call returns true at once.
    m_closing = true;
    m_catalogue.Close();
    // The address window shows the stored layout anew; a duplicate search result stays.
    if (m_rebuildOnClose && m_owner && m_owner->InTableMode() && !m_owner->InDuplicatesMode())
        m_owner->SetTableMode(true, false);
    Destroy();
    return true;
}

void TabelleDesignerDoc::Destroy()
{
    ClearStatusTexts();
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->RemoveWindow(*this);
    Documents::Remove(this);
    if (m_frame)
        m_frame->deleteLater();
    // Deletion waits for the event loop, so m_owner can still be read below.
    deleteLater();
    if (m_owner) {
        if (CMainFrame* frame = CMainFrame::Instance())
            frame->Activate(*m_owner);
    }
}

void TabelleDesignerDoc::PrintLayout(bool withoutDialog)
{
    if (!m_print)
        m_print = std::make_unique<TabelleLayoutDruck>(*this);
    m_print->Print(withoutDialog);
}

void TabelleDesignerDoc::PreviewLayout()
{
    if (!m_print)
        m_print = std::make_unique<TabelleLayoutDruck>(*this);
    m_print->Preview();
}
