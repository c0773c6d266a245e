// Where the directory data lie and which index tags their tables get: the countries table of
// "D", and per country letter the places, streets, post-office boxes, large recipients and
// banks, each a ".DAT" table with its ".MDX" index below the data root.
#pragma once

#include "dbase/TagDefinition.h"

#include <QString>

#include <vector>

namespace auskunft {

enum class Datei
{
    Countries,
    Places,
    Streets,
    PostBoxes,
    LargeRecipients,
    Banks,
};

// The data root: the folder of "AuskunftDatei"/"CDLaufwerk" while "CDAblauf" is on and the
// folder is set, else the program folder. Read again on every open.
QString DataRoot();
// The table file of a country index below a root ("INFO_D/DBCTY_D.DAT" for the places of
// country 0), found in any letter case.
QString TablePath(const QString& root, Datei datei, int country = 0);
// The tags that the look-ups select by name, in the order they are built.
std::vector<dbase::TagDefinition> Tags(Datei datei);

} // namespace auskunft
