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

#include <QEvent>
#include <QMainWindow>

#include <algorithm>

namespace designerformatbar {

namespace {

// The tools from the alignment on stand in a bar of their own beside the format bar, in the same
// row while the window is wide enough for both and in a second row below while it is narrower
// (a designer's window beside the program's tool bar docked at a side at 200 %), so that every
// tool shows. The second bar shows and hides with the format bar.
class SecondRow : public QObject
{
public:
    SecondRow(QMainWindow& window, QToolBar& first, QToolBar& second)
        : QObject(&first)
        , m_window(window)
        , m_first(first)
        , m_second(second)
    {
        first.installEventFilter(this);
        window.installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_first &&
            (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            m_second.setVisible(!m_first.isHidden());
        else if (watched == &m_window && event->type() == QEvent::Resize)
            Follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void Follow()
    {
        const QMargins margins = m_window.contentsMargins();
        const bool oneRow = m_first.sizeHint().width() + m_second.sizeHint().width() <=
                            m_window.width() - margins.left() - margins.right();
        if (oneRow == !m_window.toolBarBreak(&m_second))
            return;
        if (oneRow)
            m_window.removeToolBarBreak(&m_second);
        else
            m_window.insertToolBarBreak(&m_second);
    }

    QMainWindow& m_window;
    QToolBar& m_first;
    QToolBar& m_second;
};

} // namespace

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
    // The alignment and the tools after it may go on in a second row.
    const auto gap = std::find_if(tools.begin(), tools.end(), [](const Command& tool) {
        return tool.id == command::AlignLeft.id;
    });
    QToolBar* second = nullptr;
    if (gap != tools.end()) {
        second = new QToolBar(bar->windowTitle(), &window);
        second->setObjectName(bar->objectName() + QStringLiteral(".2"));
        second->setMovable(false);
        second->setIconSize(bar->iconSize());
        Menus::AddTools(*second, std::vector<Command>(gap, tools.end()), kind);
    }
    std::vector<Command> first(tools.begin(), gap);
    while (!first.empty() && first.back().id == Menus::kSeparator.id)
        first.pop_back();
    if (!first.empty()) {
        bar->addSeparator();
        Menus::AddTools(*bar, first, kind);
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
    std::vector<QToolBar*> rows{bar};
    if (second) {
        window.addToolBar(Qt::TopToolBarArea, second);
        new SecondRow(window, *bar, *second);
        rows.push_back(second);
    }
    for (QToolBar* row : rows) {
        if (CMainFrame* frame = CMainFrame::Instance())
            frame->WatchToolBar(*row);
    }
    QObject::connect(bar, &LFormatBar::Returned, &view, [&view] { view.setFocus(); });
    toolbarkeys::Serve(rows, view);
    // The window opens with its page taking the keys, F6 and Shift+F6 as well.
    view.setFocus(Qt::OtherFocusReason);
    return bar;
}

} // namespace designerformatbar
