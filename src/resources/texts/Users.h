// Texts of the login and of the user administration.
#pragma once

#include "resources/Text.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"

namespace text {

// Login
inline constexpr Text LoginTitle{0, u"Benutzer-Anmeldung..."};
inline constexpr Text LoginUser{0, u"&Benutzer:"};
inline constexpr Text LoginPassword{0, u"&Passwort:"};
inline constexpr Text LoginAccessCodeHint{
    0, u"Geben Sie die Verwalter-ID und das Werkpasswort dieser Installation ein."};
inline constexpr Text LoginHint{0, u"Bitte melden Sie sich mit Benutzer-\u2060ID und Passwort an."};
inline constexpr Text UserIdMissing{20013,
                                    u"Benutzer-\u2060ID nicht vorhanden! Bitte korrigieren."};
inline constexpr Text UserNameMissing{20014, u"Benutzername nicht vorhanden! Bitte korrigieren."};
inline constexpr Text WrongPasswordLastLogin{20296,
                                             u"Falsches Passwort! Das ist der letzte Versuch. "
                                             u"Danach wird das Programm abgebrochen."};
inline constexpr Text WrongAccessCode{20295, u"Falsches Werkpasswort!"};
inline constexpr Text WrongAccessCodeLastTry{20294,
                                             u"Falsches Werkpasswort! Das ist der letzte "
                                             u"Versuch. Danach wird das Programm abgebrochen."};
inline constexpr Text UserTableDeleted{20292,
                                       u"Benutzerdatei wurde inzwischen gelöscht! Um eine neue "
                                       u"Datei anzulegen, geben Sie das Werkpasswort ein."};
inline constexpr Text UserTableRecreated{20293, u"Benutzerdatei wurde neu angelegt."};
inline constexpr Text NoAccessCodeConfigured{
    0, u"Benutzerdatei wurde inzwischen gelöscht! Für diese Installation ist kein Werkpasswort "
       u"eingerichtet, die Benutzerdatei kann daher nicht neu angelegt werden. Bitte wenden Sie "
       u"sich an den Systemverwalter."};
inline constexpr Text UserTableUnreadable{
    0, u"Die Benutzerdatei kann nicht gelesen werden. Das Programm wird abgebrochen."};
// The start-up ends because the user table cannot be made: what to do (where the disk is full),
// then that the program ends.
inline constexpr Text UserTableRoomAdvice{
    0, u"Bitte löschen Sie die unnötigen Dateien und starten Sie das Programm erneut."};
inline constexpr Text ProgramAborted{0, u"Das Programm wird abgebrochen."};
// After a folder found in place of the user file's index.
inline constexpr Text UserIndexFolderAdvice{
    0, u"Bitte benennen Sie das Verzeichnis um und starten Sie das Programm erneut."};

// User administration
inline constexpr Text UserListTitle{0, u"Benutzerliste..."};
inline constexpr Text UserNew{0, u"&Neu"};
inline constexpr Text UserChange{0, u"Än&dern"};
inline constexpr Text UserDelete{0, u"&Löschen"};
inline constexpr Text UserSheetTitle{12229, u"Benutzer..."};
inline constexpr Text UserPageGeneral{0, u" Allgemein "};
inline constexpr Text UserPageRights{0, u" Berechtigungen "};
inline constexpr Text UserFirstName{0, u"&Vorname:"};
inline constexpr Text UserSurname{0, u"&Name:"};
// Its A is the sheet's "&Abbrechen".
inline constexpr Text UserSalutation{0, u"An&rede:"};
inline constexpr Text UserId{0, u"Benutzer-&ID:"};
inline constexpr Text UserPassword{0, u"&Passwort:"};
inline constexpr Text UserAdministrator{0, u"&Systemverwalter"};
inline constexpr Text SalutationWoman{12211, u"Frau"};
inline constexpr Text SalutationMan{0, u"Herrn"};
inline constexpr Text RightNames{12169,
                                 u"Daten hinzufügen;Daten ändern;Daten löschen;Daten drucken;Daten "
                                 u"exportieren, kopieren, senden ...;Zugriff auf die Datei;Termine "
                                 u"anderer Benutzer anzeigen;Maske;Tabellen;Listen;Etiketten;"
                                 u"Karteikarten;Dokumentvorlagen"};
// What a user is told when a command needs a right he lacks, for the rights whose work has no
// message of its own (those of the data, of printing, copying and appointments have theirs).
inline constexpr Text NotAllowedWithoutAdministrator{
    0, u"Nur ein Systemverwalter ist dazu berechtigt! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToSeeOthersAppointments{
    0, u"Benutzer ist nicht berechtigt Termine anderer Benutzer anzuzeigen! Die Aktion wird "
       u"abgebrochen."};
inline constexpr Text NotAllowedToDesignMasks{
    0, u"Benutzer ist nicht berechtigt Masken anzulegen oder zu bearbeiten! Die Aktion wird "
       u"abgebrochen."};
inline constexpr Text NotAllowedToDesignTables{
    0, u"Benutzer ist nicht berechtigt Tabellen zu gestalten! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToDesignLists{
    0, u"Benutzer ist nicht berechtigt Listen zu gestalten! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToDesignLabels{
    0, u"Benutzer ist nicht berechtigt Etiketten zu gestalten! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToDesignIndexCards{
    0, u"Benutzer ist nicht berechtigt Karteikarten zu gestalten! Die Aktion wird abgebrochen."};
inline constexpr Text NotAllowedToDesignTemplates{
    0, u"Benutzer ist nicht berechtigt Dokumentvorlagen zu bearbeiten! Die Aktion wird "
       u"abgebrochen."};
inline constexpr Text RightGroupGeneral{12530, u" Allgemein"};
inline constexpr Text RightGroupPlanner{12531, u" Terminplaner"};
inline constexpr Text RightGroupDesigner{12532, u" Designer"};
inline constexpr Text LastAdministrator{
    20010, u"Der letzte Systemverwalter darf nicht gelöscht werden! Aktion ist unzulässig."};
inline constexpr Text ReallyDeleteUser{20011, u"Wollen Sie wirklich die Benutzerdaten löschen?"};
inline constexpr Text ReadOnlyUser{20015, u"Benutzer darf die Daten nur lesen. Ist die Einstellung "
                                          u"korrekt?"};
inline constexpr Text UserAlreadyExists{0, u"Ein Benutzer mit dieser Benutzer-\u2060ID und diesem "
                                           u"Passwort existiert bereits. Bitte wählen "
                                           u"Sie ein anderes Passwort."};
inline constexpr Text UserTableLocked{
    0, u"Die Benutzerdatei wird gerade von einem anderen Benutzer bearbeitet. Bitte versuchen Sie "
       u"es später noch einmal."};
// After the advice of a user that found no room on the disk: the sheet keeps the input.
inline constexpr Text UserSaveAgain{0, u"Klicken Sie dann erneut auf „Fertigstellen“."};
inline constexpr Text UserTableWriteFailed{0,
                                           u"Die Benutzerdaten konnten nicht gespeichert werden."};
// Follow UserTableWriteFailed, the user file and the reason: what stays, and what to do where the
// system names no reason the user can mend.
inline constexpr Text WizardInputKept{
    0, u"Ihre Eingaben bleiben im Assistenten, sind aber noch nicht gespeichert."};
inline constexpr Text UserNotDeleted{0, u"Der Benutzer wurde nicht gelöscht."};
inline constexpr Text UserFileCheckRights{
    0, u"Bitte prüfen Sie, ob Sie die Datei schreiben dürfen und ob der Datenträger erreichbar "
       u"ist."};

} // namespace text
