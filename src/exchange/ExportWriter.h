// What every export format implements: a writer that takes the records one at a time and
// streams them into its target, telling the user itself why a step failed.
#pragma once

#include "dbase/RecordAccess.h"
#include "exchange/ExportSpalte.h"

#include <QString>
#include <QStringList>

#include <vector>

class ExportWriter
{
public:
    virtual ~ExportWriter() = default;

    // The files beside the target that the writer would create for these columns (a memo
    // file), so that a target is refused when one of them belongs to an address file.
    virtual QStringList Companions(const QString& path,
                                   const std::vector<ExportSpalte>& columns) const = 0;
    // The name of the table inside the target, for formats whose file holds named tables; the
    // file's base name otherwise.
    virtual void NameTable(const QString&) {}
    // Creates the target for the columns; false once the user was told why.
    virtual bool Open(const QString& path, const std::vector<ExportSpalte>& columns) = 0;
    // Writes one record; false once the user was told why.
    virtual bool Write(const dbase::RecordAccess& record) = 0;
    // Completes the target; false once the user was told why. A target that was opened is
    // closed either way; after a failure it keeps nothing of this run (an older file of that
    // name stays as it was), while a run the user cancelled keeps what was written.
    virtual bool Close() = 0;
    // The records the writer passed over, such as those a target refuses as duplicates.
    virtual int Skipped() const { return 0; }
};
