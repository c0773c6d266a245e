#include "designer/DesignerFormatBar.h"

#include "designer/ColourStrip.h"
#include "designer/LeistenFarben.h"
#include "foundation/controls/ToolBarKeys.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "resources/commands/Designer.h"
#include "shell/CMainFrame.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/DropDownToolButton.h"
#include "shell/menus/Menus.h"

#include <QMainWindow>

namespace designerformatbar {

LFormatBar* Build(QMainWindow& window, DocumentKind kind, QWidget& view,
                  const std::vector<Command>& tools, const std::function<void(LFormatBar&)>& extra)
{
    auto* bar = new LFormatBar(&window);
    bar->setMovable(false);
    // Its buttons are as large as those of the program's tool bar above it.
    bar->setIconSize(QSize(22, 22));
    // The colours and the frame apply what was picked last; their arrows pick another.
    Menus::DropDowns().insert(
        {command::TextColourButton.id, command::FillColourButton.id, command::FrameButton.id});
    if (!tools.empty()) {
        bar->addSeparator();
        Menus::AddTools(*bar, tools, kind);
    }
    // The colour buttons show the colour they apply.
    for (auto* button : bar->findChildren<DropDownToolButton*>()) {
        const QVariant id = button->defaultAction()->data();
        if (id == command::TextColourButton.id)
            new ColourStrip(*button, &BarTextColour);
        else if (id == command::FillColourButton.id)
            new ColourStrip(*button, &BarFillColour);
    }
    if (extra)
        extra(*bar);
    window.addToolBar(Qt::TopToolBarArea, bar);
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->WatchToolBar(*bar);
    QObject::connect(bar, &LFormatBar::Returned, &view, [&view] { view.setFocus(); });
    toolbarkeys::Serve({bar}, view);
    // The window opens with its page taking the keys, F6 and Shift+F6 as well.
    view.setFocus(Qt::OtherFocusReason);
    return bar;
}

} // namespace designerformatbar
