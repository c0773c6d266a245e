/*
 * Draws the page of the mask designer and turns mouse input into selecting, moving, copying,
 * sizing and inserting objects. A press chooses the drag mode in m_drag, moves update the tracker
 * or m_band, and the release clears the mode and finishes the action. Changes go straight into the
 * document's content; RecordChange then notes the step, and ContentChanged brings the repaint. The
 * tracker works on the addresses of the objects' rectangles, so it is filled anew from the
 * selection before it is used. In dialog mode the first card's rectangle is the dialog, and there
 * are no tabs.
 */
#include "maskdesigner/MaskeDesignerView.h"

#include "addresswindow/fields/FieldStyle.h"
#include "addresswindow/form/KartenReiter.h"
#include "designer/DesignerPress.h"
#include "designer/PageFocusMark.h"
#include "foundation/Drawing.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeObjektMaler.h"
#include "maskdesigner/MaskenAufbau.h"
#include "resources/commands/Designer.h"
#include "resources/texts/Designer.h"
#include "shell/commands/CommandRouter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyle>

namespace {

const QColor kMarkColour(0, 0, 128);

// Chooses the undo text for a newly inserted object. Kinds without a text of their own, such as
// Edit and AddressNumber, share StepNewField.
const Text& InsertStep(MaskKind kind)
{
    switch (kind) {
    case MaskKind::MultiLineEdit:
        return text::StepNewMultiLine;
    case MaskKind::ComboBox:
        return text::StepNewComboBox;
    case MaskKind::ListBox:
        return text::StepNewListBox;
    case MaskKind::CheckBox:
        return text::StepNewCheckBox;
    case MaskKind::Label:
        return text::StepNewLabel;
    case MaskKind::GroupFrame:
        return text::StepNewGroup;
    case MaskKind::Picture:
        return text::StepNewPicture;
    case MaskKind::PictureField:
        return text::StepNewPictureField;
    default:
        return text::StepNewField;
    }
}

} // namespace

MaskeDesignerView::MaskeDesignerView(MaskeDesignerDoc& document)
    : m_doc(document)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, mouseMoveEvent would come only while a button is down, and the cursor
    // could not change over the handles.
    setMouseTracking(true);
    // Qt no longer clears the widget before painting, so paintEvent must cover every pixel;
    // DrawBackground does this first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(sizeHint());
    // The tracker's own drawing hook is left empty, because paintEvent draws the drag rectangles
    // from Feedback() and m_band.
    m_tracker.showRect = [](const QRect&) {};
    connect(&m_doc, &MaskeDesignerDoc::ContentChanged, this, [this] { update(); });
}

// Painting

void MaskeDesignerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The order decides what covers what: background, dialog, grid, tabs, objects, then the drag
    // rectangles and the focus mark on top.
    DrawBackground(painter);
    const MaskeInhalt& content = m_doc.Content();
    if (m_doc.DialogMode())
        DrawDialog(painter);
    DrawGrid(painter);
    if (!m_doc.DialogMode())
        DrawCardTabs(painter);
    // Objects are painted in list order, so a later one covers an earlier one. Those of other
    // cards are skipped.
    for (const MaskeObjekt& object : content.objects) {
        if (object.record.card == m_doc.CurrentCard())
            MaskeObjektMaler::Draw(painter, object, content.background);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    if (m_drag == Drag::Move || m_drag == Drag::Resize || m_drag == Drag::Dialog) {
        // A move can carry several rectangles, one for each tracked object, while sizing shows the
        // single rectangle in m_band.
        const std::vector<QRect>& feedback =
            m_drag == Drag::Move ? m_tracker.Feedback() : std::vector<QRect>{m_band};
        for (const QRect& rect : feedback)
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else if (m_drag == Drag::Band || m_drag == Drag::InsertBand) {
        // A pen one pixel wide draws the right and bottom lines just outside the given size, so
        // the rectangle is made one pixel smaller to stay within the band.
        painter.drawRect(m_band.adjusted(0, 0, -1, -1));
    }
    // The page shows itself as focused only if no object is current and no editor is open, as
    // either of them would have the keys instead.
    pagefocusmark::Draw(painter, *this, m_doc.CurrentObject() < 0 && !m_editor);
}

void MaskeDesignerView::DrawBackground(QPainter& painter)
{
    const MaskenHintergrund& background = m_doc.Content().background;
    painter.fillRect(rect(), background.fillOn ? background.fillColor : MaskeObjekt::ButtonFace());
    const QImage& picture = background.picture;
    // Besides skipping a missing picture, this keeps the tiling loops from stepping by 0 and never
    // ending.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    // Mode 1 tiles the picture from the top left corner and mode 2 centres it: on a page 800 wide,
    // a picture of 200 starts at (800 - 200) / 2 = 300. With other values only the fill is seen.
    if (background.pictureMode == 1) {
        for (int y = 0; y < height(); y += picture.height()) {
            for (int x = 0; x < width(); x += picture.width())
                painter.drawImage(x, y, picture);
        }
    } else if (background.pictureMode == 2) {
        painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2,
                          picture);
    }
}

