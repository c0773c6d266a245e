/*
 * Draws an address form split into cards and turns clicks, keys and dropped files on it into card
 * changes, commands and signals. Fields are child widgets, while labels, pictures and card tabs
 * are painted and found again by their rectangles. Fields, elements and cards must be in place
 * before FinishBuild, which measures the form and shows a card. ShowCard then sets m_card, on
 * which painting, picture hits and the first focus depend. FensterDoc uses the index functions
 * here to place the search hint and to learn where the focus went when a field is left.
 */
#include "addresswindow/FensterView.h"

#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/controls/LMagnifierWnd.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

FensterView::FensterView(QWidget* parent)
    : QWidget(parent)
    , m_background(QApplication::palette().color(QPalette::Window))
{
    setObjectName(QStringLiteral("FensterView"));
    // The form itself takes no focus, so a click on its background leaves the focus in the field
    // that has it.
    setFocusPolicy(Qt::NoFocus);
    // A picture file dropped on a picture field becomes the record's picture.
    setAcceptDrops(true);
}

FensterView::~FensterView() = default;

// An invalid colour falls back to the palette's window colour. paintEvent tiles the picture in
// mode 1 and centres it in mode 2; with another mode the picture is kept but not drawn.
void FensterView::SetBackground(const QColor& color, const QImage& picture, int pictureMode)
{
    m_background = color.isValid() ? color : QApplication::palette().color(QPalette::Window);
    m_picture = picture;
    m_pictureMode = pictureMode;
    update();
}

// A field can own up to three widgets; the selector goes before the check box and the check box
// before the edit. Layout, visibility and focus must go through this choice, while name, card and
// role are read from the edit even when another widget stands for it. An index out of range gives
// null.
QWidget* FensterView::ShownControl(int index) const
{
    if (index < 0 || index >= int(m_fields.size()))
        return nullptr;
    const Field& field = m_fields[size_t(index)];
    if (field.selector)
        return field.selector;
    if (field.checkBox)
        return field.checkBox;
    return field.edit;
}

// Runs once fields, elements and cards are filled in. The extent covers all cards together, so the
// form keeps its size when the card changes.
void FensterView::FinishBuild()
{
    // The starting rectangle sets the least size: with the margin added below, the form is at
    // least 410 by 310. A control whose right edge is pixel 499 makes it 510 wide.
    QRect extent(0, 0, 400, 300);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (QWidget* control = ShownControl(int(i))) {
            extent |= control->geometry();
            // Hidden here whatever its card; ShowCard below makes the controls of the chosen card
            // visible again.
            control->hide();
        }
    }
    for (const MaskenElement& element : m_elements)
        extent |= element.Rect();
    for (const KartenReiter& card : m_cards)
        extent |= card.Rect();
    m_extent = extent.size() + QSize(10, 10);
    // The tabs learn the card numbers beside them in list order, with -1 at either end.
    for (size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i].SetNeighbours(i > 0 ? m_cards[i - 1].Card() : -1,
                                 i + 1 < m_cards.size() ? m_cards[i + 1].Card() : -1);
    setMinimumSize(m_extent);
    // No card counts as shown yet, so ShowCard does not return early on an equal number. If there
    // are tabs but none for card 0, it takes the first tab's card.
    m_card = -1;
    ShowCard(0);
}

// Finds the leftmost field visible in the mask, on whatever card, then the furthest right edge
// among the labels that start before it. With that field at 120, a label over pixels 10 to 89
// gives 90 and one starting at 130 is passed over. Without such labels the result is 0.
int FensterView::LeadingLabelsWidth() const
{
    int fieldsLeft = m_extent.width();
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (const QWidget* control = ShownControl(int(i));
            control && m_fields[i].edit->IsVisibleInMask())
            fieldsLeft = std::min(fieldsLeft, control->geometry().left());
    }
    int width = 0;
    for (const MaskenElement& element : m_elements) {
        if (element.Kind() == MaskKind::Label && !element.Text().isEmpty() &&
            element.Rect().left() < fieldsLeft)
            width = std::max(width, element.Rect().right() + 1);
    }
    return width;
}

