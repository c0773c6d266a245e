/*
 * Draws a tool button with a bar of its current colour and builds the colour pop-up behind its
 * arrow. A choice in the pop-up ends in Pick(), which closes the menu, stores the colour, redraws
 * the icon and then emits ColorPicked; a press on the button itself emits the stored colour again.
 * A key filter on the pop-up's buttons moves the focus and relies on the order in which they were
 * collected. The pop-up can also run alone, through a hidden button that lives only for that call.
 */
#include "foundation/controls/colours/LColorButton.h"

#include "foundation/Drawing.h"
#include "foundation/controls/buttons/PointerHover.h"
#include "resources/texts/Controls.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <vector>

namespace {

// A framed square or bar of the colour; `gap` transparent pixels after it keep a button's text
// from touching it.
QIcon Swatch(const QColor& colour, QSize size, int gap = 0)
{
    QPixmap pixmap(size.width() + gap, size.height());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(QPoint(), size), colour);
    painter.setPen(QColor(128, 128, 128));
    // An outline one pixel wide covers one column and one row more than its rectangle, so a 24 by
    // 12 swatch is outlined with 23 by 11 to stay on the colour.
    painter.drawRect(QRect(QPoint(), size).adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

QIcon Swatch(const QColor& colour, int size)
{
    return Swatch(colour, QSize(size, size));
}

// Between a swatch and a button's text, as between an icon and its text in a menu.
constexpr int kSwatchGap = 6;

// The pop-up's keys: the arrows and Tab walk its buttons ("Automatisch", two rows of eight
// colours, "Weitere Farben..."), Space and Return pick the one with the focus; Escape closes the
// pop-up as every menu's.
class PopupKeys : public QObject
{
public:
    // The order of the buttons is what the key arithmetic counts on: the automatic one first, then
    // the sixteen colours row by row, then the one for further colours. The filter belongs to its
    // parent and goes with it.
    PopupKeys(std::vector<QAbstractButton*> buttons, QObject* parent)
        : QObject(parent)
        , m_buttons(std::move(buttons))
    {
        for (QAbstractButton* button : m_buttons) {
            button->setFocusPolicy(Qt::StrongFocus);
            button->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto at = std::find(m_buttons.begin(), m_buttons.end(), watched);
        if (at == m_buttons.end())
            return QObject::eventFilter(watched, event);
        const int index = int(at - m_buttons.begin());
        const int last = int(m_buttons.size()) - 1;
        // 0 is "Automatisch", 1 to 16 the colours, eight to a row, and the last one "Weitere".
        const auto below = [last](int from) { return from == 0 ? 1 : std::min(from + 8, last); };
        // From colour 3 Down leads to 11, and from 11 to min(19, 17) = 17, the last button; Up
        // leads from 11 back to 3, and from 1 to 8 to the automatic button.
        const auto above = [](int from) { return from <= 8 ? 0 : from - 8; };
        int to = -1;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Backtab:
            to = index == 0 ? last : index - 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Tab:
            to = index == last ? 0 : index + 1;
            break;
        case Qt::Key_Down:
            to = below(index);
            break;
        case Qt::Key_Up:
            // The last button has no column of its own, so Up goes to 17 - 8 = 9, the first colour
            // of the second row.
            to = index == last ? last - 8 : above(index);
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_buttons[std::size_t(index)]->click();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
        m_buttons[std::size_t(to)]->setFocus(Qt::TabFocusReason);
        // The key ends here, so that neither the button nor Qt's own focus handling acts on it a
        // second time.
        return true;
    }

private:
    std::vector<QAbstractButton*> m_buttons;
};

} // namespace

LColorButton::LColorButton(const QIcon& icon, const QColor& automatic, QWidget* parent)
    : QToolButton(parent)
    , m_baseIcon(icon)
    , m_automatic(automatic)
    , m_colour(automatic)
{
    setPopupMode(QToolButton::MenuButtonPopup);
    setAutoRaise(true);
    // The menu has to exist before its aboutToHide signal can be connected below.
    BuildPopup();
    UpdateIcon();
    // Once the pop-up has closed, the frame shows whether the pointer is still over the button.
    connect(menu(), &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { pointerhover::Follow(*this); }); });
    connect(this, &QToolButton::clicked, this, [this] { emit ColorPicked(m_colour); });
}

QColor LColorButton::ChooseColour(const QColor& initial, QWidget* parent)
{
    return QColorDialog::getColor(initial, parent, text::ColourChoice);
}

void LColorButton::ShowSwatchOn(QAbstractButton& button, const QColor& colour, QSize size)
{
    button.setIcon(Swatch(colour, size, button.text().isEmpty() ? 0 : kSwatchGap));
    // The icon size has to include the gap: a 24 by 12 swatch before a text makes a pixmap 30 by
    // 12, which a smaller icon size would scale down.
    button.setIconSize(button.icon().availableSizes().value(0, size));
}