void MaskeDesignerView::DrawGrid(QPainter& painter)
{
    const QSize step = m_doc.GridStep();
    // A step of 0 would keep the loops below from ending. A page up to 30 high has no room for a
    // row of dots, as the first one lies at y 30.
    if (!m_doc.GridVisible() || step.width() <= 0 || step.height() <= 0 || height() <= 30)
        return;
    painter.setPen(Qt::black);
    // The dots are collected and drawn in one call. A step of 10 by 10 on a page of 100 by 60
    // gives x 10 to 90 and y 30 to 50, which is 27 dots.
    QVector<QPoint> dots;
    for (int y = 30; y < height(); y += step.height()) {
        for (int x = step.width(); x < width(); x += step.width())
            dots.append(QPoint(x, y));
    }
    painter.drawPoints(dots.data(), int(dots.size()));
}

void MaskeDesignerView::DrawCardTabs(QPainter& painter)
{
    const auto& cards = m_doc.Content().cards;
    const int count = int(cards.size());
    for (int i = 0; i < count; ++i) {
        const MaskeKarte& card = cards[std::size_t(i)];
        KartenReiter tab(card.record.text, i, card.rect, FieldStyle::FontOf(card.record),
                         card.record.textColor);
        tab.SetActiveCard(m_doc.CurrentCard());
        // -1 stands for no neighbour: of three cards the first gets -1 and 1, the last gets 1 and
        // -1.
        tab.SetNeighbours(i - 1, i + 1 < count ? i + 1 : -1);
        tab.Draw(painter);
    }
    // The base line at y 27 is drawn only beside the tabs: a short piece at the left, and from the
    // end of the last tab to the edge of the page.
    painter.setPen(QApplication::palette().color(QPalette::Light));
    painter.drawLine(0, 27, 5, 27);
    if (count > 0)
        painter.drawLine(cards.back().rect.left() + cards.back().rect.width(), 27, width(), 27);
}

