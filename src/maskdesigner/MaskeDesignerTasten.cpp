// The keyboard of the mask designer's page and the in-place editor of captions and field names.

#include "addresswindow/fields/FieldStyle.h"
#include "addresswindow/form/KartenReiter.h"
#include "designer/KeptScroll.h"
#include "designer/PageScroll.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskenAufbau.h"
#include "resources/commands/Designer.h"
#include "resources/texts/Designer.h"
#include "shell/commands/CommandRouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

// Where the in-place editor sits inside an object.
QRect EditorRect(const MaskeObjekt& object, const QFontMetrics& metrics)
{
    // The record's rectangle may have its corners swapped, so it is normalised before the insets
    // below are taken off.
    const QRect r = object.record.rect.normalized();
    const int sb = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    switch (object.record.kind) {
    case MaskKind::Edit:
    case MaskKind::MultiLineEdit:
    case MaskKind::AddressNumber: {
        const int style = object.FrameStyle();
        // Style 1 takes 2 pixels off each side, 3 and 5 take 1, 6 takes 3 and the others none, so
        // a rectangle 100 wide with style 6 leaves 94 for the text.
        const int inset = style == 1 ? 2 : (style == 3 || style == 5 ? 1 : (style == 6 ? 3 : 0));
        QRect inner = r.adjusted(inset, inset, -inset, -inset);
        if (object.record.kind == MaskKind::MultiLineEdit) {
            // For this kind, decimals says which scroll bars are shown: 1 or 3 takes the bar's
            // extent off the width, 2 or 3 off the height.
            if (object.record.decimals == 1 || object.record.decimals == 3)
                inner.setWidth(inner.width() - sb);
            if (object.record.decimals == 2 || object.record.decimals == 3)
                inner.setHeight(inner.height() - sb);
        }
        return inner;
    }
    case MaskKind::ComboBox:
    case MaskKind::ListBox:
        // The editor covers one line at the top, 19 pixels high whatever the height of the list,
        // and leaves out the strip of the scroll bar or drop-down button.
        return {r.left() + 2, r.top() + 2, r.width() - sb - 4, 19};
    case MaskKind::CheckBox:
        // The text starts 19 pixels in, right of the box. The top is offset as for a centred box
        // of 13 pixels: a height of 21 gives (21 - 13) / 2 = 4.
        return {r.left() + 19, r.top() + (r.height() - 13) / 2, r.width() - 19, r.height()};
    case MaskKind::Label:
    case MaskKind::PictureField:
        return object.FrameStyle() == 0 ? r : r.adjusted(2, 2, -2, -2);
    case MaskKind::GroupFrame:
        // The caption sits in the upper border, 9 pixels in from both ends. A frame of 18 pixels
        // or less would leave no width, so it gets its whole rectangle. The sample string has an
        // umlaut and a descender, which gives the full line height.
        return r.width() > 18 ? QRect(r.left() + 9, r.top(), r.width() - 18,
                                      metrics.boundingRect(QStringLiteral("Üg")).height() + 4)
                              : r;
    default:
        return r;
    }
}

} // namespace

// Keyboard

