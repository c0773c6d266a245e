// Texts of the telephone, the call monitor, the tariff comparison and the fax.
#pragma once

#include "resources/Text.h"

namespace text {

// The telephone dialog
inline constexpr Text TelephoneTitle{6006, u"Telefon..."};
// The letter after & is the access key, so it has to stay unique within the dialog. In this group
// N, V, R, F, S and T are taken by the number, the prefix box, dialling, hanging up, closing and
// the tariff button.
inline constexpr Text TelephoneNumber{0, u"Ruf&nummer:"};
inline constexpr Text UsePrefix{5353, u"Amts&vorwahlnummer"};
inline constexpr Text DialButton{1261, u"An&rufen"};
inline constexpr Text HangUpButton{591, u"Au&flegen"};
inline constexpr Text CloseButton{0, u"&Schließen"};
inline constexpr Text TariffButton{1247, u"&Tarvelo"};
inline constexpr Text NoPhoneNumber{
    20411, u"Telefon-Nr. nicht vorhanden oder ungültig! Bitte korrigieren."};
// Yes means something different here than in NoPhoneFieldGoOn: here the user agrees to set the
// property in the mask designer, there to telephone without such a field. Swapping the two texts
// would turn the answer round.
inline constexpr Text NoPhoneField{
    20416, u"Die Datei enthält kein Feld mit Eigenschaft TELEFON. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen. Wollen Sie jetzt das tun?"};
inline constexpr Text NoPhoneFieldGoOn{
    20417, u"Die Datei enthält kein Feld mit Eigenschaft TELEFON. Wollen Sie trotzdem "
           u"telefonieren?"};
// Ends in an offer to enter the code at once and so needs a yes/no answer; LocationAreaCodeMissing
// only states the lack.
inline constexpr Text NoLocationAreaCode{
    20516, u"Die Standort-Vorwahlnummer wurde noch nicht angegeben! Wollen Sie das jetzt tun?"};
inline constexpr Text LocationAreaCodeMissing{20517,
                                              u"Die Standort-Vorwahlnummer ist nicht vorhanden."};

// The line's state
inline constexpr Text StatusCallEnded{20384, u" Verbindung beendet."};
// The line's states here and the call's states below all begin with a blank that belongs to the
// text. A new state needs it too, or it will sit differently from the others.
inline constexpr Text StatusDialling{20389, u" Anrufen."};
inline constexpr Text StatusBusy{20390, u" Der gerufene Anschluss ist besetzt."};
inline constexpr Text StatusNoConnection{20391, u" Die Verbindung kann nicht hergestellt werden."};
inline constexpr Text StatusWaiting{20437, u" Warte auf Verbindung."};
inline constexpr Text StatusRejected{20438, u" Ablehnung durch Gegenstelle."};
inline constexpr Text StatusNoAnswer{20439, u" Keine Antwort."};
inline constexpr Text StatusNoLine{20440, u" Keine Leitung frei."};
inline constexpr Text StatusConnected{20441, u" Verbunden."};
inline constexpr Text StatusHangingUp{20442, u" Auflegen."};
inline constexpr Text StatusLineFault{20443, u" Fehler der CAPI-Schnittstelle."};
// Contains the wording of StatusConnected and goes on from it: the connection stands and data is
// already being sent.
inline constexpr Text StatusTransferring{20446, u" Verbunden. Die Datenübertragung läuft..."};

// The call's states as the telephone shows them
inline constexpr Text StatusInitialising{20383, u" Initialisiere."};
inline constexpr Text StatusReply{20385, u" Antwort auf Verbindung."};
inline constexpr Text StatusLineFree{20387, u" Die Leitung ist momentan frei."};
inline constexpr Text StatusDisconnecting{20392, u" Die Verbindung wird getrennt."};
// "Verbindungsabbruch:" followed by a cause marks a connection that has broken off.
// StatusHangUpRunning uses the same word without a cause, because the break is still in progress
// there.
inline constexpr Text StatusCauseUnknown{20393, u" Verbindungsabbruch: Ursache unbekannt."};
inline constexpr Text StatusCallerHungUp{20395, u" Verbindungsabbruch: Aufgelegt."};
inline constexpr Text StatusEndBusy{20397, u" Verbindungsabbruch: Besetzt."};
inline constexpr Text StatusEndNoAnswer{20398, u" Verbindungsabbruch: Keine Antwort."};
// Says that the line does not exist, whereas StatusNoLine says that none is free at the moment.
inline constexpr Text StatusEndNoLine{20403, u" Verbindungsabbruch: Leitung nicht vorhanden."};
inline constexpr Text StatusEndNoDialTone{20404, u" Verbindungsabbruch: Kein Signal."};
inline constexpr Text StatusHangUpRunning{20407, u" Verbindungsabbruch in Arbeit..."};
inline constexpr Text StatusLineClosed{20408, u" Verbindung geschlossen..."};
inline constexpr Text StatusCallOver{20409, u" Anruf beendet."};

// The call monitor
inline constexpr Text CallerNotFound{20444, u"Anrufer konnte nicht gefunden werden!"};
// The 0 before %1 is fixed text, so the number has to be filled in without its leading zero: 30555
// reads as 030555, while 030555 would read as 0030555 and look like a call from abroad. CallFrom
// has the same 0 but asks nothing, so it suits a plain notice.
inline constexpr Text CallFromSearch{
    12477, u"Sie werden angerufen von \n\n0%1.\n\nWollen Sie den Anrufer suchen? "};
inline constexpr Text CallCaption{12478, u"Telefon..."};
inline constexpr Text CallFrom{12479, u"Sie werden angerufen von \n\n0%1."};

// The tariff comparison
inline constexpr Text TariffTitle{681, u"Tarif-Automatik"};
inline constexpr Text TariffIntro{0, u"Der Tarvelo vergleicht automatisch die Gesprächskosten bei "
                                     u"verschiedenen Anbietern für die Verbindung:"};
inline constexpr Text TariffFound{0, u"Der Tarvelo hat folgende Anbieter für Sie gefunden:"};
inline constexpr Text TariffFrom{0, u"Von:"};
inline constexpr Text TariffTo{0, u"Zu:"};
// "Am:" introduces a date and "Um:" a time of day, so the two captions cannot change places.
inline constexpr Text TariffDate{0, u"Am:"};
inline constexpr Text TariffTime{0, u"Um:"};
inline constexpr Text TariffNumber{0, u"Rufnummer:"};
inline constexpr Text TariffCompute{18008, u"&Berechnen"};
inline constexpr Text TariffUpdate{18009, u"&Aktualisieren"};
inline constexpr Text ColumnProvider{12114, u"Anbieter"};
inline constexpr Text ColumnAccessCode{12115, u"Zugangscode"};
inline constexpr Text ColumnInfo{12117, u"Info"};
inline constexpr Text NoEntryFound{20337, u"Kein Eintrag gefunden!"};
inline constexpr Text TariffCountry{0, u"Deutschland"};

// The fax window
// A number field double-clicked while no line serves it.
inline constexpr Text NoFaxLine{
    0, u"Für das Telefax ist kein Anschluss eingerichtet. Tragen Sie unter „Extras\u00A0>\u00A0"
       u"Einstellungen...“ auf der Seite „Telekommunikation“ das Gerät Ihres "
       u"Modems ein, starten Sie das Programm neu und wählen Sie dort den Anschluss für "
       u"das Telefax."};
inline constexpr Text NoTelephoneLine{
    0, u"Für das Telefon ist kein Anschluss eingerichtet. Wählen Sie unter „Extras\u00A0>\u00A0"
       u"Einstellungen...“ auf der Seite „Telekommunikation“ den Anschluss für "
       u"das Telefon."};
inline constexpr Text FaxTitle{710, u"Fax senden..."};
inline constexpr Text FaxMenu{0, u"&Telefax"};
// Same words as MenuEdit in SideWindows.h. Both headers declare into namespace text, so the names
// must differ for one source file to be able to include both.
inline constexpr Text FaxEditMenu{0, u"&Bearbeiten"};
inline constexpr Text FaxGoToMenu{0, u"&Gehe zu"};
inline constexpr Text FaxExtrasMenu{0, u"E&xtras"};
inline constexpr Text FaxViewTemplate{12165, u"Vorlage"};
inline constexpr Text FaxViewNumbers{12164, u"Telefax-Nr."};
inline constexpr Text FaxNumberFrame{1305, u"Telefax-Nr."};
inline constexpr Text FaxOwnNumber{1306, u"&Eigene Fax-Nr.:"};
inline constexpr Text FaxHeader{1307, u"Fax-&Kopf:"};
inline constexpr Text FaxResolution{1308, u"Auf&lösung:"};
// The line on top of each page sent: date and time, the header, the own number, the page.
inline constexpr Text FaxPageHeaderNumber{0, u"Fax: %1"};
// %1 is the current page and %2 the total: the second of five pages gives "Seite 2/5".
inline constexpr Text FaxPageHeaderPage{0, u"Seite %1/%2"};
inline constexpr Text FaxStandardResolution{0, u"Standard"};
inline constexpr Text FaxFineResolution{0, u"Fein"};
// Carries the same number and wording as CollectFaxTitle below, so a change to one belongs in the
// other as well.
inline constexpr Text ColumnFaxNumber{12235, u"Fax-Nr."};
inline constexpr Text NoAddresses{20341, u"Keine Adressen vorhanden!"};
inline constexpr Text NoFaxNumber{20445,
                                  u"Telefax-Nr. nicht vorhanden oder ungültig! Bitte korrigieren."};
inline constexpr Text FaxSendingCaption{12485, u"Telefax senden..."};
inline constexpr Text FaxSentSoFar{12486, u"Bisher gesendet:"};
inline constexpr Text NoFaxSent{20447, u"Kein Telefax wurde versendet!"};
// First half of a sentence that FaxesSentTail ends, with the count between them. The blanks at the
// inner ends separate the number: 12 gives "Es wurde(n) 12 Faxe gesendet."
inline constexpr Text FaxesSentAll{20448, u"Versand erfolgreich durchgeführt. Es wurde(n) "};
inline constexpr Text FaxesSentTail{20449, u" Faxe gesendet."};
inline constexpr Text FaxPictureFailed{20450, u"Fehler bei der Bildumwandlung!"};
// Unlike the pair above, this holds its counts as placeholders: %1 is the faxes sent, %2 those
// that failed. With 8 of 10 sent, %1 is 8 and %2 is 2.
inline constexpr Text FaxesSentPartly{
    20451, u"Versand teilweise durchgeführt. Es wurde(n) %1 Faxe gesendet.\n%2 Faxe konnten nicht "
           u"gesendet werden. Bitte sehen Sie die Faxnummer-Liste an und wiederholen."};
inline constexpr Text FaxSent{20452, u"Fax erfolgreich gesendet."};
inline constexpr Text NoFaxField{
    20414, u"Die Datei enthält kein Feld mit Eigenschaft TELEFAX. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen. Wollen Sie jetzt das tun? "};
inline constexpr Text NoFaxFieldGoOn{
    0, u"Die Datei enthält kein Feld mit Eigenschaft TELEFAX. Wollen Sie trotzdem faxen?"};
// Gives the same advice as NoFaxField but ends in a request to repeat instead of a question, so
// there is no answer to act on.
inline constexpr Text NoFaxFieldRepeat{
    20339, u"Die Datei enthält kein Feld mit Eigenschaft TELEFAX. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen und wiederholen."};
inline constexpr Text NoFaxNumberFound{20420, u"Keine Fax-Nummer gefunden!"};
// The patterns stand in the parentheses, separated by blanks. Both spellings of JPEG and TIFF are
// listed because a pattern matches one suffix only. A format added here must also be one that the
// template's loading can read.
inline constexpr Text FaxTemplateFiles{0, u"Bilder (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.gif)"};

// The collection of fax numbers
inline constexpr Text CollectFaxTitle{12235, u"Fax-Nr."};
inline constexpr Text CollectFaxWaiting{12236, u"Suche Fax-Nr. Bitte warten..."};
inline constexpr Text CollectFoundSoFar{5264, u"Bisher gefunden:"};

} // namespace text
