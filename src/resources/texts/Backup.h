// Texts of the backup archive, its restore and the reorganisation of an address file.
#pragma once

#include "resources/Text.h"

namespace text {

// Backing up
inline constexpr Text BackupDialogTitle{633, u"Dateien sichern..."};
inline constexpr Text BackupCommandStatus{0, u"Sichern in Archiv."};
inline constexpr Text ColumnFileName{12213, u"Dateiname"};
inline constexpr Text ColumnSize{12214, u"Größe"};
inline constexpr Text ColumnChanged{12215, u"Geändert am"};
inline constexpr Text BackupSaveAsTitle{12416, u"Sichern als..."};
inline constexpr Text BackupProgressTitle{12224, u"Sichern..."};
inline constexpr Text BackupProgressLabel{12512, u"Bisher gesichert:"};
inline constexpr Text BackupResultFiles{12226, u"Dateien:"};
inline constexpr Text ArchiveLabel{12227, u"Archiv:"};
// The dialog's label of the archive, whose letter leads to the button that chooses another.
inline constexpr Text ArchiveChoiceLabel{0, u"A&rchiv:"};
inline constexpr Text BackupResultCompression{12228, u"Komprimierung:"};
inline constexpr Text ArchiveFilter{12443, u"TVN-Archiv (*.sav)"};
inline constexpr Text LabelTotalSize{0, u"Gesamtgröße:"};
inline constexpr Text LabelRecorder{0, u"&Erfasser:"};
inline constexpr Text LabelDate{0, u"&Datum:"};
inline constexpr Text LabelRemark{0, u"&Bemerkung:"};
inline constexpr Text BackupPasswordButton{0, u"&Passwort"};
inline constexpr Text ReplaceArchive{20210,
                                     u"Die Datei existiert bereits! Soll sie gelöscht werden?"};
inline constexpr Text ReadingFileFailed{20331, u"Fehler beim Lesen der Datei!"};
inline constexpr Text WritingFileFailed{20330, u"Fehler beim Schreiben der Datei!"};
// Follows 20005 when the disk filled up under the archive: the room it needs and the room free.
inline constexpr Text ArchiveNeedsRoom{0, u"Das Archiv braucht etwa %1, frei sind %2."};
// Follows them when an archive of that name was there before: the backup replaces it only once
// the new one is complete.
inline constexpr Text OlderArchiveKept{0, u"Das bisherige Archiv bleibt unverändert erhalten."};
// Follow the reason when the archive's folder takes no file (a write-protected medium, a folder
// the user has no right to), is gone, or holds an archive that may not be replaced: the dialog
// stays open with what was typed.
inline constexpr Text ArchiveOnOtherMedium{
    0, u"Bitte wählen Sie für das Archiv ein Verzeichnis auf einem anderen Datenträger."};
inline constexpr Text ArchiveGetTheRight{
    0, u"Bitte wählen Sie für das Archiv ein anderes Verzeichnis oder lassen Sie sich das "
       u"Schreibrecht dafür geben."};
inline constexpr Text ArchiveInExistingFolder{
    0, u"Bitte wählen Sie für das Archiv ein vorhandenes Verzeichnis."};
inline constexpr Text ArchiveUnderOtherName{
    0, u"Bitte wählen Sie für das Archiv einen anderen Namen oder ein anderes Verzeichnis."};
inline constexpr Text FilesBackedUp{20333, u"Dateien erfolgreich gesichert!"};
inline constexpr Text FileTooLargeForArchive{
    20871, u"Die Datei ist zu groß für ein Archiv (höchstens 4 GB je Datei):\n"};
inline constexpr Text ArchiveIsSavedOrOpen{
    20872, u"Das Archiv darf keine Datei sein, die gesichert wird oder geöffnet ist. Bitte einen "
           u"anderen Namen wählen."};

// Restoring
inline constexpr Text RestoreDialogTitle{708, u"Dateien restaurieren..."};
inline constexpr Text RestoreOpenTitle{12432, u"Wiederherstellen..."};
inline constexpr Text SetRestoreFolder{12502, u"Verzeichnis festlegen"};
inline constexpr Text UserEntries{0, u"Benutzer-Eingaben"};
inline constexpr Text WrongFile{20329, u"Falsche Datei! Die Datei kann nicht bearbeitet werden."};
// The lead-in of a backup that is damaged, where WrongFile leads a file that is no backup.
inline constexpr Text DamagedBackup{
    0, u"Beschädigte Sicherung! Die Dateien können aus ihr nicht wiederhergestellt werden."};
// Follows a damaged backup's reason, below its path.
inline constexpr Text UseAnotherBackup{
    0, u"Bitte stellen Sie die Datei aus einer anderen, älteren Sicherung wieder her."};
// Follows ArchiveChangedMeanwhile and the archive's path.
inline constexpr Text RestoreAgain{0, u"Bitte starten Sie die Wiederherstellung erneut."};
// Why an archive is refused: each follows WrongFile or DamagedBackup and the archive's path, each
// on a line of its own; what to do follows in the same line.
inline constexpr Text ArchiveEndsInsideEntry{
    0, u"Die Sicherung ist unvollständig: Sie endet mitten in ihrem %1. Eintrag, und die Liste "
       u"der gesicherten Dateien an ihrem Ende fehlt.\n"};
inline constexpr Text ArchiveListUnreadable{
    0, u"Die Sicherung ist beschädigt: Die Liste der gesicherten Dateien an ihrem Ende lässt "
       u"sich nicht entpacken.\n"};
inline constexpr Text ArchiveIsNoBackup{
    0, u"Die Datei ist keine Sicherung: Sie wurde nicht mit „Datei sichern“ angelegt."};
// Follows ArchiveIsNoBackup.
inline constexpr Text ChooseBackupArchive{
    0, u"Bitte wählen Sie das Archiv, in dem die Dateien gesichert wurden (TVN-Archiv, *.sav)."};
inline constexpr Text ArchiveLengthsDisagree{
    0, u"Die Sicherung ist beschädigt: Die Längen ihrer Einträge passen nicht zur Liste der "
       u"gesicherten Dateien.\n"};
// Stands alone, before the archive's path.
inline constexpr Text ArchiveChangedMeanwhile{
    0, u"Die Sicherung wurde geändert, nachdem ihre Liste der gesicherten Dateien gelesen "
       u"wurde."};
// %1 the name of the saved file.
inline constexpr Text ArchiveEntryUnreadable{
    0, u"Die Sicherung ist beschädigt: Die gesicherte Datei „%1“ lässt sich nicht entpacken. Im "
       u"Zielverzeichnis wurde nichts verändert.\n"};
// Under the list of a backup whose list already shows damage: %1 the names of the files whose
// entries in it are unreadable, each in quotes; UseAnotherBackup follows, after a space.
inline constexpr Text ListShowsDamage{
    0, u"Die Liste der gesicherten Dateien ist beschädigt: Die Angaben zu %1 sind unleserlich."};
// Follows ListShowsDamage when a name is unreadable, before UseAnotherBackup.
inline constexpr Text DamagedNameNotRestored{
    0, u"Eine Datei mit unleserlichem Namen kann nicht wiederhergestellt werden."};
// Follows 20005 and the target folder when its room is too small for the files to restore.
inline constexpr Text RestoreNeedsRoom{0, u"Die Wiederherstellung braucht etwa %1, frei sind %2."};
// Follows the reason of a restore that failed while writing: what it wrote is taken back.
inline constexpr Text TargetFolderUnchanged{0, u"Im Zielverzeichnis wurde nichts verändert."};
// Follow TargetFolderUnchanged when the target folder takes no file, is gone, or holds a file that
// may not be replaced: the dialog stays open for another folder.
inline constexpr Text RestoreToOtherMedium{
    0, u"Bitte wählen Sie ein Zielverzeichnis auf einem anderen Datenträger."};
inline constexpr Text RestoreGetTheRight{
    0, u"Bitte wählen Sie ein anderes Zielverzeichnis oder lassen Sie sich das Schreibrecht dafür "
       u"geben."};
inline constexpr Text RestoreToExistingFolder{0,
                                              u"Bitte wählen Sie ein vorhandenes Zielverzeichnis."};
inline constexpr Text RestoreToOtherFolder{0, u"Bitte wählen Sie ein anderes Zielverzeichnis."};
// After TargetFolderUnchanged when another user has the file to be replaced open: the dialog
// stays open for another try.
inline constexpr Text RestoreWaitsForTheFile{
    0, u"Sobald kein anderer Benutzer die Datei mehr geöffnet hat, klicken Sie im Dialog "
       u"„Dateien restaurieren“ erneut auf „OK“."};
inline constexpr Text NoRestoreFolder{
    20334, u"Wiederherstellungs-Verzeichnis nicht angegeben! Bitte korrigieren."};
inline constexpr Text ReplaceExistingVersion{
    20335, u"Im angegebenen Verzeichnis existiert bereits eine Version der Tolvarin-Datei! Soll "
           u"die Datei ersetzt werden?"};
inline constexpr Text UnsafeNameInArchive{20873,
                                          u"Das Archiv nennt einen unzulässigen Dateinamen:\n"};
inline constexpr Text StaleCompanionKept{
    20874, u"Die Datei wurde wiederhergestellt, aber eine ältere Begleitdatei konnte nicht "
           u"entfernt werden:\n"};

// Reorganising
// After 20117, the file and the reason, when another user has the file open.
inline constexpr Text ReorganiseWaitsForTheFile{
    0, u"Sobald kein anderer Benutzer die Adressdatei mehr geöffnet hat, reorganisieren Sie sie "
       u"erneut."};
// Follows 20005 and the address file when the disk has too little room to reorganise it.
inline constexpr Text ReorganiseNeedsRoom{0, u"Das Reorganisieren braucht etwa %1, frei sind %2."};
// Follows 20005 and the file when a reorganisation found too little room to build it anew.
inline constexpr Text ReorganiseKeptTheFile{0, u"Die Datei ist unverändert geblieben."};
inline constexpr Text ReorganiseQuestion{
    20143, u"Bitte beachten Sie, dass vor dem Reorganisieren eine Sicherung der Datei erstellt "
           u"werden sollte, um eventuelle Datenverluste zu vermeiden! Soll die Datei jetzt "
           u"reorganisiert werden?"};
inline constexpr Text Reorganising{20142, u"Datei wird reorganisiert. Bitte warten."};
inline constexpr Text StatusCompress{10009, u" Komprimieren"};
inline constexpr Text ReorganiseFailed{20144, u"Fehler beim Reorganisieren der Datei!"};
inline constexpr Text MemoPackFailed{20145, u"Fehler beim Packen der Memodatei!"};
inline constexpr Text FileReorganised{20321, u"Datei wurde reorganisiert."};
// Follows FileReorganised when a file cut short held part of a record: its number in that file,
// then (PartOfANamedRecordKept) the name it has by what survived.
inline constexpr Text PartOfARecordKept{
    0, u"Vom Datensatz Nr.\u00A0%1 war nur ein Teil in der Datei: Er ist mit den vollständig "
       u"erhaltenen Feldern geblieben, die übrigen Felder sind leer."};
inline constexpr Text PartOfANamedRecordKept{
    0,
    u"Vom Datensatz Nr.\u00A0%1 („%2“) war nur ein Teil in der Datei: Er ist mit den vollständig "
    u"erhaltenen Feldern geblieben, die übrigen Felder sind leer."};
// Follows FileReorganised when the part of a record a file cut short held kept no field whole
// with a value: no record is made of it.
inline constexpr Text PartOfARecordDropped{
    0, u"Vom Datensatz Nr.\u00A0%1 war nur ein Teil in der Datei, in dem kein Feld mit Inhalt "
       u"vollständig erhalten war: Er wurde entfernt."};
inline constexpr Text PartOfASecondaryAddressDropped{
    0, u"Von der Nebenadresse im Datensatz Nr.\u00A0%1 der Nebenadressen war nur ein Teil in der "
       u"Datei, in dem kein Feld mit Inhalt vollständig erhalten war: Sie wurde entfernt."};
// Follows PartOfARecordKept or PartOfANamedRecordKept when its address number was lost with the
// rest.
inline constexpr Text PartGotANumber{0, u" Er hat die neue Adressnummer %1 erhalten."};
// In place of PartGotANumber when secondary addresses point to the number no whole record holds
// and the header counts the part as the only record lost: the part takes it, then %2 is
// ItsSecondaryAddress or ItsSecondaryAddresses.
inline constexpr Text PartGotItsNumberBack{0, u" Er hat die Adressnummer %1 erhalten, zu der %2."};
// In place of PartOfARecordDropped when secondary addresses point to the lost record's number.
inline constexpr Text PartOfARecordLeftEmpty{
    0, u"Vom Datensatz Nr.\u00A0%1 war nur ein Teil in der Datei, in dem kein Feld mit Inhalt "
       u"vollständig erhalten war: Er ist als leere Adresse Nr.\u00A0%2 geblieben, zu der %3."};
inline constexpr Text ItsSecondaryAddress{0, u"seine Nebenadresse gehört"};
inline constexpr Text ItsSecondaryAddresses{0, u"seine %1 Nebenadressen gehören"};
// Follow the part's line, or FileReorganised, when the file lost records whole: their numbers in
// it.
inline constexpr Text LostRecordMissing{0, u"Der Datensatz Nr.\u00A0%1 fehlte ganz."};
inline constexpr Text LostRecordsMissing{0, u"Die Datensätze Nr.\u00A0%1 bis %2 fehlten ganz."};
// In place of LostRecordMissing when secondary addresses point to the number of the one record
// lost whole: an empty address with it holds them; %2 is ItsSecondaryAddressStands or
// ItsSecondaryAddressesStand.
inline constexpr Text LostRecordsSecondaryAddressesHosted{
    0, u"Der Datensatz Nr.\u00A0%1 fehlte ganz; %2 jetzt bei der leeren Adresse Nr.\u00A0%3."};
inline constexpr Text ItsSecondaryAddressStands{0, u"seine Nebenadresse steht"};
inline constexpr Text ItsSecondaryAddressesStand{0, u"seine %1 Nebenadressen stehen"};
// Follow LostRecordMissing or LostRecordsMissing, or stand alone, when secondary addresses point
// to numbers no address kept and nothing tells which record they belonged to: an empty address
// with each number holds them.
inline constexpr Text SecondaryAddressOfALostAddressHosted{
    0, u"Die Nebenadresse der nicht erhaltenen Adresse Nr.\u00A0%1 steht jetzt bei einer leeren "
       u"Adresse mit dieser Nummer."};
inline constexpr Text SecondaryAddressesOfALostAddressHosted{
    0, u"Die %2 Nebenadressen der nicht erhaltenen Adresse Nr.\u00A0%1 stehen jetzt bei einer "
       u"leeren Adresse mit dieser Nummer."};
inline constexpr Text SecondaryAddressesOfLostAddressesHosted{
    0,
    u"Die %1 Nebenadressen von %2 nicht erhaltenen Adressen stehen jetzt bei leeren Adressen mit "
    u"deren Nummern, von Nr.\u00A0%3 bis Nr.\u00A0%4."};
// Follow FileReorganised when the secondary-address table held part of a record: its number in
// that file, then the number of the address it belongs to, and (the Named ones) the name it has by
// what survived.
inline constexpr Text PartOfASecondaryAddressKept{
    0, u"Von der Nebenadresse im Datensatz Nr.\u00A0%1 der Nebenadressen, zur Adresse Nr.\u00A0%2, "
       u"war nur ein Teil in der Datei: Sie ist mit den vollständig erhaltenen Feldern geblieben, "
       u"die übrigen Felder sind leer."};
inline constexpr Text PartOfANamedSecondaryAddressKept{
    0,
    u"Von der Nebenadresse im Datensatz Nr.\u00A0%1 der Nebenadressen („%3“), zur Adresse "
    u"Nr.\u00A0%2, war nur ein Teil in der Datei: Sie ist mit den vollständig erhaltenen Feldern "
    u"geblieben, die übrigen Felder sind leer."};
inline constexpr Text PartOfASecondaryAddressHosted{
    0, u"Von der Nebenadresse im Datensatz Nr.\u00A0%1 der Nebenadressen war nur ein Teil in der "
       u"Datei, ohne die Nummer der Adresse, zu der sie gehört: Sie ist mit den vollständig "
       u"erhaltenen Feldern geblieben und steht jetzt bei der neuen, leeren Adresse Nr.\u00A0%2."};
inline constexpr Text PartOfANamedSecondaryAddressHosted{
    0,
    u"Von der Nebenadresse im Datensatz Nr.\u00A0%1 der Nebenadressen („%3“) war nur ein Teil in "
    u"der Datei, ohne die Nummer der Adresse, zu der sie gehört: Sie ist mit den vollständig "
    u"erhaltenen Feldern geblieben und steht jetzt bei der neuen, leeren Adresse Nr.\u00A0%2."};
// Follows any of them when its own number was lost with the rest.
// Its number is the next free one, which may well be the one it had.
inline constexpr Text SecondaryPartGotANumber{0, u" Sie hat die Nebenadressnummer %1 erhalten."};

} // namespace text