void MaskeDesignerView::DrawDialog(QPainter& painter)
{
    const auto& cards = m_doc.Content().cards;
    if (cards.empty())
        return;
    const QRect frame = cards.front().rect;
    const QPalette palette = QApplication::palette();
    painter.fillRect(frame, palette.color(QPalette::Button));
    // r and b are the last pixels inside the frame: left 10 and width 300 give r = 309.
    const int x = frame.left(), y = frame.top(), r = x + frame.width() - 1,
              b = y + frame.height() - 1;
    // Two rings of lines make the raised border. In each ring the light lines at the top and left
    // come first, so the dark ones win at the corners they share.
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(x, y, r, y);
    painter.drawLine(x, y, x, b);
    painter.setPen(Qt::black);
    painter.drawLine(x, b, r, b);
    painter.drawLine(r, y, r, b);
    painter.setPen(Qt::white);
    painter.drawLine(x + 1, y + 1, r - 1, y + 1);
    painter.drawLine(x + 1, y + 1, x + 1, b - 1);
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(x + 1, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, y + 1, r - 1, b - 1);
    painter.fillRect(QRect(QPoint(x + 3, y + 3), QPoint(r - 3, y + 21)), QColor(128, 128, 128));
    QFont font(MaskeObjekt::DefaultFace());
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The caption is shortened to 20 pixels less than the width of its text rectangle, 50 against
    // 30 off the frame.
    const QString caption =
        FitTextToWidth(painter.fontMetrics(), cards.front().record.text, frame.width() - 50);
    painter.drawText(QRect(x + 6, y + 3, frame.width() - 30, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     caption);
    // Without a current object the dialog itself counts as selected and shows its handles. Only 2,
    // 5 and 6 are filled, the same three that mousePressEvent accepts for sizing.
    if (m_doc.CurrentObject() < 0) {
        for (int code = 0; code < 8; ++code) {
            const bool sizing = code == 2 || code == 5 || code == 6;
            painter.setPen(kMarkColour);
            painter.setBrush(sizing ? QBrush(kMarkColour) : QBrush(Qt::white));
            painter.drawRect(AuswahlTracker::HandleRect(frame, code).adjusted(0, 0, -1, -1));
        }
        // The painter is shared with the later steps of paintEvent, so the handle brush must not
        // stay set.
        painter.setBrush(Qt::NoBrush);
    }
}

// Mouse

int MaskeDesignerView::CardAt(QPoint point) const
{
    // -1 means that no tab was hit. Where tabs overlap, the first card in the list wins.
    if (m_doc.DialogMode())
        return -1;
    const auto& cards = m_doc.Content().cards;
    for (int i = 0; i < int(cards.size()); ++i) {
        if (cards[std::size_t(i)].rect.contains(point))
            return i;
    }
    return -1;
}

// Loads the selected objects of the current card into the tracker. It receives pointers into the
// objects vector, which are valid only until that vector grows or is reordered.
void MaskeDesignerView::FillTracker()
{
    m_tracker.Clear();
    int index = 0;
    for (MaskeObjekt& object : m_doc.Content().objects) {
        if (!object.selected || object.record.card != m_doc.CurrentCard())
            continue;
        // The index counts tracked rectangles, not objects: if objects 1 and 4 are selected and 4
        // is current, the tracker gets 1.
        if (object.current)
            m_tracker.SetCurrentIndex(index);
        m_tracker.Add(&object.record.rect);
        ++index;
    }
}

void MaskeDesignerView::SelectCard(int card)
{
    // The edit ends while its card is still current. The old card's selection is then cleared
    // before the switch, because DeselectAll works on the card it is given.
    EndInPlaceEdit(true);
    if (m_doc.DialogMode())
        return;
    MaskeBearbeitung::DeselectAll(m_doc.Content(), m_doc.CurrentCard());
    m_doc.SetCurrentCard(card);
    m_doc.Refresh();
}

// Decides what a press starts, in this order: tab, insert tool, dialog handle, object handle,
// empty page, object. The first match wins, so a handle is reached even where it lies over another
// object.
void MaskeDesignerView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<DesignerPress> press = DesignerPress::Accept(
        *this, *event, m_drag != Drag::None, [this] { EndInPlaceEdit(true); });
    if (!press)
        return;
    const auto [p, shift, ctrl] = *press;
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
    // Point and Shift state are kept for the release: FinishBand spans its rectangle from this
    // point and uses the Shift state of the press, not of the release.
    m_pressPoint = p;
    m_shiftPress = shift;
    m_band = QRect(p, QSize());

    if (const int tab = CardAt(p); tab >= 0) {
        SelectCard(tab);
        return;
    }
    if (m_doc.InsertTool() >= 0) {
        if (!shift)
            MaskeBearbeitung::DeselectAll(content, card);
        m_drag = Drag::InsertBand;
        m_doc.Refresh();
        return;
    }
    if (m_doc.DialogMode() && m_doc.CurrentObject() < 0 && !content.cards.empty()) {
        // The dialog is sized at its right, bottom and bottom-right handles; it never moves.
        m_dialogRect = content.cards.front().rect;
        const int handle = AuswahlTracker::HitTestRect(m_dialogRect, p);
        if (handle == 2 || handle == 5 || handle == 6) {
            m_tracker.Clear();
            m_tracker.Add(&m_dialogRect);
            SnapGrid free;
            // No minimum size holds during the drag; the limits are applied at the release.
            free.minSize = 0;
            m_tracker.BeginResize(handle, p, free);
            m_drag = Drag::Dialog;
            return;
        }
    }
    FillTracker();
    const int code = m_tracker.HitTest(p);
    // Codes below kInside are handles. A press inside a selected object goes on to the object test
    // below.
    if (code >= 0 && code < AuswahlTracker::kInside) {
        m_tracker.BeginResize(code, p, m_doc.Grid(size()));
        m_band = AuswahlTracker::AdjustRect(code, QRect(), {});
        m_drag = Drag::Resize;
        return;
    }
    const int hit = MaskeBearbeitung::HitTest(content, card, p);
    if (hit < 0) {
        if (!shift)
            MaskeBearbeitung::DeselectAll(content, card);
        m_drag = Drag::Band;
        m_doc.Refresh();
        return;
    }
    MaskeObjekt& object = content.objects[std::size_t(hit)];
    // Shift adds an object to the selection or takes it out again, and starts no drag.
    if (shift) {
        if (!object.selected) {
            MaskeBearbeitung::SetCurrentObject(content, card, hit);
        } else {
            object.selected = object.current = false;
            // After an object is taken out, the first one still selected on this card becomes
            // current, so the keyboard keeps a target. If none is left, there is no current
            // object.
            for (int i = 0; i < int(content.objects.size()); ++i) {
                const MaskeObjekt& other = content.objects[std::size_t(i)];
                if (other.selected && other.record.card == card) {
                    MaskeBearbeitung::SetCurrentObject(content, card, i);
                    break;
                }
            }
        }
        m_doc.Refresh();
        return;
    }
    // Pressing an object that is already selected keeps the whole selection, so a group can be
    // dragged by any of its members.
    if (!object.selected)
        MaskeBearbeitung::DeselectAll(content, card);
    MaskeBearbeitung::SetCurrentObject(content, card, hit);
    // The tracker was filled before the selection changed, so it has to be filled again for the
    // move.
    FillTracker();
    // Ctrl at the press turns the move into a copy. FinishMove reads this mode back and resets it.
    m_tracker.SetCopyMode(ctrl);
    m_tracker.BeginMove(p, m_doc.Grid(size()));
    m_drag = Drag::Move;
    m_doc.Refresh();
}

