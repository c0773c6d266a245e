/*
 * Lays out one icon button per symbol in a pop-up frame; a click stores that button's value in
 * m_chosen and closes the frame, which ends the waiting loop in Pick.
 */
#include "designer/SymbolAuswahl.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QScreen>
#include <QToolButton>

SymbolAuswahl::SymbolAuswahl(const Satz& set, int current, QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    const int count = int(set.symbols.size());
    const int rows = std::max(1, set.rows);
    // Rounds up, so seven symbols in two rows give (7 + 1) / 2 = 4 columns, filled four and three.
    // Without symbols this is 0, but the loop that divides by it does not run.
    const int columns = (count + rows - 1) / rows;
    for (int i = 0; i < count; ++i) {
        const Symbol& symbol = set.symbols[i];
        auto* button = new QToolButton(this);
        button->setIcon(symbol.icon);
        button->setToolTip(symbol.tip);
        button->setAccessibleName(symbol.tip);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setChecked(symbol.value == current);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(16, 16));
        connect(button, &QToolButton::clicked, this, [this, value = symbol.value] {
            m_chosen = value;
            close();
        });
        grid->addWidget(button, i / columns, i % columns);
        m_buttons.push_back(button);
        m_values.push_back(symbol.value);
    }
}

std::optional<int> SymbolAuswahl::Pick(const QRect& below)
{
    m_chosen.reset();
    // The frame takes its size first, because the placement below reckons with width() and
    // height().
    adjustSize();
    QPoint at = below.bottomLeft() + QPoint(0, 1);
    if (const QScreen* screen = QGuiApplication::screenAt(below.center())) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one when the pop-up is
        // wider than the screen, which std::clamp does not allow.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        if (at.y() + height() > area.bottom())
            at.setY(below.top() - height() - 1);
    }
    move(at);
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    while (isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return m_chosen;
}
