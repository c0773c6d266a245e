/*
 * Keeps the objects of a list, label or card format while it is being designed and carries them
 * between the format catalogue, the undo states and the clipboard. LoadFormat fills m_objects from
 * a stored format and Entries turns them back into catalogue entries, while undo and the clipboard
 * use a text form read by ReadSnapshot. Editing methods alter m_objects first and then call
 * MarkChanged, which informs the catalogue, saves the undo state and refreshes the display. The
 * selection lives in the objects themselves, as a mark on the selected ones and a focus on the
 * current one.
 */
#include "formats/designer/VorlageDesignerDoc.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/formats/TabellenFormat.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/form/MaskenElement.h"
#include "designer/ArchiveString.h"
#include "designer/EigenschaftLeiste.h"
#include "formats/designer/VorlageDesignerRahmen.h"
#include "formats/designer/VorlageDesignerView.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FormatDesigner.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/commands/CommandRouter.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

// ReadSnapshot splits at each of these characters, so an entry must not contain one itself.
constexpr QChar kObjectSeparator(30);
constexpr Zehntelmm kSizeMin = 25;   // the smallest width and height a key leaves
constexpr Zehntelmm kEdgeMax = 3000; // the farthest right and bottom edge a key reaches

// Whatever is neither list nor label is treated as a card, here and in the two functions that
// follow. A further kind would need its own branch in each of them.
const Text& StatusTitle(VorlageArt art)
{
    return art == VorlageArt::Liste     ? text::ListDesignerStatus
           : art == VorlageArt::Etikett ? text::LabelDesignerStatus
                                        : text::CardDesignerStatus;
}

const Text& WindowTitle(VorlageArt art)
{
    return art == VorlageArt::Liste     ? text::ListDesignerTitle
           : art == VorlageArt::Etikett ? text::LabelDesignerTitle
                                        : text::CardDesignerTitle;
}

const Text& TemplateFilter(VorlageArt art)
{
    return art == VorlageArt::Liste     ? text::ListTemplateFilter
           : art == VorlageArt::Etikett ? text::LabelTemplateFilter
                                        : text::CardTemplateFilter;
}

KatalogBearbeitung::Texte FormatTexts(VorlageArt art)
{
    return {StatusTitle(art), text::FormatNameMissing, text::FormatTemplateTitle,
            TemplateFilter(art)};
}

} // namespace

// The catalogue handling receives this document while it is still being constructed; it is opened
// later, in OnOpenDocument. The address file's path is kept as a copy, and CloseDesigner uses that
// when it notes the last format.
VorlageDesignerDoc::VorlageDesignerDoc(FensterDoc& owner, VorlageArt art, QString path)
    : m_owner(&owner)
    , m_art(art)
    , m_path(std::move(path))
    , m_katalog(KatalogVon(art), owner.Path(), FormatTexts(art), *this)
    , m_grid(RasterEinstellungen::Load(DesignerArt::Format))
{
    m_addressFile = owner.Path();
}

VorlageDesignerDoc::~VorlageDesignerDoc() = default;

// Lists the designers that belong to this owner. Those already closing are left out, because they
// still exist until their deferred deletion.
std::vector<VorlageDesignerDoc*> VorlageDesignerDoc::OpenFor(const FensterDoc& owner)
{
    std::vector<VorlageDesignerDoc*> open;
    for (Document* document : Documents::OfKind(DocumentKind::FormatDesigner)) {
        auto* designer = static_cast<VorlageDesignerDoc*>(document);
        if (designer->m_owner == &owner && !designer->m_closing)
            open.push_back(designer);
    }
    return open;
}

Document* VorlageDesignerDoc::Find(const FensterDoc& owner, VorlageArt art)
{
    return Documents::FindByPath(DocumentKind::FormatDesigner,
                                 Formatkatalog::PathFor(owner.Path(), KatalogVon(art)));
}

// A catalogue has one designer at most: if its path is already open, the user is shown that
// document and the result is false.
bool VorlageDesignerDoc::OpenDesigner(FensterDoc& owner, VorlageArt art)
{
    if (Document* open = Find(owner, art)) {
        ShowOpenAlready(*open);
        return false;
    }
    const QString path = Formatkatalog::PathFor(owner.Path(), KatalogVon(art));
    auto* document = new VorlageDesignerDoc(owner, art, path);
    return Opened(document, document->OnOpenDocument());
}

