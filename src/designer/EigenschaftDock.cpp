/*
 * Puts the property bar into a scroll area inside a dock widget and keeps its floating place in
 * the user's settings. The destructor stores both keys for a floating bar and removes them for a
 * docked one, so their presence alone tells the next constructor which it was. Whether the bar
 * shows depends on the user's choice and, while it floats, on its window being active too.
 */
#include "designer/EigenschaftDock.h"

#include "foundation/LApplication.h"
#include "platform/Settings.h"
#include "resources/texts/Designer.h"
#include "shell/Session.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>

EigenschaftDock::EigenschaftDock(const EigenschaftLeiste::Aufbau& layout, const QString& keyX,
                                 const QString& keyY, QMainWindow* window)
    : QDockWidget(LApplication::WindowTitle(text::PropertyBarTitle), window)
    , m_bar(new EigenschaftLeiste(layout, this))
    , m_keyX(keyX)
    , m_keyY(keyY)
{
    setObjectName(QStringLiteral("Eigenschaften"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setWidget(Scrolling(*m_bar, this));
    window->addDockWidget(Qt::RightDockWidgetArea, this);
    // A bar the user left floating floats there again.
    const Settings settings;
    const QString user = Session::Current().UserName();
    if (settings.Contains(user, m_keyX) && settings.Contains(user, m_keyY)) {
        setFloating(true);
        // The destructor takes the same offsets off again: a stored 100 and 150 place the frame at
        // 102 and 168, which is stored as 100 and 150.
        move(settings.Int(user, m_keyX, 0) + 2, settings.Int(user, m_keyY, 150) + 18);
    }
}

QScrollArea* EigenschaftDock::Scrolling(QWidget& bar, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidget(&bar);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll area takes the focus by default and would be a stop of its own for Tab.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setMinimumWidth(bar.minimumSizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
}

EigenschaftDock::~EigenschaftDock()
{
    // The stored point is where the bar's frame starts, as the profile has always kept it.
    Settings settings;
    const QString user = Session::Current().UserName();
    if (isFloating()) {
        const QRect frame = frameGeometry();
        settings.SetValue(user, m_keyX, frame.left() - 2);
        settings.SetValue(user, m_keyY, frame.top() - 18);
    } else {
        settings.Remove(user, m_keyX);
        settings.Remove(user, m_keyY);
    }
}

void EigenschaftDock::SetWanted(bool on)
{
    m_wanted = on;
    setVisible(on && (m_active || !isFloating()));
}

void EigenschaftDock::SetWindowActive(bool active)
{
    // Kept for a docked bar too, because SetWanted needs it once the bar floats.
    m_active = active;
    // A docked bar is part of its window and goes with it; only a floating one stands apart.
    if (isFloating())
        setVisible(m_wanted && active);
}
