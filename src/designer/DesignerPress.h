// A press of the left button on a designer's page, as the mask and print-format designers begin
// all mouse work: a second button while dragging is ignored, and a busy program refuses with a
// beep before anything on the page changes.
#pragma once

#include <QPoint>

#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

struct DesignerPress
{
    QPoint point; // in the view's pixels
    bool shift = false;
    bool ctrl = false;

    // The press when it may start work: the in-place editor has then ended (through endEdit)
    // and the view has the keyboard focus.
    static std::optional<DesignerPress> Accept(QWidget& view, const QMouseEvent& event,
                                               bool dragging, const std::function<void()>& endEdit);
};
