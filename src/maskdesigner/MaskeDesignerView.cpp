#include "maskdesigner/MaskeDesignerView.h"

#include "addresswindow/fields/FieldStyle.h"
#include "addresswindow/form/KartenReiter.h"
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

Qt::CursorShape HandleCursor(int code)
{
    switch (code) {
    case 0:
    case 2:
        return Qt::SizeFDiagCursor;
    case 1:
    case 3:
        return Qt::SizeBDiagCursor;
    case 4:
    case 6:
        return Qt::SizeVerCursor;
    case 5:
    case 7:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Where the in-place editor sits inside an object.
QRect EditorRect(const MaskeObjekt& object, const QFontMetrics& metrics)
{
    const QRect r = object.record.rect.normalized();
    const int sb = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    switch (object.record.kind) {
    case MaskKind::Edit:
    case MaskKind::MultiLineEdit:
    case MaskKind::AddressNumber: {
        const int style = object.FrameStyle();
        const int inset = style == 1 ? 2 : (style == 3 || style == 5 ? 1 : (style == 6 ? 3 : 0));
        QRect inner = r.adjusted(inset, inset, -inset, -inset);
        if (object.record.kind == MaskKind::MultiLineEdit) {
            if (object.record.decimals == 1 || object.record.decimals == 3)
                inner.setWidth(inner.width() - sb);
            if (object.record.decimals == 2 || object.record.decimals == 3)
                inner.setHeight(inner.height() - sb);
        }
        return inner;
    }
    case MaskKind::ComboBox:
    case MaskKind::ListBox:
        return {r.left() + 2, r.top() + 2, r.width() - sb - 4, 19};
    case MaskKind::CheckBox:
        return {r.left() + 19, r.top() + (r.height() - 13) / 2, r.width() - 19, r.height()};
    case MaskKind::Label:
    case MaskKind::PictureField:
        return object.FrameStyle() == 0 ? r : r.adjusted(2, 2, -2, -2);
    case MaskKind::GroupFrame:
        return r.width() > 18 ? QRect(r.left() + 9, r.top(), r.width() - 18,
                                      metrics.boundingRect(QStringLiteral("Üg")).height() + 4)
                              : r;
    default:
        return r;
    }
}

} // namespace

MaskeDesignerView::MaskeDesignerView(MaskeDesignerDoc& document)
    : m_doc(document)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(sizeHint());
    m_tracker.showRect = [](const QRect&) {};
    connect(&m_doc, &MaskeDesignerDoc::ContentChanged, this, [this] { update(); });
}

// Painting

void MaskeDesignerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBackground(painter);
    const MaskeInhalt& content = m_doc.Content();
    if (m_doc.DialogMode())
        DrawDialog(painter);
    DrawGrid(painter);
    if (!m_doc.DialogMode())
        DrawCardTabs(painter);
    for (const MaskeObjekt& object : content.objects) {
        if (object.record.card == m_doc.CurrentCard())
            MaskeObjektMaler::Draw(painter, object, content.background);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    if (m_drag == Drag::Move || m_drag == Drag::Resize || m_drag == Drag::Dialog) {
        const std::vector<QRect>& feedback =
            m_drag == Drag::Move ? m_tracker.Feedback() : std::vector<QRect>{m_band};
        for (const QRect& rect : feedback)
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else if (m_drag == Drag::Band || m_drag == Drag::InsertBand) {
        painter.drawRect(m_band.adjusted(0, 0, -1, -1));
    }
}

void MaskeDesignerView::DrawBackground(QPainter& painter)
{
    const MaskenHintergrund& background = m_doc.Content().background;
    painter.fillRect(rect(), background.fillOn ? background.fillColor : MaskeObjekt::ButtonFace());
    const QImage& picture = background.picture;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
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
    if (!m_doc.GridVisible() || step.width() <= 0 || step.height() <= 0 || height() <= 30)
        return;
    painter.setPen(Qt::black);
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
        tab.SetNeighbours(i - 1, i + 1 < count ? i + 1 : -1);
        tab.Draw(painter);
    }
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
    const int x = frame.left(), y = frame.top(), r = x + frame.width() - 1,
              b = y + frame.height() - 1;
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
    const QString caption =
        FitTextToWidth(painter.fontMetrics(), cards.front().record.text, frame.width() - 50);
    painter.drawText(QRect(x + 6, y + 3, frame.width() - 30, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     caption);
    if (m_doc.CurrentObject() < 0) {
        for (int code = 0; code < 8; ++code) {
            const bool sizing = code == 2 || code == 5 || code == 6;
            painter.setPen(kMarkColour);
            painter.setBrush(sizing ? QBrush(kMarkColour) : QBrush(Qt::white));
            painter.drawRect(AuswahlTracker::HandleRect(frame, code).adjusted(0, 0, -1, -1));
        }
        painter.setBrush(Qt::NoBrush);
    }
}

// Mouse

int MaskeDesignerView::CardAt(QPoint point) const
{
    if (m_doc.DialogMode())
        return -1;
    const auto& cards = m_doc.Content().cards;
    for (int i = 0; i < int(cards.size()); ++i) {
        if (cards[std::size_t(i)].rect.contains(point))
            return i;
    }
    return -1;
}

void MaskeDesignerView::FillTracker()
{
    m_tracker.Clear();
    int index = 0;
    for (MaskeObjekt& object : m_doc.Content().objects) {
        if (!object.selected || object.record.card != m_doc.CurrentCard())
            continue;
        if (object.current)
            m_tracker.SetCurrentIndex(index);
        m_tracker.Add(&object.record.rect);
        ++index;
    }
}

void MaskeDesignerView::SelectCard(int card)
{
    EndInPlaceEdit(true);
    if (m_doc.DialogMode())
        return;
    MaskeBearbeitung::DeselectAll(m_doc.Content(), m_doc.CurrentCard());
    m_doc.SetCurrentCard(card);
    m_doc.Refresh();
}

void MaskeDesignerView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_drag != Drag::None)
        return;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    EndInPlaceEdit(true);
    setFocus();
    const QPoint p = event->position().toPoint();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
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
            free.minSize = 0;
            m_tracker.BeginResize(handle, p, free);
            m_drag = Drag::Dialog;
            return;
        }
    }
    FillTracker();
    const int code = m_tracker.HitTest(p);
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
    if (shift) {
        if (!object.selected) {
            MaskeBearbeitung::SetCurrentObject(content, card, hit);
        } else {
            object.selected = object.current = false;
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
    if (!object.selected)
        MaskeBearbeitung::DeselectAll(content, card);
    MaskeBearbeitung::SetCurrentObject(content, card, hit);
    FillTracker();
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
    FillTracker();
    const int code = m_tracker.HitTest(p);
    m_tracker.Clear();
    setCursor(code >= 0 && code < AuswahlTracker::kInside ? HandleCursor(code) : Qt::ArrowCursor);
}

void MaskeDesignerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    const Drag drag = m_drag;
    m_drag = Drag::None;
    switch (drag) {
    case Drag::Move:
        FinishMove(p, false);
        break;
    case Drag::Resize:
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
    m_tracker.Clear();
    update();
}

void MaskeDesignerView::FinishMove(QPoint point, bool cancelled)
{
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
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
        const bool newField = source.IsDataObject() && source.record.field.isEmpty();
        if (newField && distinct + 1 > MaskeInhalt::kMaxDistinctFields) {
            if (!told)
                ShowMessageById(text::DistinctFieldLimit);
            told = true;
            continue;
        }
        MaskeObjekt duplicate = MaskeObjekt::Copy(source, card);
        if (duplicate.IsDataObject()) {
            distinct += newField ? 1 : 0;
            duplicate.tabOrder = tabOrder++;
            const bool communication = duplicate.record.role >= 19 && duplicate.record.role <= 23;
            duplicate.record.roleSet = communication ? 2 : 0;
            if (!communication)
                duplicate.record.role = 0;
        }
        duplicate.record.rect = places[n].normalized();
        duplicate.selected = true;
        duplicate.current = source.current;
        source.selected = source.current = false;
        content.objects.push_back(std::move(duplicate));
        copied = true;
    }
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
    const auto kind = static_cast<MaskKind>(m_doc.InsertTool());
    m_doc.SetInsertTool(-1);
    if (band.width() > 4 && band.height() > 4) {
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
        if (!content.objects[std::size_t(hit)].selected)
            MaskeBearbeitung::DeselectAll(content, m_doc.CurrentCard());
        MaskeBearbeitung::SetCurrentObject(content, m_doc.CurrentCard(), hit);
        m_doc.Refresh();
        if (content.objects[std::size_t(hit)].record.kind == MaskKind::Button) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        commands = {&command::DesignerCut,    &command::DesignerCopy,
                    &command::DesignerPaste,  nullptr,
                    &command::DesignerDelete, nullptr,
                    &command::BringToFront,   &command::SendToBack};
    }
    CommandRouter& router = CommandRouter::Instance();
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

// Keyboard

bool MaskeDesignerView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && HandleShortcut(key))
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt with a card's hotkey selects the card before the menu bar sees the letter.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::AltModifier && !m_doc.DialogMode()) {
            const QChar letter = key->text().isEmpty() ? QChar() : key->text()[0].toUpper();
            for (const MaskeKarte& card : m_doc.Content().cards) {
                if (!letter.isNull() && KartenReiter::ParseHotkey(card.record.text) == letter) {
                    event->accept();
                    return true;
                }
            }
        }
    }
    return QWidget::event(event);
}

