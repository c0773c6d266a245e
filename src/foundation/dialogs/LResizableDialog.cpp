#include "foundation/dialogs/LResizableDialog.h"

#include "platform/Settings.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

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
        // The dialog is not made smaller than it opens, unless the screen is smaller: there its
        // controls' own least size is the limit, with room for the frame and the title.
        QSize least = sizeHint().expandedTo(minimumSize());
        if (const QScreen* shown = screen()) {
            const QSize room = shown->availableGeometry().size() - QSize(16, 48);
            least = least.boundedTo(room).expandedTo(minimumSizeHint());
        }
        setMinimumSize(least);
        if (m_savePlacement) {
            const Settings settings;
            const QString section = GetProfileSection();
            const int x = settings.Int(section, u"X", -1), y = settings.Int(section, u"Y", -1);
            const int cx = settings.Int(section, u"CX", 0), cy = settings.Int(section, u"CY", 0);
            if (x != -1 && y != -1 && cx != 0 && cy != 0) {
                resize(qMax(cx, minimumWidth()), qMax(cy, minimumHeight()));
                // A place on a screen that is gone is forgotten; the size is kept.
                if (QGuiApplication::screenAt(QPoint(x, y)))
                    move(x, y);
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
    if (m_placed && isVisible() && event->oldSize().isValid() && event->oldSize() != event->size())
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
    const QRect frame = geometry();
    settings.SetValue(section, u"X", frame.x());
    settings.SetValue(section, u"Y", frame.y());
    settings.SetValue(section, u"CX", frame.width());
    settings.SetValue(section, u"CY", frame.height());
}