void MaskeDesignerView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    switch (m_drag) {
    case Drag::Move:
        if (m_tracker.MoveTo(p))
            update();
        return;
    case Drag::Resize:
    case Drag::Dialog:
        m_band = m_tracker.ResizeTo(p);
        update();
        return;
    case Drag::Band:
    case Drag::InsertBand:
        // The normalised form allows dragging from the press point in any direction.
        m_band = QRect(m_pressPoint, p).normalized();
        update();
        return;
    case Drag::None:
        break;
    }
    if (m_doc.InsertTool() >= 0) {
        setCursor(Qt::CrossCursor);
        return;
    }
    // The tracker is filled just for this hit test and cleared again, so no pointers to objects
    // remain while the mouse only hovers.
    FillTracker();
    const int code = m_tracker.HitTest(p);
    m_tracker.Clear();
    setCursor(code >= 0 && code < AuswahlTracker::kInside ? AuswahlTracker::HandleCursor(code)
                                                          : Qt::ArrowCursor);
}

void MaskeDesignerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // The mode is cleared before the action is finished, so that repaints caused by it show no
    // drag rectangle. After Escape it is already None, and the release only tidies up.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    switch (drag) {
    case Drag::Move:
        FinishMove(p, false);
        break;
    case Drag::Resize:
        // A step is recorded only if the tracker reports a change, so a mere click on a handle
        // leaves no undo step.
        if (m_tracker.EndResize(p, false))
            m_doc.RecordChange(text::StepMoveResize);
        m_doc.Refresh();
        break;
    case Drag::Dialog:
        if (m_tracker.EndResize(p, false))
            SetDialogRect(m_dialogRect);
        m_doc.Refresh();
        break;
    case Drag::Band:
        FinishBand(p, false, m_shiftPress);
        break;
    case Drag::InsertBand:
        FinishBand(p, true, m_shiftPress);
        break;
    case Drag::None:
        break;
    }
    // Inserting or copying may have moved the objects in memory, so the tracker's pointers must
    // not outlive the drag.
    m_tracker.Clear();
    update();
}

