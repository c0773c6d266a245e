/*
 * Keeps the registries of menus, tool-bar buttons, boxes, arrows and fillers, and turns a list of
 * buttons into the contents of a tool bar. Each registry is a function-local static made on the
 * first call, so it can be filled in any order at start-up. Asking for a kind that has no entry
 * yet creates an empty one, and the references stay valid while other kinds are added.
 */
#include "shell/menus/Menus.h"

#include "shell/commands/CommandRouter.h"
#include "shell/menus/DropDownToolButton.h"

#include <QToolBar>

MenuModel& Menus::Model(DocumentKind kind)
{
    static std::map<DocumentKind, MenuModel> models;
    return models[kind];
}

std::vector<Command>& Menus::ToolBar(DocumentKind kind)
{
    static std::map<DocumentKind, std::vector<Command>> bars;
    return bars[kind];
}

int& Menus::SecondRowFrom(DocumentKind kind)
{
    static std::map<DocumentKind, int> buttons;
    return buttons[kind];
}

void Menus::AddTools(QToolBar& bar, const std::vector<Command>& buttons, DocumentKind kind)
{
    // The order of the tests decides: a number found both in a widget map and in a drop-down set
    // becomes the box, and the kind's own maker wins over the general one.
    const std::map<int, WidgetMaker>& own = Widgets(kind);
    for (const Command& button : buttons) {
        if (button.id == 0)
            bar.addSeparator();
        else if (const auto maker = own.find(button.id); maker != own.end())
            bar.addWidget(maker->second(&bar));
        else if (const auto general = Widgets().find(button.id); general != Widgets().end())
            bar.addWidget(general->second(&bar));
        else if (DropDowns(kind).contains(button.id) || DropDowns().contains(button.id))
            bar.addWidget(
                new DropDownToolButton(CommandRouter::Instance().Action(button), button.id, &bar));
        else
            bar.addAction(CommandRouter::Instance().Action(button));
    }
}

std::set<int>& Menus::DropDowns()
{
    static std::set<int> ids;
    return ids;
}

std::map<int, Menus::WidgetMaker>& Menus::Widgets()
{
    static std::map<int, WidgetMaker> makers;
    return makers;
}

std::set<int>& Menus::DropDowns(DocumentKind kind)
{
    static std::map<DocumentKind, std::set<int>> ids;
    return ids[kind];
}

std::map<int, Menus::WidgetMaker>& Menus::Widgets(DocumentKind kind)
{
    static std::map<DocumentKind, std::map<int, WidgetMaker>> makers;
    return makers[kind];
}

DocumentKind Menus::ToolBarOf(DocumentKind kind)
{
    return kind == DocumentKind::Address ? DocumentKind::None : kind;
}

namespace {

std::map<QString, Menus::Filler>& FillerMap()
{
    static std::map<QString, Menus::Filler> fillers;
    return fillers;
}

} // namespace

void Menus::SetFiller(const QString& anchor, Filler fill)
{
    // A second filler for the same anchor replaces the first.
    FillerMap()[anchor] = std::move(fill);
}

const std::map<QString, Menus::Filler>& Menus::Fillers()
{
    return FillerMap();
}
