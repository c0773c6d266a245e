// Texts of the whole-file work of the address window: the record clipboard, saving and moving
// records into a new file, restoring deleted records, merging files and the information sheet.
#pragma once

#include "resources/Text.h"

namespace text {

// The record clipboard
inline constexpr Text CutMarkedRecordQuestion{
    20195, u"Wollen Sie den markierten Datensatz in die Zwischenablage ausschneiden?"};
inline constexpr Text CutCurrentRecordQuestion{
    20196, u"Wollen Sie den aktuellen Datensatz in die Zwischenablage ausschneiden?"};
inline constexpr Text CutMarkedRecordsQuestion{
    20197, u"Wollen Sie die markierten Datensätze in die Zwischenablage ausschneiden?"};
inline constexpr Text PasteCountStart{20318, u"In der Zwischenablage befinden sich "};
inline constexpr Text PasteCountEnd{20319, u" Datensätze. Sollen sie eingefügt werden?"};
inline constexpr Text RecordsNotCopied{20192, u"Datensätze wurden nicht kopiert."};
inline constexpr Text StatusCopying{10030, u" Kopieren"};
inline constexpr Text CopyingTitle{12345, u"Datensätze kopieren..."};
inline constexpr Text CopiedSoFar{12346, u"Bisher kopiert:"};
inline constexpr Text StatusCutting{10029, u" Ausschneiden"};
inline constexpr Text CuttingTitle{12343, u"Datensätze ausschneiden..."};
inline constexpr Text HandledSoFar{12344, u"Bisher bearbeitet:"};
inline constexpr Text StatusPasting{10031, u" Einfügen"};
inline constexpr Text PastingTitle{12347, u"Datensätze einfügen..."};
inline constexpr Text PastedSoFar{12348, u"Bisher eingefügt:"};
// After the table's path in 20126 when pasting records, once some went in: what is kept, and
// what to do once room is free, with and without the duplicate check on.
inline constexpr Text PastedSoFarKept{
    0, u"Die bis dahin eingefügten Datensätze bleiben gespeichert; ihre Anzahl nennt die folgende "
       u"Meldung."};
inline constexpr Text PasteAgainWithDuplicateCheck{
    0, u"Fügen Sie die Datensätze dann erneut ein; die Dublettenkontrolle lässt die schon "
       u"eingefügten aus."};
inline constexpr Text PasteOnlyTheRest{
    0, u"Fügen Sie danach nur die übrigen Datensätze ein, damit keiner doppelt angelegt wird."};
inline constexpr Text RecordsCopiedCount{0, u" Es wurden %d Datensätze kopiert."};
inline constexpr Text NoRecordCopied{0, u" Es wurde kein Datensatz kopiert."};
inline constexpr Text RecordsCutCount{0, u" Es wurden %d Datensätze ausgeschnitten."};
inline constexpr Text OneRecordCut{0, u" Es wurde ein Datensatz ausgeschnitten."};
inline constexpr Text NoRecordCut{0, u" Es wurde kein Datensatz ausgeschnitten."};

// Saving and moving records into a new file
inline constexpr Text SaveAsFileEmpty{20290, u"Datei ist leer! Sicherung wird nicht durchgeführt."};
inline constexpr Text SaveRecordsAsTitle{12433, u"Datensätze speichern als..."};
inline constexpr Text MoveRecordsTitle{12434, u"Datensätze verschieben..."};
inline constexpr Text MoveRecordsButton{0, u"&Verschieben"};
inline constexpr Text SaveRecordsButton{0, u"&Speichern"};
inline constexpr Text SaveAsRangeTitle{0, u"Datei speichern als..."};
inline constexpr Text MoveRangeTitle{12357, u"Datensätze verschieben..."};
inline constexpr Text TargetFileLabel{0, u"Datei:"};
inline constexpr Text MovingInto{12358, u"Verschieben in "};
inline constexpr Text SavingAs{12359, u"Speichern als "};
inline constexpr Text FileCreated{20291, u"Datei erfolgreich erzeugt. "};
inline constexpr Text RecordsMovedReorganise{
    20531, u" Es wurden %d Datensätze verschoben.\nSoll die Datei reorganisiert werden?"};
inline constexpr Text OneRecordMovedReorganise{
    20532, u" Es wurde ein Datensatz verschoben.\nSoll die Datei reorganisiert werden?"};
inline constexpr Text RecordsSaved{20533, u" Es wurden %d Datensätze gespeichert."};
inline constexpr Text OneRecordSaved{20534, u" Es wurde ein Datensatz gespeichert."};
inline constexpr Text NoRecordSaved{0, u" Es wurde kein Datensatz gespeichert."};
inline constexpr Text RecordsMoved{0, u" Es wurden %d Datensätze verschoben."};
inline constexpr Text OneRecordMoved{0, u" Es wurde ein Datensatz verschoben."};
inline constexpr Text NoRecordMoved{0, u" Es wurde kein Datensatz verschoben."};
// After the target that cannot be made and why: nothing was written anywhere.
inline constexpr Text NothingSavedSourceKept{
    0, u"Es wurde kein Datensatz gespeichert; die Quelldatei bleibt unverändert."};
inline constexpr Text NothingMovedSourceKept{
    0, u"Es wurde kein Datensatz verschoben; die Quelldatei bleibt unverändert."};
// What to do once room is free on the target's drive, while the file dialog stays open (%1, its
// button).
inline constexpr Text ClickAgainOn{0, u"Klicken Sie dann erneut auf „%1“."};
// After the new file's path in 20126 when Speichern als or Verschieben stops: what is true of the
// source, the partial new file and an older file of the chosen name.
inline constexpr Text NewFileRemovedSourceKept{
    0, u"Die Quelldatei bleibt unverändert; die unvollständige neue Datei wird wieder entfernt."};
inline constexpr Text OlderFileKept{
    0, u"Die bisherige Datei dieses Namens bleibt unverändert erhalten."};

// Restoring deleted records
inline constexpr Text RestoreTitle{0, u"Datensätze wiederherstellen..."};
inline constexpr Text ColumnCompanyName{12238, u"Firma/Name"};
inline constexpr Text ColumnCreated{12382, u"Erfasst"};
inline constexpr Text ColumnDeleted{12383, u"Gelöscht"};
inline constexpr Text StampOn{12313, u" am "};
inline constexpr Text NoDeletedRecords{20273, u"Keine gelöschten Datensätze gefunden."};
inline constexpr Text NoRowChosen{20328, u"Keine Position ausgewählt! Bitte korrigieren."};
inline constexpr Text ReallyRestore{20274, u"Sollen die Daten wirklich wiederhergestellt werden?"};
inline constexpr Text RestoringTitle{12355, u"Wiederherstellen..."};
inline constexpr Text RestoredSoFar{12356, u"Bisher geschrieben:"};
inline constexpr Text RestoreSucceeded{20276, u"Wiederherstellung erfolgreich beendet. "};
inline constexpr Text RecordsRestored{20535, u" Es wurden %d Datensätze wiederhergestellt."};
inline constexpr Text OneRecordRestored{20536, u" Es wurde ein Datensatz wiederhergestellt."};
inline constexpr Text NothingRestored{20275, u"Keine Datensätze wurden wiederhergestellt."};
inline constexpr Text NoRecordRestored{0, u" Es wurde kein Datensatz wiederhergestellt."};
// After the counts: restored records whose number in an address-number field another live
// record holds meanwhile got the field's next free number. %1 the field, %2 the number it had,
// %3 the record's name, %4 its new number; for several, %5 their count.
inline constexpr Text OneRestoredRenumbered{
    0, u"\nIm Feld „%1“ hat inzwischen ein anderer Datensatz die Nummer %2; der wiederhergestellte "
       u"Datensatz „%3“ hat darum die nächste freie Nummer %4 erhalten."};
inline constexpr Text SomeRestoredRenumbered{
    0, u"\n%5 wiederhergestellte Datensätze haben eine neue Nummer erhalten, weil ihre bisherige "
       u"inzwischen ein anderer Datensatz hat; als erster „%3“ im Feld „%1“ die Nummer %4 statt "
       u"%2."};
// After the table's path in 20126 when restoring: what is kept, and what to do once room is free.
inline constexpr Text RestoredSoFarKept{
    0, u"Die bis dahin wiederhergestellten Datensätze bleiben wiederhergestellt; ihre Anzahl nennt "
       u"die folgende Meldung."};
inline constexpr Text RestoreTheRest{
    0, u"Wählen Sie dann erneut Bearbeiten\u00A0>\u00A0Wiederherstellen: Die Liste bietet nur noch "
       u"die Datensätze an, die weiterhin gelöscht sind."};
// After the count of a restore that did not finish.
inline constexpr Text RestoreStoppedKept{
    0, u"Was wiederhergestellt wurde, bleibt in der Datei gespeichert; ein erneutes "
       u"Wiederherstellen bietet nur die Datensätze an, die noch gelöscht sind."};
inline constexpr Text RestoreSelectAll{0, u"Alles &markieren"};
inline constexpr Text RestoreButton{0, u"&Wiederherstellen"};

// After the figures of 20005 for the merge's target, checked before anything is written.
inline constexpr Text MergeTargetNotChanged{0, u"Die Zieldatei wurde nicht verändert."};

// Merging address files
inline constexpr Text MergeFilesTitle{0, u"Datensätze zusammenführen..."};
inline constexpr Text MergeTargetTitle{12438, u"Zieldatei öffnen..."};
inline constexpr Text MergeSourceIsTarget{
    20269, u"Eine Quellen-Datei kann nicht gleichzeitig Ziel-Datei sein!"};
inline constexpr Text MergeLayoutDiffers{20271, u"Zusammenführung kann nicht durchgeführt werden! "
                                                u"Die Dateien haben unterschiedlichen Aufbau."};
inline constexpr Text MergingTitle{12385, u"Zusammenführen..."};
inline constexpr Text MergedSoFar{12386, u"Bisher geschrieben:"};
inline constexpr Text MergeSucceeded{20272, u"Zusammenführung erfolgreich abgeschlossen. "};
inline constexpr Text MergeFrom{0, u"Von Datei:"};
inline constexpr Text MergeInto{0, u"In Datei:"};
inline constexpr Text MergeDuplicateCheck{0, u"&Dublettenkontrolle"};
// After the target's path in 20126 when merging: what is kept, and what to do once room is free,
// with and without a duplicate check to turn on.
inline constexpr Text MergedSoFarKept{
    0, u"Die bis dahin eingefügten Datensätze bleiben in der Zieldatei gespeichert; ihre Anzahl "
       u"nennt die folgende Meldung."};
// After the count of a merge that did not finish.
inline constexpr Text MergeStoppedKept{
    0, u"Was eingefügt wurde, bleibt in der Zieldatei gespeichert."};
inline constexpr Text MergeAgainWithDuplicateCheck{
    0, u"Führen Sie die Dateien dann erneut mit eingeschalteter Dublettenkontrolle zusammen; sie "
       u"lässt die schon eingefügten Datensätze aus."};
inline constexpr Text MergeOnlyTheRest{
    0, u"Führen Sie danach nur die übrigen Datensätze zusammen, damit keiner doppelt angelegt "
       u"wird."};
// After the path of the target's keyword catalogue in 20005 or 20127, when the records went in but
// the catalogue found no room for the source's keywords.
inline constexpr Text MergeKeywordsNotTaken{
    0, u"Die eingefügten Datensätze bleiben in der Zieldatei gespeichert; nur die Stichwörter der "
       u"Quelldatei wurden nicht in ihren Stichwörter-Katalog übernommen."};
inline constexpr Text MergeAddKeywordsLater{
    0, u"Ergänzen Sie die fehlenden Stichwörter dann im Stichwörter-Katalog der Zieldatei."};
inline constexpr Text MergeNumberGroup{0, u"Adressen-Nummer"};
inline constexpr Text MergeNumberCount{0, u"Automatisch &hochzählen"};
inline constexpr Text MergeNumberTake{0, u"Über&nehmen"};
inline constexpr Text MergeNumberEmpty{0, u"Bleibt &leer"};

// The information sheet
inline constexpr Text InfoTitle{12234, u"Info über Datei und Datensätze..."};
inline constexpr Text InfoRecordsPage{0, u" Da&tensätze-Info "};
inline constexpr Text InfoFilePage{0, u" &Datei-Info "};
inline constexpr Text InfoOn{12217, u"am"};
inline constexpr Text InfoNetworkDrive{12219, u" Netzwerk-Laufwerk"};
inline constexpr Text InfoLocalDrive{12222, u" Lokales Laufwerk"};
inline constexpr Text InfoCreated{0, u"Erfassung:"};
inline constexpr Text InfoChanged{0, u"Letzte Änderung:"};
inline constexpr Text InfoDeleted{0, u"Gelöscht und nicht wiederhergestellt:"};
inline constexpr Text InfoNotDeleted{0, u"Nicht gelöscht"};
// The information sheet could not count the deleted records; the reason follows.
inline constexpr Text DeletedNotCounted{
    0, u"Die gelöschten Datensätze konnten nicht gezählt werden. %1"};
inline constexpr Text InfoAll{0, u"Gesamt"};
inline constexpr Text InfoFileName{0, u"Dateiname:"};
inline constexpr Text InfoSize{0, u"Größe:"};
inline constexpr Text InfoOpened{0, u"Geöffnet am:"};
inline constexpr Text InfoIndexes{0, u"Indexe:"};
inline constexpr Text InfoMemo{0, u"Memo:"};
inline constexpr Text InfoKeywords{0, u"Stichwörter:"};
inline constexpr Text InfoDesigner{0, u"Designer:"};
inline constexpr Text InfoSecondary{0, u"Nebenadressen:"};
inline constexpr Text InfoTotal{0, u"Gesamtgröße:"};
inline constexpr Text InfoFree{0, u"Freier Platz:"};
inline constexpr Text InfoAccess{0, u"Zugriff:"};

} // namespace text