bool MaskeDesignerView::HandleShortcut(QKeyEvent* event)
{
    const bool busy = BusyState::Instance().IsBusy();
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (busy || m_doc.CurrentObject() < 0)
            return false;
        m_doc.SelectNext(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    default:
        return false;
    }
}

void MaskeDesignerView::keyPressEvent(QKeyEvent* event)
{
    MaskeInhalt& content = m_doc.Content();
    const int card = m_doc.CurrentCard();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods == Qt::AltModifier && !m_doc.DialogMode() && !event->text().isEmpty()) {
        const QChar letter = event->text()[0].toUpper();
        int found = -1;
        for (int i = 0; i < int(content.cards.size()); ++i) {
            if (KartenReiter::ParseHotkey(content.cards[std::size_t(i)].record.text) == letter)
                found = i; // with two equal hotkeys the later card wins
        }
        if (found >= 0) {
            SelectCard(found);
            return;
        }
    }
    if (event->key() == Qt::Key_Insert &&
        (mods == Qt::ShiftModifier || mods == Qt::ControlModifier)) {
        // The older clipboard keys: Shift+Ins pastes, Ctrl+Ins copies.
        CommandRouter::Instance().Trigger(mods == Qt::ShiftModifier ? command::DesignerPaste.id
                                                                    : command::DesignerCopy.id);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (m_drag == Drag::Move) {
            m_drag = Drag::None;
            FinishMove(m_pressPoint, true);
        } else if (m_drag == Drag::Resize) {
            m_drag = Drag::None;
            m_tracker.EndResize(m_pressPoint, true);
        } else if (m_drag != Drag::None) {
            m_drag = Drag::None;
        }
        if (m_doc.InsertTool() >= 0) {
            m_doc.SetInsertTool(-1);
            unsetCursor();
        }
        update();
        return;
    }
    EndInPlaceEdit(true);
    const int current = m_doc.CurrentObject();
    if (current < 0) {
        if (!(m_doc.DialogMode() && (mods & Qt::ShiftModifier) && ResizeDialogByKey(event->key())))
            QWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!BusyState::Instance().IsBusy())
            BeginInPlaceEdit(current);
        return;
    }
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (key == Qt::Key_Home || key == Qt::Key_End || (arrow && (mods & Qt::ControlModifier))) {
        const int next = MaskeBearbeitung::NeighbourObject(content, card, current, key);
        if (next != current && next >= 0)
            m_doc.SelectObject(next);
        return;
    }
    if (!arrow) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int dx = key == Qt::Key_Left ? -1 : (key == Qt::Key_Right ? 1 : 0);
    const int dy = key == Qt::Key_Up ? -1 : (key == Qt::Key_Down ? 1 : 0);
    if (mods & Qt::ShiftModifier) {
        if (MaskeBearbeitung::ResizeSelection(content, card, QSize(dx, dy))) {
            const Text& step = dx < 0 ? text::StepPositionXWidth
                                      : (dy < 0 ? text::StepPositionYHeight
                                                : (dx > 0 ? text::StepWidth : text::StepHeight));
            m_doc.RecordChange(step);
        }
    } else if (MaskeBearbeitung::MoveSelection(content, card, QPoint(dx, dy),
                                               m_doc.DialogMode() ? 0 : 30)) {
        m_doc.RecordChange(dx != 0 ? text::StepPositionX : text::StepPositionY);
    }
    m_doc.Refresh();
}

