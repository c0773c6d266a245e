#include "foundation/dialogs/LResizableDialog.h"

#include "platform/Settings.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

LResizableDialog::LResizableDialog(int dialogId, QWidget* parent)
    : LDialog(parent)
    , m_dialogId(dialogId)
{}

QString LResizableDialog::GetProfileSection() const
{
    return QStringLiteral("Dialogs\\") + QString::number(m_dialogId, 16);
}

void LResizableDialog::showEvent(QShowEvent* event)
{
    if (!m_shown) {
        m_shown = true;
        // Whatever sizes the dialog before it first waits for the user (the title's width, the
        // least size below, a layout settling on what a derived dialog fills in as it shows) is
        // the program's doing, not the user's choice. The layouts settle on the first round of
        // the event loop; the opening ends with the second.
        QTimer::singleShot(0, this,
                           [this] { QTimer::singleShot(0, this, [this] { m_opened = true; }); });
        // The dialog is not made smaller than it opens, unless the screen is smaller: there its
        // controls' own least size is the limit, with room for the frame and the title.
        QSize least = sizeHint().expandedTo(minimumSize());
        const QRect area = screen() ? screen()->availableGeometry() : QRect();
        const QSize room = area.size() - QSize(16, 48);
        if (area.isValid())
            least = least.boundedTo(room).expandedTo(minimumSizeHint());
        setMinimumSize(least);
        if (m_savePlacement) {
            const Settings settings;
            const QString section = GetProfileSection();
            const int x = settings.Int(section, u"X", -1), y = settings.Int(section, u"Y", -1);
            const int cx = settings.Int(section, u"CX", 0), cy = settings.Int(section, u"CY", 0);
            if (x != -1 && y != -1 && cx != 0 && cy != 0) {
                // A size kept from a larger screen, or from one at a smaller scale, shrinks to
                // this one as far as the controls allow.
                QSize size = QSize(cx, cy).expandedTo(minimumSize());
                if (area.isValid())
                    size = size.boundedTo(room).expandedTo(minimumSize());
                resize(size);
                // A place on a screen that is gone is forgotten. On this screen the whole window
                // stays in view, its title bar included.
                if (QGuiApplication::screenAt(QPoint(x, y))) {
                    QPoint place(x, y);
                    if (area.isValid()) {
                        const QSize frame = size + (area.size() - room);
                        place.setX(
                            std::max(area.left(), std::min(x, area.right() + 1 - frame.width())));
                        place.setY(
                            std::max(area.top(), std::min(y, area.bottom() + 1 - frame.height())));
                    }
                    // The stored place is the one inside the frame, and so is the one set
                    // here: move() would take it for the frame's wherever the frame is known
                    // already, and the dialog would creep by its frame at every opening.
                    setGeometry(QRect(place, size));
                }
                m_resized = true;
                m_size = size;
            }
        }
    }
    LDialog::showEvent(event);
}

bool LResizableDialog::ByTheUser() const
{
    // What the program sets reaches the dialog at once; only the window system's own resizing
    // and moving come later. What the program does while it opens the dialog, and what the
    // window manager does while it frames and maximises it, is no doing of the user's either.
    return m_opened && m_activated && isVisible() &&
           !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void LResizableDialog::resizeEvent(QResizeEvent* event)
{
    LDialog::resizeEvent(event);
    const QSize size = event->size();
    const bool own = std::find(m_ownSizes.begin(), m_ownSizes.end(), size) != m_ownSizes.end();
    if (!event->spontaneous()) {
        if (!own)
            m_ownSizes.push_back(size);
        return;
    }
    if (own || !ByTheUser() || !event->oldSize().isValid() || event->oldSize() == size)
        return;
    m_resizedBefore = m_resized;
    m_sizeBefore = m_size;
    m_resized = true;
    m_size = size;
}

void LResizableDialog::moveEvent(QMoveEvent* event)
{
    LDialog::moveEvent(event);
    const QPoint place = geometry().topLeft();
    const bool own = std::find(m_ownPlaces.begin(), m_ownPlaces.end(), place) != m_ownPlaces.end();
    if (!event->spontaneous()) {
        if (!own)
            m_ownPlaces.push_back(place);
        m_place = place;
        m_placed = true;
    } else if (!own && ByTheUser()) {
        m_place = place;
        m_placed = true;
    }
}

void LResizableDialog::changeEvent(QEvent* event)
{
    LDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_activated = true;
    // A maximise whose size came before its state is the window manager's, not the user's.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && m_resized &&
        size() == m_size) {
        m_resized = m_resizedBefore;
        m_size = m_sizeBefore;
    }
}

void LResizableDialog::done(int result)
{
    StorePlacement();
    LDialog::done(result);
}

void LResizableDialog::StorePlacement()
{
    if (!m_savePlacement || !m_resized || isMaximized() || isMinimized())
        return;
    Settings settings;
    const QString section = GetProfileSection();
    // The place inside the frame, as showEvent sets it again; where the dialog stands when
    // neither the program nor the user has placed it.
    const QRect inner(m_placed ? m_place : geometry().topLeft(),
                      m_size.isValid() ? m_size : size());
    settings.SetValue(section, u"X", inner.x());
    settings.SetValue(section, u"Y", inner.y());
    settings.SetValue(section, u"CX", inner.width());
    settings.SetValue(section, u"CY", inner.height());
}
