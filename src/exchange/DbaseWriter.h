// Writes a dBASE or Clipper table whose fields are the chosen address fields with their own
// type, length and decimals; the notes become a memo "NOTIZEN" for dBASE IV and 5, a text of
// 254 characters otherwise. The table is built beside the target and takes its place only once
// complete (or cut short by Cancel), so a failed export leaves an old file whole.
#pragma once

#include "dbase/Table.h"
#include "exchange/ExportFehler.h"
#include "exchange/ExportWriter.h"

#include <memory>

class DbaseWriter : public ExportWriter
{
public:
    DbaseWriter(int code, bool ascii, bool leadingZeros);

    QStringList Companions(const QString& path,
                           const std::vector<ExportSpalte>& columns) const override;
    bool Open(const QString& path, const std::vector<ExportSpalte>& columns) override;
    bool Write(const dbase::RecordAccess& record) override;
    bool Close() override;

    // The field descriptions of the new table.
    std::vector<dbase::Field> Definitions(const std::vector<ExportSpalte>& columns) const;

private:
    bool NotesAsMemo() const { return m_code == 6 || m_code == 7; }
    // Tells the user that the target could not be built, and why.
    void ReportFailure(const dbase::Error& error) const;
    void Discard();

    int m_code;
    bool m_ascii;
    bool m_leadingZeros;
    std::vector<ExportSpalte> m_columns;
    std::unique_ptr<dbase::Table> m_table;
    QString m_target, m_successor;
    ExportVorher m_before;
    bool m_failed = false;
};
