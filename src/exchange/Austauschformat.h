// The exchange formats by their code (0 to 27): name, extension and file-dialog filter, the
// writer and reader that serve a code, and the order in which the wizards list the formats that
// are present. A format joins by being listed with its family (text, dBASE, database, address
// book) in the table that Find looks in; profiles store a list position, so the lists keep the
// fixed order of the codes whatever is present.
#pragma once

#include "exchange/ExportWriter.h"
#include "exchange/ImportReader.h"
#include "exchange/Textoptionen.h"
#include "resources/Text.h"

#include <functional>
#include <memory>
#include <vector>

struct Austauschformat
{
    int code = -1;
    Text name;
    QString extension; // without the dot
    Text filter;       // "Textdatei (*.txt)"
    std::function<std::unique_ptr<ExportWriter>(int code, const Textoptionen&)> writer;
    std::function<std::unique_ptr<ImportReader>(int code, const Textoptionen&)> reader;
    QString patterns; // what the filter finds, separated by ";", when more than it names

    // The filter as a file dialog takes it, with "Alle Dateien (*.*)" after it.
    QStringList Filters() const;
};

namespace Austauschformate {

const Austauschformat* Find(int code);

// The formats the export wizard lists, in their order; a mail-merge data export offers only the
// merge and text formats.
std::vector<const Austauschformat*> ForExport(bool mergeOnly);
std::vector<const Austauschformat*> ForImport();

// The groups of codes the pages and runs follow.
bool IsText(int code);
bool IsMerge(int code);      // a header line of field names comes first
bool TextEditable(int code); // the text-format page lets the user change the options
bool ShortName(int code);    // file names of at most eight characters
bool Unicode(int code);      // the file holds any character: no character set to choose

} // namespace Austauschformate