// The view has to exist before the frame that takes it, and the commands are installed before the
// catalogue opens. A false result therefore leaves view, frame and commands behind, but no entry
// among the windows. The label catalogue is started by a zero timer, which fires after control is
// back in the event loop; with the frame as its context it lapses if the frame is destroyed first.
bool VorlageDesignerDoc::OnOpenDocument()
{
    const LWaitCursor wait;
    // The field box offers the address fields by their display names, as the user knows them,
    // and for a picture field the picture fields of the address window's mask.
    m_fieldChoices << QString() << text::RunningNumber.Str();
    m_pictureChoices << QString();
    if (m_owner && m_owner->Table()) {
        // Two fields with the same display name appear once in the choices, after the empty entry
        // and the running number.
        for (const dbase::Field& field : m_owner->Table()->Fields()) {
            const QString display = FieldNameToDisplayName(QString::fromStdString(field.name));
            if (!m_fieldChoices.contains(display))
                m_fieldChoices << display;
        }
    }
    if (m_owner && m_art != VorlageArt::Liste) {
        for (const MaskenElement& element : m_owner->View().Elements()) {
            if (element.Kind() == MaskKind::PictureField && !element.PictureName().isEmpty() &&
                !m_pictureChoices.contains(element.PictureName()))
                m_pictureChoices << element.PictureName();
        }
    }
    SetStatusText(0, StatusTitle(m_art));
    m_view = new VorlageDesignerView(*this);
    m_frame = new VorlageDesignerRahmen(*this, m_view);
    SetWindow(m_frame, WindowTitle(m_art).Str() + m_path);
    InstallCommands();
    if (!m_katalog.Open())
        return false;
    AddToWindows();
    ModeChanged();
    // An empty label catalogue starts its new format from a label type, once the window shows.
    if (m_art == VorlageArt::Etikett && m_katalog.CatalogueEmpty())
        QTimer::singleShot(0, m_frame, [this] { OnLabelCatalogue(); });
    return true;
}

// Returns false when the user keeps the designer open. The in-place edit and the property bar are
// taken over before QuerySave, so that the question about saving covers what was typed last.
// Without ask the question is skipped. A second call during closing returns true and does nothing
// more.
bool VorlageDesignerDoc::CloseDesigner(bool ask)
{
    if (m_closing)
        return true;
    if (m_view)
        m_view->EndInPlaceEdit(true);
    // What is typed into the property bar counts as a change, as if its box had been left.
    if (m_bar && !m_bar->CommitTyped(ask))
        return false;
    if (ask && !m_katalog.QuerySave())
        return false;
    // Set once nothing can refuse the closing any more. From here on OpenFor passes over this
    // document.
    m_closing = true;
    // The name has to be read before the catalogue is closed below.
    if (!m_katalog.CurrentName().isEmpty())
        SetLastFormat(KatalogVon(m_art), m_addressFile, m_katalog.CurrentName());
    m_katalog.Close();
    ClearStatusTexts();
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->RemoveWindow(*this);
    Documents::Remove(this);
    // Deletion is deferred because this may run inside a handler stored in m_commands of this very
    // document, and deleting at once would destroy the function being executed.
    if (m_frame)
        m_frame->deleteLater();
    deleteLater();
    return true;
}

void VorlageDesignerDoc::RemoveAllObjects()
{
    m_objects.clear();
    m_background = QImage();
}

void VorlageDesignerDoc::LoadFormat(const Format& format)
{
    RemoveAllObjects();
    const DruckFormat loaded = LoadDruckFormat(format);
    for (const DruckElement& element : loaded.elements) {
        VorlageObjekt object;
        object.object = element.object;
        object.rect =
            QRect(element.object.x, element.object.y, element.object.width, element.object.height);
        object.picture = element.picture;
        m_objects.push_back(std::move(object));
    }
    // A format without a layout entry gets the default one, so that no layout remains from the
    // format shown before.
    m_layout = loaded.layout.value_or(EtikettenLayout{});
    m_changed = false;
    // The objects have to be in place before this records them as the start of the undo states.
    // MarkSaved then ties that state to the catalogue, which AfterUndoStep later asks about
    // through AtSavedState.
    RecordBaseState(text::StepOriginalDocument);
    MarkSaved();
    Refresh();
}

