#include "maskdesigner/MaskeDesignerDoc.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/rebuild/TableBuild.h"
#include "designer/ArchiveString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/BusyState.h"
#include "maskdesigner/MaskPruefung.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerRahmen.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskeEigenschaftLeiste.h"
#include "maskdesigner/MaskenAufbau.h"
#include "maskdesigner/ObjektStrom.h"
#include "platform/FileStamp.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Designer.h"
#include "resources/texts/Roles.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/Session.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>

namespace {

// The fields the mask named as the designer found it: a rebuild may drop what the user removed of
// them, never a column the mask had lost before.
QStringList FoundFieldNames(const std::vector<MaskObject>& found, bool secondary)
{
    QStringList names;
    for (const FeldBeschreibung& field : DescribeFields(found, secondary))
        names << field.name;
    return names;
}

std::vector<MaskObject> DialogPart(const std::vector<MaskObject>& records)
{
    std::vector<MaskObject> part;
    for (const MaskObject& record : records) {
        const bool designed =
            record.kind == MaskKind::Card || record.IsFieldObject() ||
            record.kind == MaskKind::Label || record.kind == MaskKind::GroupFrame ||
            record.kind == MaskKind::Picture || record.kind == MaskKind::PictureField ||
            record.kind == MaskKind::Button;
        if (designed && record.InSecondaryDialog())
            part.push_back(record);
    }
    return part;
}

Answer AskYesNoCancel(const Text& question)
{
    return ShowMessageById(question, Buttons::YesNoCancel, Icon::Question, Answer::Yes);
}

} // namespace