void MaskeDesignerView::SetDialogRect(const QRect& rect)
{
    auto& cards = m_doc.Content().cards;
    const QRect limited = MaskenAufbau::ClampDialogSize(rect);
    if (cards.empty() || limited == cards.front().rect)
        return;
    cards.front().rect = limited;
    m_doc.RecordChange(text::StepDialogSize);
}

bool MaskeDesignerView::ResizeDialogByKey(int key)
{
    auto& cards = m_doc.Content().cards;
    if (cards.empty())
        return false;
    QRect rect = cards.front().rect;
    switch (key) {
    case Qt::Key_Left:
        rect.setWidth(std::max(250, rect.width() - 1));
        break;
    case Qt::Key_Up:
        rect.setHeight(std::max(150, rect.height() - 1));
        break;
    case Qt::Key_Right:
        if (rect.left() + rect.width() < 800)
            rect.setWidth(rect.width() + 1);
        break;
    case Qt::Key_Down:
        if (rect.top() + rect.height() < 600)
            rect.setHeight(rect.height() + 1);
        break;
    default:
        return false;
    }
    SetDialogRect(rect);
    m_doc.Refresh();
    return true;
}

// In-place editing

void MaskeDesignerView::BeginInPlaceEdit(int index)
{
    MaskeInhalt& content = m_doc.Content();
    if (index < 0 || index >= int(content.objects.size()) || Editing())
        return;
    m_doc.SelectObject(index);
    const MaskeObjekt& object = content.objects[std::size_t(index)];
    if (object.record.kind == MaskKind::Picture || object.record.kind == MaskKind::Button) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    auto* editor = new QLineEdit(this);
    editor->setObjectName(QStringLiteral("InPlaceEditor"));
    editor->setFrame(false);
    editor->setTextMargins(2, 0, 2, 0);
    QFont font = FieldStyle::FontOf(object.record);
    font.setPixelSize(
        qMax(6, qRound(qAbs(object.record.fontHeight ? object.record.fontHeight : 12) * 0.8 * 96.0 /
                       72.0)));
    editor->setFont(font);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, object.record.textColor);
    const MaskenHintergrund& background = content.background;
    palette.setColor(QPalette::Base, !object.Transparent() && object.IsStatic()
                                         ? object.record.fillColor
                                         : (object.IsDataObject()
                                                ? object.record.fillColor
                                                : (background.fillOn ? background.fillColor
                                                                     : MaskeObjekt::ButtonFace())));
    editor->setPalette(palette);
    editor->setText(object.EditsFieldName() ? object.record.field : object.record.text);
    editor->setGeometry(EditorRect(object, QFontMetrics(font)));
    editor->installEventFilter(this);
    m_editor = editor;
    m_editIndex = index;
    editor->show();
    editor->selectAll();
    editor->setFocus();
}

void MaskeDesignerView::EndInPlaceEdit(bool keep)
{
    if (!m_editor)
        return;
    QPointer<QLineEdit> editor = m_editor;
    m_editor = nullptr;
    const int index = m_editIndex;
    m_editIndex = -1;
    const QString typed = editor->text();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    MaskeInhalt& content = m_doc.Content();
    if (keep && index >= 0 && index < int(content.objects.size())) {
        MaskeObjekt& object = content.objects[std::size_t(index)];
        if (object.EditsFieldName()) {
            // In the dialog the label box follows the field name while the label is empty.
            const bool labelled = m_doc.DialogMode() && object.IsDataObject() &&
                                  object.record.kind != MaskKind::ListBox;
            if (labelled && object.record.text.isEmpty())
                object.record.text = MaskeBearbeitung::CutText(typed);
            const QString name = MaskeBearbeitung::CleanFieldName(typed).toUpper();
            if (name != object.record.field) {
                object.record.field = name;
                m_doc.RecordChange(text::StepFieldName);
            }
        } else {
            const QString caption = MaskeBearbeitung::CutText(typed);
            if (caption != object.record.text) {
                object.record.text = caption;
                m_doc.RecordChange(text::StepCaption);
            }
        }
    }
    setFocus();
    m_doc.Refresh();
}

bool MaskeDesignerView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        QMetaObject::invokeMethod(
            this, [this] { EndInPlaceEdit(true); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_doc.SelectNext(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndInPlaceEdit(true);
        return true;
    case Qt::Key_Escape:
        EndInPlaceEdit(false);
        return true;
    default:
        return false;
    }
}
