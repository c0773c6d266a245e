// Texts of the program's start, end, files and windows.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text ProgramName{57344, u"Tolvarin"};
inline constexpr Text QuitProgram{20003, u"Hiermit beenden Sie das Programm."};
inline constexpr Text NotInstalledProperly{
    20518,
    u"Das Programm wurde nicht richtig installiert! Bitte installieren Sie das Programm neu."};
inline constexpr Text DataFolderMissing{
    20538, u"Achtung! Das Netzwerk-Verzeichnis existiert nicht oder Zugriff wurde "
           u"verweigert.\nProgramm wird abgebrochen..."};
// The files a second start was given follow on lines of their own, then the advice.
inline constexpr Text RunningProgramNotAnswering{
    0, u"Das Programm l\u00e4uft bereits, antwortet aber nicht."};
inline constexpr Text RunningProgramWaitOrEnd{
    0, u"Warten Sie, bis es wieder antwortet, oder beenden Sie es, und starten Sie dann erneut."};
// What the running program's status bar says when a second start hands over to it.
inline constexpr Text ProgramAlreadyRunning{0,
                                            u"Das Programm l\u00e4uft bereits in diesem Fenster."};
inline constexpr Text FilesNotOpened{0, u"Nicht ge\u00f6ffnet:"};
inline constexpr Text StartUpEndedFilesNotOpened{
    0, u"Das Programm wird beendet, ohne die Dateien zu \u00f6ffnen, die ihm ein weiterer Start "
       u"\u00fcbergeben hat.\n%1"};
inline constexpr Text ProgramFolderNotWritable{
    0, u"Im Programmordner kann nicht geschrieben werden:\n%1\nPr\u00fcfen Sie, ob es ihn "
       u"gibt und ob Sie darin schreiben d\u00fcrfen."};
inline constexpr Text SpeechNotReady{0, u"Der Orvane Server ist nicht bereit!"};
// At the program's end, when its settings cannot be written. %1: the settings file.
inline constexpr Text SettingsNotSaved{
    0, u"Die Einstellungen dieser Sitzung (ge\u00f6ffnete Dateien, Fensterpositionen, Leisten und "
       u"Listen) konnten nicht gespeichert werden:\n%1"};
inline constexpr Text SettingsFolderNotWritable{
    0, u"Pr\u00fcfen Sie, ob auf dem Datentr\u00e4ger Platz ist und ob Sie im Ordner schreiben "
       u"d\u00fcrfen."};
// At the start, when the settings file is there and cannot be read. %1: the file, %2: why.
inline constexpr Text SettingsNotRead{
    0, u"Ihre Einstellungen konnten nicht gelesen werden:\n%1\n%2 Das Programm arbeitet "
       u"bis zum Beenden mit den voreingestellten Werten und \u00fcberschreibt die Datei nicht, "
       u"damit die darin gespeicherten Einstellungen erhalten bleiben."};
// At the end, when the file could not be read at the start. %1: why.
inline constexpr Text SettingsNotReadAtStart{
    0, u"Die Datei konnte beim Start nicht gelesen werden. %1 Sie wird nicht \u00fcberschrieben, "
       u"damit die darin gespeicherten Einstellungen erhalten bleiben."};
// At the end, when the file was read at the start and cannot be read now. %1: why.
inline constexpr Text SettingsNowUnreadable{
    0, u"Die Datei kann nicht gelesen werden. %1 Geben Sie sich das Recht, sie zu lesen."};
// At the end, when the user may neither read nor write the settings file, or only not write it.
inline constexpr Text SettingsFileRights{
    0, u"Sie haben nicht das Recht, die Datei zu lesen und zu schreiben. Pr\u00fcfen Sie ihre "
       u"Rechte."};
inline constexpr Text SettingsFileWriteRight{
    0, u"Sie haben nicht das Recht, die Datei zu schreiben. Pr\u00fcfen Sie ihre Rechte."};
