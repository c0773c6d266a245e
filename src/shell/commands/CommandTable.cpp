#include "shell/commands/CommandTable.h"

const CommandHandler* CommandTable::Find(int id) const
{
    const auto it = m_handlers.find(id);
    return it == m_handlers.end() ? nullptr : &it->second;
}