// Collects the rectangles of the shown card's labels, pictures, picture fields and buttons, then
// those of its visible controls. Group frames and empty labels are left out. With labelsOnly the
// region ends at the labels.
QRegion FensterView::ShownContent(bool labelsOnly) const
{
    QRegion content;
    for (const MaskenElement& element : m_elements) {
        if (element.Card() != m_card || element.Kind() == MaskKind::GroupFrame ||
            (labelsOnly && element.Kind() != MaskKind::Label) ||
            (element.Kind() == MaskKind::Label && element.Text().isEmpty()))
            continue;
        if (element.Kind() == MaskKind::Label || element.Kind() == MaskKind::Picture ||
            element.Kind() == MaskKind::PictureField || element.Kind() == MaskKind::Button)
            content += element.Rect();
    }
    if (labelsOnly)
        return content;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Asked relative to the form, so the controls of the card count even while the form itself
        // is still hidden.
        if (const QWidget* control = ShownControl(int(i)); control && control->isVisibleTo(this))
            content += control->geometry();
    }
    return content;
}

// Starts from the width of the leading labels and widens it to take in the field beside each of
// them, cut to the given number of characters. Zero or fewer characters means the whole field. A
// label without a field on its row adds nothing.
int FensterView::LeadingFieldsWidth(int characters) const
{
    const int labels = LeadingLabelsWidth();
    int width = labels;
    for (const MaskenElement& element : m_elements) {
        const QRect label = element.Rect();
        if (element.Kind() != MaskKind::Label || element.Text().isEmpty() ||
            label.right() >= labels)
            continue;
        // The field nearest to the label's right on its row.
        const QWidget* first = nullptr;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const QWidget* control = ShownControl(int(i));
            if (!control || !m_fields[i].edit->IsVisibleInMask() ||
                m_fields[i].edit->Card() != element.Card())
                continue;
            const QRect field = control->geometry();
            // Same row means that the two rectangles overlap in height, if only by one pixel; tops
            // need not line up. Among the fields that start right of the label's left edge, the
            // leftmost wins.
            if (field.left() > label.left() && field.top() <= label.bottom() &&
                field.bottom() >= label.top() &&
                (!first || field.left() < first->geometry().left()))
                first = control;
        }
        if (!first)
            continue;
        // A field 200 wide with a 196 wide contents rectangle and characters averaging 7 pixels
        // needs 70 + 4 + 4 = 78 for ten characters. The field's own width stays the upper limit.
        int shown = first->width();
        // The characters beside the field's frame and the margins of its text.
        if (characters > 0)
            shown = std::min(shown, characters * first->fontMetrics().averageCharWidth() +
                                        first->width() - first->contentsRect().width() + 4);
        width = std::max(width, first->x() + shown);
    }
    return width;
}

// The height is measured from the top of the form, not of the control: a control at y 40 that is
// 22 high gives 62. Fields of all cards compete, and on equal y the one further left wins. Without
// a field it is the form's full height.
int FensterView::FirstRowHeight() const
{
    // The topmost field's control, the first of its row.
    const QWidget* first = nullptr;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const QWidget* control = ShownControl(int(i));
        if (control && m_fields[i].edit->IsVisibleInMask() &&
            (!first || control->y() < first->y() ||
             (control->y() == first->y() && control->x() < first->x())))
            first = control;
    }
    return first ? first->geometry().bottom() + 1 : m_extent.height();
}

QSize FensterView::sizeHint() const
{
    return m_extent.isValid() ? m_extent : QSize(400, 300);
}

// False for a form without tabs, which is why ShowCard asks whether there are any before it
// replaces the number.
bool FensterView::HasCard(int card) const
{
    return std::any_of(m_cards.begin(), m_cards.end(),
                       [card](const KartenReiter& tab) { return tab.Card() == card; });
}