// At the end, after ReadOnlyMedium, when the settings file lies on a write-protected medium.
inline constexpr Text SettingsLiftWriteProtection{0, u"Heben Sie den Schreibschutz auf."};
inline constexpr Text ReadNoRight{0, u"Sie haben nicht das Recht, sie zu lesen."};
inline constexpr Text ReadDiskError{0, u"Der Datentr\u00e4ger meldet einen Lesefehler."};
inline constexpr Text ReadIsFolder{0, u"Unter ihrem Namen steht ein Ordner."};
inline constexpr Text ReadSystemError{0, u"Das System meldet den Fehler %1."};
inline constexpr Text SettingsRetryOrLeave{
    0, u"\u201EWiederholen\u201C speichert sie erneut, \u201EAbbrechen\u201C beendet das "
       u"Programm ohne sie."};
inline constexpr Text FileDoesNotExistColon{20118, u"Die Datei existiert nicht:\n"};
inline constexpr Text FileAlreadyOpen{
    20146, u"Datei wurde schon geöffnet. Datei wird bereits bearbeitet."};
// Said of a file to be replaced or deleted that a window of this program has open, with the path
// and what to do after it.
inline constexpr Text FileOpenInOwnWindow{
    0, u"Die Datei ist in einem Ihrer eigenen Fenster geöffnet:\n"};
inline constexpr Text CloseOwnWindowToDelete{
    0, u"Sie kann erst gelöscht werden, wenn Sie dieses Fenster geschlossen haben. Wählen Sie "
       u"den Befehl dann erneut."};
inline constexpr Text CloseOwnWindowToRename{
    0, u"Sie kann erst umbenannt werden, wenn Sie dieses Fenster geschlossen haben."};
inline constexpr Text CloseOwnWindowToRestore{
    0, u"Sie kann erst ersetzt werden, wenn Sie dieses Fenster geschlossen haben. Wählen Sie "
       u"den Befehl dann erneut, oder wählen Sie ein anderes Verzeichnis für die "
       u"Wiederherstellung."};
inline constexpr Text TvnFiles{12441, u"Tolvarin (*.tvn)"};
inline constexpr Text OpenFileTitle{12415, u"Datei öffnen..."};
inline constexpr Text DeleteFileTitle{12440, u"Datei löschen..."};
inline constexpr Text DeleteButton{12311, u"&Löschen"};
inline constexpr Text NotADbfFile{20121, u"Die Datei ist keine DBF-Datei!"};
inline constexpr Text NotATolvarinFile{20120, u"Die Datei ist keine Tolvarin-Datei:\n"};
// Said after NotATolvarinFile and the path when an address file was to be opened: another
// program's table is no address file, but its records can be taken over.
inline constexpr Text ForeignTableCanBeImported{
    0, u"Die Datensätze einer anderen dBASE-Tabelle können Sie mit "
       u"\u201EDatei\u00A0>\u00A0Importieren...\u201C in eine "
       u"geöffnete Adressdatei übernehmen."};
// Said after NotATolvarinFile and the path when a letter was chosen to be opened as an address
// file.
inline constexpr Text LetterIsOpenedAsALetter{
    0, u"Die Datei ist eine Briefvorlage. Briefvorlagen öffnen Sie mit "
       u"Bearbeiten\u00A0>\u00A0Einzelbrief oder mit "
       u"Format\u00A0>\u00A0Brief-\u2060\u00A0und\u00A0E-\u2060Mail-\u2060Vorlagen."};
inline constexpr Text CannotOpenExclusively{
    20117, u"Die Datei konnte nicht exklusiv geöffnet werden! Die Datei ist gesperrt."};
// After 20117, the file and the reason, when another user has the file to be deleted open.
// After 20117, the file and the reason, before DeleteWaitsForTheFile.
inline constexpr Text FileNotDeleted{0, u"Die Datei wurde nicht gelöscht."};
// The same of a file of an address file renamed in a file dialog.
inline constexpr Text FileNotRenamed{0, u"Die Datei wurde nicht umbenannt."};
inline constexpr Text RenameWaitsForTheFile{
    0, u"Sobald kein anderer Benutzer die Adressdatei mehr geöffnet hat, benennen Sie sie "
       u"erneut um."};
inline constexpr Text DeleteWaitsForTheFile{
    0, u"Sobald kein anderer Benutzer die Adressdatei mehr geöffnet hat, löschen Sie sie "
       u"erneut."};
