// Access databases, read only: the first table of the database that is not one of its own
// system tables, with its fields and rows. Binary and object fields read as empty.
#pragma once

#include "exchange/dao/DaoTabelle.h"

class AccessTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& path) override;
};