QStringList VorlageDesignerDoc::Entries() const
{
    QStringList entries;
    // The running size of the list serves as the position, so the objects are numbered from 0 in
    // stacking order and the third gets 2. The label layout follows after them.
    for (const VorlageObjekt& object : m_objects)
        entries.append(DruckobjektEntry(object.Stored(), int(entries.size())));
    if (m_art == VorlageArt::Etikett)
        entries.append(EtikettenLayoutEntry(m_layout));
    return entries;
}

// The name is not passed to OnSave, so it has to be put into m_typedName and the bar's name box
// beforehand.
bool VorlageDesignerDoc::SaveFormat(const QString& name)
{
    m_typedName = name;
    if (m_bar)
        m_bar->ShowNameEdit(true, name);
    return m_katalog.OnSave();
}

void VorlageDesignerDoc::ClearFormat()
{
    RemoveAllObjects();
    m_pending.reset();
    RecordBaseState(text::StepEmptyDocument);
    Refresh();
}

// To be called after the objects have been altered, because SaveState records them as they then
// are. The change is reported to the catalogue even when undo is switched off.
void VorlageDesignerDoc::MarkChanged(const Text& step)
{
    m_changed = true;
    m_katalog.BeginChange();
    if (UndoEnabled())
        SaveState(step);
    Refresh();
}

bool VorlageDesignerDoc::CanAddObject() const
{
    return int(m_objects.size()) < MaxObjects(KatalogVon(m_art));
}

void VorlageDesignerDoc::OnUndo()
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    m_pending.reset();
    // Remembered before Undo, since the objects are then rebuilt from text that carries neither
    // mark nor focus.
    const int current = CurrentIndex();
    if (Undo())
        AfterUndoStep(current);
    else
        ErrorFeedback(Refusal::NotPossible);
}

void VorlageDesignerDoc::OnRedo()
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    m_pending.reset();
    const int current = CurrentIndex();
    if (Redo())
        AfterUndoStep(current);
    else
        ErrorFeedback(Refusal::NotPossible);
}

void VorlageDesignerDoc::AfterUndoStep(int current)
{
    // The object that was current stays so; past the end of the list the first one is.
    const int count = int(m_objects.size());
    // With index 4 and three objects left, the first becomes current. The value -1, for an empty
    // list or when nothing was current, is ignored by SelectObject.
    SelectObject(count == 0 ? -1 : current >= count ? 0 : current);
    // Back at what the catalogue holds only when the state is the stored one, not merely when
    // the list of older states has run out.
    m_changed = !AtSavedState();
    if (m_changed)
        m_katalog.BeginChange();
    else
        m_katalog.BackToStored();
    Refresh();
}

// The snapshot: each object's entry without its position between separators 30, then the label
// layout; the same text serves the designer's clipboard.
QString VorlageDesignerDoc::SnapshotText() const
{
    QString text;
    for (const VorlageObjekt& object : m_objects) {
        // The position 0 passed here is blanked again in field 1. The order of the entries in the
        // text is what keeps the stacking order.
        Formatobjekt entry = Formatobjekt::FromEntry(DruckobjektEntry(object.Stored(), 0));
        entry.Set(1, QString());
        text += kObjectSeparator + entry.Entry() + kObjectSeparator;
    }
    if (m_art == VorlageArt::Etikett)
        text += kObjectSeparator + EtikettenLayoutEntry(m_layout);
    return text;
}

