// Texts of the options sheet.
#pragma once

#include "resources/Text.h"

namespace text {

// Supplies the wording of the options sheet: the page captions together with the texts of the two
// lookup pages, then one group of texts for each other page. An ampersand marks a shortcut letter.
// The captions use S, B, F, T, K, G, R and U; no text inside a page takes one of these, and no
// page uses a letter twice. A new or changed text therefore needs a letter that is still free both
// on its page and among the captions.
inline constexpr Text PageLocation{0, u"&Standort"};
inline constexpr Text PageEditing{0, u"&Bearbeiten"};
inline constexpr Text PageFilter{0, u"&Filteraufbau"};
inline constexpr Text PagePlanner{0, u"&Terminplaner"};
inline constexpr Text PageTelecom{0, u"Tele&kommunikation"};
inline constexpr Text PageGeneral{0, u"All&gemein"};
inline constexpr Text PageLookupColours{0, u"Auskunft-Fa&rben"};
// Background and font colour are chosen separately, so list entries, the result and the marked
// element need two texts each.
inline constexpr Text ColourListBack{0, u"Listeneinträge (Hintergrundfarbe)"};
inline constexpr Text ColourListText{0, u"Listeneinträge (Schriftfarbe)"};
inline constexpr Text ColourInfoBack{0, u"Ergebnis/Zusatzinfo (Hintergrundfarbe)"};
inline constexpr Text ColourInfoText{0, u"Ergebnis/Zusatzinfo (Schriftfarbe)"};
inline constexpr Text ColourMarkBack{0, u"Markiertes Element (Hintergrundfarbe)"};
inline constexpr Text ColourMarkText{0, u"Markiertes Element (Schriftfarbe)"};
inline constexpr Text DefaultColours{0, u"Stan&dardfarben"};
inline constexpr Text PageLookupGeneral{0, u"A&uskunft-Allgemein"};
inline constexpr Text LookupPhoneFormat{
    0, u"Telefon&nummer im Telefonbuchformat darstellen (mit Leerzeichen)"};
inline constexpr Text LookupAutoOpen{0,
                                     u"Ortsliste automatisch &öffnen bei der Eingabe eines Ortes"};
inline constexpr Text LookupShowLines{0, u"&Linien in der Teilnehmerliste anzeigen"};
inline constexpr Text LookupTakeOverGroup{0, u"Teilnehmer übernehmen"};
inline constexpr Text LookupTakeOverHint{
    0, u"Datei, die beim Starten der Übergabe der Teilnehmer nach Tolvarin automatisch geladen "
       u"wird."};
inline constexpr Text LookupChooseFile{12504, u"Datei festlegen"};
// Unlike LookupChooseFile, which has the same words, this one carries a shortcut and dots. The two
// are not interchangeable: where no shortcut is supported, as in a window title, the ampersand
// would show.
inline constexpr Text LookupChooseFileButton{0, u"Datei f&estlegen..."};
inline constexpr Text LookupFirstTaken{0, u"Auf ersten eingefügten &Datensatz positionieren"};

// Location
inline constexpr Text LocationGroup{0, u"Eingaben über Adresse, Telefon und Fax"};
inline constexpr Text LocationName{0, u"&Name:"};
inline constexpr Text LocationCity{0, u"&PLZ/Ort:"};
inline constexpr Text LocationStreet{0, u"Straße/&Hausnr.:"};
inline constexpr Text LocationPhone{0, u"&Vorwahl/Telefon:"};
inline constexpr Text LocationFax{0, u"Telefa&x-Nr.:"};

// Editing
inline constexpr Text EditingGroup{0, u"Adressenerfassung"};
inline constexpr Text LetterSalutation{0, u"Br&iefanrede:"};
// One string holds the whole list with a semicolon between entries, so no entry may contain a
// semicolon itself. Split there, it gives "Sehr geehrte Damen und Herren,", "Sehr geehrte Frau"
// and "Sehr geehrter Herr". Only the first ends in a comma, since it is complete without a name.
inline constexpr Text LetterSalutations{
    0, u"Sehr geehrte Damen und Herren,;Sehr geehrte Frau;Sehr geehrter Herr"};
inline constexpr Text PersonSalutation{0, u"An &Person:"};
// Stands in the same order as LetterSalutations: Firma matches "Damen und Herren", Frau matches
// "Sehr geehrte Frau" and Herrn matches "Sehr geehrter Herr". Adding or moving an entry in one
// list alone breaks this match.
inline constexpr Text PersonSalutations{0, u"Firma;Frau;Herrn"};
inline constexpr Text CountryCode{0, u"&LKZ/Land:"};
inline constexpr Text ConfirmSave{0, u"Sp&eichern bestätigen"};
inline constexpr Text DuplicateNotes{0, u"Notizen und Stich&wörter duplizieren"};
inline constexpr Text DuplicateDocuments{0, u"Doku&mente duplizieren"};
inline constexpr Text DuplicateSecondary{0, u"&Nebenadressen duplizieren"};
inline constexpr Text OptimiseAccess{0, u"Daten&zugriffe beim nächsten Start optimieren"};
// This is about finding addresses that exist twice, whereas the three "duplizieren" options above
// are about what is copied along with an address.
inline constexpr Text DuplicateCheckOption{0, u"&Dublettenkontrolle"};
inline constexpr Text LeadingZeros{0, u"Adressen-Nummer mit fü&hrenden Nullen"};

// Filter
inline constexpr Text FilterFields{0, u"Dateifelder"};
inline constexpr Text FilterNote{0, u"Notiz"};
inline constexpr Text FilterDocuments{0, u"Doku&mente"};
inline constexpr Text FilterKeywords{0, u"Stichwörter"};
inline constexpr Text FilterSecondary{0, u"Nebenadressen"};
inline constexpr Text FilterPrefill{0, u"&Letzte Suchkriterien vorbelegen"};

// Planner
inline constexpr Text ReminderActive{0, u"Termin&erinnerung aktivieren"};
// The label names no unit; ReminderMinutes supplies it, so the number entered here counts minutes.
inline constexpr Text ReminderInterval{0, u"&Zeitintervall:"};
inline constexpr Text ReminderMinutes{0, u"Minuten"};
inline constexpr Text ReminderSound{0, u"Ton abs&pielen"};

// Telecommunication
inline constexpr Text TelephoneGroup{0, u"Telefon"};
inline constexpr Text TelephoneLine{0, u"A&nschluss:"};
inline constexpr Text LineDevice{0, u"G&erät:"};
inline constexpr Text LineDeviceTip{
    0, u"Die serielle Schnittstelle des Modems oder ISDN-Adapters; sie wird beim nächsten "
       u"Programmstart geöffnet."};
inline constexpr Text LineNone{0, u"Kein"};
inline constexpr Text LineModem{0, u"Modem - serielle Schnittstelle"};
inline constexpr Text LineIsdn{12476, u"ISDN - CAPI"};
inline constexpr Text TelephoneManager{0, u"Telefon-&Manager aktiv"};
inline constexpr Text TelephoneSearch{0, u"Suchen in Aktiv-&Datei nach Rufnummernidentifikation"};
inline constexpr Text CallSound{0, u"Ton be&i ankommenden Anrufen"};
inline constexpr Text FaxGroup{0, u"Telefax"};
// Reads the same as TelephoneLine, as telephone and fax each have a connection on this page. The
// shortcuts differ, H here and N there, so that each letter leads to one field.
inline constexpr Text FaxLine{0, u"Ansc&hluss:"};
inline constexpr Text FaxResolutionOption{0, u"Auf&lösung:"};
inline constexpr Text FaxStandard{0, u"Standard"};
inline constexpr Text FaxFine{0, u"Fein"};

// General
inline constexpr Text PrintFontGroup{0, u"Zusatzschriftart"};
inline constexpr Text PrintFontHint{0,
                                    u" Schriftart für Ausdruck der Notizen, Auskunftslisten ..."};
inline constexpr Text PrintFontMore{0, u"S&chriftart..."};
inline constexpr Text PrintFontColour{0, u"Farb&e..."};
// The wording promises the change for the next start only, so it has to be reworded if the buttons
// ever change at once.
inline constexpr Text FlatButtons{0, u"Sc&haltflächen anzeigen beim nächsten Start „flach“ "};
inline constexpr Text AssistantActive{0, u"Ass&istent aktiv"};
inline constexpr Text SpeechActive{0, u"S&prachausgabe aktiv"};
inline constexpr Text SpeechHello{0, u"Hallo"};

} // namespace text
