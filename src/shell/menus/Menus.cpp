#include "shell/menus/Menus.h"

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
    FillerMap()[anchor] = std::move(fill);
}

const std::map<QString, Menus::Filler>& Menus::Fillers()
{
    return FillerMap();
}
