#include "foundation/dialogs/LResizableDialog.h"

#include "platform/Settings.h"

#include <QGuiApplication>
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
    if (!m_placed) {
        m_placed = true;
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
            }
        }
    }
    LDialog::showEvent(event);
}

void LResizableDialog::resizeEvent(QResizeEvent* event)
{
    LDialog::resizeEvent(event);
    // What the program does while it opens the dialog is no resizing by the user.
    if (m_opened && isVisible() && event->oldSize().isValid() && event->oldSize() != event->size())
        m_resized = true;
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
    // The place inside the frame, as showEvent sets it again.
    const QRect inner = geometry();
    settings.SetValue(section, u"X", inner.x());
    settings.SetValue(section, u"Y", inner.y());
    settings.SetValue(section, u"CX", inner.width());
    settings.SetValue(section, u"CY", inner.height());
}
