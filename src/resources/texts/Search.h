// Texts of searching, filtering and sorting.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text InvalidSearchCriterion{
    20190, u"Unerlaubtes Suchkriterium! Erlaubt ist: TEXT, $TEXT, =TEXT, #TEXT, <>TEXT, <TEXT, "
           u">TEXT, <=TEXT, >=TEXT. Bitte korrigieren."};

inline constexpr Text FirstFoundRecord{20153, u"Erster, gefundener Datensatz."};
inline constexpr Text EnterCriteria{20177, u"Suchkriterien eingeben."};
inline constexpr Text SearchRunning{20179, u"Suchvorgang läuft. Bitte warten."};
inline constexpr Text NoCriteria{20180, u"Keine Suchkriterien vorhanden! Bitte korrigieren."};
inline constexpr Text NotAFilterFile{
    20182, u"Die Datei ist keine Relations-Datei oder verweist auf andere Datenbank!"};
inline constexpr Text FilterFileOtherFile{20183,
                                          u"Die Relations-Datei verweist auf andere Datenbank: "};
inline constexpr Text FilterFileInvalid{
    20184, u"Die Suchkriterien in der Relations-Datei sind fehlerhaft!"};
inline constexpr Text FilterSwitchedOff{20200, u"Suchfilter abgeschaltet."};
inline constexpr Text FileWriteFailed{20238, u"Fehler beim Schreiben in der Datei!"};
inline constexpr Text NoSearchTerm{20287, u"Suchbegriff nicht vorhanden! Bitte korrigieren."};
inline constexpr Text NoSearchFields{20288,
                                     u"Es wurden keine Suchfelder ausgewählt! Bitte korrigieren."};
inline constexpr Text InvalidAddressNumberTerm{
    20489, u"Suchbegriff für AdressenNummer-Feld ist ungültig! Bitte korrigieren."};
inline constexpr Text PaneCriteria{10024, u"  Kriterien"};
inline constexpr Text SearchingTitle{12275, u"Suchen..."};
inline constexpr Text FoundSoFar{12276, u"Bisher gefunden:"};
inline constexpr Text LoadFilterTitle{12423, u"Suchfilter laden..."};
inline constexpr Text SaveFilterTitle{12424, u"Suchfilter speichern als..."};
inline constexpr Text FilterFileType{12454, u"Filtervorlage (*.flt)"};
inline constexpr Text FullTextTitle{0, u"Text suchen"};
inline constexpr Text SearchFor{0, u"&Suchen nach:"};
inline constexpr Text MatchCase{0, u"Groß-/&Kleinschreibung beachten"};
inline constexpr Text IncludeNotes{0, u"&Notizen berücksichtigen"};
inline constexpr Text IncludeKeywords{0, u"Stichwörter und &Dokumente berücksichtigen"};
inline constexpr Text SearchInFields{0, u"In diesen &Feldern suchen:"};
inline constexpr Text QuickSearchTitle{0, u"Schnellsuche"};
inline constexpr Text QuickSearchField{0, u"Suchen im &Feld:"};

} // namespace text