bool MaskeDesignerView::event(QEvent* event)
{
    // paintEvent draws the focus mark, so the page is painted again whenever the focus comes or
    // goes.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    // QWidget::event would use Tab to move the focus before keyPressEvent saw it, so it has to be
    // caught here. If HandleShortcut declines, the key goes on to the base class and leaves the
    // page in the usual way.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && HandleShortcut(key))
            return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt with a card's hotkey selects the card before the menu bar sees the letter.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt send the key as a normal key press, and keyPressEvent
        // then does the switch. Nothing is selected here. The dialog has no tabs and so no card
        // hotkeys.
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

bool MaskeDesignerView::focusNextPrevChild(bool next)
{
    // This must stay a named local: it has to live until the base call has moved the focus.
    const KeptScroll kept(*this);
    return QWidget::focusNextPrevChild(next);
}

// Scrolls the current object into view after the keyboard has changed the selection. It does
// nothing without a current object, which CurrentObject reports as a negative index.
void MaskeDesignerView::ShowCurrent()
{
    const int current = m_doc.CurrentObject();
    const auto& objects = m_doc.Content().objects;
    if (current >= 0 && current < int(objects.size()))
        pagescroll::Show(*this, objects[std::size_t(current)].record.rect);
}

// Returns true when the key was used up. event() calls it for Tab and Backtab only, and a false
// answer lets the focus move on.
bool MaskeDesignerView::HandleShortcut(QKeyEvent* event)
{
    const bool busy = BusyState::Instance().IsBusy();
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (busy || m_doc.CurrentObject() < 0)
            return false;
        // Shift+Tab usually arrives as Backtab, but Tab with the Shift modifier also steps
        // backwards.
        m_doc.SelectNext(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        ShowCurrent();
        return true;
    default:
        return false;
    }
}

// Handles the keys in a fixed order: card hotkeys, clipboard keys and Escape first, as they need
// no current object, then the keys that act on one. An event passed to the base class is ignored
// there and so reaches the parent widget.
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
    // Escape gives up the running drag and the chosen insert tool together. Band and dialog drags
    // only need their state dropped: the dialog is dragged on the copy m_dialogRect, and its card
    // changes only when the button is released.
    if (event->key() == Qt::Key_Escape) {
        if (m_drag == Drag::Move) {
            // The drag state is cleared before the move is finished, so that a repaint from the
            // refresh in there no longer draws the dotted rectangles.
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
    // Typed text is stored before the selection or the geometry changes. Without an open editor
    // this does nothing.
    EndInPlaceEdit(true);
    const int current = m_doc.CurrentObject();
    if (current < 0) {
        // Without a current object the dialog itself is the target, and Shift with an arrow key
        // sizes it. Every other key goes to the base class.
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
        // The key is used up even when there is no neighbour, so it does not scroll the page
        // instead.
        const int next = MaskeBearbeitung::NeighbourObject(content, card, current, key);
        if (next != current && next >= 0) {
            m_doc.SelectObject(next);
            ShowCurrent();
        }
        return;
    }
    if (!arrow) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Each key press moves or sizes by one pixel along one axis; Left gives (-1, 0) and Down gives
    // (0, 1).
    const int dx = key == Qt::Key_Left ? -1 : (key == Qt::Key_Right ? 1 : 0);
    const int dy = key == Qt::Key_Up ? -1 : (key == Qt::Key_Down ? 1 : 0);
    if (mods & Qt::ShiftModifier) {
        if (MaskeBearbeitung::ResizeSelection(content, card, QSize(dx, dy))) {
            // The step is named after the key: Shift+Left has dx -1 and records
            // StepPositionXWidth, Shift+Right records StepWidth. The step is recorded only if
            // ResizeSelection reports a change.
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

// Stores a new dialog size in the first card, which stands for the dialog. The rectangle is
// limited first and compared afterwards, so a size that the limits bring back to the old one
// records no step. The caller has to refresh.
void MaskeDesignerView::SetDialogRect(const QRect& rect)
{
    auto& cards = m_doc.Content().cards;
    const QRect limited = MaskenAufbau::ClampDialogSize(rect);
    if (cards.empty() || limited == cards.front().rect)
        return;
    cards.front().rect = limited;
    m_doc.RecordChange(text::StepDialogSize);
}

// Returns false for keys other than the arrows and when there is no card, so that the caller can
// pass the key on. At a limit it still returns true and the key is used up.
bool MaskeDesignerView::ResizeDialogByKey(int key)
{
    auto& cards = m_doc.Content().cards;
    if (cards.empty())
        return false;
    QRect rect = cards.front().rect;
    switch (key) {
    case Qt::Key_Left:
        // The width stops at 250 and the height below at 150: from 251 the key gives 250, and from
        // there max(250, 249) leaves it unchanged.
        rect.setWidth(std::max(250, rect.width() - 1));
        break;
    case Qt::Key_Up:
        rect.setHeight(std::max(150, rect.height() - 1));
        break;
    case Qt::Key_Right:
        // Growing is limited by the far edge, not by the size: with left at 20 the width can reach
        // 780, as 20 + 780 is no longer below 800. The height works the same way against 600.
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
    // Only one editor can be open, since m_editor and m_editIndex describe a single one. A caller
    // that wants to edit another object has to end the first edit before.
    if (index < 0 || index >= int(content.objects.size()) || Editing())
        return;
    m_doc.SelectObject(index);
    const MaskeObjekt& object = content.objects[std::size_t(index)];
    // These two kinds have no text to edit here. The object stays selected all the same, as the
    // selection comes before this test.
    if (object.record.kind == MaskKind::Picture || object.record.kind == MaskKind::Button) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    auto* editor = new QLineEdit(this);
    editor->setObjectName(QStringLiteral("InPlaceEditor"));
    editor->setFrame(false);
    editor->setTextMargins(2, 0, 2, 0);
    QFont font = FieldStyle::FontOf(object.record);
    // A height of 0 counts as 12 and a negative one by its amount. 80 percent of it is converted
    // from points to pixels at 96 dpi: 12 * 0.8 * 96 / 72 = 12.8, rounded to 13. The result is at
    // least 6.
    font.setPixelSize(
        qMax(6, qRound(qAbs(object.record.fontHeight ? object.record.fontHeight : 12) * 0.8 * 96.0 /
                       72.0)));
    editor->setFont(font);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, object.record.textColor);
    const MaskenHintergrund& background = content.background;
    // Data objects and opaque static ones are edited on their own fill colour. The others show the
    // page through, so the editor takes the page's fill or the button face.
    palette.setColor(QPalette::Base, !object.Transparent() && object.IsStatic()
                                         ? object.record.fillColor
                                         : (object.IsDataObject()
                                                ? object.record.fillColor
                                                : (background.fillOn ? background.fillColor
                                                                     : MaskeObjekt::ButtonFace())));
    editor->setPalette(palette);
    // EndInPlaceEdit asks EditsFieldName again to decide where the text goes, so both places must
    // use the same test.
    editor->setText(object.EditsFieldName() ? object.record.field : object.record.text);
    editor->setGeometry(EditorRect(object, QFontMetrics(font)));
    editor->installEventFilter(this);
    // Both members are set before the editor is shown and focused, because eventFilter recognises
    // the editor by comparing it with m_editor.
    m_editor = editor;
    m_editIndex = index;
    editor->show();
    editor->selectAll();
    editor->setFocus();
}

// Closes the editor and, if keep is set, writes its text into the object. It may be called at any
// time and more than once; only the first call finds an editor.
void MaskeDesignerView::EndInPlaceEdit(bool keep)
{
    if (!m_editor)
        return;
    QPointer<QLineEdit> editor = m_editor;
    // The members are reset before anything else happens, so a call still queued by a focus change
    // finds no editor and returns.
    m_editor = nullptr;
    const int index = m_editIndex;
    m_editIndex = -1;
    const QString typed = editor->text();
    editor->removeEventFilter(this);
    editor->hide();
    // The call may come from the editor's own key event through eventFilter, so the editor must
    // outlive it and is deleted later from the event loop.
    editor->deleteLater();
    MaskeInhalt& content = m_doc.Content();
    // The index was taken when the edit began, so it is checked again against the present list.
    if (keep && index >= 0 && index < int(content.objects.size())) {
        MaskeObjekt& object = content.objects[std::size_t(index)];
        if (object.EditsFieldName()) {
            // In the dialog the label box follows the field name while the label is empty.
            const bool labelled = m_doc.DialogMode() && object.IsDataObject() &&
                                  object.record.kind != MaskKind::ListBox;
            if (labelled && object.record.text.isEmpty())
                object.record.text = MaskeBearbeitung::CutText(typed);
            const QString name = MaskeBearbeitung::CleanFieldName(typed);
            // An unchanged name records nothing, so opening and closing the editor leaves no undo
            // step. The caption below is treated alike.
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
    // The page takes the keys back whether the text was kept or dropped, so that arrows and Tab
    // work on the selection again.
    setFocus();
    m_doc.Refresh();
}

bool MaskeDesignerView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // The edit is ended only after the focus change has been delivered. Returning false lets
        // the editor handle that event itself first.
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
        ShowCurrent();
        // Returning true keeps the key from the line edit, which would otherwise use Tab to move
        // the focus.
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