// Switches the controls, tab order, tabs and focus to another card. A number without a tab becomes
// the first tab's card; a form without tabs takes the number as given.
void FensterView::ShowCard(int card)
{
    if (!m_cards.empty() && !HasCard(card))
        card = m_cards.front().Card();
    // A click on the tab already shown ends here, so the focus stays where it is and no
    // CardChanged goes out.
    if (card == m_card)
        return;
    m_card = card;
    QWidget* previous = nullptr;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        QWidget* control = ShownControl(int(i));
        if (!control)
            continue;
        const bool show = m_fields[i].edit->Card() == card && m_fields[i].edit->IsVisibleInMask();
        control->setVisible(show);
        if (show) {
            // The tab order follows the mask's field order on every card.
            if (previous)
                QWidget::setTabOrder(previous, control);
            // Chains the shown controls in pairs: for A, B and C the calls are A to B, then B to
            // C. Hidden controls are skipped and must not become a link.
            previous = control;
        }
    }
    for (KartenReiter& tab : m_cards)
        tab.SetActiveCard(card);
    update();
    // Needs the new m_card and the visibility set above. The focus moves before CardChanged, so
    // receivers find the card complete.
    FocusFirstField();
    emit CardChanged(card);
}

// Moves to the next or previous control that is visible and enabled, wrapping at the ends. The
// index may name a field that cannot take the focus itself, or none; the search then starts from
// its place in the order.
void FensterView::FocusField(int index, bool forward)
{
    std::vector<int> shown;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const QWidget* control = ShownControl(int(i));
        if (control && control->isVisible() && control->isEnabled())
            shown.push_back(int(i));
    }
    // Also keeps the remainders below from dividing by zero.
    if (shown.empty())
        return;
    const int count = int(shown.size());
    const auto at = std::find(shown.begin(), shown.end(), index);
    int next = 0;
    if (at != shown.end()) {
        // Going back adds count - 1 instead of subtracting 1, so the first of five wraps to
        // position 4 and never to a negative one.
        next = (int(at - shown.begin()) + (forward ? 1 : count - 1)) % count;
    } else if (forward) {
        // The list is in ascending order, as the binary search needs. With fields 1, 4 and 7
        // shown, forward from 5 goes to 7, and from 8 it wraps to 1.
        next = int(std::upper_bound(shown.begin(), shown.end(), index) - shown.begin()) % count;
    } else {
        // Counts the shown fields before the index. With 1, 4 and 7 shown, back from 5 finds two
        // and lands on 4; back from 0 finds none and wraps to 7.
        const int before = int(std::lower_bound(shown.begin(), shown.end(), index) - shown.begin());
        next = (before + count - 1) % count;
    }
    ShownControl(shown[size_t(next)])
        ->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void FensterView::ShowSearchHint(int index)
{
    QWidget* control = ShownControl(index);
    if (!control)
        return;
    // Made at the first search and kept; as a child of the form it is deleted with it.
    if (!m_searchHint) {
        m_searchHint = new QLabel(this);
        m_searchHint->setObjectName(QStringLiteral("Suchhinweis"));
        m_searchHint->setPixmap(
            QIcon::fromTheme(QStringLiteral("edit-find")).pixmap(QSize(20, 20)));
        m_searchHint->setAlignment(Qt::AlignCenter);
    }
    // A visible hint keeps its place even when another field is named. It has to be hidden first
    // to move.
    if (m_searchHint->isVisible())
        return;
    const QRect field = control->geometry();
    m_searchHint->setGeometry(field.right() + 3, field.top(), 32, qMax(22, field.height()));
    m_searchHint->setToolTip(text::SearchHintTip);
    m_searchHint->show();
}

void FensterView::HideSearchHint()
{
    if (m_searchHint)
        m_searchHint->hide();
}

// Looks at all three widgets of a field and at their children, since the focus may sit in an inner
// widget. The -1 matters to FensterDoc::OnFieldExit, which takes it to mean that the user left the
// fields and ends the typed search without searching.
int FensterView::FocusFieldIndex() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (size_t i = 0; focus && i < m_fields.size(); ++i) {
        const Field& field = m_fields[i];
        for (const QWidget* control :
             {static_cast<const QWidget*>(field.edit), static_cast<const QWidget*>(field.selector),
              static_cast<const QWidget*>(field.checkBox)}) {
            if (control && (control == focus || control->isAncestorOf(focus)))
                return int(i);
        }
    }
    return -1;
}

