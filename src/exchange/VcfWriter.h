// Writes an export into a new address book file: one contact per record, its values taken from
// the columns by their fields' roles, or from the columns of a hit of the lookup. Namesakes become
// contacts of their own; a record with neither name nor company is passed over and counted as
// ignored. The file is replaced once it is complete.
#pragma once

#include "communication/addressbook/WindowsAdressbuch.h"
#include "exchange/ExportWriter.h"

#include <memory>

class VcfWriter : public ExportWriter
{
public:
    QStringList Companions(const QString&, const std::vector<ExportSpalte>&) const override
    {
        return {};
    }
    bool Open(const QString& path, const std::vector<ExportSpalte>& columns) override;
    bool Write(const dbase::RecordAccess& record) override;
    bool Close() override;
    int Skipped() const override { return m_skipped; }

private:
    std::unique_ptr<WindowsAdressbuch> m_book;
    std::vector<ExportSpalte> m_columns;
    int m_skipped = 0;
};