namespace {

QMdiSubWindow* WindowOf(Document& document)
{
    QWidget* window = document.Window();
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// The address window opens again where it stood before the designer took its place, with the
// search filter it had.
void Reopen(const QString& path, const WindowPlace& place,
            const std::optional<FensterDoc::KeptFilter>& filter)
{
    {
        // The window was open before and told of a mask cut short already; the designer told
        // again.
        const MaskTable::Quiet quiet;
        Openers::Open(DocumentKind::Address, path);
    }
    if (Document* window = Documents::FindByPath(DocumentKind::Address, path)) {
        if (QMdiSubWindow* sub = WindowOf(*window))
            PutInPlace(*sub, place);
        if (auto* doc = dynamic_cast<FensterDoc*>(window); doc && filter)
            doc->TakeFilterBack(*filter);
    }
}

} // namespace

MaskeDesignerDoc::MaskeDesignerDoc(const QString& addressFile)
{
    m_addressFile = addressFile;
    m_maskOwner = addressFile;
    ReadGrid();
}

MaskeDesignerDoc::~MaskeDesignerDoc() = default;

bool MaskeDesignerDoc::OpenDesigner(const QString& addressFile, const QString& draftMask)
{
    if (!Documents::OfKind(DocumentKind::MaskDesigner).empty())
        return false;
    const QString path = QFileInfo(addressFile).absoluteFilePath();
    bool reopen = false;
    WindowPlace place;
    std::optional<FensterDoc::KeptFilter> filter;
    if (Document* window = Documents::FindByPath(DocumentKind::Address, path)) {
        if (const auto* sub = WindowOf(*window))
            place = PlaceOf(*sub);
        if (const auto* doc = dynamic_cast<const FensterDoc*>(window))
            filter = doc->KeepFilter();
        // The record being edited is saved or dropped as the user says before the window goes.
        if (!window->CloseFile(true))
            return false;
        reopen = true;
    }
    auto* document = new MaskeDesignerDoc(path);
    document->m_reopen = reopen;
    document->m_place = place;
    document->m_filter = filter;
    document->m_newFile = !draftMask.isEmpty() || !QFileInfo::exists(path);
    if (!draftMask.isEmpty())
        document->m_maskOwner = QFileInfo(draftMask).absoluteFilePath();
    if (!Opened(document, document->OnOpenDocument())) {
        if (reopen)
            Reopen(path, place, filter);
        return false;
    }
    return true;
}

bool MaskeDesignerDoc::OnOpenDocument()
{
    const LWaitCursor wait;
    m_maskPath = MaskTable::PathFor(m_maskOwner);
    if (!QFileInfo::exists(m_maskPath)) {
        ShowMessageWithPath(text::FileDoesNotExistColon, m_maskPath);
        return false;
    }
    // The safety copy the designer goes back to when the user keeps nothing.
    m_backupPath = paths::Companion(m_maskOwner, u"ms_");
    QFile::remove(m_backupPath);
    if (!QFile::copy(m_maskPath, m_backupPath)) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    auto table = MaskTable::Open(m_maskPath);
    if (table && table->Format() == MaskFormat::Oldest)
        table = ConvertMaskTable(*table);
    if (!table)
        return false;
    MaskFormat format = table->Format();
    auto records = table->Read();
    if (!records)
        return false;
    table->ReportIfIncomplete(text::MaskIncompleteInDesigner, Icon::Warning);
    if (!table->Close())
        return false;
    m_stored = std::move(*records);
    m_original = m_stored;
    m_maskStamp = FileStamp(m_maskPath);
    m_mainFields = DescribeFields(m_stored, false);
    m_secondaryFields = DescribeFields(m_stored, true);
    // A design saved by a designer that never closed (the program ended on the way) comes back
    // as saved, and closing builds it into the tables as it would have then.
    if (!m_newFile) {
        if (auto waiting = ReadWaitingMask(m_maskOwner); waiting && TablesMustFollow(*waiting)) {
            m_stored = std::move(*waiting);
            format = MaskFormat::Current;
            ShowMessageById(text::WaitingMaskTaken, Buttons::Ok, Icon::Information);
        } else {
            QFile::remove(WaitingMaskPath(m_maskOwner));
        }
    }
    m_content = MaskenAufbau::LoadMask(m_stored, {.format = format, .readOwner = true});

    const Settings settings;
    const int card =
        settings.Int(Session::Current().UserName(), m_addressFile + QStringLiteral(":Karte"), 0);
    m_currentCard = card >= 0 && card < int(m_content.cards.size()) ? card : 0;

    m_view = new MaskeDesignerView(*this);
    m_frame = new MaskeDesignerRahmen(*this, m_view);
    SetWindow(m_frame, text::MaskDesignerTitle.Str() + m_addressFile);
    InstallCommands();
    RecordBaseState(text::StepOriginalDocument);
    // A new file has nothing stored yet that the designer could be back at.
    if (m_newFile)
        m_changed = true;
    else
        MarkSaved();
    AddToWindows();
    UpdateStatus();
    return true;
}

void MaskeDesignerDoc::SetCurrentCard(int card)
{
    if (card < 0 || card >= int(m_content.cards.size()))
        return;
    m_insertTool = -1;
    m_currentCard = card;
}

int MaskeDesignerDoc::CurrentObject() const
{
    return MaskeBearbeitung::CurrentObject(m_content, m_currentCard);
}

SnapGrid MaskeDesignerDoc::Grid(QSize client) const
{
    SnapGrid grid;
    grid.on = m_snap;
    grid.stepX = m_snapX;
    grid.stepY = m_snapY;
    grid.firstRow = 30;
    grid.minTop = m_dialogMode ? 0 : 30;
    grid.client = client;
    return grid;
}

void MaskeDesignerDoc::RecordChange(const Text& step)
{
    m_changed = true;
    if (UndoEnabled() && step.id != 0)
        SaveState(step);
    UpdateStatus();
}

void MaskeDesignerDoc::SetUnchanged()
{
    m_changed = false;
    UpdateStatus();
}

void MaskeDesignerDoc::Serialize(QIODevice& archive, bool storing)
{
    if (storing) {
        WriteArchiveString(archive, ObjektStrom::WriteSnapshot(m_content, m_dialogMode).toUtf8());
        return;
    }
    QByteArray text;
    if (ReadArchiveString(archive, text))
        ObjektStrom::ReadSnapshot(QString::fromUtf8(text), m_content, m_dialogMode);
}

void MaskeDesignerDoc::DeleteContents()
{
    m_content.cards.clear();
    m_content.objects.clear();
    m_content.background = MaskenHintergrund();
}

void MaskeDesignerDoc::OnUndo()
{
    StepThroughStates(false);
}

void MaskeDesignerDoc::OnRedo()
{
    StepThroughStates(true);
}

void MaskeDesignerDoc::StepThroughStates(bool forward)
{
    if (m_view)
        m_view->EndInPlaceEdit(false);
    const int current = CurrentObject();
    if (!(forward ? Redo() : Undo())) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Unchanged only where the file's state is; the selection is not part of a state.
    m_changed = !AtSavedState();
    if (m_currentCard >= int(m_content.cards.size()))
        m_currentCard = std::max(0, int(m_content.cards.size()) - 1);
    if (current >= 0 && current < int(m_content.objects.size()) &&
        m_content.objects[std::size_t(current)].record.card == m_currentCard)
        MaskeBearbeitung::SetCurrentObject(m_content, m_currentCard, current);
    Refresh();
}

void MaskeDesignerDoc::UpdateStatus()
{
    const int current = CurrentObject();
    const int selected = MaskeBearbeitung::CountSelected(m_content, m_currentCard);
    QString role;
    if (current >= 0 && selected == 1) {
        const MaskObject& record = m_content.objects[std::size_t(current)].record;
        if (record.role >= 0 && record.role < int(text::FieldRoles.size()))
            role = text::FieldRoles[std::size_t(record.role)].Str();
        if (record.quickSearch)
            role += QStringLiteral(" (S)");
    }
    SetStatusText(2, role);
    SetStatusText(3,
                  m_content.objects.empty()
                      ? QString()
                      : text::PaneObjects.Str() + GroupedNumber(qint64(m_content.objects.size())));
    SetStatusText(4, selected ? text::PaneSelected.Str() + GroupedNumber(selected) : QString());
    if (CMainFrame* frame = CMainFrame::Instance(); frame && frame->ActiveDocument() == this)
        ShowStatusTexts();
}

void MaskeDesignerDoc::Refresh()
{
    UpdateStatus();
    emit ContentChanged();
}

void MaskeDesignerDoc::SelectObject(int index)
{
    MaskeBearbeitung::DeselectAll(m_content, m_currentCard);
    if (index >= 0 && index < int(m_content.objects.size())) {
        m_currentCard = m_content.objects[std::size_t(index)].record.card;
        MaskeBearbeitung::SetCurrentObject(m_content, m_currentCard, index);
    }
    Refresh();
}

bool MaskeDesignerDoc::CheckMask()
{
    const LWaitCursor wait;
    MaskeBearbeitung::DeselectAll(m_content, m_currentCard);
    const auto askPassword = [this] {
        OnPassword();
        Refresh();
    };
    const MaskPruefung::Result result =
        MaskPruefung::CheckMask(m_content, m_dialogMode, askPassword);
    if (!result.ok)
        ShowCheckResult(result.object, result.card);
    return result.ok;
}

void MaskeDesignerDoc::ShowCheckResult(int object, int card)
{
    if (object >= 0) {
        SelectObject(object);
        return;
    }
    if (card >= 0)
        m_currentCard = card;
    Refresh();
}

bool MaskeDesignerDoc::SaveMask()
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    if (m_frame && !m_frame->PropertyBar().CommitTyped(true))
        return false;
    // Another user's save of the mask is asked about before the mask's own checks: after Nein
    // their answers would be moot. After Ja his mask, as read now, is the one this save goes
    // over; a save of his after it is asked about again.
    if (const auto stamp = FileStamp(m_maskPath); stamp != m_maskStamp) {
        std::vector<MaskObject> base = m_stored;
        if (!SaveOverOthers(base))
            return false;
        m_stored = std::move(base);
        m_maskStamp = stamp;
    }
    if (!CheckMask())
        return false;
    const LWaitCursor wait;
    // A failed write keeps the old table whole and the designer open with its changes.
    if (!StorePart(MaskenAufbau::StoreMask(m_content, m_dialogMode), m_dialogMode))
        return false;
    ClearRedoList();
    RecordBaseState(text::StepOriginalDocument);
    MarkSaved();
    SetUnchanged();
    return true;
}