// The result is one bounding rectangle: a label from 10 to 60 and a field from 100 to 200 give 10
// to 200, the gap included. It is empty when no field has the focus or its control is hidden.
QRect FensterView::FocusedFieldArea() const
{
    const int index = FocusFieldIndex();
    const QWidget* control = index >= 0 ? ShownControl(index) : nullptr;
    if (!control || !control->isVisible())
        return {};
    const QRect field = control->geometry();
    QRect area = field;
    // A label belongs to the field when it stands to its left on the field's row.
    for (const MaskenElement& element : m_elements) {
        const QRect label = element.Rect();
        if (element.Kind() == MaskKind::Label && element.Card() == m_card &&
            label.left() < field.left() && label.top() <= field.bottom() &&
            label.bottom() >= field.top())
            area |= label;
    }
    return area;
}

// First means first in the field list, not topmost on the form. If no control of the card is
// enabled, the focus stays where it was and FirstFieldFocused is not sent.
void FensterView::FocusFirstField()
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        QWidget* control = ShownControl(int(i));
        if (control && m_fields[i].edit->Card() == m_card && m_fields[i].edit->IsVisibleInMask() &&
            control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            emit FirstFieldFocused();
            return;
        }
    }
}

// Reaches the widgets of all cards, shown or not, so ShowCard need not set the state again when it
// brings up another card.
void FensterView::EnableFields(bool enabled)
{
    m_enabled = enabled;
    for (const Field& field : m_fields) {
        for (QWidget* control :
             {static_cast<QWidget*>(field.edit), static_cast<QWidget*>(field.selector),
              static_cast<QWidget*>(field.checkBox)}) {
            if (control)
                control->setEnabled(enabled);
        }
    }
}

// In criteria mode picture fields are not painted, a press on them sends no signal, and a double
// click or the context menu on them is refused. The repaint makes them vanish or return at once.
void FensterView::SetCriteriaMode(bool criteria)
{
    m_criteria = criteria;
    update();
}

// Paints from back to front: colour, background picture, tabs, the line under them, then the
// elements of the shown card in list order. Later elements cover earlier ones, and PictureAt
// relies on that order.
void FensterView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);
    if (!m_picture.isNull() && m_pictureMode == 1) {
        for (int y = 0; y < height(); y += m_picture.height()) {
            for (int x = 0; x < width(); x += m_picture.width())
                painter.drawImage(x, y, m_picture);
        }
    } else if (!m_picture.isNull() && m_pictureMode == 2) {
        // A picture larger than the form gets a negative offset and loses the same amount on both
        // sides: 500 wide on a form of 300 starts at -100.
        painter.drawImage((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2,
                          m_picture);
    }
    for (const KartenReiter& card : m_cards)
        card.Draw(painter);
    // The line under the tabs, which the inactive tabs continue and the shown one opens.
    painter.setPen(QApplication::palette().color(QPalette::Light));
    painter.drawLine(0, 27, 5, 27);
    // Takes the last card in the list for the rightmost tab, so the cards must be stored from left
    // to right.
    if (!m_cards.empty())
        painter.drawLine(m_cards.back().Rect().right() + 1, 27, width(), 27);
    for (const MaskenElement& element : m_elements) {
        if (element.Card() != m_card)
            continue;
        if (m_criteria && element.Kind() == MaskKind::PictureField)
            continue;
        element.Draw(painter);
    }
}

// A tab takes the press first and ends the handling. A press on a picture field is then reported
// whatever the button, and with Shift and the left button it starts the lens as well.
void FensterView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    for (const KartenReiter& card : m_cards) {
        if (card.Rect().contains(point)) {
            ShowCard(card.Card());
            return;
        }
    }
    // PictureAt points into m_elements, so the distance from its start is the element index that
    // the picture signals carry. Such a pointer must not be kept once the list changes.
    if (const MaskenElement* picture = PictureAt(point);
        picture && picture->Kind() == MaskKind::PictureField && !m_criteria)
        emit PictureFieldClicked(int(picture - m_elements.data()));
    // Shift and the left button on a picture: the lens over the form while the button is held.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) &&
        PictureAt(point)) {
        if (!m_magnifier)
            m_magnifier = new LMagnifierWnd(this);
        // The settings are read again at each start for the session's current user, and the bounds
        // follow the form's present size.
        m_magnifier->LoadSettings(Settings(), Session::Current().UserName());
        m_magnifier->SetBounds(rect());
        m_magnifier->Start(point);
        return;
    }
    QWidget::mousePressEvent(event);
}