void MaskeDesignerView::FinishMove(QPoint point, bool cancelled)
{
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
    // The copy mode is read before the move ends and reset afterwards, so the next drag starts as
    // a plain move.
    const bool copy = m_tracker.CopyMode();
    const bool changed = m_tracker.EndMove(point, cancelled);
    m_tracker.SetCopyMode(false);
    if (!changed) {
        m_doc.Refresh();
        return;
    }
    if (!copy) {
        m_doc.RecordChange(text::StepMoveResize);
        m_doc.Refresh();
        return;
    }
    const std::vector<QRect> places = m_tracker.SavedRects();
    m_tracker.ClearSavedRects();
    // Indices are collected rather than pointers, since push_back below may relocate the objects.
    // The filter and order are those of FillTracker, so that sources[n] belongs to places[n].
    std::vector<int> sources;
    for (int i = 0; i < int(content.objects.size()); ++i) {
        const MaskeObjekt& object = content.objects[std::size_t(i)];
        if (object.selected && object.record.card == card)
            sources.push_back(i);
    }
    int distinct = content.DistinctFieldCount();
    int tabOrder = content.MaxTabOrder(card) + 1;
    bool told = false;
    bool copied = false;
    for (std::size_t n = 0; n < sources.size() && n < places.size(); ++n) {
        if (int(content.objects.size()) >= MaskeInhalt::kMaxObjects)
            break;
        MaskeObjekt& source = content.objects[std::size_t(sources[n])];
        // Only a data object without a field name counts as a new field; a named one shares the
        // field of its source and is copied even at the limit.
        const bool newField = source.IsDataObject() && source.record.field.isEmpty();
        if (newField && distinct + 1 > MaskeInhalt::kMaxDistinctFields) {
            if (!told)
                ShowMessageById(text::DistinctFieldLimit);
            // The message appears once per drop. The remaining objects are still tried, as some of
            // them may need no new field.
            told = true;
            continue;
        }
        MaskeObjekt duplicate = MaskeObjekt::Copy(source, card);
        if (duplicate.IsDataObject()) {
            distinct += newField ? 1 : 0;
            // Copies continue behind the highest tab order of the card: if that is 7, they get 8,
            // 9 and so on. Skipped and static objects use up no number.
            duplicate.tabOrder = tabOrder++;
            const bool communication = duplicate.record.role >= 19 && duplicate.record.role <= 23;
            // Roles 19 to 23 stay with the copy and roleSet becomes 2. Any other role is reset to
            // 0, so the copy does not share it with its source.
            duplicate.record.roleSet = communication ? 2 : 0;
            if (!communication)
                duplicate.record.role = 0;
        }
        duplicate.record.rect = places[n].normalized();
        // The selection passes from the source to its copy, including the current mark. This must
        // happen before push_back, which may leave the source reference dangling.
        duplicate.selected = true;
        duplicate.current = source.current;
        source.selected = source.current = false;
        content.objects.push_back(std::move(duplicate));
        copied = true;
    }
    // All copies of one drop form a single undo step.
    if (copied)
        m_doc.RecordChange(text::StepDuplicate);
    m_doc.Refresh();
}

