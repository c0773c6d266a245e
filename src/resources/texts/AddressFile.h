// Texts of an address file and its companions: opening, creating, writing and closing tables,
// the mask table, keywords, secondary addresses, format catalogues, passwords and record ranges.
#pragma once

#include "resources/Text.h"

namespace text {

// Tables in general
inline constexpr Text FileCannotBeOpened{20114, u"Die Datei konnte nicht geöffnet werden:\n"};
// Why, for a file of no bytes; it follows the path.
inline constexpr Text FileOfNoBytes{0, u"Die Datei ist leer."};
// A table whose header counts more records than the file holds, by what is left; the path
// follows.
inline constexpr Text TableIncomplete{
    0, u"Die Datei ist unvollständig: Von ihren %2 Datensätzen sind nur %1 vorhanden.\n"};
inline constexpr Text TableIncompleteOneLeft{
    0, u"Die Datei ist unvollständig: Von ihren %2 Datensätzen ist nur einer vorhanden.\n"};
inline constexpr Text TableIncompleteNoneLeft{
    0, u"Die Datei ist unvollständig: Von ihren %2 Datensätzen ist keiner vorhanden.\n"};
inline constexpr Text TableIncompleteOnlyOne{
    0, u"Die Datei ist unvollständig: Der einzige Datensatz ist nicht vorhanden.\n"};
// The same for a mask table, whose records are the mask's objects.
inline constexpr Text MaskIncompleteCount{
    0, u"Die Datei ist unvollständig: Von ihren %2 Maskenobjekten sind nur %1 vorhanden.\n"};
inline constexpr Text MaskIncompleteOneLeft{
    0, u"Die Datei ist unvollständig: Von ihren %2 Maskenobjekten ist nur eines vorhanden.\n"};
inline constexpr Text MaskIncompleteNoneLeft{
    0, u"Die Datei ist unvollständig: Von ihren %2 Maskenobjekten ist keines vorhanden.\n"};
inline constexpr Text MaskIncompleteOnlyOne{
    0, u"Die Datei ist unvollständig: Das einzige Maskenobjekt ist nicht vorhanden.\n"};
// After one of the four above and the path, when the address window opens such a file.
inline constexpr Text TableIncompleteOpened{
    0, u"Sie wird mit den vorhandenen Datensätzen geöffnet. Bitte stellen Sie die Datei aus "
       u"einer Datensicherung wieder her, um die fehlenden zurückzuerhalten."};
inline constexpr Text TableIncompleteOpenedEmpty{
    0, u"Sie wird ohne Datensätze geöffnet. Bitte stellen Sie die Datei aus einer "
       u"Datensicherung wieder her."};
// A write into a table that another program replaced since it was opened, before the path.
inline constexpr Text FileReplacedMeanwhile{
    0, u"Die Datei wurde inzwischen durch eine andere ersetzt, etwa aus einer Datensicherung. "
       u"Damit nichts in die ersetzte Datei geschrieben wird, wurde nicht gespeichert. Bitte "
       u"schließen Sie das Fenster und öffnen Sie die Datei erneut.\n"};
// After the file's loss found at a new record's save: what became of the record.
inline constexpr Text NewRecordNotYetSaved{
    0, u"Der neue Datensatz ist noch nicht gespeichert: Er nähme den Platz des ersten fehlenden "
       u"ein. Stellen Sie die Datei aus einer Datensicherung wieder her, oder speichern Sie "
       u"erneut, um ihn trotzdem anzulegen."};
// After the reason of a refused new record (TableIncompleteNoAppendHere) and the path: what
// stays as it was, then what to do in an address file and its secondary addresses, which
// reorganising sets right.
inline constexpr Text AppendRefusedFileKept{0, u"Die Datei bleibt unverändert."};
inline constexpr Text AppendRefusedInputKept{
    0, u"Die Datei bleibt unverändert, und Ihre Eingabe bleibt erhalten."};
inline constexpr Text TableIncompleteReorganiseAdvice{
    0, u"Bitte stellen Sie die Datei aus einer Datensicherung wieder her oder reorganisieren Sie "
       u"die Adressdatei (Datei\u00A0>\u00A0Reorganisieren)."};
// A record to be read or written that the file no longer holds: another program cut the file
// short since the record was read. The path follows.
inline constexpr Text RecordLostMeanwhile{
    0, u"Die Datei wurde inzwischen gekürzt und enthält den Datensatz nicht mehr. Bitte stellen "
       u"Sie die Datei aus einer Datensicherung wieder her.\n"};
// A memo file that cannot be read where a record refers to it, said once when such a record is
// first shown; the memo file's path and MemoUnreadableAdvice follow. How many records are hit is
// not known without reading them all: the words hold for one and for many.
inline constexpr Text MemoFileUnreadable{
    0, u"Die Notizen, Stichwörter und Dokumente eines oder mehrerer Datensätze konnten nicht "
       u"gelesen werden. Die Datei ist beschädigt oder unvollständig:\n"};
// A memo file shorter than its header says, found as the address file opens: the first sentence,
// the memo file's path, then what is lost, what stays and what to do.
inline constexpr Text MemoFileIncomplete{
    0, u"Die Memodatei der Adressdatei ist unvollständig oder beschädigt."};
inline constexpr Text MemoFileIncompleteOpened{
    0, u"Sie ist kürzer, als ihr Dateikopf angibt: Notizen, Stichwörter und Dokumente, die am "
       u"Ende der Datei standen, fehlen. Adressen, die das betrifft, zeigen sie leer und können "
       u"nicht geändert werden, damit beim Speichern nichts davon verloren geht. Die Datei bleibt "
       u"unverändert. Bitte stellen Sie die Memodatei aus einer Datensicherung wieder her; damit "
       u"kommen sie zurück."};
inline constexpr Text MemoUnreadableAdvice{
    0, u"Solche Datensätze zeigen sie leer und können nicht geändert werden, damit beim "
       u"Speichern nichts davon verloren geht. Bitte stellen Sie die Datei aus einer "
       u"Datensicherung wieder her; damit kommen sie zurück."};
// Changing a record whose memo cannot be read would write the empty stand-in over it; the memo
// file's path follows the first sentence (RefusalWithPathText).
inline constexpr Text MemoUnreadableNoChange{
    0, u"Der Datensatz kann nicht geändert werden: Seine Notizen, Stichwörter und Dokumente "
       u"konnten nicht gelesen werden; beim Speichern würden sie verloren gehen. Bitte stellen Sie "
       u"die Datei aus einer Datensicherung wieder her; damit kommen sie zurück."};
// A list kept in a table of its own whose entries cannot be read, laid out as a damaged mask:
// what is wrong (a damage of the table's header, the records it lost, or EntriesOfAnotherKind),
// the path, then which list it is and EntriesUnreadable.
inline constexpr Text KeywordCatalogueUnreadable{
    0, u"Der Stichwörter-Katalog konnte nicht gelesen werden."};
inline constexpr Text DocumentCatalogueUnreadable{
    0, u"Der Dokumente-Katalog konnte nicht gelesen werden."};
inline constexpr Text TextModulesUnreadable{0, u"Die Textbausteine konnten nicht gelesen werden."};
inline constexpr Text ServicesUnreadable{
    0, u"Die Liste der Internet-Suchdienste konnte nicht gelesen werden."};
inline constexpr Text EntriesOfAnotherKind{
    0, u"Die Datei ist beschädigt oder hat nicht den Aufbau dieser Liste."};
inline constexpr Text EntriesUnreadable{
    0, u"Die Adressen selbst sind davon nicht betroffen. Damit keine Einträge verloren gehen, wird "
       u"die Datei nicht geändert. Bitte stellen Sie sie aus einer Datensicherung wieder her."};
// A run over many records passed over those whose memo cannot be read; the count of records
// changed, then the one passed over by name (or the first of them and their count) and the
// memo file's path follow.
inline constexpr Text RecordsChangedCount{0, u"Geänderte Datensätze: %1.\n"};
// A record without a name, by its address number.
inline constexpr Text RecordNumberName{0, u"Nr. %1"};
inline constexpr Text OneRecordLeftOut{
    0, u"Der Datensatz „%1“ wurde nicht geändert, weil seine Notizen, Stichwörter und Dokumente "
       u"nicht gelesen werden konnten; beim Speichern wären sie verloren gegangen. Bitte stellen "
       u"Sie die Datei aus einer Datensicherung wieder her:\n"};
inline constexpr Text RecordsLeftOut{
    0, u"%1 Datensätze wurden nicht geändert, als erster „%2“, weil ihre Notizen, Stichwörter "
       u"und Dokumente nicht gelesen werden konnten; beim Speichern wären sie verloren gegangen. "
       u"Bitte stellen Sie die Datei aus einer Datensicherung wieder her:\n"};
// A new record would go over what the file still holds of the first record it lost: the first
// sentence, then the path (AppendRefusedText), then the reason, what is kept and the advice.
inline constexpr Text TableIncompleteNoAppendHere{
    0, u"Der Datensatz kann nicht angelegt werden: Die Datei ist unvollständig, und er würde "
       u"überschreiben, was vom ersten fehlenden Datensatz noch vorhanden ist."};
// Packing a table cut short kept what it held of its first lost record; its number in the damaged
// file and the path follow.
inline constexpr Text PartOfALostRecordKept{
    0, u"Die Datei war unvollständig: Vom Datensatz Nr. %1 war nur ein Teil vorhanden. Er ist mit "
       u"den vollständig erhaltenen Feldern geblieben, die übrigen Felder sind leer.\n"};
// The same, naming the entry the kept part holds ("%2").
inline constexpr Text PartOfALostEntryKept{
    0, u"Die Datei war unvollständig: Vom Datensatz Nr. %1 („%2“) war nur ein Teil vorhanden. Er "
       u"ist mit den vollständig erhaltenen Feldern geblieben, die übrigen Felder sind leer.\n"};
// A table whose header contradicts itself, refused before anything is read or written; the path
// follows.
inline constexpr Text TableHeaderBeyondFile{
    0, u"Die Datei ist beschädigt: Der Dateikopf gibt eine Länge an, die über das Dateiende "
       u"hinausreicht.\n"};
// A table of the program's own that begins as a table does but ends before its header does: cut
// short, not damaged; the path follows.
inline constexpr Text TableHeaderCut{
    0, u"Die Datei ist unvollständig: Sie endet, bevor ihr Dateikopf vollständig ist.\n"};
inline constexpr Text TableHeaderLengthWrong{
    0, u"Die Datei ist beschädigt: Die Länge ihres Dateikopfs passt nicht zu ihren "
       u"Feldbeschreibungen.\n"};
inline constexpr Text TableFieldTypeWrong{
    0, u"Die Datei ist beschädigt: Die Beschreibung eines Feldes nennt einen unbekannten "
       u"Feldtyp.\n"};
inline constexpr Text TableFieldLengthWrong{
    0, u"Die Datei ist beschädigt: Ein Feld hat eine Länge, die sein Feldtyp nicht zulässt.\n"};
inline constexpr Text TableRecordLengthWrong{
    0, u"Die Datei ist beschädigt: Die Satzlänge stimmt nicht mit der Summe der Feldlängen "
       u"überein.\n"};
// A table of the program's own whose first bytes no longer read as a table's.
inline constexpr Text TableHeaderUnreadable{
    0, u"Die Datei ist beschädigt: Der Dateikopf kann nicht gelesen werden.\n"};
// After each of the damages above and the path: what to do.
inline constexpr Text TableDamagedAdvice{
    0, u"Bitte stellen Sie die Datei aus einer Datensicherung wieder her."};
inline constexpr Text FileBuildFailed{20115, u"Fehler während des Aufbaus der Datei:\n"};
// Follow the reason a table of the program folder could not be made there.
inline constexpr Text GetTheWriteRight{
    0, u"Bitte lassen Sie sich das Schreibrecht für dieses Verzeichnis geben."};
inline constexpr Text GetTheFileWriteRight{
    0, u"Bitte lassen Sie sich das Schreibrecht für die Datei geben."};
inline constexpr Text LiftWriteProtection{
    0, u"Bitte heben Sie den Schreibschutz des Datenträgers auf."};
// After the reason a list's file (text modules, keywords, documents) could not be made: the
// window shows it empty, as it is.
inline constexpr Text NoEntriesStoredYet{
    0, u"Es sind noch keine Einträge gespeichert. Die Liste kann erst gespeichert werden, wenn die "
       u"Datei angelegt werden kann."};
inline constexpr Text RenameTheFolder{
    0, u"Bitte benennen Sie das Verzeichnis um oder entfernen Sie es."};
inline constexpr Text FileCloseFailed{20119, u"Fehler beim Schließen der Datei!"};
inline constexpr Text FileCreateDiskFull{
    20127, u"Die Datei konnte nicht angelegt werden! Auf dem Datenträger ist kein Platz mehr."};
// After the reason of 20127 or 20005 where the favourites file could not be made, or had no room,
// for the first of them; and where the room ran out after some were added.
// After the reason the favourites file could not be made when the manager opens.
inline constexpr Text NoFavouritesStoredYet{0, u"Es sind noch keine Favoriten gespeichert."};
inline constexpr Text FavouritesNoneAdded{0,
                                          u"Es wurde kein Datensatz zu den Favoriten hinzugefügt."};
inline constexpr Text FavouritesAddedKept{
    0, u"Die bis dahin hinzugefügten Favoriten bleiben gespeichert; ihre Anzahl nennt die "
       u"folgende Meldung."};
inline constexpr Text TableLockFailed{
    20367,
    u"Die Datei ist bereits gesperrt! Ein erforderlicher Sperrversuch ist fehlgeschlagen!\n"};
inline constexpr Text RecordLockedForWrite{
    20123, u"Der Datensatz ist bereits gesperrt! Das Zurückschreiben der Daten ist zurzeit "
           u"nicht möglich. Bitte wiederholen."};
inline constexpr Text RecordExistsAlready{
    20124, u"Der Datensatz existiert bereits! Die Daten können nicht doppelt angelegt werden."};
inline constexpr Text RecordWriteFailed{20125, u"Fehler beim Schreiben des Datensatzes!"};
inline constexpr Text RecordWriteDiskFull{
    20126, u"Fehler beim Schreiben des Datensatzes! Auf dem Datenträger ist kein Platz mehr."};
// What a record that could not be written leaves, after the path of 20126 or 20125, and what to
// do once room is free, after the advice of 20005.
inline constexpr Text FormInputKept{
    0, u"Ihre Eingaben bleiben im Formular, sind aber noch nicht gespeichert."};
inline constexpr Text FormSaveAgain{0, u"Speichern Sie den Datensatz dann erneut."};
inline constexpr Text CellInputKept{
    0, u"Ihre Eingabe bleibt in der Zelle, ist aber noch nicht gespeichert."};
inline constexpr Text CellSaveAgain{0, u"Drücken Sie dann erneut die Eingabetaste."};
inline constexpr Text DialogInputKept{
    0, u"Ihre Eingaben bleiben im Dialog, sind aber noch nicht gespeichert."};
inline constexpr Text DialogSaveAgain{0, u"Klicken Sie dann erneut auf „OK“."};
// The index waits for room on the disk to be built anew: the room it needs and the room free
// (RoomKilobytes or RoomMegabytes). Said after a record stored without it, and
// before a read in its order that cannot be.
inline constexpr Text IndexWaitsForRoom{
    0, u"Auf dem Datenträger ist kein Platz mehr für den Index der Datei: Er braucht etwa %1, "
       u"frei sind %2. Bitte löschen Sie die unnötigen Dateien; der Index wird neu aufgebaut, "
       u"sobald genug Platz ist."};
// The same at the opening, where the index must be built anew first: the room that must be free
// for the build (more than the index takes), and the room free; the path follows.
inline constexpr Text IndexNeedsRoomToOpen{
    0, u"Die Datei kann nicht geöffnet werden: Der Index der Datei muss neu aufgebaut werden, und "
       u"auf dem Datenträger ist dafür nicht genug Platz. Zum Aufbau müssen etwa %1 frei sein, "
       u"frei sind %2. Bitte löschen Sie die unnötigen Dateien und öffnen Sie die Datei erneut."};
// A room on the disk in kilobytes or megabytes.
inline constexpr Text RoomKilobytes{0, u"%1 KB"};
inline constexpr Text RoomMegabytes{0, u"%1 MB"};
inline constexpr Text RecordStoredIndexWaits{0, u"Der Datensatz ist gespeichert."};
inline constexpr Text DeleteWaitsForIndex{0, u"Der Datensatz kann zurzeit nicht gelöscht werden."};
inline constexpr Text IndexOrderWaits{
    0, u"In der Sortierung der Datei kann zurzeit weder geblättert noch gesucht werden."};
// The index file's path follows on a line of its own, then RecordIndexRebuiltLater.
inline constexpr Text RecordIndexNotWritten{
    0, u"Der Index der Datei konnte nicht geschrieben werden:"};
inline constexpr Text RecordIndexRebuiltLater{
    0, u"Der Datensatz ist aber gespeichert; der Index wird beim nächsten Zugriff auf die Datei "
       u"neu aufgebaut."};
// An index file found damaged (%1 its path), as the damaged table header is told.
inline constexpr Text IndexRebuiltDamaged{
    0, u"Die Indexdatei war beschädigt:\n%1\nSie wurde aus den Datensätzen neu aufgebaut."};
inline constexpr Text IndexDamagedNotRebuilt{
    0, u"Die Indexdatei ist beschädigt:\n%1\nSie konnte jetzt nicht neu aufgebaut werden; das "
       u"wird beim nächsten Zugriff auf die Datei wieder versucht. Bis dahin können Suchen und "
       u"Sortierungen unvollständig sein."};
// A check before a save (the address number's, the duplicate check) that could not read the
// index; the reason (a ReadFailed text or IndexWaitsForRoom) follows. The form stays in edit.
inline constexpr Text AddressNumberNotChecked{
    0, u"Die Adressen-Nummer konnte nicht auf doppelte Vergabe geprüft werden. %1 Der Datensatz "
       u"ist nicht gespeichert; bitte speichern Sie ihn erneut."};
inline constexpr Text DuplicatesNotChecked{
    0, u"Die Dublettenkontrolle konnte nicht durchgeführt werden. %1 Der Datensatz ist nicht "
       u"gespeichert; bitte speichern Sie ihn erneut."};
inline constexpr Text FileOpenByAnotherUser{
    0, u"Die Datei wird von einem anderen Benutzer bearbeitet und kann nicht ersetzt werden."};
// After FileOpenByAnotherUser and the path: what the user can do.
inline constexpr Text ReplaceWaitsForTheFile{
    0, u"Sobald kein anderer Benutzer die Datei mehr geöffnet hat, wählen Sie den Befehl erneut."};
// The same where the file was chosen in a file dialog, which stays open.
inline constexpr Text ReplaceChooseAnotherFile{
    0, u"Bitte wählen Sie einen anderen Namen oder ein anderes Verzeichnis, oder wählen Sie die "
       u"Datei erneut, sobald kein anderer Benutzer sie mehr geöffnet hat."};
inline constexpr Text ReadFailedLocked{
    0, u"Die Datei ist zurzeit von einem anderen Benutzer gesperrt."};
inline constexpr Text ReadFailedDamaged{0, u"Der Index der Datei ist beschädigt."};
inline constexpr Text ReadFailedOther{0, u"Der Index der Datei konnte nicht gelesen werden."};
inline constexpr Text RecordLockedForDelete{
    20129, u"Datensatz ist bereits gesperrt! Das Löschen der Daten ist zurzeit nicht möglich."};
inline constexpr Text Indexing{20122, u"Die Datei wird indiziert. Bitte warten."};
inline constexpr Text StatusIndexing{10010, u" Indizieren"};
inline constexpr Text StatusWriting{10012, u" Schreiben"};
inline constexpr Text ExtensionReserved{
    20150, u"Diese Dateiendung ist reserviert! Bitte andere Endung (Suffix) verwenden."};
inline constexpr Text FileNameTaken{
    20151, u"Eine Datei mit diesem Namen ist schon vorhanden! Bitte ändern."};

// Mask table
// A mask table of a field count no version had, followed by its path and the advice. The
// addresses are in a file of their own: the mask file is what is restored, and no new file with
// records imported is made (which would hold only what its new mask has fields for).
inline constexpr Text MaskOldOrDamaged{20236,
                                       u"Die Maskendatei hat altes Format oder ist beschädigt!"};
inline constexpr Text MaskOldOrDamagedAdvice{
    0, u"Die Adressen selbst sind davon nicht betroffen. Bitte stellen Sie die Maskendatei aus "
       u"einer Datensicherung wieder her."};
// Companion files of an address file missing where it is opened: what the file holds, its path
// after the first sentence, then what to do.
inline constexpr Text MemoFileMissing{
    0, u"Die Memodatei der Adressdatei fehlt. Sie enthält die Notizen, Stichwörter und Dokumente "
       u"der Adressen; ohne sie kann die Adressdatei nicht geöffnet werden. Bitte stellen Sie die "
       u"Memodatei aus einer Datensicherung wieder her."};
inline constexpr Text SecondaryTableMissing{
    0, u"Die Datei der Nebenadressen fehlt. Die Adressen selbst sind davon nicht betroffen; ohne "
       u"sie kann die Adressdatei aber nicht geöffnet werden. Bitte stellen Sie die Datei der "
       u"Nebenadressen aus einer Datensicherung wieder her."};
// The same table with a damaged header, after the damage and its path.
inline constexpr Text SecondaryTableDamaged{
    0, u"Es ist die Datei der Nebenadressen. Die Adressen selbst sind davon nicht betroffen; ohne "
       u"sie kann die Adressdatei aber nicht geöffnet werden. Die Datei bleibt unverändert. Bitte "
       u"stellen Sie die Datei der Nebenadressen aus einer Datensicherung wieder her."};
// The same table cut short, after what it lost and its path, as the address file opens.
inline constexpr Text SecondaryIncompleteOpened{
    0,
    u"Es ist die Datei der Nebenadressen; die Adressen selbst sind davon nicht betroffen. Die "
    u"Adressdatei wird mit den vorhandenen Nebenadressen geöffnet. Bitte stellen Sie die Datei "
    u"der Nebenadressen aus einer Datensicherung wieder her, um die fehlenden zurückzuerhalten."};
inline constexpr Text SecondaryIncompleteOpenedEmpty{
    0, u"Es ist die Datei der Nebenadressen; die Adressen selbst sind davon nicht betroffen. Die "
       u"Adressdatei wird ohne Nebenadressen geöffnet. Bitte stellen Sie die Datei der "
       u"Nebenadressen aus einer Datensicherung wieder her."};
// The address table or its mask with a damaged header, cut inside it or empty, after the damage
// and the path: what the file holds, that the address file cannot open without it, that it stays
// as it is, and what to do.
inline constexpr Text AddressTableDamaged{
    0, u"In dieser Datei stehen die Adressen; ohne einen lesbaren Dateikopf kann sie nicht "
       u"geöffnet werden. Die Datei bleibt unverändert. Bitte stellen Sie die Datei aus einer "
       u"Datensicherung wieder her."};
inline constexpr Text MaskTableDamaged{
    0, u"Es ist die Maskendatei der Adressdatei; sie enthält deren Formular. Die Adressen selbst "
       u"sind davon nicht betroffen; ohne sie kann die Adressdatei aber nicht geöffnet werden. Die "
       u"Datei bleibt unverändert. Bitte stellen Sie die Maskendatei aus einer Datensicherung "
       u"wieder her."};
// A mask file that is no table, before the mask's advice: its first bytes are not a table's.
inline constexpr Text MaskOfNoKnownFormat{
    0, u"Die Datei hat kein bekanntes Format: Der Dateikopf ist beschädigt, oder es ist keine "
       u"Maskendatei."};
// A mask table cut short, after what it lost and its path: what the window shows, what becomes of
// the lost objects and what to do. The addresses are in a file of their own.
inline constexpr Text MaskIncomplete{
    0, u"Die Maske zeigt nur die erhaltenen Felder und Objekte; die Adressen selbst sind davon "
       u"nicht betroffen. Um die verlorenen zurückzuholen, stellen Sie die Maskendatei aus einer "
       u"Datensicherung wieder her. Speichern Sie die Maske im Maskendesigner (Format > "
       u"Maske), fehlen die verlorenen darin auf Dauer."};
// The same, in the mask designer.
inline constexpr Text MaskIncompleteInDesigner{
    0, u"Der Designer zeigt nur die erhaltenen Objekte; Speichern schreibt die Maske ohne die "
       u"verlorenen. Um sie zurückzuholen, schließen Sie den Designer, ohne zu speichern, und "
       u"stellen Sie die Maskendatei aus einer Datensicherung wieder her."};
// The mask of a file chosen as a template, cut short (after what it lost and its path).
inline constexpr Text MaskTemplateIncomplete{
    0, u"Die Maske dieser Datei wird nicht als Vorlage übernommen. Bitte wählen Sie eine andere "
       u"Vorlage, oder stellen Sie die Maskendatei aus einer Datensicherung wieder her."};
inline constexpr Text NewMaskBuildFailed{
    20237, u"Fehler während des Aufbaus der neuen Datei! Die Änderungen im Maskenaufbau werden "
           u"nicht berücksichtigt."};
inline constexpr Text FileCopyFailed{20212, u"Fehler beim Kopieren der Datei!"};

// Secondary addresses
inline constexpr Text SecondaryAddressTitle{12410, u"Nebenadresse"};
inline constexpr Text SecondaryDescriptionChanged{
    20312, u"Die Beschreibung der Nebenadressendatei wurde unzulässig geändert!"};

// Format catalogues
inline constexpr Text TableNameExists{20263, u"Tabelle mit eingegebenem Namen ist bereits "
                                             u"vorhanden! Wollen Sie das Format trotzdem anlegen?"};
inline constexpr Text FormatNameExists{20283,
                                       u"Format mit eingegebenem Namen ist bereits "
                                       u"vorhanden! Wollen Sie das Format trotzdem anlegen?"};
inline constexpr Text DefaultColumnTitle{12271, u"Text"};
inline constexpr Text FormatEntryTooLong{
    0, u"Ein Objekt des Formats ist zu lang zum Speichern (höchstens 254 Zeichen). Bitte "
       u"kürzen Sie den Titel, die Feldliste oder den Pfad."};
inline constexpr Text FormatTooManyObjects{
    0, u"Das Format hat mehr Objekte, als gespeichert werden können."};
// A catalogue cut short (the message of a table cut short, then its path, comes first): what
// follows from it when it is opened or chosen as a template, and for a save or a deletion
// refused.
inline constexpr Text CatalogueIncompleteOpened{
    0, u"Bis die Datei aus einer Datensicherung wiederhergestellt ist, werden in ihr keine Formate "
       u"gespeichert oder gelöscht."};
inline constexpr Text CatalogueIncompleteNotSaved{
    0, u"Das Format wurde nicht gespeichert. Bitte stellen Sie die Datei aus einer "
       u"Datensicherung wieder her."};
inline constexpr Text TemplateIncomplete{
    0, u"Die Formate dieser Datei werden nicht als Vorlage übernommen. Bitte wählen Sie eine "
       u"andere Vorlage, oder stellen Sie die Datei aus einer Datensicherung wieder her."};
inline constexpr Text CatalogueIncompleteNotDeleted{
    0, u"Das Format wurde nicht gelöscht. Bitte stellen Sie die Datei aus einer Datensicherung "
       u"wieder her."};
// A catalogue whose header is damaged or cut (the damage, then its path, comes first): which
// formats it holds and what cannot be done with them, by its kind; then CatalogueDamagedAdvice.
inline constexpr Text TableLayoutsDamaged{0,
                                          u"Die Formate der Tabellenansicht stehen in dieser "
                                          u"Datei; solange sie beschädigt oder unvollständig ist, "
                                          u"können sie weder gezeigt noch geändert werden."};
inline constexpr Text ListFormatsDamaged{0,
                                         u"Die Listenformate stehen in dieser Datei; solange sie "
                                         u"beschädigt oder unvollständig ist, können sie weder "
                                         u"gedruckt noch geändert werden."};
inline constexpr Text LabelFormatsDamaged{0,
                                          u"Die Etikettenformate stehen in dieser Datei; solange "
                                          u"sie beschädigt oder unvollständig ist, können sie "
                                          u"weder gedruckt noch geändert werden."};
inline constexpr Text CardFormatsDamaged{0,
                                         u"Die Karteikartenformate stehen in dieser Datei; solange "
                                         u"sie beschädigt oder unvollständig ist, können sie "
                                         u"weder gedruckt noch geändert werden."};
inline constexpr Text CatalogueDamagedAdvice{
    0, u"Die Adressen selbst sind davon nicht betroffen. Bitte stellen Sie die Datei aus einer "
       u"Datensicherung wieder her."};

// Password prompts
inline constexpr Text PasswordMissing{20012, u"Passwort nicht vorhanden! Bitte korrigieren."};
inline constexpr Text WrongPassword{20297, u"Falsches Passwort!"};
inline constexpr Text WrongPasswordLastTry{20313,
                                           u"Falsches Passwort! Das ist der letzte Versuch."};
inline constexpr Text PasswordTitle{0, u"Passwort..."};
inline constexpr Text PasswordLabel{0, u"&Passwort:"};
inline constexpr Text PasswordConfirmLabel{0, u"&Bestätigung:"};

// Record ranges
inline constexpr Text RangeTitle{0, u"Zuordnen..."};
inline constexpr Text RangeGroup{0, u"Datenbereich"};
inline constexpr Text RangeAll{0, u"Alle Datensät&ze"};
inline constexpr Text RangeFound{0, u"&Gefundene Datensätze"};
inline constexpr Text RangeCurrent{0, u"A&ktueller Datensatz"};
inline constexpr Text RangeMarkedOne{0, u"&Markierter Datensatz"};
inline constexpr Text RangeMarkedMany{12182, u"&Markierte Datensätze ("};
inline constexpr Text AddToAddressBookTitle{12495, u"Zufügen in E-Mail-Adressbuch..."};

// Field checks
inline constexpr Text AddressNumberInUse{20485, u"Die Adressen-Nummer ist bereits vorhanden! Soll "
                                                u"die Nummer automatisch hochgezählt werden?"};
inline constexpr Text DuplicateListTitle{12535, u"Dublette? ("};
inline constexpr Text ChosenRecord{20162, u"Ausgewählter Datensatz."};

} // namespace text
