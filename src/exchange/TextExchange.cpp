/*
 * Lists the text formats, all sharing one pair of factories; the code handed to a factory is what
 * tells the reader or writer which format it serves. The factories capture nothing, so they stay
 * usable after this function has returned.
 */
#include "exchange/TextExchange.h"

#include "exchange/Austauschformat.h"
#include "exchange/TextReader.h"
#include "exchange/TextWriter.h"
#include "resources/texts/Exchange.h"
#include "shell/ProgramSettings.h"

std::vector<Austauschformat> TextFormats()
{
    // The leading zeros setting is looked up when a writer is made, not when the list is built, so
    // a change in between takes effect.
    const auto writer = [](int code, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
        return std::make_unique<TextWriter>(code, options, ProgramSettings::Current().leadingZeros);
    };
    const auto reader = [](int code, const Textoptionen& options) -> std::unique_ptr<ImportReader> {
        return std::make_unique<TextReader>(code, options);
    };
    // Text with separators is as often named .csv as .txt.
    const QString plain = QStringLiteral("*.txt;*.csv");
    // Entry 23 goes without the additional patterns, its files being .doc.
    return {
        {21, text::FormatText, QStringLiteral("txt"), text::FilterText, writer, reader, plain},
        {23, text::FormatWordMerge, QStringLiteral("doc"), text::FilterWordMerge, writer, reader},
        {24, text::FormatDosWordMerge, QStringLiteral("txt"), text::FilterText, writer, reader,
         plain},
        {25, text::FormatWordStarMerge, QStringLiteral("txt"), text::FilterText, writer, reader,
         plain},
    };
}