void MaskeDesignerView::FinishBand(QPoint point, bool insert, bool shift)
{
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
    const QRect band = QRect(m_pressPoint, point).normalized();
    m_band = QRect();
    if (!insert) {
        if (!shift)
            MaskeBearbeitung::DeselectAll(content, card);
        MaskeBearbeitung::SelectInRect(content, card, band);
        // The keyboard acts on the current object, so if the band left none, the first selected
        // object of the card takes that part.
        if (MaskeBearbeitung::CurrentObject(content, card) < 0) {
            for (int i = 0; i < int(content.objects.size()); ++i) {
                const MaskeObjekt& object = content.objects[std::size_t(i)];
                if (object.selected && object.record.card == card) {
                    MaskeBearbeitung::SetCurrentObject(content, card, i);
                    break;
                }
            }
        }
        m_doc.Refresh();
        return;
    }
    // The insert tool holds the number of the kind to create. It is read before the reset to -1,
    // which ends the tool after one drag even if nothing is inserted.
    const auto kind = static_cast<MaskKind>(m_doc.InsertTool());
    m_doc.SetInsertTool(-1);
    // A band of 4 pixels or less in either direction counts as a click and creates nothing; 5 by 5
    // is the smallest that does.
    if (band.width() > 4 && band.height() > 4) {
        // This relies on the order of MaskKind: the kinds from Edit to AddressNumber hold data and
        // count towards the field limit.
        const bool data = kind >= MaskKind::Edit && kind <= MaskKind::AddressNumber;
        if (int(content.objects.size()) >= MaskeInhalt::kMaxObjects) {
            ErrorFeedback(Refusal::NotPossible);
        } else if (data && content.DistinctFieldCount() >= MaskeInhalt::kMaxDistinctFields) {
            ShowMessageById(text::DistinctFieldLimit);
        } else if (MaskeBearbeitung::InsertObject(content, card, kind, band) >= 0) {
            m_doc.RecordChange(InsertStep(kind));
        }
    }
    unsetCursor();
    m_doc.Refresh();
}

void MaskeDesignerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int hit = MaskeBearbeitung::HitTest(m_doc.Content(), m_doc.CurrentCard(),
                                              event->position().toPoint());
    // A double click on the object being edited leaves its editor open.
    if (hit >= 0 && hit == m_editIndex && Editing())
        return;
    if (hit >= 0 && (event->modifiers() & Qt::ControlModifier)) {
        m_doc.SelectObject(hit);
        m_doc.OnFieldProperties();
        return;
    }
    if (hit >= 0 && !Editing()) {
        BeginInPlaceEdit(hit);
        return;
    }
    // Reached on an empty spot, or on another object while an editor is still open; the typed text
    // is kept.
    EndInPlaceEdit(true);
    ErrorFeedback(Refusal::NotPossible);
}

void MaskeDesignerView::contextMenuEvent(QContextMenuEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    EndInPlaceEdit(true);
    // No menu opens while an insert tool is chosen.
    if (m_doc.InsertTool() >= 0)
        return;
    MaskeInhalt& content = m_doc.Content();
    const QPoint p = event->pos();
    std::vector<const Command*> commands;
    if (const int tab = CardAt(p); tab >= 0) {
        SelectCard(tab);
        commands = {&command::DesignerDelete};
    } else if (const int hit = MaskeBearbeitung::HitTest(content, m_doc.CurrentCard(), p);
               hit < 0) {
        commands = {&command::ToggleUndo};
    } else {
        // As with the left button, an object outside the selection replaces it, while one inside
        // keeps the group for the command.
        if (!content.objects[std::size_t(hit)].selected)
            MaskeBearbeitung::DeselectAll(content, m_doc.CurrentCard());
        MaskeBearbeitung::SetCurrentObject(content, m_doc.CurrentCard(), hit);
        m_doc.Refresh();
        if (content.objects[std::size_t(hit)].record.kind == MaskKind::Button) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        // A null entry stands for a separator in the loop below.
        commands = {&command::DesignerCut,    &command::DesignerCopy,
                    &command::DesignerPaste,  nullptr,
                    &command::DesignerDelete, nullptr,
                    &command::BringToFront,   &command::SendToBack};
    }
    CommandRouter& router = CommandRouter::Instance();
    // The states are brought up to date after the click has changed the selection, so the menu
    // enables its actions for the object under the mouse.
    router.UpdateStates();
    QMenu menu(this);
    for (const Command* command : commands) {
        if (command)
            menu.addAction(router.Action(*command));
        else
            menu.addSeparator();
    }
    menu.exec(event->globalPos());
}
