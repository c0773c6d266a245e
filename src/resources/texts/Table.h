// Texts of the table view, its printing, the duplicate search and the favourites.
#pragma once

#include "resources/Text.h"

namespace text {

// Table view
inline constexpr Text PaneTableShown{20189, u"Tabelle."};
inline constexpr Text PaneTable{10005, u" Tabelle"};
inline constexpr Text StatusReading{10011, u" Lesen"};
inline constexpr Text TableBuilding{12369, u"Tabellenaufbau..."};
inline constexpr Text ReadSoFar{12370, u"Bisher eingelesen:"};
inline constexpr Text NoTableLayout{
    20286, u"Die Tabellendatei existiert nicht oder ist leer! Benutzen Sie bitte den "
           u"Tabellendesigner, um ein neues Format anzulegen. Wollen Sie das jetzt tun?"};
inline constexpr Text NoTableLayoutNoRight{
    20497, u"Die Tabellendatei existiert nicht oder ist leer! Sie haben keine Berechtigung, die "
           u"Daten anzulegen. Bitte benachrichtigen Sie den Systemverwalter."};
inline constexpr Text ScrollRow{12270, u" Zeile:"};

// Duplicate search
inline constexpr Text SearchingDuplicates{12268, u"Dubletten suchen..."};
inline constexpr Text DuplicatesFoundSoFar{12269, u"Bisher gefunden:"};
inline constexpr Text NoDuplicatesFound{20436, u"Keine Dubletten gefunden."};
// Both name the menu and the entry where the duplicates are defined.
inline constexpr Text DuplicatesNotDefined{
    20373, u"Die Dubletten wurden nicht definiert! Benutzen Sie bitte den Befehl "
           u"\u201EDubletten definieren...\u201C im Menü \u201EExtras\u201C. Wollen Sie das "
           u"jetzt tun?"};
inline constexpr Text DuplicatesNotDefinedNow{
    20493, u"Die Dubletten wurden nicht definiert! Benutzen Sie bitte den Befehl "
           u"\u201EDubletten definieren...\u201C im Menü \u201EExtras\u201C (zurzeit kann der "
           u"Befehl nicht aufgerufen werden, z. B. bei eingeschaltetem Suchfilter)."};

// Results of runs that add records
inline constexpr Text ActionSucceeded{20469, u"Aktion erfolgreich beendet. "};
inline constexpr Text ActionCancelled{20472, u"Aktion abgebrochen. "};
inline constexpr Text OneRecordInserted{20522, u" Es wurde ein Datensatz eingefügt."};
inline constexpr Text RecordsInserted{20521, u" Es wurden %d Datensätze eingefügt."};

// Favourites
inline constexpr Text FavouriteNotAdded{20509,
                                        u"Der Datensatz wurde nicht zu Favoriten hinzugefügt."};
inline constexpr Text FavouritesNotAdded{20506,
                                         u"%d Datensätze wurden nicht zu Favoriten hinzugefügt."};
inline constexpr Text EmptyRecordSkipped{
    20507, u"Ein leerer Datensatz (ohne Name/Firma, Nachname...) wurde ignoriert."};
inline constexpr Text EmptyRecordsSkipped{
    20508, u" %d leere Datensätze (ohne Name/Firma, Nachname...) wurden ignoriert."};
inline constexpr Text FavouritesTitle{6028, u"Favoriten..."};
inline constexpr Text FavouriteColumn{12528, u"Favorit"};
inline constexpr Text RenameFavourite{6027, u"Favoriten-Bezeichnung ändern..."};
inline constexpr Text FavouriteLabel{0, u"&Bezeichnung:"};
// Gehe zu on a favourite whose file name was lost (a favourites file cut short); its label
// follows as %1.
inline constexpr Text FavouriteNamesNoFile{
    0, u"Der Favorit „%1“ nennt keine Adressdatei: Ihr Name ist in der Favoritendatei nicht "
       u"erhalten. Bitte löschen Sie den Favoriten und fügen Sie den Datensatz neu hinzu."};
// The favourites file lost favourites at its end (one, or more); follows the incomplete file's
// message and its path, and comes before the backup advice.
inline constexpr Text FavouriteCutNotShown{0, u"Der fehlende Favorit wird nicht gezeigt."};
inline constexpr Text FavouritesCutNotShown{0, u"Die fehlenden Favoriten werden nicht gezeigt."};
// The same, naming the first favourite lost, whose label the file still holds ("%1").
inline constexpr Text FavouriteCutNamedNotShown{0,
                                                u"Der fehlende Favorit „%1“ wird nicht gezeigt."};
inline constexpr Text FavouritesCutNamedNotShown{
    0, u"Die fehlenden Favoriten, darunter „%1“, werden nicht gezeigt."};
// After the backup advice: saving writes the file anew with the favourites shown.
inline constexpr Text FavouriteCutRewritten{
    0, u"Ohne Datensicherung: Mit „Speichern“ wird die Datei mit den gezeigten Favoriten neu "
       u"geschrieben; den fehlenden fügen Sie bei Bedarf neu hinzu."};
inline constexpr Text FavouritesCutRewritten{
    0, u"Ohne Datensicherung: Mit „Speichern“ wird die Datei mit den gezeigten Favoriten neu "
       u"geschrieben; die fehlenden fügen Sie bei Bedarf neu hinzu."};
// A favourite added to a favourites file cut short within its last entry; the path follows.
inline constexpr Text FavouritesCutNoAdd{
    0, u"Der Favorit kann nicht hinzugefügt werden: Die Favoritendatei ist unvollständig, und er "
       u"würde überschreiben, was vom ersten fehlenden Favoriten noch vorhanden ist. Bitte "
       u"speichern Sie die Liste einmal unter „Favoriten verwalten“, danach lassen sich wieder "
       u"Favoriten hinzufügen.\n"};
// Follows the damaged favourites file's message (its damage, path and the backup advice) in
// the advice's line.
inline constexpr Text FavouritesDamagedReplaced{
    0, u"Ohne Datensicherung: Mit „Speichern“ wird die beschädigte Datei durch eine leere "
       u"Favoritendatei ersetzt; danach lassen sich wieder Favoriten hinzufügen."};
// After a damaged header's damage and path: what it means for the favourites, before the advice.
inline constexpr Text FavouritesDamagedNotShown{
    0, u"Die Favoriten können nicht gezeigt werden; die Adressen selbst sind davon nicht "
       u"betroffen."};
inline constexpr Text FavouritesDamagedNotAdded{
    0, u"Der Favorit kann nicht hinzugefügt werden; die Adressen selbst sind davon nicht "
       u"betroffen."};
// Follows the backup advice when a favourite is added over a damaged file.
inline constexpr Text FavouritesDamagedReplacedInManager{
    0,
    u"Ohne Datensicherung: Mit „Speichern“ unter Extras\u00A0>\u00A0Favoriten\u00A0verwalten wird "
    u"die beschädigte Datei durch eine leere Favoritendatei ersetzt; danach lassen sich wieder "
    u"Favoriten hinzufügen."};
// Follows 20135 when the manager closes with changes over a favourites file cut short or damaged.
inline constexpr Text FavouritesSaveRewritesFile{
    0, u"Dabei wird die beschädigte Favoritendatei mit den gezeigten Favoriten neu geschrieben."};
// Follows it: what the damage took is then beyond a backup's reach of this file.
inline constexpr Text FavouritesLostForGood{
    0, u"Favoriten, die durch die Beschädigung fehlen, sind danach endgültig verloren."};
inline constexpr Text FavouriteLabelNeeded{0, u"Bitte geben Sie eine Bezeichnung ein."};
// Saving the manager's list kept favourites that another user added while it was open.
inline constexpr Text FavouriteAddedElsewhereKept{
    0, u"Ein Favorit, den inzwischen ein anderer Benutzer hinzugefügt hat, wurde behalten und "
       u"steht am Ende der Liste."};
inline constexpr Text FavouritesAddedElsewhereKept{
    0, u"%1 Favoriten, die inzwischen ein anderer Benutzer hinzugefügt hat, wurden behalten und "
       u"stehen am Ende der Liste."};
inline constexpr Text FavouriteLabelTaken{
    0, u"Die Bezeichnung „%1“ ist schon vergeben (Groß- und Kleinschreibung zählen dabei "
       u"nicht). Bitte geben Sie eine andere Bezeichnung ein."};
inline constexpr Text FavouriteLabelTooLong{
    0, u"Die Bezeichnung ist länger als 250 Zeichen. Soll sie auf 250 Zeichen gekürzt werden?"};

} // namespace text
