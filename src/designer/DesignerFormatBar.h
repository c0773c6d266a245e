// The format bar of a designer's window: the font-name and font-size boxes of the selection and
// after them the tools that shape its text (style, colours, frame, alignment), so that the
// window's tool bar in the program keeps its own tools on one row. F6 leads from the designer's
// view to the boxes, Shift+F6 to the last tool, Tab through the bar, and F6 or Escape back.
#pragma once

#include "resources/Command.h"
#include "shell/Document.h"

#include <functional>
#include <vector>

class LFormatBar;
class QMainWindow;
class QWidget;

namespace designerformatbar {

// Builds the bar over the window's page with the tools given (a command numbered 0 stands for a
// separator); `extra` is called before the keys are set up, for boxes the window adds at the
// bar's end.
LFormatBar* Build(QMainWindow& window, DocumentKind kind, QWidget& view,
                  const std::vector<Command>& tools,
                  const std::function<void(LFormatBar&)>& extra = {});

} // namespace designerformatbar
