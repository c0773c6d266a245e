// The export run: the records of a range (or the hits of the lookup), one by one, through the
// format's writer, with the progress window, Cancel and the closing message with true counts.
#pragma once

#include "addressfile/range/RecordRange.h"
#include "dbase/Table.h"
#include "exchange/Auskunftstreffer.h"
#include "exchange/ExportSpalte.h"
#include "exchange/ExportWriter.h"

#include <QString>

class QWidget;

class NebenadressTabelle;

struct ExportErgebnis
{
    int written = 0;
    int secondary = 0; // lines or records of secondary addresses
    int ignored = 0;   // records the writer passed over
    bool cancelled = false;
    bool failed = false;     // the user was told why
    bool opened = true;      // false when the target could not be made: nothing more to say
    bool incomplete = false; // the target could not be made or completed: nothing of it was kept
};

// Writes the range into path, each record followed by its secondary addresses when their table
// is given; shows nothing but the writer's own failures.
ExportErgebnis RunExport(dbase::Table& table, const RecordRange& range,
                         const std::vector<ExportSpalte>& columns, ExportWriter& writer,
                         const QString& path, const QString& title, QWidget* parent,
                         NebenadressTabelle* secondary = nullptr);

// Writes the hits of the lookup, from the first, as records of the lookup's twelve columns.
ExportErgebnis RunExport(const std::vector<Auskunftstreffer::Hit>& hits,
                         const std::vector<ExportSpalte>& columns, ExportWriter& writer,
                         const QString& path, const QString& title, QWidget* parent);

// "Export erfolgreich beendet. Es wurden 12 Datensätze exportiert." and its variants; empty when
// a failed or cancelled run left nothing to tell of. A finished run that wrote records names the
// target after its first sentence, on a line of its own.
QString ExportMessage(const ExportErgebnis& result, const QString& target = {});
