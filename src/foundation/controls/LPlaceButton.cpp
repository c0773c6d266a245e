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
    setMinimumSize(76, 64);
    // Light caption on the dark ground of the bar, greyed when inactive.
    QPalette colours = palette();
    const QColor ground = colours.color(QPalette::Dark);
    colours.setColor(QPalette::Button, ground);
    colours.setColor(QPalette::Window, ground);
    colours.setColor(QPalette::ButtonText, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, ground.lighter(140));
    setPalette(colours);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    connect(this, &QToolButton::clicked, this, [this] {
        setChecked(true);
        emit CommandTriggered(m_command);
    });
}
