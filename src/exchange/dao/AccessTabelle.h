// Access databases, read only: the first table of the database that is not one of its own
// system tables, with its fields and rows. Binary and object fields read as empty.
#pragma once

#include "exchange/dao/DaoTabelle.h"

class AccessTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& path) override;
    const std::vector<Quellfeld>& Fields() const override { return m_fields; }
    qint64 RecordCount() const override { return qint64(m_rows.size()); }
    std::vector<QVariant> Row(qint64 row) const override { return m_rows[std::size_t(row)]; }

private:
    std::vector<Quellfeld> m_fields;
    std::vector<std::vector<QVariant>> m_rows;
};
