// Texts of the internet window, its search services and the links of stored pages.
#pragma once

#include "resources/Text.h"

namespace text {

// The internet window
inline constexpr Text InternetTitle{12395, u"Suchen im Internet: "};
// Ends in a space so that the service's name can follow directly.
inline constexpr Text InternetService{12396, u"Dienst: "};
// The letter after & is the menu's access key. The four menus use S, G, B and A; a further one
// needs a letter of its own.
inline constexpr Text InternetMenuServices{0, u"&Suchdienste"};
inline constexpr Text InternetMenuGoTo{0, u"&Gehe zu"};
inline constexpr Text InternetMenuEdit{0, u"&Bearbeiten"};
inline constexpr Text InternetMenuView{0, u"&Ansicht"};
inline constexpr Text InternetServicesBox{0, u"Suchdienst"};
inline constexpr Text BrowserMissing{0, u"Die Browser-Komponente ist nicht installiert."};
inline constexpr Text BrowserNotLoaded{0, u"Die Browser-Komponente konnte nicht geladen werden."};
// The limit set by ulimit -v is inherited from the shell that starts the program, so the user has
// to lift it there and start again.
inline constexpr Text BrowserNeedsAddressSpace{
    0, u"Die Browser-Komponente kann nicht laufen, solange der Adressraum des Programms begrenzt "
       u"ist (ulimit -v)."};
inline constexpr Text PageSaveAsTitle{0, u"Seite speichern als..."};
// Description and patterns share one string, with a space between the patterns, unlike the
// FileType tables, which keep them apart and separate them by ";".
inline constexpr Text PageSaveAsFilter{0, u"Webseiten (*.htm *.html)"};
// The line break at the end puts the reason on a line of its own.
inline constexpr Text PageSaveFailed{0, u"Die Seite konnte nicht gespeichert werden:\n"};
// After the reason a page could not be saved for: what the user can do about it.
inline constexpr Text PageSaveMakeRoom{
    0, u"Bitte löschen Sie die unnötigen Dateien und speichern Sie die Seite dann erneut."};
// This and the next two texts quote the command "Speichern als..." by name; if its wording
// changes, they have to change too.
inline constexpr Text PageSaveInOtherFolder{
    0, u"Bitte speichern Sie die Seite mit \u201ESpeichern als...\u201C in einem anderen "
       u"Verzeichnis oder auf einem anderen Datenträger."};
inline constexpr Text PageSaveInExistingFolder{
    0, u"Bitte speichern Sie die Seite mit \u201ESpeichern als...\u201C in einem vorhandenen "
       u"Verzeichnis."};
inline constexpr Text PageSaveUnderOtherName{
    0, u"Bitte speichern Sie die Seite mit \u201ESpeichern als...\u201C unter einem anderen "
       u"Namen."};

// The search dialog and the services
inline constexpr Text SearchDialogTitle{6024, u"Text suchen im Internet..."};
// The access keys of this dialog are S, W and D, spread over this label, the list's label and the
// button.
inline constexpr Text SearchWordsLabel{0, u"&Suchbegriff:"};
inline constexpr Text SearchServicesLabel{0, u"Suchdienste aus&wählen:"};
inline constexpr Text SearchServicesButton{6035, u"Such&dienste"};
// For a list that has services of which none is chosen; NoServices is for an empty list.
inline constexpr Text ServicesNotChosen{
    20502, u"Internet-Suchdienste nicht ausgewählt! Bitte korrigieren."};
inline constexpr Text NoServices{20503, u"Internet-Suchdienste nicht vorhanden!"};
inline constexpr Text ServicesTitle{6025, u"Internet-Suchdienste..."};
inline constexpr Text ServiceColumnName{12521, u"Name"};
inline constexpr Text ServiceColumnAddress{12522, u"Internetadresse/Suchdienst"};
inline constexpr Text ServiceTitle{6026, u"Internet-Suchdienst..."};
inline constexpr Text ServiceName{0, u"&Name:"};
inline constexpr Text ServiceAddress{0, u"Adresse/&Dienst:"};
// Nothing is put between address and words, so the address must end where the words belong: one
// ending in "q=" becomes "q=Hamburg".
inline constexpr Text ServiceAddressHint{
    0, u"Die Suchbegriffe werden direkt an die Adresse angehängt."};
// The limit of 250 is part of the sentence and not a placeholder, so it has to agree with the
// length that is checked.
inline constexpr Text ServiceAddressTooLong{
    20486, u"Listeneintrag zu lang (maximal 250 Zeichen). Soll die Bezeichnung gekürzt werden?"};

// Home pages
inline constexpr Text NoInternetField{
    20418, u"Die Datei enthält kein Feld mit Eigenschaft INTERNET. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen. Wollen Sie jetzt das tun?"};
// Differs from NoInternetField in asking nothing: it only tells the user to set the property and
// repeat the action.
inline constexpr Text NoInternetFieldRepeat{
    20351, u"Die Datei enthält kein Feld mit Eigenschaft INTERNET. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen und wiederholen."};

// A page stored as a link of the record
inline constexpr Text LinkFolderName{12526, u"Webseiten"};
// A .url file is a small text file that holds the page's address, not its content.
inline constexpr Text LinkFilter{12489, u"Internetverknüpfung (*.url)"};
inline constexpr Text DocumentEmpty{20505, u"Dokument ist leer. Die Aktion wird abgebrochen."};
inline constexpr Text SourceUnreadable{
    20504, u"Fehler beim Lesen des Quellcodes des Dokumentes. Die Aktion wird abgebrochen."};

} // namespace text
