// Access databases, read only: the chosen table of the database (the first that is not one of
// its own system tables when none is chosen), with its fields and rows. Binary and object fields
// read as empty.
#pragma once

#include "exchange/dao/DaoTabelle.h"

class AccessTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& path) override;
    QStringList TableNames(const QString& path, bool& ok) override;
};
