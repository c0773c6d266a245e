// Texts of the address window: opening, the form, records and their states.
#pragma once

#include "resources/Text.h"
#include "resources/texts/AddressFile.h"

namespace text {

// Gives the address window its German wording as compile-time constants, so the code that shows a
// message refers to it by name. Each entry pairs a number with a UTF-16 literal; many entries
// share the number 0, so a number does not identify a text, but the constant's name does. Some
// entries are whole sentences, while others are fragments or patterns whose spaces, colons and
// placeholders matter when a message is put together. Being inline, the constants can be included
// in several source files without clashing at link time. Names must stay unique across the headers
// that fill this namespace, or a source file including two of them fails to compile.
inline constexpr Text MaskFieldsChanged{
    20193, u"Die Datei wurde unzulässig geändert! Ein oder mehrere Felder wurden umbenannt oder "
           u"gelöscht: "};
inline constexpr Text MaskFileMissing{
    20270, u"Die Maskendatei existiert nicht! Die Datei kann nicht geöffnet werden. Bitte legen "
           u"Sie die neue Datei an und importieren Sie die Datensätze."};
// The compiler joins adjacent literals without adding anything, so the blank before each closing
// quote is what separates the words: without the one after "Datei", the question would read
// "Dateijetzt". The text ends in a line break, so whatever is appended starts on a new line.
inline constexpr Text ConvertVersion1{
    20320, u"Es liegt eine Tolvarin-Datei der Version 1 vor. Die Datei muss umgebaut werden. Bitte "
           u"beachten Sie, dass die neue Datei nicht mehr in Tolvarin 1 bearbeitet werden kann! "
           u"Soll die Datei "
           u"jetzt umgebaut werden?\n"};
inline constexpr Text FileLockedForReading{
    20199, u"Die Datei ist zum Lesen gesperrt! Die Datensätze können zurzeit nicht bearbeitet "
           u"werden."};
inline constexpr Text IndexingFailed{
    20116, u"Fehler beim Indizieren der Datei! Die Datei kann nicht bearbeitet werden."};
inline constexpr Text FirstRecord{20152, u"Erster Datensatz."};
inline constexpr Text SelectedRecordShown{20160, u"Ausgewählter Datensatz."};
inline constexpr Text NoRecord{20141, u"Kein Datensatz vorhanden."};
inline constexpr Text RecordLockedRetry{
    20139, u"Der folgende Datensatz ist bereits gesperrt. Bitte wiederholen."};
inline constexpr Text RecordDeletedMeanwhile{20132,
                                             u"Der aktuelle Datensatz wurde inzwischen gelöscht!"};
// Several texts report a lock, and they differ in what the user loses: here the data cannot be
// read in, RecordLockedForChange refuses only the change, and RecordLockedRetry asks for another
// attempt.
inline constexpr Text RecordLockedRead{
    20134,
    u"Der Datensatz ist bereits gesperrt! Die Daten können zurzeit nicht eingelesen werden."};
inline constexpr Text PositioningError{20133,
                                       u"Fehler beim Positionieren auf aktuellen Datensatz!"};
inline constexpr Text LastRecord{20158, u"Letzter Datensatz."};
inline constexpr Text FileIsEmpty{20137, u"Datei ist leer!"};
// The limit is written out in the sentence, so changing the highest permitted number elsewhere
// does not change what the user reads here.
inline constexpr Text AddressNumberExhausted{
    20484, u"Die Adressen-Nummer kann nicht hochgezählt werden! Die maximale Nummer 999999999 "
           u"wurde bereits erreicht."};
inline constexpr Text RecordNumberExhausted{
    0, u"Die Datei hat die höchste Adressen-Nummer 99999999 erreicht. Es können keine weiteren "
       u"Datensätze angelegt werden."};

inline constexpr Text PaneFilter{10000, u" Filter"};
inline constexpr Text PaneEdit{10002, u" Editieren"};
inline constexpr Text PaneDuplicates{12252, u"Dubletten"};

inline constexpr Text BarNotes{12309, u"Notizen"};
inline constexpr Text BarKeywords{12266, u"Stichwörter"};
inline constexpr Text BarDocuments{12231, u"Dokumente"};
inline constexpr Text BarAppointments{12470, u"Termine"};

inline constexpr Text PaneNew{10006, u" Neu"};
inline constexpr Text PaneDuplicate{10007, u" Duplikat"};
// Says that changes already typed will not be saved. NotAllowedToChange opens with the same
// sentence but says the action is cancelled, so the two are not interchangeable.
inline constexpr Text NotAllowedToChangeTyped{
    20000, u"Benutzer ist nicht berechtigt die Daten zu ändern! Die Änderungen werden nicht "
           u"gespeichert."};
inline constexpr Text NoEditingOnNetworkWithOptimisation{
    20006, u"Die Daten dürfen im Netz nicht bei eingeschalteter Zugriffsoptimierung editiert "
           u"werden. Schalten Sie die Optimierung aus und starten Sie das Programm neu."};
inline constexpr Text OptimisationSwitchedOffWhere{
    0,
    u"Die Optimierung schalten Sie unter \u201EExtras\u00A0>\u00A0Einstellungen...\u201C auf der "
    u"Seite "
    u"\u201EBearbeiten\u201C aus (\u201EDatenzugriffe beim n\u00e4chsten Start optimieren\u201C). "
    u"Sobald sie aus ist, k\u00f6nnen Sie die Daten bearbeiten; ein Neustart ist daf\u00fcr nicht "
    u"n\u00f6tig."};
inline constexpr Text RecordLockedForChange{
    20128, u"Datensatz ist bereits gesperrt! Das Ändern der Daten ist zurzeit nicht möglich."};
// Quotes the rejected input through %s, so it needs a value to show; for an empty field,
// DateMissing says the same without a quotation. The form asked for is day, month and four-digit
// year, such as 31.12.2025.
inline constexpr Text BadDate{
    0, u"Das Datum \u201E%s\u201C ist ungültig. Bitte geben Sie es in der Form TT.MM.JJJJ ein."};
inline constexpr Text DateMissing{
    0, u"Das Datum fehlt. Bitte geben Sie es in der Form TT.MM.JJJJ ein."};
// The question before a save over another user's change: the first line, the fields the other
// user changed, what each answer does.
inline constexpr Text RecordChangedElsewhere{
    0, u"Der Datensatz wurde inzwischen von einem anderen Benutzer geändert."};
// The full stop follows the placeholder, so the list of fields put in must not end with one of its
// own.
inline constexpr Text OtherUserChangedFields{0, u"Er hat geändert: %s."};
// Fits the case where the two users changed different fields. Once a field was changed by both,
// this promise would be false, and one of the next two texts applies.
inline constexpr Text YesKeepsTheirChanges{
    0, u"Ja: Ihre Änderungen werden gespeichert, die des anderen Benutzers bleiben erhalten."};
// For exactly one field changed by both; YesReplacesTheirFields has the plural grammar for two or
// more. If they changed Ort and Telefon, the plural text gets "Ort und Telefon" for its %s.
inline constexpr Text YesReplacesTheirField{
    0, u"Ja: Ihre Änderungen werden gespeichert. Im Feld %s, das Sie beide geändert haben, "
       u"ersetzt Ihr Wert den des anderen Benutzers."};
inline constexpr Text YesReplacesTheirFields{
    0, u"Ja: Ihre Änderungen werden gespeichert. In den Feldern %s, die Sie beide geändert "
       u"haben, ersetzen Ihre Werte die des anderen Benutzers."};
// "Übrigen" refers back to a sentence naming the replaced fields, so this makes sense only after
// one of the two texts above.
inline constexpr Text TheirOtherChangesStay{0, u"Seine übrigen Änderungen bleiben erhalten."};
// Nein and Abbrechen both leave the file unsaved but treat the input differently: Nein discards it
// and shows the other version, Abbrechen keeps it in the form. The handling of the answers has to
// match these sentences.
inline constexpr Text NoShowsTheirVersion{
    0, u"Nein: Die Fassung des anderen Benutzers wird angezeigt, Ihre Eingaben werden "
       u"verworfen."};
inline constexpr Text CancelKeepsEditing{
    0, u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert."};
inline constexpr Text SaveYourChanges{0, u"Sollen Ihre Änderungen gespeichert werden?"};
// Carries its own blanks on both sides, so it joins two names directly: "Name" and "Ort" become
// "Name und Ort".
inline constexpr Text ListAnd{0, u" und "};
inline constexpr Text RecordLockFailed{
    20130, u"Datensatz ist bereits gesperrt! Ein erforderlicher Sperrversuch des Datensatzes ist "
           u"fehlgeschlagen."};
inline constexpr Text CannotPositionAddressFile{
    20431, u"Die Adressendatei kann zurzeit nicht positioniert werden! Bitte überprüfen Sie, ob "
           u"ein Suchfilter eingeschaltet ist oder ein neuer Datensatz erfasst werden soll. "};
inline constexpr Text SaveChanges{20135, u"Sollen die Änderungen gespeichert werden?"};
// Yes means the opposite here of what it means for SaveChanges: there it keeps the input, here it
// loses it. Exchanging the two texts without exchanging the branches would destroy data.
inline constexpr Text DiscardChanges{
    0, u"Sollen alle Änderungen seit dem letzten Speichern verworfen werden?"};
// Unlike the short FileIsEmpty, this warns that input will not be saved and names the command that
// creates a record.
inline constexpr Text EmptyFileNotice{
    20138, u"Datei ist leer! Eingaben werden nicht gespeichert. Benutzen Sie bitte die Funktion "
           u"NEU, um einen neuen Datensatz anzulegen."};
inline constexpr Text RefreshingRecords{20140, u"Datensätze aktualisieren. Bitte warten."};
inline constexpr Text RecordCreated{20166, u"Datensatz wurde angelegt."};
inline constexpr Text RecordNotCreated{20167, u"Datensatz wurde nicht angelegt."};
inline constexpr Text RecordChanged{20168, u"Datensatz wurde geändert."};
inline constexpr Text RecordNotChanged{20169, u"Datensatz wurde nicht geändert."};
// The record being changed was deleted by another user; what was typed stays in the form.
inline constexpr Text InputKeptAsNewRecord{
    0, u"Die Eingaben bleiben erhalten: Speichern legt sie als neuen Datensatz an."};
inline constexpr Text SearchCancelled{20178, u"Suchen abgebrochen."};
inline constexpr Text NothingMatches{20181, u"Kein Datensatz entspricht den Suchkriterien."};
inline constexpr Text CreateNewRecord{20326, u"Soll der neue Datensatz angelegt werden?"};
inline constexpr Text NotAllowedToAdd{
    20424, u"Benutzer ist nicht berechtigt die Daten zu erfassen! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToChange{
    20500, u"Benutzer ist nicht berechtigt die Daten zu ändern! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToDelete{
    20425, u"Benutzer ist nicht berechtigt die Daten zu löschen! Die Aktion wird abgebrochen."};

// Deleting.
inline constexpr Text DeletingRecord{20170, u"Datensatz löschen."};
inline constexpr Text ReallyDeleteRecord{20171, u"Wollen Sie wirklich den Datensatz löschen?"};
inline constexpr Text RecordDeleted{20172, u"Datensatz wurde gelöscht."};
inline constexpr Text RecordNotDeleted{20173, u"Datensatz wurde nicht gelöscht."};
inline constexpr Text DeletingRecords{20174, u"Datensätze löschen."};
// Asks about the marked records, whereas ReallyDeleteRecord speaks of a single one; the user must
// be able to tell from the question how much is about to go.
inline constexpr Text ReallyDeleteMarkedRecords{
    20175, u"Wollen Sie wirklich die markierten Datensätze löschen?"};
inline constexpr Text RecordsNotDeleted{20176, u"Datensätze wurden nicht gelöscht."};
inline constexpr Text DeletingTitle{12253, u"Löschen..."};
inline constexpr Text DeletedSoFar{12254, u"Bisher gelöscht:"};
// %d takes the number of deleted records as an integer. The leading blank separates the sentence
// from text placed before it.
inline constexpr Text RecordsDeletedCount{20537, u" Es wurden %d Datensätze gelöscht."};
inline constexpr Text AllFoundRecordsDeleted{20201, u"Alle gefundenen Datensätze wurden gelöscht."};
inline constexpr Text PaneDelete{10004, u" Löschen"};

// Moving and record information.
inline constexpr Text PreviousRecord{20154, u"Vorheriger Datensatz."};
inline constexpr Text NextRecord{20156, u"Nächster Datensatz."};
inline constexpr Text CreatedOnPrefix{12465, u"E: "};

// The search by a field's value.
inline constexpr Text PaneTypedSearch{10022, u" Suchen"};
// Blanks at both ends belong to the text: the trailing one lets the search term follow directly,
// as in " Suchen nach Berlin".
inline constexpr Text SearchingFor{12273, u" Suchen nach "};
inline constexpr Text FoundRecord{20161, u"Gefundener Datensatz."};
inline constexpr Text SearchTermNotFound{20163, u"Suchbegriff nicht gefunden."};
inline constexpr Text RecordNotPicked{20164, u"Datensatz wurde nicht ausgewählt."};
inline constexpr Text PickARecord{20165, u"Wählen Sie einen Datensatz aus."};
inline constexpr Text SearchTermNotFoundMessage{20202,
                                                u"Suchbegriff konnte nicht gefunden werden!"};
inline constexpr Text SearchHintTip{0, u"Beim Verlassen des Feldes wird nach dem Wert gesucht"};
// The & marks the letter used as keyboard shortcut, G here and S in PickListClose. They must
// differ for both buttons to be reached directly from the keyboard.
inline constexpr Text PickListGoTo{0, u"&Gehe zu"};
inline constexpr Text PickListClose{0, u"&Schließen"};

// A typed number that needs more places than its field has.
inline constexpr Text NumberTooLong{
    0, u"Die Zahl \u201E%s\u201C hat in diesem Feld keinen Platz. Bitte korrigieren."};

} // namespace text