void LColorButton::BuildPopup()
{
    auto* popupMenu = new QMenu(this);
    auto* panel = new QWidget(popupMenu);
    panel->setObjectName(QStringLiteral("colourPopup"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* automatic = new QPushButton(text::ColorAutomatic, panel);
    ShowSwatchOn(*automatic, m_automatic, QSize(12, 12));
    automatic->setFlat(true);
    connect(automatic, &QPushButton::clicked, this, [this] { Pick(m_automatic); });
    layout->addWidget(automatic);
    std::vector<QAbstractButton*> keys{automatic};
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int index = 0; index < 16; ++index) {
        auto* cell = new QToolButton(panel);
        keys.push_back(cell);
        const QColor colour = GetStandardColor(index);
        cell->setIcon(Swatch(colour, 14));
        cell->setIconSize(QSize(14, 14));
        cell->setFixedSize(22, 22);
        cell->setAutoRaise(true);
        cell->setToolTip(text::StandardColorNames[index]);
        connect(cell, &QToolButton::clicked, this, [this, colour] { Pick(colour); });
        // Colour 10 lands in row 1, column 2, and stands at place 11 of the key order, since the
        // automatic button holds place 0.
        grid->addWidget(cell, index / 8, index % 8);
    }
    layout->addLayout(grid);
    auto* more = new QPushButton(text::ColorMore, panel);
    more->setFlat(true);
    connect(more, &QPushButton::clicked, this, [this] {
        // The pop-up closes before the modal dialog opens. A cancelled dialog returns an invalid
        // colour, and then nothing is stored or emitted.
        if (QMenu* open = menu())
            open->close();
        const QColor chosen = ChooseColour(m_colour, window());
        if (chosen.isValid())
            Pick(chosen);
    });
    layout->addWidget(more);
    keys.push_back(more);
    new PopupKeys(keys, panel);
    // The focus starts on the colour shown, or on "Automatisch".
    connect(popupMenu, &QMenu::aboutToShow, this, [this, keys] {
        // A colour that is not among the sixteen, or that equals the automatic one, leaves the
        // start on the automatic button.
        QAbstractButton* start = keys.front();
        for (int index = 0; index < 16; ++index)
            if (GetStandardColor(index) == m_colour && m_colour != m_automatic)
                start = keys[std::size_t(index) + 1];
        // At aboutToShow the menu is not visible yet, so the focus is set once the event loop runs
        // again.
        QTimer::singleShot(0, start, [start] { start->setFocus(Qt::PopupFocusReason); });
    });
    m_popup = new QWidgetAction(popupMenu);
    m_popup->setDefaultWidget(panel);
    popupMenu->addAction(m_popup);
    setMenu(popupMenu);
}

void LColorButton::keyPressEvent(QKeyEvent* event)
{
    // The arrow's pop-up opens from the keyboard as a box's list does.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // The keypad modifier is masked out above, so the keypad's arrow works like the other one;
    // Down with Ctrl or Shift goes on to the base class.
    if ((event->key() == Qt::Key_Down && (mods == Qt::NoModifier || mods == Qt::AltModifier)) ||
        (event->key() == Qt::Key_F4 && mods == Qt::NoModifier)) {
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}

QWidget* LColorButton::Popup() const
{
    return m_popup ? m_popup->defaultWidget() : nullptr;
}

// Changes the colour shown without emitting ColorPicked, so callers can use it to follow a
// selection.
void LColorButton::SetColor(const QColor& colour)
{
    m_colour = colour;
    UpdateIcon();
}

void LColorButton::Pick(const QColor& colour)
{
    if (QMenu* open = menu())
        open->close();
    // The colour is stored before the signal goes out, so a slot that asks Color() already gets
    // the new one.
    SetColor(colour);
    emit ColorPicked(colour);
}

std::optional<QColor> LColorButton::PickBelow(const QRect& button, const QColor& automatic,
                                              const QColor& current, QWidget* parent)
{
    LColorButton picker(QIcon(), automatic, parent);
    picker.hide();
    picker.SetColor(current);
    std::optional<QColor> picked;
    connect(&picker, &LColorButton::ColorPicked, &picker,
            [&picked](const QColor& colour) { picked = colour; });
    // exec() blocks until the menu has closed. When the colour dialog is opened from it, that
    // dialog runs inside the click being handled, so its choice reaches `picked` before exec()
    // returns. QRect's bottom is its last row: a button at y 100 and 22 high ends at 121, and the
    // menu starts at 122.
    picker.menu()->exec(button.bottomLeft() + QPoint(0, 1));
    return picked;
}

void LColorButton::UpdateIcon()
{
    const QSize size = iconSize();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The bar takes a fifth of the height but at least 3 pixels: 4 of 24, which leaves the icon
    // 20, and 3 of 16, which leaves it 13.
    const int bar = std::max(3, size.height() / 5);
    if (!m_baseIcon.isNull())
        m_baseIcon.paint(&painter, QRect(0, 0, size.width(), size.height() - bar));
    painter.fillRect(QRect(0, size.height() - bar, size.width(), bar), m_colour);
    painter.end();
    setIcon(QIcon(pixmap));
}
