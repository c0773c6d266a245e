// Reads the contacts of an address book file for an import: one record per contact, its 21
// values as the source fields.
#pragma once

#include "exchange/ImportReader.h"
#include "platform/VCardFile.h"

class VcfReader : public ImportReader
{
public:
    bool Open(const QString& path) override;
    const std::vector<Quellfeld>& Fields() const override { return m_fields; }
    Step Next(QStringList& values) override;
    qint64 Done() const override { return qint64(m_next); }
    qint64 Total() const override { return qint64(m_contacts.size()); }

private:
    std::vector<Quellfeld> m_fields;
    std::vector<vcard::Contact> m_contacts;
    std::size_t m_next = 0;
};
