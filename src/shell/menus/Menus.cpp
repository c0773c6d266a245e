#include "shell/menus/Menus.h"

#include <map>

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

DocumentKind Menus::ToolBarOf(DocumentKind kind)
{
    return kind == DocumentKind::Address ? DocumentKind::None : kind;
}
