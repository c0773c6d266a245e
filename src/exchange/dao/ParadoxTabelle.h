// Paradox tables (versions 3 to 7), read only: the fields and records of the table file, its
// texts converted from the table's own code page. Memo and binary fields, which live in a
// companion file, read as empty.
#pragma once

#include "exchange/dao/DaoTabelle.h"

class ParadoxTabelle : public DaoTabelle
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
