#include "foundation/controls/ToolBarRows.h"

#include <QScreen>
#include <QWidget>

namespace toolbarrows {

int Room(const QWidget& window, int frames)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().width() - frames : QWIDGETSIZE_MAX;
}

} // namespace toolbarrows
