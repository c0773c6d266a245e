// Paradox tables (versions 3 to 7), read only: the fields and records of the table file, its
// texts converted from the table's own code page. Memo and binary fields, which live in a
// companion file, read as empty.
#pragma once

#include "exchange/dao/DaoTabelle.h"

class ParadoxTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& path) override;
};
