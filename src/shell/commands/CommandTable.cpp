/*
 * Finds the handler of a number, and tells which right the current session lacks, testing needs
 * before alsoNeeds.
 */
#include "shell/commands/CommandTable.h"

#include "shell/Session.h"

Right CommandHandler::MissingRight() const
{
    for (const Right right : {needs, alsoNeeds}) {
        if (!Session::Current().Has(right))
            return right;
    }
    return Right::None;
}

// The pointer stays valid while other numbers are added, but not once this one is removed.
const CommandHandler* CommandTable::Find(int id) const
{
    const auto it = m_handlers.find(id);
    return it == m_handlers.end() ? nullptr : &it->second;
}
