// Writes delimited or fixed-length text, with a header line of field names for the mail-merge
// formats. A value that holds the delimiter has it doubled; without a delimiter, separators and
// line breaks inside a value become blanks, so that every record stays one line of its fields.
#pragma once

#include "exchange/ExportFehler.h"
#include "exchange/ExportWriter.h"
#include "exchange/Textoptionen.h"

#include <QSaveFile>

#include <memory>

class TextWriter : public ExportWriter
{
public:
    TextWriter(int code, const Textoptionen& options, bool leadingZeros);

    QStringList Companions(const QString&, const std::vector<ExportSpalte>&) const override
    {
        return {};
    }
    bool Open(const QString& path, const std::vector<ExportSpalte>& columns) override;
    bool Write(const dbase::RecordAccess& record) override;
    bool Close() override;

    // The text of one column's value, before delimiting and character-set conversion.
    QString Value(const ExportSpalte& column, const dbase::RecordAccess& record) const;
    // The value as it goes between the separators.
    QString Enclosed(const QString& value) const;

private:
    bool Put(const QString& text, bool convert);
    // The export's failure message, with why the file could not be completed.
    void ReportFailure(bool noRoom, const QString& reason) const;

    int m_code;
    Textoptionen m_options;
    bool m_leadingZeros;
    std::vector<ExportSpalte> m_columns;
    QString m_path;
    ExportVorher m_before;
    std::unique_ptr<QSaveFile> m_file;
    bool m_first = true;
    bool m_failed = false;
};
