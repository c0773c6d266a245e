/*
 * Shows a grid of text buttons as a pop-up and blocks the caller until one is picked or the pop-up
 * closes. Pick fits the grid to the screen, shows it and runs a local event loop; the mouse and
 * key handlers end that wait through Choose, and hiding the widget ends it as well. Layout, hit
 * test, painting and arrow keys share one row count, so entries must be set again when it changes.
 */
#include "foundation/controls/popups/LTextPopupBar.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int Margin = 2;
// Named apart from QFrame's own "Plain", which a member function would find first.
const QColor FlaggedBackground(0xFF, 0xFF, 0xDC);
const QColor PlainBackground(0xF6, 0xF6, 0xF6);

} // namespace

// At least one row, since the layout divides by the row count.
LTextPopupBar::LTextPopupBar(int rows, QSize buttonSize, QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_rows(std::max(rows, 1))
    , m_button(buttonSize)
{
    setFrameShape(QFrame::Box);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void LTextPopupBar::SetEntries(const QStringList& texts, const std::vector<bool>& flags)
{
    m_texts = texts;
    m_flags = flags;
    // One flag for each text: missing flags count as unset and surplus ones are dropped, so
    // painting can index both lists alike.
    m_flags.resize(static_cast<size_t>(texts.size()), false);
    const int rows = std::min(m_rows, std::max(1, Count()));
    // Rounded up: 10 entries at 4 rows give (10 + 3) / 4 = 3 columns, the last one partly filled.
    const int columns = (Count() + m_rows - 1) / m_rows;
    setFixedSize(std::max(columns, 1) * (m_button.width() + Margin) + Margin + 2 * frameWidth(),
                 rows * (m_button.height() + Margin) + Margin + 2 * frameWidth());
}

QRect LTextPopupBar::ButtonRect(int index) const
{
    // Entries run down the columns: at 4 rows, index 5 is column 1, row 1.
    const int column = index / m_rows;
    const int row = index % m_rows;
    return {frameWidth() + Margin + column * (m_button.width() + Margin),
            frameWidth() + Margin + row * (m_button.height() + Margin), m_button.width(),
            m_button.height()};
}

int LTextPopupBar::IndexAt(const QPoint& point) const
{
    for (int i = 0; i < Count(); ++i)
        if (ButtonRect(i).contains(point))
            return i;
    // The gaps between buttons and the border belong to no entry.
    return -1;
}

std::optional<int> LTextPopupBar::Pick(const QRect& anchor)
{
    m_choice.reset();
    m_hot = -1;
    if (Count() == 0)
        return std::nullopt;
    // QRect's bottom is its last row of pixels, so one more puts the pop-up directly below the
    // anchor.
    QPoint at = anchor.height() > 0 ? anchor.bottomLeft() + QPoint(0, 1) : anchor.topLeft();
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
        QRect room = screen->availableGeometry();
        // A grid wider than the screen's room gets more rows, one taller than it fewer rows and
        // more columns.
        const int edge = Margin + 2 * frameWidth();
        const int fitRows = (room.height() - edge) / (m_button.height() + Margin);
        const int fitColumns = (room.width() - edge) / (m_button.width() + Margin);
        int rows = m_rows;
        // Example: 30 entries at 4 rows need 8 columns; where 5 fit, the rows become (30 + 4) / 5
        // = 6. The height limit is applied afterwards and wins over the width.
        if (fitColumns >= 1 && (Count() + rows - 1) / rows > fitColumns)
            rows = (Count() + fitColumns - 1) / fitColumns;
        if (fitRows >= 1)
            rows = std::min(rows, fitRows);
        if (rows != m_rows) {
            m_rows = rows;
            // Recomputes the fixed size, which the placement below reads through width() and
            // height().
            SetEntries(m_texts, m_flags);
        }
        // Inside the window it was opened from, where it fits there: not over the status bar.
        if (const QWidget* owner = parentWidget(); owner && owner->isVisible()) {
            const QRect inside =
                QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).intersected(room);
            if (inside.height() >= height() && inside.width() >= width())
                room = inside;
        }
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a pop-up wider than the room starts at its left edge.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - width())));
        // With too little room below, the pop-up goes above the anchor, and the clamp then keeps
        // its top inside the room.
        if (at.y() + height() > room.bottom() + 1)
            at.setY(anchor.top() - height());
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    }
    move(at);
    show();
    setFocus();
    QEventLoop loop;
    m_waiting = true;
    connect(this, &LTextPopupBar::destroyed, &loop, &QEventLoop::quit);
    // Events are still delivered while the caller waits, and the loop sleeps between them. Choose
    // and hideEvent clear the flag.
    while (m_waiting && isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    m_waiting = false;
    hide();
    return m_choice;
}

void LTextPopupBar::Choose(int index)
{
    // An index outside the list, such as -1 for Escape or a gap, leaves the choice empty but still
    // closes the pop-up.
    if (index >= 0 && index < Count())
        m_choice = index;
    m_waiting = false;
    hide();
}

void LTextPopupBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    for (int i = 0; i < Count(); ++i) {
        const QRect button = ButtonRect(i);
        painter.fillRect(button,
                         m_flags[static_cast<size_t>(i)] ? FlaggedBackground : PlainBackground);
        if (i == m_hot) {
            painter.setPen(palette().color(QPalette::Highlight));
            // drawRect with a thin pen reaches one pixel past the width and height given, hence
            // the smaller rectangle.
            painter.drawRect(button.adjusted(0, 0, -1, -1));
        }
        // The text stays inside its button; a longer name is cut at its edge.
        const QRect area = button.adjusted(2, 1, -2, -1);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setClipRect(area);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_texts[i]);
        // Otherwise the next button's background would be clipped to this one's text area.
        painter.setClipping(false);
    }
}

void LTextPopupBar::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = IndexAt(event->position().toPoint());
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void LTextPopupBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Choose(IndexAt(event->position().toPoint()));
}

void LTextPopupBar::keyPressEvent(QKeyEvent* event)
{
    const int count = Count();
    int hot = m_hot < 0 ? 0 : m_hot;
    switch (event->key()) {
    case Qt::Key_Escape:
        Choose(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Choose(m_hot);
        return;
    // Up and Down follow the list order, so at 4 rows Down from 3 goes on to 4, the top of the
    // next column.
    case Qt::Key_Down:
        hot = m_hot < 0 ? 0 : std::min(count - 1, m_hot + 1);
        break;
    case Qt::Key_Up:
        hot = std::max(0, m_hot - 1);
        break;
    // Right and Left jump a whole column and stay put where no entry lies: with 10 entries at 4
    // rows, Right from 7 would be 11.
    case Qt::Key_Right:
        hot = m_hot + m_rows < count ? m_hot + m_rows : hot;
        break;
    case Qt::Key_Left:
        hot = m_hot - m_rows >= 0 ? m_hot - m_rows : hot;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    m_hot = hot;
    update();
}

void LTextPopupBar::hideEvent(QHideEvent* event)
{
    // A click outside hides the pop-up without passing through Choose; clearing the flag here lets
    // Pick return with no choice.
    m_waiting = false;
    QFrame::hideEvent(event);
}