// Pairs each role with the value the record reader gives for the field's name, not with the text
// in the edit. Fields with role 0 are left out. Without a reader the list is empty, and the three
// functions below work from that.
RollenWerte FensterView::RoleValues() const
{
    RollenWerte values;
    if (!m_recordReader)
        return values;
    for (const Field& field : m_fields) {
        if (field.edit->Role() != 0)
            values.emplace_back(field.edit->Role(), m_recordReader(field.edit->FieldName()));
    }
    return values;
}

QString FensterView::GetRoleFieldText(int role) const
{
    return RoleFieldText(RoleValues(), role);
}

QString FensterView::GetDisplayName() const
{
    return DisplayName(RoleValues());
}

QString FensterView::GetPhoneWithAreaCode() const
{
    return PhoneWithAreaCode(RoleValues());
}

// Limited to the shown card, since pictures of other cards may have rectangles in the same place.
// Null when neither a picture nor a picture field is hit.
const MaskenElement* FensterView::PictureAt(const QPoint& point) const
{
    // The topmost first: the last element drawn is the one the user sees.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        if (it->Card() == m_card && it->Rect().contains(point) &&
            (it->Kind() == MaskKind::Picture || it->Kind() == MaskKind::PictureField))
            return &*it;
    }
    return nullptr;
}

// A plain picture counts as elsewhere here and opens the properties; only picture fields are
// handled apart.
void FensterView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // On a picture field a double click edits its picture, or loads one into an empty field;
    // elsewhere it shows what the file and record are.
    const MaskenElement* picture = PictureAt(event->position().toPoint());
    if (picture && picture->Kind() == MaskKind::PictureField) {
        // Without a receiver for the signal the double click would do nothing visible, so the user
        // gets the refusal instead.
        if (m_criteria ||
            !isSignalConnected(QMetaMethod::fromSignal(&FensterView::PictureFieldOpened))) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        const int element = int(picture - m_elements.data());
        // The click is reported before the opening, as contextMenuEvent does before its menu, so
        // receivers know the field before they act on it.
        emit PictureFieldClicked(element);
        emit PictureFieldOpened(element);
        return;
    }
    CommandRouter::Instance().Trigger(command::Properties.id);
}

// A picture field with a receiver gets its own menu, and free ground gets the record's menu. While
// the program is busy or in criteria mode, both are refused.
void FensterView::contextMenuEvent(QContextMenuEvent* event)
{
    const MaskenElement* picture = PictureAt(event->pos());
    if (picture && picture->Kind() == MaskKind::PictureField && !m_criteria &&
        !BusyState::Instance().IsBusy() &&
        isSignalConnected(QMetaMethod::fromSignal(&FensterView::PictureFieldMenu))) {
        const int element = int(picture - m_elements.data());
        emit PictureFieldClicked(element);
        emit PictureFieldMenu(element, event->globalPos());
        return;
    }
    // A picture reached here is a plain one or a picture field whose menu nobody handles; neither
    // offers the record's menu.
    if (BusyState::Instance().IsBusy() || m_criteria || PictureAt(event->pos())) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The record's menu: its commands are greyed as the window's menus grey them.
    CommandRouter& router = CommandRouter::Instance();
    // Must run before the menu opens, because the menu shows the router's own actions and not
    // copies. QMenu does not own actions added this way, so they outlive this local menu.
    router.UpdateStates();
    QMenu menu(this);
    namespace c = command;
    menu.addAction(router.Action(c::CutRecord));
    menu.addAction(router.Action(c::CopyRecord));
    menu.addAction(router.Action(c::PasteRecord));
    menu.addSeparator();
    menu.addAction(router.Action(c::AddFavourites));
    menu.addAction(router.Action(c::ManageFavourites));
    menu.addSeparator();
    menu.addAction(router.Action(c::Properties));
    menu.exec(event->globalPos());
}

