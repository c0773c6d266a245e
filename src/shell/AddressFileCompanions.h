// The files beside an address file ("Kunden.tvn") that belong to it, by extension. Whatever the
// program does with an address file as a whole (delete it, save or move records into a new one,
// back it up, restore it, keep other files off its names, tell whether it is open) it does with
// every one of them, so that a file made later under the name finds nothing of the old one. The
// secondary-address table ("Kunden_.tvs") with its index and memo file comes on top.
#pragma once

#include <span>

namespace companions {

// First the files that stay with the address table: its memo file and index, which a new table
// gets anew, and the mask as a designer open on the file found it, of use to that designer alone.
// Then the files of the address file's own content: keywords, the mask and the mask waiting for
// the tables to follow it, the format catalogues and the document catalogue.
inline constexpr const char16_t* kAll[] = {u"dbt", u"mdx", u"ms_", u"stw", u"msk", u"msn",
                                           u"tab", u"lst", u"etk", u"krt", u"dok"};

// The files that travel with the records into a new address file.
inline constexpr std::span<const char16_t* const> kContent = std::span(kAll).subspan<3>();

} // namespace companions
