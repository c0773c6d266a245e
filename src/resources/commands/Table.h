// Commands of the table view, its printing, the duplicate search and the favourites.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command PrintTable{18853, u"&Tabelle\nTabelle drucken"};
inline constexpr Command PrintDirect{18709, u"Drucken", nullptr, "document-print"};
inline constexpr Command PrintPreview{18854, u"&Vorschau", nullptr, "document-print-preview"};
inline constexpr Command FindDuplicates{18108, u"&Dubletten\nDubletten suchen"};
inline constexpr Command AddFavourites{
    19124, u"Zu Favoriten &hinzufügen...\nZu Favoriten hinzufügen", nullptr, "bookmark-new"};

// The favourites manager
inline constexpr Command FavouriteSelectAll{57642, u"Alles &markieren", "Ctrl+A",
                                            "edit-select-all"};
inline constexpr Command FavouriteGoTo{19125, u"&Gehe zu\nGehe zu", nullptr, "go-jump"};
inline constexpr Command FavouriteSave{19126, u"S&peichern\nSpeichern", "Ctrl+S", "document-save"};
inline constexpr Command FavouriteRestore{19127, u"&Wiederherstellen\nWiederherstellen", nullptr,
                                          "document-revert"};
inline constexpr Command FavouriteClose{19128, u"&Schließen\nSchließen", nullptr, "window-close"};
// The label says no more than "change"; name and icon narrow it down to renaming.
inline constexpr Command FavouriteRename{19129, u"Ä&ndern...\nÄndern", nullptr, "edit-rename"};
// Plain Del is enough here, while DeleteRecord in the address window asks for Shift+Del.
inline constexpr Command FavouriteDelete{19130, u"Lö&schen\nLöschen", "Del", "edit-delete"};
// Has the id of ListPrint and LayoutPrint, 57607, but not their Ctrl+P, so this declaration binds
// no key for printing.
inline constexpr Command FavouritePrint{57607, u"&Drucken\nDrucken", nullptr, "document-print"};
// Skips the print dialog. Its label differs from that of FavouritePrint only by the missing
// mnemonic, so the wording after the newline is what explains the difference.
inline constexpr Command FavouritePrintDirect{57608, u"Drucken\nDrucken ohne Dialog", nullptr,
                                              "document-print-direct"};

} // namespace command
