// Reads a dBASE or Clipper table record by record, without its index; deleted records are
// passed over. Texts come in the DOS code page that the table's language driver names, else in
// the Windows code page, or from the DOS one for the ASCII choice.
#pragma once

#include "dbase/Table.h"
#include "exchange/ImportReader.h"

#include <QStringDecoder>

#include <memory>

class DbaseReader : public ImportReader
{
public:
    explicit DbaseReader(bool ascii);

    bool Open(const QString& path) override;
    const std::vector<Quellfeld>& Fields() const override { return m_fields; }
    Step Next(QStringList& values) override;
    QString UnreadFrom(int source) const override;
    qint64 Done() const override { return m_next - 1; }
    qint64 Total() const override { return m_count; }

private:
    bool m_ascii;
    QStringDecoder m_dos; // valid when the table names its DOS code page
    std::unique_ptr<dbase::Table> m_table;
    std::vector<Quellfeld> m_fields;
    std::uint32_t m_count = 0, m_next = 1;
    bool m_incomplete = false;  // records lost at the end are still to be told
    std::vector<bool> m_unread; // the memo texts of the record last read that could not be read
};