void MaskeDesignerDoc::OnSave()
{
    SaveMask();
    Refresh();
}

bool MaskeDesignerDoc::TablesMustFollow(const std::vector<MaskObject>& records) const
{
    if (m_newFile)
        return false;
    std::vector<MaskObject> secondary = records;
    return CompareFieldLists(m_mainFields, records) != RebuildKind::None ||
           CompareSecondaryFields(m_secondaryFields, secondary);
}

bool MaskeDesignerDoc::StoreRecords(std::vector<MaskObject> records)
{
    // A mask whose fields the tables do not have yet waits for the close, which stores it in one
    // step with the rebuilt table: whoever opens the file meanwhile finds the mask that fits.
    // Until then it waits on the disk beside the mask table, where the next designer finds it
    // should this one never close.
    const bool waits = TablesMustFollow(records);
    if (!(waits ? WriteWaitingMask(m_maskOwner, records) : WriteMaskTable(m_maskOwner, records)))
        return false;
    if (!waits) {
        QFile::remove(WaitingMaskPath(m_maskOwner));
        m_maskStamp = FileStamp(m_maskPath);
    }
    m_stored = std::move(records);
    return true;
}

bool MaskeDesignerDoc::RestoreMaskBackup(bool wholeMask)
{
    // The mask as the designer found it, or only its dialog part beside the stored form.
    std::vector<MaskObject> records =
        wholeMask ? m_original : MaskenAufbau::ComposeMask(m_stored, DialogPart(m_original), true);
    if (!WriteMaskTable(m_maskOwner, records))
        return false;
    m_maskStamp = FileStamp(m_maskPath);
    m_stored = std::move(records);
    return true;
}

