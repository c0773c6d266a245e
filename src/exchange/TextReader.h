// Reads delimited text as spreadsheets and our export write it: a delimiter at the start of a
// value encloses it, doubled inside it stands for itself, and separators and line breaks inside
// it belong to the value; lines end in LF or CR LF; blank lines are skipped. A value whose
// delimiter, after taking in a line end, is followed by more text was never closed: the
// delimiter opened the next line's value, and that record is read line by line instead, its
// values split at the separators and their delimiters taken off. A file that is valid
// UTF-8 with letters beyond ASCII, or starts with a byte-order mark, is read as UTF-8 whatever
// the character set chosen. The first record names the fields; the mail-merge formats do not
// import it, plain text only when it holds no titles of the fields it is bound to.
#pragma once

#include "exchange/ImportReader.h"
#include "exchange/Textoptionen.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

class TextReader : public ImportReader
{
public:
    TextReader(int code, const Textoptionen& options);

    bool Open(const QString& path) override;
    const std::vector<Quellfeld>& Fields() const override { return m_fields; }
    void SkipNamingRecord() override;
    Step Next(QStringList& values) override;
    qint64 Done() const override { return m_done; }
    qint64 Total() const override { return m_total; }

    bool Utf8() const { return m_utf8; }
    // Whether the file holds at least one record to import (the wizard refuses it otherwise).
    bool HasRecords();

private:
    enum class Charset
    {
        Windows,
        Dos,
        Unicode, // UTF-8, or UTF-16 by its byte-order mark
    };
    bool Rewind();
    // Fills the buffer; false at the end of the file.
    bool Refill();
    // Whether the character may end a value or a record, or begin or end a quoted value (a null
    // separator or delimiter matches the null character, which then goes the careful way).
    bool MaySeparate(QChar c) const;
    // The next record; false at the end of the file or on a read error.
    bool ReadRecord(QStringList& fields);
    // Whether a value holds a record's end: it took in the lines after it.
    bool SpansLines(const QString& value) const;
    // Whether c ends a value that a delimiter closed: a field separator or a record's end.
    bool EndsValue(QChar c) const;
    // The first record of raw, read without enclosing delimiters; what follows it is read next.
    QStringList LineRecord(const QString& raw);

    int m_code;
    Textoptionen m_options;
    QChar m_fieldSeparator, m_delimiter, m_recordSeparator;
    bool m_lineEnd = false;
    QFile m_file;
    Charset m_charset = Charset::Windows;
    bool m_utf8 = false;
    QStringDecoder::Encoding m_encoding = QStringDecoder::Utf8;
    int m_mark = 0; // the byte-order mark's length
    QStringDecoder m_decoder;
    QString m_buffer;
    qsizetype m_at = 0;
    qint64 m_done = 0, m_total = 0;
    bool m_readError = false;
    bool m_unclosed = false; // the last value ended without its closing delimiter
    std::vector<Quellfeld> m_fields;
    std::optional<QStringList> m_first; // a plain text file imports the record that names fields
    bool m_firstNames = false;          // m_first is that record
};
