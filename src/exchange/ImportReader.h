// What every import format implements: a reader that names the source's fields and streams its
// records, one list of texts per record, in the order of the fields. A record with fewer values
// than fields leaves the missing ones empty.
#pragma once

#include "exchange/Quellfeld.h"

#include <QString>
#include <QStringList>

#include <vector>

class ImportReader
{
public:
    enum class Step
    {
        Record,
        End,
        Failed, // the user was told why
    };

    virtual ~ImportReader() = default;

    // Opens the source; false once the user was told why.
    virtual bool Open(const QString& path) = 0;
    // The tables of a source that holds several; empty when the source is one table. ok is
    // false once the user was told why the source cannot be read.
    virtual QStringList Tables(const QString&, bool& ok)
    {
        ok = true;
        return {};
    }
    // The table that Open reads.
    virtual void ChooseTable(const QString&) {}
    virtual const std::vector<Quellfeld>& Fields() const = 0;
    // A reader that also reads the record that named the fields as its first record (plain
    // text) reads it no longer: it was a line of titles. Called before the first Next.
    virtual void SkipNamingRecord() {}
    // Reads the next record. Texts are values as the source holds them: dates as "yyyyMMdd" or
    // as shown ("03.08.2001"), numbers as stored ("12.50") or shown ("12,50").
    virtual Step Next(QStringList& values) = 0;
    // The file that the value of the source field in the record last read could not be read
    // from (a damaged memo file); the value is then empty. Empty when it was read.
    virtual QString UnreadFrom(int) const { return {}; }
    // How far the reader has come, and of how much, in its own units (bytes, records).
    virtual qint64 Done() const = 0;
    virtual qint64 Total() const = 0;
};