bool MaskeDesignerDoc::StorePart(const std::vector<MaskObject>& part, bool dialog)
{
    std::vector<MaskObject> base = m_stored;
    return SaveOverOthers(base) && StoreRecords(MaskenAufbau::ComposeMask(base, part, dialog));
}

bool MaskeDesignerDoc::SaveOverOthers(std::vector<MaskObject>& base)
{
    if (FileStamp(m_maskPath) == m_maskStamp)
        return true;
    switch (ShowMessageById(text::MaskChangedElsewhere, Buttons::YesNoCancel, Icon::Warning,
                            Answer::Cancel)) {
    case Answer::Yes: {
        // What the designer does not design stays as the other user stored it: his sort
        // criteria and duplicate definition, which his index was built from.
        // What his mask lost would be lost for good by a save over it.
        auto table = MaskTable::Open(m_maskPath);
        std::optional<std::vector<MaskObject>> records = table ? table->Read() : std::nullopt;
        if (!records || table->ReportIfIncomplete(text::MaskIncompleteNotSavedOver) ||
            !table->Close())
            return false;
        base = std::move(*records);
        return true;
    }
    case Answer::No:
        ShowOthersMask();
        return false;
    default:
        return false;
    }
}

void MaskeDesignerDoc::ShowOthersMask()
{
    const LWaitCursor wait;
    auto table = MaskTable::Open(m_maskPath);
    std::optional<std::vector<MaskObject>> records = table ? table->Read() : std::nullopt;
    if (!records)
        return;
    // Shown cut short, it is said so, as when the designer opens over it.
    table->ReportIfIncomplete(text::MaskIncompleteInDesigner, Icon::Warning);
    if (!table->Close())
        return;
    // It is now the mask the designer found: keeping nothing at the close goes back to it.
    m_stored = std::move(*records);
    m_original = m_stored;
    m_maskStamp = FileStamp(m_maskPath);
    ClearRedoList();
    LoadPart();
}

bool MaskeDesignerDoc::CloseDesigner(bool ask)
{
    if (m_closing)
        return true;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (m_view)
        m_view->EndInPlaceEdit(true);
    // What is typed into the property bar counts as a change, as if its box had been left.
    if (m_frame && !m_frame->PropertyBar().CommitTyped(ask))
        return false;

    if (m_dialogMode) {
        if (m_changed) {
            const Answer answer = ask ? AskYesNoCancel(text::MaskChangedSave) : Answer::Yes;
            if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveMask()))
                return false;
        }
        m_dialogMode = false;
        m_content = MaskenAufbau::LoadMask(m_stored, {.readOwner = true});
        m_changed = false;
    }

    if (m_newFile)
        return CloseNewFile(ask);

    bool asked = false;
    Answer answer = Answer::Yes;
    if (m_changed) {
        answer = ask ? AskYesNoCancel(text::MaskChangedSave) : Answer::Yes;
        asked = ask;
        if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveMask()))
            return false;
    }

    // A saved mask that waits for its tables is stored with them below: another user's save of
    // the mask since is asked about first, as a save asks (Nein shows his mask, Abbrechen goes
    // on designing; either way the designer stays open).
    if (TablesMustFollow(m_stored) && FileStamp(m_maskPath) != m_maskStamp &&
        !StorePart(MaskenAufbau::StoreMask(m_content, false), false))
        return false;

    // What decides is the mask now saved: changes the user dropped drive nothing. A table that
    // cannot follow the saved mask (another user has the file open, the user cancels the
    // rebuild) leaves the file as it was and the designer open with the saved design, for
    // another try or for No.
    bool reopen = true;
    std::vector<MaskObject> dialogChecked = m_stored;
    const bool secondaryChanged = CompareSecondaryFields(m_secondaryFields, dialogChecked);
    const RebuildKind main = CompareFieldLists(m_mainFields, m_stored);
    if (main != RebuildKind::None) {
        const Answer rebuild =
            AskYesNoCancel(main == RebuildKind::Fields ? text::FieldsChangedRebuild
                                                       : text::SearchFieldsChangedReindex);
        if (rebuild == Answer::Cancel)
            return false;
        if (rebuild == Answer::Yes) {
            // The dialog's part follows with its own table below; until then the old one stays.
            const std::vector<MaskObject> mask =
                secondaryChanged ? MaskenAufbau::ComposeMask(m_stored, DialogPart(m_original), true)
                                 : m_stored;
            const bool done = main == RebuildKind::Fields
                                  ? RebuildAddressTableAndMask(m_addressFile, mask,
                                                               FoundFieldNames(m_original, false))
                                  : RemoveIndexAndStoreMask(m_addressFile, mask);
            if (!done)
                return false;
            m_mainFields = DescribeFields(m_stored, false);
        } else if (!RestoreMaskBackup(true)) {
            reopen = false;
        }
    }

    std::vector<MaskObject> stored = m_stored;
    if (CompareSecondaryFields(m_secondaryFields, stored)) {
        const Answer rebuild = asked && answer == Answer::Yes
                                   ? Answer::Yes
                                   : AskYesNoCancel(text::SecondaryFieldsChangedRebuild);
        if (rebuild == Answer::Cancel)
            return false;
        if (rebuild == Answer::Yes) {
            if (!RebuildSecondaryTableAndMask(m_addressFile, m_stored,
                                              FoundFieldNames(m_original, true)))
                return false;
            m_secondaryFields = DescribeFields(m_stored, true);
        } else if (!RestoreMaskBackup(false)) {
            // The address table may have been replaced already: only the dialog's part goes back.
            reopen = false;
        }
    }

    Settings settings;
    settings.SetValue(Session::Current().UserName(), m_addressFile + QStringLiteral(":Karte"),
                      m_currentCard);
    QFile::remove(m_backupPath);
    Destroy(reopen);
    return true;
}