// Appends to m_objects without clearing it, so callers have to empty the list first. Each object
// is enclosed in separators, which leaves empty parts between neighbours that the split skips.
// Entries that cannot be read are passed over.
void VorlageDesignerDoc::ReadSnapshot(const QString& text)
{
    for (const QString& part : text.split(kObjectSeparator, Qt::SkipEmptyParts)) {
        const Formatobjekt entry = Formatobjekt::FromEntry(part);
        if (const auto layout = ReadEtikettenLayout(entry)) {
            m_layout = *layout;
            continue;
        }
        const std::optional<Druckobjekt> read = ReadDruckobjekt(entry);
        if (!read)
            continue;
        VorlageObjekt object;
        object.object = *read;
        object.rect = QRect(read->x, read->y, read->width, read->height);
        // The snapshot holds the file name and not the image, so the picture is read from disk
        // again. If that fails, the object still stays in the list.
        if (read->kind == ObjektArt::Bilddatei && !read->text.isEmpty())
            object.picture.load(read->text);
        m_objects.push_back(std::move(object));
    }
}

void VorlageDesignerDoc::Serialize(QIODevice& archive, bool storing)
{
    if (storing) {
        WriteArchiveString(archive, SnapshotText().toUtf8());
        return;
    }
    QByteArray text;
    if (ReadArchiveString(archive, text))
        ReadSnapshot(QString::fromUtf8(text));
}

void VorlageDesignerDoc::DeleteContents()
{
    RemoveAllObjects();
}

// Selection

void VorlageDesignerDoc::ClearSelection()
{
    for (VorlageObjekt& object : m_objects)
        object.marked = object.focused = false;
}

int VorlageDesignerDoc::CountSelected() const
{
    return int(std::count_if(m_objects.begin(), m_objects.end(),
                             [](const VorlageObjekt& o) { return o.marked; }));
}

// Adds the objects lying wholly inside the rectangle to the selection and returns how many were
// newly marked. It sets no focus, so choosing a current object is left to the caller.
int VorlageDesignerDoc::SelectInRect(const QRect& rect)
{
    int marked = 0;
    for (VorlageObjekt& object : m_objects) {
        if (!object.marked && rect.contains(object.rect.normalized())) {
            object.marked = true;
            ++marked;
        }
    }
    return marked;
}

int VorlageDesignerDoc::HitTest(QPoint point) const
{
    // Searched from the end, because later objects lie in front and the frontmost should be hit.
    for (int i = int(m_objects.size()) - 1; i >= 0; --i) {
        if (m_objects[std::size_t(i)].rect.normalized().contains(point))
            return i;
    }
    return -1;
}

int VorlageDesignerDoc::CurrentIndex() const
{
    for (int i = 0; i < int(m_objects.size()); ++i) {
        if (m_objects[std::size_t(i)].focused)
            return i;
    }
    return -1;
}

// Makes the object the current one and marks it, without unmarking others; ClearSelection has to
// run first if it should stand alone. An index out of range changes nothing.
void VorlageDesignerDoc::SelectObject(int index)
{
    if (index < 0 || index >= int(m_objects.size()))
        return;
    for (VorlageObjekt& object : m_objects)
        object.focused = false;
    m_objects[std::size_t(index)].marked = true;
    m_objects[std::size_t(index)].focused = true;
}

void VorlageDesignerDoc::SelectAll()
{
    const int current = CurrentIndex();
    for (VorlageObjekt& object : m_objects)
        object.marked = true;
    SelectObject(current >= 0 ? current : 0);
    Refresh();
}

// Keyboard

