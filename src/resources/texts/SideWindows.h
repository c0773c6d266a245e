// Texts of the address window's side windows: notes, keywords and their catalogue, secondary
// addresses, text modules and the hyperlink dialog.
#pragma once

#include "resources/Text.h"

namespace text {

// Rights
inline constexpr Text NotAllowedToPrint{
    20501, u"Benutzer ist nicht berechtigt die Daten zu drucken! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToCut{
    20498, u"Benutzer ist nicht berechtigt die Daten zu löschen oder kopieren! Die Aktion wird "
           u"abgebrochen."};

// Notes
inline constexpr Text TimeSuffix{12353, u" Uhr"};
inline constexpr Text NotesSubject{12354, u"Notiz"};

// Keywords
inline constexpr Text KeywordColumn{10033, u"Stichwort"};
inline constexpr Text KeywordTooLong{
    20413, u"Stichwort zu lang (maximal 50 Zeichen). Soll das Stichwort gekürzt werden?"};
inline constexpr Text KeywordMissing{20289, u"Stichwort nicht vorhanden! Bitte korrigieren."};
inline constexpr Text KeywordNew{12363, u"Stichwort anlegen..."};
inline constexpr Text KeywordChange{12365, u"Stichwort ändern..."};
inline constexpr Text KeywordDelete{12364, u"Stichwort löschen..."};
inline constexpr Text KeywordDuplicate{12368, u"Stichwort duplizieren..."};
inline constexpr Text KeywordsCreatedSoFar{12366, u"Bisher angelegt:"};
inline constexpr Text KeywordsChangedSoFar{12367, u"Bisher geändert:"};
inline constexpr Text KeywordBox{0, u"Stich&wort:"};
inline constexpr Text KeywordName{0, u"&Bezeichnung:"};
inline constexpr Text KeywordCatalogueTitle{0, u"Stichwörter-Katalog"};
inline constexpr Text AssignTitle{12464, u"Zuordnen..."};
inline constexpr Text WrittenSoFar{12360, u"Bisher geschrieben:"};
inline constexpr Text RangeRunStopped{
    0, u"Der Lauf wurde vorzeitig beendet. Bis dahin wurden %d Datensätze geschrieben."};
// A catalogue saved after another user saved it meanwhile: both users' changes are kept.
inline constexpr Text CatalogueJoinedWithOthers{
    0, u"Der Katalog wurde inzwischen von einem anderen Benutzer geändert. Seine Änderungen "
       u"wurden zusammen mit Ihren gespeichert: Was er hinzugefügt hat, steht am Ende der Liste; "
       u"was er umbenannt hat, trägt seinen neuen Namen; was er gelöscht hat, ist auch in Ihrer "
       u"Liste gelöscht."};
// A catalogue saved after another user changed, meanwhile, entries that this list changed too, in
// another way: each is named (one line of the three below), then the user says whose version of
// them is kept.
inline constexpr Text CatalogueClashes{
    0, u"Der Katalog wurde inzwischen von einem anderen Benutzer geändert. Diese Einträge haben "
       u"Sie beide verschieden geändert:\n\n%1\n\n"
       u"Ja: Für diese Einträge gilt Ihre Fassung.\n"
       u"Nein: Für diese Einträge gilt die Fassung des anderen Benutzers.\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Seine übrigen Änderungen werden mit Ihren gespeichert. Soll für diese Einträge Ihre "
       u"Fassung gelten?"};
inline constexpr Text ClashBothRenamed{
    0, u"• „%1“: vom anderen Benutzer in „%2“ umbenannt, von Ihnen in „%3“"};
inline constexpr Text ClashOtherDeleted{
    0, u"• „%1“: vom anderen Benutzer gelöscht, von Ihnen in „%2“ umbenannt"};
inline constexpr Text ClashYouDeleted{
    0, u"• „%1“: vom anderen Benutzer in „%2“ umbenannt, von Ihnen gelöscht"};
// Where the other user's file cannot tell whether he deleted or renamed an entry: %2 names what
// he may have renamed it to („A“ oder „B“), and the note follows the lines.
inline constexpr Text ClashOtherDeletedOrRenamed{
    0, u"• „%1“: vom anderen Benutzer gelöscht oder in %2 umbenannt, von Ihnen in „%3“ umbenannt"};
inline constexpr Text ClashYouDeletedOtherUnknown{
    0, u"• „%1“: vom anderen Benutzer gelöscht oder in %2 umbenannt, von Ihnen gelöscht"};
inline constexpr Text ClashOrSeparator{0, u"“ oder „"};
inline constexpr Text ClashDeletedOrRenamedNote{
    0, u"Ob der andere Benutzer einen Eintrag gelöscht oder umbenannt hat, lässt sich hier nicht "
       u"erkennen. Mit Ja gilt Ihre Fassung, und sein möglicher neuer Name entfällt, außer er kann "
       u"auch zu einem Eintrag gehören, den Sie nicht geändert haben; mit Nein bleiben seine "
       u"Einträge."};
inline constexpr Text MenuCatalogue{0, u"&Katalog"};
// After the reason of a catalogue that could not be saved, and after the advice to free room.
inline constexpr Text CatalogueEntriesKept{
    0, u"Ihre Einträge bleiben im Katalog, sind aber noch nicht gespeichert."};
inline constexpr Text CatalogueSaveAgain{0, u"Speichern Sie den Katalog dann erneut."};
inline constexpr Text MenuEdit{0, u"&Bearbeiten"};
inline constexpr Text MenuNotes{0, u"N&otizen"};
inline constexpr Text MenuKeywords{0, u"Sti&chwörter"};
inline constexpr Text MenuSecondary{0, u"&Nebenadressen"};
inline constexpr Text MenuTextModules{0, u"&Textbausteine"};

// Secondary addresses
// Said, when several secondary addresses are pasted, of those pasted before one found no room:
// what stays, and what to do once room is free.
inline constexpr Text SecondaryPastedSoFarKept{
    0, u"Die %d bis dahin eingefügten Nebenadressen bleiben gespeichert."};
inline constexpr Text OneSecondaryPastedSoFarKept{
    0, u"Die bis dahin eingefügte Nebenadresse bleibt gespeichert."};
inline constexpr Text SecondaryPasteOnlyTheRest{
    0, u"Fügen Sie danach nur die übrigen Nebenadressen ein, damit keine doppelt angelegt wird."};
inline constexpr Text SecondaryMaskChanged{
    20309, u"Die Beschreibung der Nebenadressendatei wurde inzwischen geändert! Schließen Sie die "
           u"Datei und wiederholen."};
inline constexpr Text SecondaryBadNumber{0, u"Die Zahl \u201E%s\u201C passt nicht in das Feld."};
// The secondary address being changed was deleted by another user meanwhile; %1 is the dialog's
// title, the word the user's mask gives what the dialog edits (by default "Nebenadresse").
inline constexpr Text SecondaryDeletedMeanwhile{
    0, u"Der Eintrag, den Sie in „%1“ bearbeiten, wurde inzwischen von einem anderen Benutzer "
       u"gelöscht."};
// Follows SecondaryDeletedMeanwhile while the address it belonged to is still there.
inline constexpr Text SecondaryStoreAsNew{
    0, u"Die Adresse selbst ist erhalten. Sollen Ihre Eingaben als neuer Eintrag in „%1“ zu "
       u"dieser Adresse gespeichert werden?"};
// The address that owns the secondary address was deleted: nothing can be stored for it. The
// first follows SecondaryDeletedMeanwhile; the second is said of a new entry.
inline constexpr Text SecondaryOwnerDeleted{
    0, u"Auch die Adresse, zu der er gehörte, wurde gelöscht. Ihre Eingaben bleiben im Dialog, "
       u"damit Sie sie kopieren können."};
inline constexpr Text SecondaryOwnerDeletedNew{
    0, u"Die Adresse, zu der der neue Eintrag in „%1“ gehören sollte, wurde inzwischen "
       u"gelöscht. Ihre Eingaben bleiben im Dialog, damit Sie sie kopieren können."};
inline constexpr Text PasteLayoutDiffers{
    20194, u"Ein oder mehrere Datensätze aus der Zwischenablage unterscheiden sich im Aufbau von "
           u"den Datensätzen aus der Datei! Sollen sie trotzdem eingefügt werden?"};

// Text modules
inline constexpr Text TextModuleColumn{12527, u"Textbaustein"};
inline constexpr Text TextModulesTitle{0, u"Textbausteine"};
inline constexpr Text TextModuleNew{0, u"Textbaustein anlegen..."};
inline constexpr Text TextModuleChange{12510, u"Textbaustein ändern..."};
inline constexpr Text TextModuleDuplicate{12511, u"Textbaustein duplizieren..."};
inline constexpr Text TextModuleMissing{20488, u"Textbaustein nicht vorhanden! Bitte korrigieren."};
inline constexpr Text TextModuleTooLong{
    20487, u"Textbaustein zu lang (maximal 250 Zeichen). Soll der Text gekürzt werden?"};

// Hyperlinks
inline constexpr Text HyperlinkTitle{0, u"Hyperlink einfügen..."};
inline constexpr Text HyperlinkMissing{20421, u"Hyperlink nicht vorhanden! Bitte korrigieren."};
inline constexpr Text HyperlinkHistory{12534, u"Verlauf"};
inline constexpr Text HyperlinkMail{12466, u"E-Mail-Adresse"};
inline constexpr Text HyperlinkPage{12467, u"Internetseite"};
inline constexpr Text HyperlinkFile{12468, u"Datei"};
inline constexpr Text HyperlinkName{0, u"Na&me:"};
inline constexpr Text HyperlinkTyped{0, u"&Eingefügte Hyperlinks:"};
inline constexpr Text HyperlinkMailLabel{0, u"E-Ma&il-Adresse:"};
inline constexpr Text HyperlinkPageLabel{0, u"&Internetseite:"};
inline constexpr Text HyperlinkFileLabel{0, u"&Datei-Name:"};
inline constexpr Text HyperlinkBrowser{0, u"&Browser"};
inline constexpr Text HyperlinkChooseFile{0, u"Datei &wählen..."};
inline constexpr Text HyperlinkShowFolder{0, u"O&rdner im Dateimanager"};

} // namespace text
