/*
 * Turns a left press into a DesignerPress or into nothing, testing button, drag and busy state
 * before it touches the page.
 */
#include "designer/DesignerPress.h"

#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

#include <QMouseEvent>
#include <QWidget>

std::optional<DesignerPress> DesignerPress::Accept(QWidget& view, const QMouseEvent& event,
                                                   bool dragging,
                                                   const std::function<void()>& endEdit)
{
    if (event.button() != Qt::LeftButton || dragging)
        return std::nullopt;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return std::nullopt;
    }
    // endEdit must hold a function, since calling an empty std::function throws.
    endEdit();
    view.setFocus();
    return DesignerPress{event.position().toPoint(), bool(event.modifiers() & Qt::ShiftModifier),
                         bool(event.modifiers() & Qt::ControlModifier)};
}
