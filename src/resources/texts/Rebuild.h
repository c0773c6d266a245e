// Texts of building and rebuilding an address file's tables after its mask changed.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text TableLockedForReading{
    20239, u"Die Datei ist zum Lesen gesperrt! Die Datensätze können zurzeit nicht bearbeitet "
           u"werden."};
inline constexpr Text FileDeleteFailed{20213, u"Fehler beim Löschen der Datei!"};
inline constexpr Text StatusRebuilding{10032, u" Umbauen"};
inline constexpr Text StatusRefreshing{10016, u" Aktualisieren"};
inline constexpr Text FirstTableLayoutName{12349, u"Tabelle1"};
inline constexpr Text RebuildCancelled{
    0, u"Der Umbau wurde abgebrochen. Die Datei ist unverändert geblieben."};
// Follows 20117 when a designer's saved mask could not be built in: what stays and what to do.
inline constexpr Text SavedMaskWaitsForTheFile{
    0, u"Die Maske bleibt gespeichert und der Masken-Designer geöffnet. Sobald kein anderer "
       u"Benutzer die Adressdatei mehr geöffnet hat, schließen Sie den Designer erneut und "
       u"antworten Sie mit „Ja“: Dann wird die Datei für die Maske umgebaut."};
inline constexpr Text RebuildValuesDropped{
    0, u"Der Umbau ist abgeschlossen. %1 Werte passten nicht mehr in ihr geändertes Feld und "
       u"sind leer geblieben."};
// A rebuild that would drop a column with data whose object the mask no longer has, with the
// fields and the table's path.
inline constexpr Text RebuildWouldDropHeldFields{
    0, u"Die Datei wird nicht umgebaut, damit ihre Daten erhalten bleiben:\n%2\nDie Maske "
       u"enthält kein Objekt mehr für diese Felder, die noch Daten enthalten: %1. "
       u"Bitte stellen Sie die Maskendatei aus einer Datensicherung wieder her oder legen Sie "
       u"für die Felder wieder Objekte an."};

} // namespace text
