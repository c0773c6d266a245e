/*
 * Supplies the one format entry for code 27, with a factory each for writer and reader; the writer
 * takes only the ascii flag from the options, the reader nothing.
 */
#include "exchange/VcfExchange.h"

#include "exchange/Austauschformat.h"
#include "exchange/VcfReader.h"
#include "exchange/VcfWriter.h"
#include "resources/texts/AddressBook.h"

std::vector<Austauschformat> AddressBookFormats()
{
    return {{27, text::FormatAddressBook, QStringLiteral("vcf"), text::FilterAddressBook,
             [](int, const Textoptionen& options) -> std::unique_ptr<ExportWriter> {
                 return std::make_unique<VcfWriter>(options.ascii);
             },
             [](int, const Textoptionen&) -> std::unique_ptr<ImportReader> {
                 return std::make_unique<VcfReader>();
             }}};
}