int VorlageDesignerDoc::FindNeighbour(int a, int key) const
{
    // An unknown start is returned unchanged, just as a start without a neighbour is at the end.
    if (a < 0 || a >= int(m_objects.size()))
        return a;
    const QRect here = m_objects[std::size_t(a)].rect.normalized();
    int found = a;
    // Sideways, the nearest left edge wins among objects that overlap in height. At equal distance
    // the smaller difference in top decides: of two objects 200 away, one 10 lower beats one 40
    // lower.
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        int best = 10000;
        int bestTop = 0;
        for (int j = 0; j < int(m_objects.size()); ++j) {
            const QRect r = m_objects[std::size_t(j)].rect.normalized();
            const bool side = key == Qt::Key_Left ? r.left() < here.left() : r.left() > here.left();
            const int distance = std::abs(r.left() - here.left());
            const bool overlap = r.top() < here.bottom() && here.top() < r.bottom();
            if (j == a || !side || !overlap || distance > best)
                continue;
            const int top = std::abs(r.top() - here.top());
            if (distance < best || found == a || top < bestTop) {
                best = distance;
                bestTop = top;
                found = j;
            }
        }
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        qint64 best = 1000000000;
        for (int j = 0; j < int(m_objects.size()); ++j) {
            const QRect r = m_objects[std::size_t(j)].rect.normalized();
            const bool side = key == Qt::Key_Up ? r.top() < here.top() : r.top() > here.top();
            const bool overlap = r.left() < here.right() && here.left() < r.right();
            if (j == a || !side || !overlap)
                continue;
            // The offset of 1000 keeps the sideways part from falling to zero for objects straight
            // above or below, and it favours objects further right. One straight below at 200
            // scores 1000 * 200 = 200000; one 300 to the right at 250 scores 700 * 250 = 175000
            // and wins.
            const qint64 score =
                qint64(std::abs(here.left() - r.left() + 1000)) * std::abs(r.top() - here.top());
            if (score < best) {
                best = score;
                found = j;
            }
        }
    }
    return found;
}

void VorlageDesignerDoc::SelectNextObject(int a, bool forward)
{
    const int count = int(m_objects.size());
    if (count < 2)
        return;
    // Adding count keeps the remainder from going negative: with five objects, going back from 0
    // leads to 4.
    const int next = forward ? (a + 1) % count : (a - 1 + count) % count;
    if (next == a)
        return;
    ClearSelection();
    SelectObject(next);
    Refresh();
}

