// Holds the existing tables that a run is about to replace, each opened alone, until the run
// ends. A file renamed over a table that another user has open would leave that user writing
// into the old file, which is no longer in its place: whatever they save then is lost. So a
// table held by anyone else refuses the run, and nobody opens the old one while it is replaced.
#pragma once

#include "dbase/Table.h"

#include <QString>

#include <memory>
#include <vector>

class ExclusiveHold
{
public:
    // False when another user has the table open. A missing file holds nothing; neither does one
    // that is no table, since the run replacing it is what mends it.
    bool Take(const QString& path);

private:
    std::vector<std::unique_ptr<dbase::Table>> m_tables;
};