bool MaskeDesignerDoc::CloseNewFile(bool ask)
{
    const bool draft = m_maskOwner != m_addressFile;
    if (m_content.objects.empty()) {
        // No file can be built from an empty mask. The user hears so and may go on designing;
        // closed, the designer leaves neither the mask nor its copy behind.
        if (ask && ShowMessageById(text::NewFileMaskEmpty, Buttons::YesNo, Icon::Question,
                                   Answer::No) != Answer::Yes)
            return false;
        QFile::remove(m_backupPath);
        if (draft || !QFileInfo::exists(m_addressFile))
            QFile::remove(m_maskPath);
    }
    bool reopen = !m_content.objects.empty();
    if (reopen && m_changed) {
        const Answer answer = ask ? AskYesNoCancel(text::SaveChanges) : Answer::Yes;
        if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveMask()))
            return false;
        // Not saved: nothing is built, and the mask and its copy stay as they were stored.
        reopen = answer == Answer::Yes;
    }
    if (reopen) {
        const Answer build = AskYesNoCancel(text::BuildFileNow);
        if (build == Answer::Cancel)
            return false;
        // A file drawn over an existing one is built from the draft in one go, which leaves
        // the older files whole until the new address table is complete.
        // A file that cannot be built (another user has the older one open) keeps the designer
        // open with the design, for another try or for No.
        if (build == Answer::Yes && !(draft ? CreateNewFile(m_addressFile, m_stored)
                                            : CreateTablesOfStoredMask(m_addressFile)))
            return false;
        reopen = build == Answer::Yes;
        QFile::remove(m_backupPath);
        // A file that was never built leaves no mask behind: no table could belong to it.
        if (draft || (!reopen && !QFileInfo::exists(m_addressFile)))
            QFile::remove(m_maskPath);
    } else if (draft) {
        QFile::remove(m_backupPath);
        QFile::remove(m_maskPath);
    }
    // The card is remembered for a file there is; one never made leaves no entry behind.
    Settings settings;
    const QString card = m_addressFile + QStringLiteral(":Karte");
    if (QFileInfo::exists(m_addressFile))
        settings.SetValue(Session::Current().UserName(), card, m_currentCard);
    else
        settings.Remove(Session::Current().UserName(), card);
    Destroy(reopen);
    return true;
}

void MaskeDesignerDoc::Destroy(bool reopen)
{
    m_closing = true;
    // Built into the tables, or dropped by the user: nothing waits any longer.
    if (!m_newFile)
        QFile::remove(WaitingMaskPath(m_maskOwner));
    ClearStatusTexts();
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->RemoveWindow(*this);
    Documents::Remove(this);
    if (m_frame)
        m_frame->deleteLater();
    deleteLater();
    if (reopen)
        Reopen(m_addressFile, m_place, m_filter);
}