inline constexpr Text ReallyDeleteFile{20268, u"Wollen Sie wirklich die Datei löschen?"};
inline constexpr Text DeleteFailed{0, u"Diese Dateien konnten nicht gelöscht werden:"};
inline constexpr Text OptionsTitle{12316, u"Einstellungen..."};
inline constexpr Text ChooseWindowTitle{0, u"Fenster wählen..."};

// Menus
inline constexpr Text MenuFile{0, u"&Datei"};
inline constexpr Text MenuBackup{0, u"Datensi&cherung"};
inline constexpr Text MenuView{0, u"&Ansicht"};
inline constexpr Text MenuExtras{0, u"E&xtras"};
inline constexpr Text MenuWindow{0, u"&Fenster"};
inline constexpr Text MenuHelp{0, u"&?"};
inline constexpr Text MenuCommunication{0, u"&Kommunikation"};

// Status bar
inline constexpr Text StatusShow{10001, u" Anzeigen"};
inline constexpr Text ToolBarStandard{12170, u"Standard"};

// Titles of the tool bars of the window kinds
inline constexpr Text ToolBarTableDesigner{12105, u"Tabellen-Designer"};
inline constexpr Text ToolBarMaskDesigner{12173, u"Maskendesigner"};
inline constexpr Text ToolBarFormatDesigner{12104, u"Designer..."};
inline constexpr Text ToolBarWordProcessor{12516, u"Textverarbeitung"};
inline constexpr Text ToolBarPlanner{12175, u"Terminplaner"};
inline constexpr Text ToolBarPicture{12172, u"Bildverarbeitung"};
inline constexpr Text ToolBarLookup{12177, u"Auskunft"};
inline constexpr Text ToolBarLetter{12393, u"Brief..."};
inline constexpr Text ToolBarInternet{12178, u"Internet"};
inline constexpr Text ToolBarSerialMail{12398, u"Serien-E-Mail..."};

} // namespace text

namespace text {

// Splash and about window
inline constexpr Text ProgramVersion{0, u"Tolvarin 3"};
// %1: the version of the program, as its package has it.
inline constexpr Text ReleaseLine{0, u"Version %1 – Adressverwaltung mit Benutzern und Rechten"};
inline constexpr Text MakerNotice{12006, u"© 2026 Norvex Software GmbH"};
inline constexpr Text RightsNotice{12007, u"Alle Rechte vorbehalten."};
inline constexpr Text ProgrammingHeading{12008, u"Programmierung u. Organisation:"};
inline constexpr Text ProgrammingName{0, u"Das Tolvarin-Team der Norvex Software GmbH"};
inline constexpr Text ContributionHeading{12010, u"Mitarbeit:"};
inline constexpr Text ContributionLines{
    0, u"Qt 6 – Bedienoberfläche\nBreeze – Symbole\nLiberation – Schriften"};

// Tip of the day
inline constexpr Text TipsTitle{0, u"Tipps und Tricks"};
inline constexpr Text TipsHeading{12002, u"Wussten Sie schon..."};
inline constexpr Text TipsMissing{
    12003, u"Tipps-Datei ist im vorgeschriebenen Verzeichnis nicht vorhanden"};
inline constexpr Text TipsUnreadable{12004, u"Probleme beim Lesen der Tipps-Datei"};
inline constexpr Text TipsAtStart{0, u"&Tipps beim Starten anzeigen"};
inline constexpr Text TipsNext{0, u"&Nächster Tipp"};

} // namespace text

namespace text {

// Speech settings
inline constexpr Text SpeechTitle{0, u"Sprachausgabe"};
inline constexpr Text SpeechVoice{0, u"St&imme:"};
inline constexpr Text SpeechRate{0, u"&Tempo:"};
inline constexpr Text SpeechVolume{0, u"&Lautstärke:"};
inline constexpr Text SpeechTry{0, u"&Probe"};
inline constexpr Text SpeechSample{0, u"Hallo, so klingt die Sprachausgabe."};
inline constexpr Text SpeechSlow{0, u"langsam"};
inline constexpr Text SpeechFast{0, u"schnell"};
// The printer setup's button for the printer's own properties: its "E" is "&Einstellungen >>".
inline constexpr Text PrinterProperties{0, u"E&igenschaften"};

} // namespace text