void FensterView::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL is accepted at this point; dropEvent then keeps those that name local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void FensterView::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // Mixed drops pass on their local files alone. With none left the drop is not accepted and no
    // signal is sent.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit FilesDropped(event->position().toPoint(), paths);
}

// Sees the events of the whole application between a card change by key and the next key press.
// Other kinds of event pass through untouched.
bool FensterView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Removed before the key is looked at, so a single key press is examined. It is swallowed
        // if Alt is held; any other key goes on to its receiver.
        qApp->removeEventFilter(this);
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Qt sends ShortcutOverride ahead of the key press itself. Accepting it claims the key from the
// shortcuts, so it follows as a plain key press, which eventFilter then swallows.
bool FensterView::event(QEvent* event)
{
    // Alt with a card's underlined letter shows that card.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::AltModifier && !key->text().isEmpty()) {
            // Compared in upper case, so Alt with p finds the tab whose hotkey is P; the tabs must
            // supply their hotkeys in upper case.
            const QChar wanted = key->text().at(0).toUpper();
            for (const KartenReiter& card : m_cards) {
                if (!card.GetHotkey().isNull() && card.GetHotkey() == wanted) {
                    ShowCard(card.Card());
                    event->accept();
                    // The key itself must not reach the field that now has the focus. It follows at
                    // once, or never when a box with the focus drops it; either way the keys after
                    // it are the user's.
                    qApp->installEventFilter(this);
                    // Fires on a later pass of the event loop. If eventFilter has removed itself
                    // by then, removing it again does nothing.
                    QTimer::singleShot(0, this, [this] { qApp->removeEventFilter(this); });
                    return true;
                }
            }
        }
    }
    return QWidget::event(event);
}

// Names a field by the nearest label on its left whose middle lies within the field's height, and
// falls back to the name made from the database field when there is none or it serves another
// field.
QString FensterView::FieldTitle(const EingabeFeld& edit) const
{
    // The edit's Index must be its position in m_fields. Without a control the rectangle is empty,
    // no label passes the row test and the field name is used.
    const QWidget* control = ShownControl(edit.Index());
    const QRect field = control ? control->geometry() : QRect();
    const MaskenElement* nearest = nullptr;
    for (const MaskenElement& element : m_elements) {
        const QRect label = element.Rect();
        if (element.Kind() != MaskKind::Label || element.Card() != edit.Card() ||
            label.right() > field.left() || label.center().y() < field.top() ||
            label.center().y() > field.bottom())
            continue;
        if (!nearest || label.right() > nearest->Rect().right())
            nearest = &element;
    }
    // A label shared with a field before this one ("PLZ/Ort:") names neither alone.
    for (size_t i = 0; nearest && i < m_fields.size(); ++i) {
        const QWidget* other = ShownControl(int(i));
        if (other && other != control && m_fields[i].edit->Card() == edit.Card() &&
            other->geometry().left() > nearest->Rect().right() &&
            other->geometry().right() < field.left() &&
            other->geometry().center().y() >= field.top() &&
            other->geometry().center().y() <= field.bottom())
            nearest = nullptr;
    }
    QString title = nearest ? nearest->Text() : QString();
    // The loop removes mixed endings: a label "&Name: " loses the blank, then the colon, and the
    // return below drops the ampersand, leaving "Name".
    while (title.endsWith(u':') || title.endsWith(u' '))
        title.chop(1);
    // "Straße/Nr.:" in front of the first of two fields in a row names the first part.
    const bool followed = std::any_of(m_fields.begin(), m_fields.end(), [&](const auto& f) {
        const QWidget* other = ShownControl(f.edit->Index());
        return other && other != control && f.edit->Card() == edit.Card() &&
               other->geometry().left() > field.right() &&
               other->geometry().center().y() >= field.top() &&
               other->geometry().center().y() <= field.bottom();
    });
    // The slash splits the title only when another field follows on the row; a field alone on its
    // row keeps the whole label.
    if (followed && title.contains(u'/'))
        title = title.section(u'/', 0, 0);
    return title.isEmpty() ? FieldNameToGermanName(edit.FieldName()) : title.remove(u'&');
}