// Applies change to the marked boxes and tells whether one of them really became different.
// Callers record an undo step just in that case, so a key pressed against a limit leaves none.
bool VorlageDesignerDoc::ChangeMarkedBoxes(const std::function<void(QRect&)>& change)
{
    if (!HasSelection()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    bool changed = false;
    for (VorlageObjekt& object : m_objects) {
        if (!object.marked)
            continue;
        const QRect before = object.rect;
        change(object.rect);
        changed = changed || object.rect != before;
    }
    return changed;
}

void VorlageDesignerDoc::MoveSelection(int key)
{
    // A key moves by a tenth of a millimetre. Left and up stop at 0, and each box tests this for
    // itself, so one at the edge stays while the others move on.
    const bool changed = ChangeMarkedBoxes([key](QRect& r) {
        if (key == Qt::Key_Left && r.left() > 0)
            r.translate(-1, 0);
        else if (key == Qt::Key_Up && r.top() > 0)
            r.translate(0, -1);
        else if (key == Qt::Key_Right)
            r.translate(1, 0);
        else if (key == Qt::Key_Down)
            r.translate(0, 1);
    });
    if (changed) {
        MarkChanged(key == Qt::Key_Left || key == Qt::Key_Right ? text::StepPositionX
                                                                : text::StepPositionY);
    }
}

void VorlageDesignerDoc::ResizeSelection(int key)
{
    // A box at x 2900 with width 100 already ends at 3000 and does not grow. The minimum takes
    // precedence over the edge: at x 2990 the width is still 25.
    const bool changed = ChangeMarkedBoxes([key](QRect& r) {
        // Both axes reach 3000 (an A4 page is 2970 high), and no key leaves less than 25.
        if (key == Qt::Key_Left)
            r.setWidth(qMax(r.width() - 1, kSizeMin));
        else if (key == Qt::Key_Right)
            r.setWidth(qMax(qMin(r.x() + r.width() + 1, kEdgeMax) - r.x(), kSizeMin));
        else if (key == Qt::Key_Up)
            r.setHeight(qMax(r.height() - 1, kSizeMin));
        else if (key == Qt::Key_Down)
            r.setHeight(qMax(qMin(r.y() + r.height() + 1, kEdgeMax) - r.y(), kSizeMin));
    });
    if (!changed)
        return;
    const Text& step = key == Qt::Key_Left    ? text::StepPositionXWidth
                       : key == Qt::Key_Right ? text::StepWidth
                       : key == Qt::Key_Up    ? text::StepPositionYHeight
                                              : text::StepHeight;
    MarkChanged(step);
}

// Removes without asking; DeleteSelectedObjects puts the question before it calls this. Indexes
// into the list taken earlier no longer hold afterwards.
void VorlageDesignerDoc::RemoveSelectedObjects(const Text& step)
{
    if (!HasSelection()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    std::erase_if(m_objects, [](const VorlageObjekt& o) { return o.marked; });
    MarkChanged(step);
}

void VorlageDesignerDoc::DeleteSelectedObjects()
{
    const int marked = CountSelected();
    if (marked == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(marked == 1 ? text::DeleteField : text::DeleteObjects, Buttons::YesNo,
                        Icon::Question, Answer::Yes) != Answer::Yes)
        return;
    RemoveSelectedObjects(text::StepDelete);
}

void VorlageDesignerDoc::CopySelection()
{
    QString text;
    for (const VorlageObjekt& object : m_objects) {
        if (!object.marked)
            continue;
        Formatobjekt entry = Formatobjekt::FromEntry(DruckobjektEntry(object.Stored(), 0));
        entry.Set(1, QString());
        text += kObjectSeparator + entry.Entry() + kObjectSeparator;
    }
    // With nothing marked the clipboard keeps its former content.
    if (!text.isEmpty())
        SetObjectClipboard(text);
}

void VorlageDesignerDoc::Paste()
{
    if (ObjectClipboard().isEmpty() || !CanAddObject()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int before = int(m_objects.size());
    // ReadSnapshot appends to m_objects and may overwrite m_layout, so both are set aside while it
    // reads the clipboard and put back afterwards.
    std::vector<VorlageObjekt> kept = std::move(m_objects);
    m_objects.clear();
    const EtikettenLayout layout = m_layout;
    ReadSnapshot(ObjectClipboard());
    m_layout = layout;
    std::vector<VorlageObjekt> pasted = std::move(m_objects);
    m_objects = std::move(kept);
    ClearSelection();
    // The copies come 3 mm right of and below the objects copied.
    for (VorlageObjekt& object : pasted) {
        // Objects beyond the limit are dropped. Were the limit 100 with 98 present, two of three
        // copies would be added.
        if (!CanAddObject())
            break;
        object.rect.translate(30, 30);
        object.marked = true;
        m_objects.push_back(std::move(object));
    }
    if (int(m_objects.size()) == before)
        return;
    // The first copy stands at the old count and becomes current, while the others stay marked.
    SelectObject(before);
    MarkChanged(text::StepPaste);
}

// Moves the current object alone, even if others are marked, since the end of the list is the
// front. One already in place records no step. Its focus moves along with it, so it remains
// current.
void VorlageDesignerDoc::BringToFront(bool front)
{
    const int current = CurrentIndex();
    if (current < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (current == (front ? int(m_objects.size()) - 1 : 0))
        return;
    VorlageObjekt object = std::move(m_objects[std::size_t(current)]);
    m_objects.erase(m_objects.begin() + current);
    if (front)
        m_objects.push_back(std::move(object));
    else
        m_objects.insert(m_objects.begin(), std::move(object));
    MarkChanged(front ? text::StepToFront : text::StepToBack);
}

void VorlageDesignerDoc::UpdateStatus()
{
    SetStatusText(2, m_katalog.Editing()                            ? text::PaneEdit.Str()
                     : m_katalog.Modus() == Designermodus::Anzeigen ? text::StatusShow.Str()
                                                                    : QString());
    const int marked = CountSelected();
    SetStatusText(3, m_objects.empty()
                         ? QString()
                         : text::PaneObjects.Str() + GroupedNumber(qint64(m_objects.size())));
    SetStatusText(4, marked && CurrentIndex() >= 0
                         ? text::PaneSelected.Str() + GroupedNumber(marked)
                         : QString());
    // The texts are kept for this document in any case, but shown just while it is the active one,
    // so that it does not overwrite another window's status.
    if (CMainFrame* frame = CMainFrame::Instance()) {
        if (frame->ActiveDocument() == this)
            ShowStatusTexts();
    }
}

void VorlageDesignerDoc::Refresh()
{
    UpdateStatus();
    UpdatePropertyBar();
    // The tool bar follows the selection.
    CommandRouter::Instance().ScheduleUpdate();
    emit ContentChanged();
}
