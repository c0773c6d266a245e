// Texts of the directory data and the address assistant: building the indexes, the look-ups of
// places, streets, postal codes, countries and banks, their pick lists and the salutation.
#pragma once

#include "resources/Text.h"

namespace text {

// The failure costs the postal and bank code selection; the text does not announce that the
// program ends.
inline constexpr Text DirectoryIndexFailed{
    20004,
    u"Fehler beim Indizieren der Auskunftsdatei! Die PLZ/BLZ-Auswahl wird nicht unterstützt."};
// Asks first because indexing can take some time. It also tells what declining means: no postal,
// bank or search support until the files are built.
inline constexpr Text DirectoryIndexQuestion{
    20265, u"Die Post/Bank-Auskunftsdateien müssen indiziert werden. Solange die Dateien nicht "
           u"aufgebaut sind, wird keine Post/Bank- und Suchunterstützung aktiviert. Die "
           u"Ausführung kann einige Zeit dauern. Sollen die Dateien jetzt indiziert werden?"};
inline constexpr Text DirectoryIndexed{20266,
                                       u"Die Auskunftsdateien wurden erfolgreich indiziert."};
// Stands between full success and DirectoryIndexFailed: part of the indexes may be usable, so the
// support can be partial or absent.
inline constexpr Text DirectoryPartlyIndexed{
    20267, u"Die Auskunftsdateien wurden nicht komplett indiziert. Die Post/Bank-Auskunft und "
           u"Suchunterstützung wird nur teilweise oder nicht aktiviert."};
// Progress text while the work runs; DirectoryIndexed or DirectoryPartlyIndexed reports how it
// ended.
inline constexpr Text DirectoryIndexing{0, u"Auskunftsdateien werden indiziert..."};

// Countries.
inline constexpr Text CountryCodeUnknown{
    20022, u"Länderkürzel fehlt oder ist unbekannt! Soll die Länderliste angezeigt werden?"};
// "Ausgewählt" refers to the user's pick from a list and "zugeordnet" to the result of a look-up.
// The place, street and bank texts keep this distinction, so the two are not interchangeable.
inline constexpr Text CountryNotChosen{20023, u"Land wurde nicht ausgewählt."};
inline constexpr Text CountryAssigned{20024, u"Land wurde zugeordnet."};
// Concerns the country itself, while CountryCodeUnknown concerns its code. Both are questions that
// offer the country list.
inline constexpr Text CountryMissing{
    20025, u"Land nicht vorhanden! Soll die Länderliste angezeigt werden?"};
inline constexpr Text CountryCodeAssigned{20026, u"Länderkürzel wurde zugeordnet."};
inline constexpr Text ChooseCountry{20016, u"Wählen Sie ein Land aus."};
// The typed characters lead to no country at all, so the user is asked to correct them and is not
// offered a list.
inline constexpr Text NoCountryForText{
    20017, u"Zu den angegebenen Zeichen konnte kein Land zugeordnet werden! Bitte korrigieren."};
// Ends in a colon and a space because the name found is appended, followed by a question such as
// TakeCountry. PlaceUniquelyAssigned, StreetUniquelyAssigned, PlaceByAreaCode and
// BankUniquelyAssigned are built the same way; without the space the name would touch the colon.
inline constexpr Text CountryUniquelyAssigned{20019, u"Assistent hat eindeutig Land zugeordnet: "};
inline constexpr Text TakeCountry{20020, u"Soll das Land übernommen werden?"};
inline constexpr Text CountryNotAssigned{20021, u"Land wurde nicht zugeordnet."};
// A closed sentence to which no name is added, unlike CountryUniquelyAssigned.
inline constexpr Text AssistantAssignedCountry{20375, u"Assistent hat Land zugeordnet."};

// Places.
inline constexpr Text NoPlaceForText{
    20027, u"Zu den angegebenen Zeichen konnte kein Ort zugeordnet werden!"};
// Several places match, so a pick follows; PlaceChosen or PlaceNotChosen then fits its outcome.
inline constexpr Text PlaceNotUnique{20028, u"Ort ist nicht eindeutig. Bitte auswählen."};
inline constexpr Text PlaceChosen{20029, u"Ort wurde ausgewählt."};
inline constexpr Text PlaceNotChosen{20030, u"Ort wurde nicht ausgewählt."};
inline constexpr Text PlaceNotAssigned{20031, u"Ort wurde nicht zugeordnet."};
inline constexpr Text NoPlaceFound{20032, u"Assistent hat keinen Ort gefunden."};
// A complete statement. PlaceUniquelyAssigned says nearly the same but is open at its end and
// needs the name.
inline constexpr Text PlaceUniquelyFound{20033, u"Ort wurde eindeutig zugeordnet."};
inline constexpr Text PlaceUniquelyAssigned{20034, u"Assistent hat eindeutig Ort zugeordnet: "};
inline constexpr Text TakePlace{20035, u"Soll der Ort übernommen werden?"};
inline constexpr Text PlaceAssigned{20036, u"Assistent hat Ort zugeordnet."};
// Reports that the old value stays, which differs from PlaceNotAssigned, where no place was
// determined.
inline constexpr Text PlaceUnchanged{20037, u"Ort wurde nicht geändert."};
inline constexpr Text ChoosePlace{20038, u"Wählen Sie einen Ort aus."};
// For a hit that fills two fields at once; PlaceAssigned mentions the place alone.
inline constexpr Text PlaceAndPostalCodeAssigned{0, u"Assistent hat Ort und PLZ zugeordnet."};

// Streets and house numbers.
inline constexpr Text NoStreetForText{
    20039, u"Zu den angegebenen Zeichen konnte keine Straße zugeordnet werden!"};
inline constexpr Text StreetNotAssigned{20040, u"Straße wurde nicht zugeordnet."};
// Same pattern as for places: several matches lead to ChooseStreet and then to StreetChosen or
// StreetNotChosen.
inline constexpr Text StreetNotUnique{20041, u"Straße ist nicht eindeutig. Bitte auswählen."};
inline constexpr Text StreetChosen{20042, u"Straße wurde ausgewählt."};
inline constexpr Text ChooseStreet{20043, u"Wählen Sie eine Straße aus."};
inline constexpr Text StreetNotChosen{20044, u"Straße wurde nicht ausgewählt."};
inline constexpr Text NoStreetFound{20045, u"Assistent hat keine Straße gefunden."};
inline constexpr Text StreetUnchanged{20047, u"Straße wurde nicht geändert."};
inline constexpr Text StreetAndPostalCodeAssigned{20048,
                                                  u"Assistent hat Straße und PLZ zugeordnet."};
// One street can run through several postal codes, so place and street alone may not settle the
// code. The house number decides between them.
inline constexpr Text HouseNumberNeeded{
    20057, u"Um die PLZ zu bestimmen, muss die Hausnummer eingegeben werden."};
inline constexpr Text PostalCodeNotAssigned{20059, u"PLZ wurde nicht zugeordnet."};
// The outcome once a house number is known: the code follows from the delivery area the number
// lies in.
inline constexpr Text PostalCodeByHouseNumber{20060,
                                              u"Assistent hat PLZ nach Zustellbereich zugeordnet."};
inline constexpr Text StreetUniquelyAssigned{20063, u"Assistent hat eindeutig Straße zugeordnet: "};
inline constexpr Text TakeStreet{20064, u"Soll die Straße übernommen werden?"};
inline constexpr Text StreetAssigned{20065, u"Assistent hat Straße zugeordnet."};

// Postal codes.
inline constexpr Text PostalCodeUniquePlace{20066,
                                            u"PLZ ist eindeutig. Assistent hat Ort zugeordnet."};
// Goes one step beyond PostalCodeUniquePlace: the code leads to one place and also to one street,
// so both can be filled in.
inline constexpr Text PostalCodeUniqueStreet{
    20068, u"PLZ ist eindeutig. Assistent hat Ort und Straße zugeordnet."};
// A street can appear more than once, each time with another range of house numbers, so the range
// may have to be picked too.
inline constexpr Text ChooseStreetRange{
    20070, u"Wählen Sie eine Straße und evtl. einen Hausnummernbereich aus."};
// The number already entered lies within the code's range and can stay. FirstHouseNumberPreset is
// for the case where a number is put in.
inline constexpr Text StreetChosenHouseNumberFits{
    20071, u"Straße wurde ausgewählt. Haus-Nr. entspricht der PLZ."};
inline constexpr Text UnknownPostalCode{20072, u"Assistent hat unbekannte PLZ erkannt."};
inline constexpr Text FirstHouseNumberPreset{
    20074, u"Straße wurde ausgewählt. Erste gültige Haus-Nr. wurde vorbelegt."};
// A house number is present but does not belong to the postal code, so it is replaced by the first
// valid one. HouseNumberMissing has the same result but starts from an empty number.
inline constexpr Text OtherHouseNumberNeeded{
    20075, u"PLZ benötigt die andere Hausnummer! Assistent belegt erste gültige Hausnummer vor."};
inline constexpr Text HouseNumberMissing{
    20076, u"PLZ benötigt die Hausnummer! Assistent belegt erste gültige Hausnummer vor."};
// Here the code itself is rejected and has to be corrected, while UnknownPostalCode says that the
// assistant does not know it.
inline constexpr Text InvalidPostalCode{20186, u"Postleitzahl ist ungültig! Bitte korrigieren."};
inline constexpr Text InvalidPostBox{20187, u"Postfach-Nr. ist ungültig! Bitte korrigieren."};
// Warns that the deletion reaches further than the place: the complete address goes with it.
inline constexpr Text DeletePlaceQuestion{
    20185, u"Löschen des Ortes bedeutet gleichzeitig das Löschen der kompletten Adresse!"};

// Area codes.
inline constexpr Text UnknownAreaCodeEntered{20091, u"Eingegebene Vorwahlnummer ist unbekannt!"};
inline constexpr Text AreaCodeNotAssigned{20092, u"Vorwahlnummer wurde nicht zugeordnet."};
// The name of the place is appended after the colon; TakePlaceByAreaCode then asks whether to use
// it.
inline constexpr Text PlaceByAreaCode{
    20094, u"Assistent hat eindeutig Ort nach Vorwahlnummer zugeordnet: "};
// Place and postal code both follow from the area code. PlaceByAreaCodeOnly is the text when just
// the place does.
inline constexpr Text PlaceAndCodeByAreaCode{
    20096, u"Assistent hat Ort und PLZ nach Vorwahlnummer zugeordnet."};
// The assistant's finding, worded apart from UnknownAreaCodeEntered, which addresses what the user
// typed.
inline constexpr Text UnknownAreaCode{20099, u"Assistent hat unbekannte Vorwahlnummer erkannt."};
inline constexpr Text PlaceByAreaCodeOnly{20376,
                                          u"Assistent hat Ort nach Vorwahlnummer zugeordnet."};

// Banks.
inline constexpr Text UnknownBankCode{20101, u"Assistent hat unbekannte Bankleitzahl erkannt."};
// Heads the choice that BankNotUnique calls for; BankChosen and BankNotChosen are its two
// outcomes.
inline constexpr Text ChooseBank{20103, u"Wählen Sie eine Bank aus."};
inline constexpr Text BankChosen{20104, u"Bank wurde ausgewählt."};
inline constexpr Text BankNotChosen{20105, u"Bank wurde nicht ausgewählt."};
inline constexpr Text BankNotAssigned{20106, u"Bank wurde nicht zugeordnet."};
inline constexpr Text BankNotUnique{20107, u"Bank ist nicht eindeutig. Bitte auswählen."};
// Open at the end for the bank's name, with TakeBank as the question after it. BankUniquelyFound
// is the closed form.
inline constexpr Text BankUniquelyAssigned{20109, u"Assistent hat eindeutig Bank zugeordnet: "};
inline constexpr Text TakeBank{20110, u"Soll die Bank übernommen werden?"};
inline constexpr Text BankAssigned{20111, u"Assistent hat Bank zugeordnet."};
inline constexpr Text BankUnchanged{20112, u"Bank wurde nicht geändert."};
inline constexpr Text BankUniquelyFound{20113, u"Bank wurde eindeutig zugeordnet."};
// The rule is exactly eight digits, so 1234567 fails for its length and 1234 5678 for its space.
// The number is spelled out in words and does not follow a change in the check.
inline constexpr Text InvalidBankCode{
    20203, u"Bankleitzahl ist unzulässig! BLZ muss aus acht Ziffern bestehen. Bitte korrigieren."};

// Large recipients and post-office boxes.
inline constexpr Text LargeRecipientNotUnique{
    20052, u"Großempfänger ist nicht eindeutig. Bitte auswählen."};
inline constexpr Text PostBoxPlace{20078, u"PLZ für Postfächer. Assistent hat Ort zugeordnet."};
// The post-office box texts mirror those for house numbers: this one is for a missing number,
// OtherPostBoxNeeded for one that does not fit the code. Both announce that the first valid number
// is filled in.
inline constexpr Text PostBoxNumberNeeded{
    20079, u"PLZ benötigt die Postfachnummer! Assistent belegt erste gültige Postfachnummer vor."};
inline constexpr Text FirstPostBoxPreset{
    20080, u"PLZ für Postfächer. Erste gültige Postfach-Nr. wurde vorbelegt."};
inline constexpr Text OtherPostBoxNeeded{
    20081, u"PLZ benötigt die andere Postfachnummer! Assistent belegt erste gültige "
           u"Postfachnummer vor."};
// The assistant filled in place and street by itself; LargeRecipientChosen is for a pick made by
// the user.
inline constexpr Text LargeRecipientTaken{
    20083, u"PLZ für Großempfänger. Assistent hat Ort und Straße zugeordnet."};
inline constexpr Text LargeRecipientChosen{
    20084, u"PLZ für Großempfänger. Ort und Straße wurden ausgewählt."};
inline constexpr Text PostalCodeUnchanged{20085, u"PLZ bleibt unverändert."};
inline constexpr Text PostBoxCodeAssigned{20086, u"Assistent hat PLZ für Postfächer zugeordnet."};
inline constexpr Text UnknownPostBox{20088, u"Assistent hat unbekannte Postfachnummer erkannt."};
// Worded like TakePlace but a constant of its own, so changing one leaves the other as it is.
inline constexpr Text TakePlaceByAreaCode{20095, u"Soll der Ort übernommen werden?"};
// The recipient's name is not carried over silently: the user decides whether it becomes the
// company name.
inline constexpr Text LargeRecipientAsCompany{
    20188, u"Soll Großempfängername als Firmenname übernommen werden?"};

// The lookup window and taking its entries over.
inline constexpr Text LookupTitle{0, u"Auskunft"};
// This and the next three are the choices behind LookupModeLabel.
inline constexpr Text LookupModePostal{0, u"Postleitzahlen"};
inline constexpr Text LookupModeLargeRecipients{0, u"Großempfänger"};
inline constexpr Text LookupModeBanks{0, u"Bankleitzahlen"};
inline constexpr Text LookupModePhone{0, u"Telefonauskunft"};
// The window's access keys are K, S, U, M, B and X. Searching uses U because S belongs to the
// search field.
inline constexpr Text LookupModeLabel{0, u"Aus&kunft:"};
inline constexpr Text LookupSearchLabel{0, u"&Suchbegriff:"};
inline constexpr Text LookupSearch{0, u"S&uchen"};
inline constexpr Text LookupCollect{0, u"Sa&mmeln"};
inline constexpr Text LookupAdopt{0, u"Ü&bernehmen"};
inline constexpr Text LookupExport{0, u"E&xportieren..."};
// %1 is the number of entries gathered so far.
inline constexpr Text LookupCollected{0, u"Gesammelt: %1"};
inline constexpr Text LookupNoData{
    0, u"Die Post/Bank-Auskunftsdateien sind nicht installiert oder nicht indiziert."};
// Plural form, which also reads correctly for zero: "0 Einträge gefunden." A single hit needs
// LookupOneHit, as the noun and its number change.
inline constexpr Text LookupHits{0, u"%1 Einträge gefunden."};
inline constexpr Text LookupOneHit{0, u"1 Eintrag gefunden."};
inline constexpr Text PhoneDirectoryNotInstalled{20378,
                                                 u"Telefonauskunft nicht richtig installiert!"};
// The second half of a message: the count goes in front, and the leading space separates it. With
// 12 it reads "12 Datensätze aus Telefonauskunft. Sollen sie eingefügt werden?"
inline constexpr Text AdoptCountEnd{
    20350, u" Datensätze aus Telefonauskunft. Sollen sie eingefügt werden?"};
// One field with any of the three properties is enough to avoid this message. It ends in a
// question that offers the mask designer at once, while AdoptNoNameField only tells the user to go
// there. The property names appear in both texts and have to stay alike.
inline constexpr Text AdoptOfferDesigner{
    20453, u"Die Datei enthält kein Feld mit Eigenschaft NAME1, NAME2 oder NACHNAME. Benutzen Sie "
           u"bitte den Maskendesigner, um die Eigenschaft zu setzen. Wollen Sie jetzt das tun?"};
inline constexpr Text AdoptNoNameField{
    20454, u"Die Datei enthält kein Feld mit Eigenschaft NAME1, NAME2 oder NACHNAME. Benutzen Sie "
           u"bitte den Maskendesigner, um die Eigenschaft zu setzen und wiederholen."};

// Foreign dialling codes and route settings.
inline constexpr Text CannotOpenFile{11009, u"Die Datei %1 kann nicht geöffnet werden!"};
inline constexpr Text DialCodesRoot{0, u"Auslandsvorwahlen"};
// The ampersand is meant as a visible character. In a control that reads access keys it would have
// to be doubled to appear.
inline constexpr Text ColumnCountryAndPlace{0, u"Land & Ort"};
inline constexpr Text ColumnTimeDifference{0, u"Zeitverschiebung"};
inline constexpr Text ColumnCountryDialCode{0, u"Landesvorwahl"};
inline constexpr Text ColumnPlaceDialCode{0, u"Ortsvorwahl"};
inline constexpr Text RouteTime{0, u"Uhr&zeit:"};
inline constexpr Text RouteOptimisation{0, u"Optimie&rung:"};
inline constexpr Text RouteVehicle{0, u"&Fahrzeug:"};
// Reads on from the time field: the time counts "als" departure or arrival, as picked with the two
// texts below.
inline constexpr Text RouteTimeKind{0, u"als:"};
inline constexpr Text RouteDeparture{0, u"A&bfahrt"};
inline constexpr Text RouteArrival{0, u"An&kunft"};
// Choices for RouteOptimisation; the four vehicle texts below serve RouteVehicle. As list entries
// they have no access keys.
inline constexpr Text RouteFastest{0, u"schnellste Route"};
inline constexpr Text RouteOptimised{0, u"optimierte Route"};
inline constexpr Text VehicleFastCar{0, u"schneller PKW"};
inline constexpr Text VehicleSlowCar{0, u"langsamer PKW"};
inline constexpr Text VehicleFastLorry{0, u"schneller LKW"};
inline constexpr Text VehicleSlowLorry{0, u"langsamer LKW"};

// The map and its route of one straight leg.
inline constexpr Text MapTitle{0, u"Auskunft - Karte"};
// Distance alone, for when there are no times to show; BeeLineTimes adds them.
inline constexpr Text BeeLineKm{0, u"Luftlinie %1 km"};
// The arguments are distance, hours, departure and arrival, in this order. With 150, 2, 08:00 and
// 10:00 it gives 150 km, about 2 hours, leaving at 08:00 and arriving at 10:00. The travel time is
// called approximate because the distance is a straight line, not a road.
inline constexpr Text BeeLineTimes{
    0, u"Luftlinie %1 km, Fahrzeit etwa %2 Std.: Abfahrt %3 Uhr, Ankunft %4 Uhr"};
// The start is known but has no coordinates, so no distance can be worked out. NoRouteStart is the
// earlier case, where no start was set; the two destination texts differ in the same way.
inline constexpr Text StartWithoutCoordinates{
    11007, u"Route kann nicht berechnet werden.\nDem Standort sind keine Koordinaten zugeordnet."};
inline constexpr Text DestinationWithoutCoordinates{
    11008, u"Route kann nicht berechnet werden.\nDem Zielort sind keine Koordinaten zugeordnet."};
inline constexpr Text NoRouteStart{11000, u"Der Startpunkt wurde noch nicht gesetzt."};
inline constexpr Text NoRouteDestination{11001, u"Der Zielpunkt wurde noch nicht gesetzt."};

// Titles and columns of the pick lists.
inline constexpr Text ListCountries{12191, u"Länder"};
// Singular for one place, while ListPlaces is the plural.
inline constexpr Text ListPlace{12192, u"Ort"};
inline constexpr Text ListPlaces{12193, u"Orte"};
inline constexpr Text ListStreet{12194, u"Straße"};
inline constexpr Text ListAreaCode{12196, u"Vorwahl"};
inline constexpr Text ListBanks{12197, u"Banken"};
inline constexpr Text ListBankCode{12198, u"BLZ"};
inline constexpr Text ListBank{12199, u"Bank"};
inline constexpr Text ListPostalCode{12200, u"PLZ"};
// Has no space at its end, unlike the texts that end in a colon. Whoever appends the place has to
// add one, or "Straßen in" and Köln run together.
inline constexpr Text ListStreetsIn{12201, u"Straßen in"};
inline constexpr Text ColumnNumber{0, u"Lfd."};
inline constexpr Text ColumnCountryCode{0, u"LKZ"};
inline constexpr Text ColumnCountry{0, u"Land"};
inline constexpr Text ColumnState{0, u"Bundesland"};
inline constexpr Text ColumnDistrict{0, u"Ortsteil"};
inline constexpr Text ColumnHouseNumber{0, u"Haus-Nr."};
inline constexpr Text ColumnName{0, u"Name"};
// Describes a range without an upper limit. The next two narrow a range to the even or the odd
// numbers, which often lie on opposite sides of a street.
inline constexpr Text HouseNumbersToEnd{0, u"bis Ende"};
inline constexpr Text HouseNumbersEven{0, u"gerade"};
inline constexpr Text HouseNumbersOdd{0, u"ungerade"};

// The salutation composed from the addressee form and the surname.
inline constexpr Text SalutationMr{12261, u"Sehr geehrter Herr "};
// The trailing space is for the surname. There is no comma here, so it has to come after the name:
// "Sehr geehrte Frau ", the surname, then the comma.
inline constexpr Text SalutationMrs{12262, u"Sehr geehrte Frau "};
// The addressee form for a company, not the beginning of a salutation; SalutationCompany is the
// greeting that goes with it.
inline constexpr Text AddresseeCompany{12263, u"FIRMA"};
// Complete as it stands, with its comma and without a trailing space, so neither a name nor a
// further comma may be added.
inline constexpr Text SalutationCompany{12264, u"Sehr geehrte Damen und Herren,"};

} // namespace text
