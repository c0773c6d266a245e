/*
 * Compares the cursor's place with the button's rectangle and corrects Qt's hover attribute,
 * repainting only when it changes; a hidden button counts as not hovered.
 */
#include "foundation/controls/buttons/PointerHover.h"

#include <QCursor>
#include <QWidget>

namespace pointerhover {

void Follow(QWidget& button)
{
    const bool over =
        button.isVisible() && button.rect().contains(button.mapFromGlobal(QCursor::pos()));
    if (button.testAttribute(Qt::WA_UnderMouse) == over)
        return;
    button.setAttribute(Qt::WA_UnderMouse, over);
    button.update();
}

} // namespace pointerhover
