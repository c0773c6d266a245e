/*
 * Sets up a checkable tool button in colours derived from the palette, and reports its command
 * number when clicked.
 */
#include "foundation/controls/LPlaceButton.h"

LPlaceButton::LPlaceButton(const QString& caption, const QIcon& image, int command, QWidget* parent)
    : QToolButton(parent)
    , m_command(command)
{
    setText(caption);
    setIcon(image);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    setCheckable(true);
    setEnabled(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Light caption on the dark ground of the bar, greyed when inactive.
    QPalette colours = palette();
    const QColor ground = Ground(colours);
    colours.setColor(QPalette::Button, ground);
    colours.setColor(QPalette::Window, ground);
    colours.setColor(QPalette::ButtonText, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::white);
    // Comes after the calls without a group, which set the colour for the disabled state too and
    // would overwrite this one.
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, ground.lighter(160));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, ground.lighter(160));
    setPalette(colours);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    connect(this, &QToolButton::clicked, this, [this] {
        // A click on a checkable button toggles it, so a second click would deselect it without
        // this. SetSelected does not raise clicked and so reports no command.
        setChecked(true);
        emit CommandTriggered(m_command);
    });
}

QSize LPlaceButton::sizeHint() const
{
    // Room around image and caption, as on a bar of large buttons.
    const QSize base = QToolButton::sizeHint();
    // A base width of 60 gives 84, one of 80 gives 92.
    return QSize(qMax(base.width() + 12, 84), base.height() + 14);
}

QSize LPlaceButton::minimumSizeHint() const
{
    // Only the height gives way; the width stays that of the full hint.
    return QSize(sizeHint().width(), QToolButton::sizeHint().height());
}

QColor LPlaceButton::Ground(const QPalette& palette)
{
    return palette.color(QPalette::Dark).darker(150);
}
