/*
 * Registers four table formats that share one writer and one reader factory: the writer is told
 * the code, while the reader ignores it, as DbaseReader learns the kind of table from the file
 * itself.
 */
#include "exchange/DbaseExchange.h"

#include "exchange/Austauschformat.h"
#include "exchange/DbaseReader.h"
#include "exchange/DbaseWriter.h"
#include "resources/texts/Exchange.h"
#include "shell/ProgramSettings.h"

std::vector<Austauschformat> DbaseFormats()
{
    const auto writer = [](int code, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
        // The leading-zeros setting is read when a writer is made, not when the formats are
        // registered, so a later change takes effect.
        return std::make_unique<DbaseWriter>(code, options.ascii,
                                             ProgramSettings::Current().leadingZeros);
    };
    const auto reader = [](int, const Textoptionen& options) -> std::unique_ptr<ImportReader> {
        return std::make_unique<DbaseReader>(options.ascii);
    };
    const QString dbf = QStringLiteral("dbf");
    return {
        {5, text::FormatDbase3, dbf, text::FilterDbf, writer, reader},
        {6, text::FormatDbase4, dbf, text::FilterDbf, writer, reader},
        {7, text::FormatDbase5, dbf, text::FilterDbf, writer, reader},
        {26, text::FormatClipper, dbf, text::FilterDbf, writer, reader},
    };
}
