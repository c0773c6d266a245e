// Texts of the open and save dialogs, their places and preview panes, and the folder picker.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text Preview{12400, u"Vorschau"};
inline constexpr Text PreviewNotAvailable{12401, u"Vorschau nicht verfügbar."};
// Follows "Das Verzeichnis existiert nicht." and the folder typed into a file dialog, which stays
// open with the name.
inline constexpr Text ChooseExistingFolder{
    0, u"Bitte wählen Sie ein vorhandenes Verzeichnis, oder legen Sie das Verzeichnis zuerst an."};
// Follow the reason a file chosen in a save dialog cannot be written there; the dialog stays
// open for another choice.
inline constexpr Text ChooseOtherFolder{0, u"Bitte wählen Sie ein anderes Verzeichnis."};
inline constexpr Text ChooseOtherNameOrFolder{
    0, u"Bitte wählen Sie einen anderen Namen oder ein anderes Verzeichnis."};
// Asked before a file chosen or named to be written replaces one of that name; %1 the file.
inline constexpr Text ReplaceExistingFile{
    0, u"Die Datei besteht bereits:\n%1\nSoll sie ersetzt werden?"};

inline constexpr Text PlaceRecent{0, u"Verlauf"};
inline constexpr Text PlaceDocuments{0, u"Eigene Dateien"};
inline constexpr Text PlaceDesktop{0, u"Desktop"};
inline constexpr Text PlaceFavourites{0, u"Favoriten"};
inline constexpr Text PlaceStartFolder{0, u"Mein Ordner"};
inline constexpr Text PlaceNothingYet{0, u"(noch keine Ordner)"};

inline constexpr Text FileNameLabel{0, u"Datei&name:"};
inline constexpr Text FileTypeLabel{0, u"Datei&typ:"};
inline constexpr Text LookInLabel{0, u"Suchen in:"};
// A save dialog's folder box.
inline constexpr Text SaveInLabel{0, u"Speichern in:"};
inline constexpr Text FileOfType{0, u"%1-Datei"};
// One file of the program's own kinds, as the file list's type column names it.
inline constexpr Text AddressFileType{0, u"Tolvarin-Adressdatei"};
inline constexpr Text MaskFileType{0, u"TVN-Maske"};
inline constexpr Text TableFileType{0, u"TVN-Tabelle"};
inline constexpr Text ListFileType{0, u"TVN-Liste"};
inline constexpr Text LabelFileType{0, u"TVN-Etikett"};
inline constexpr Text CardFileType{0, u"TVN-Karteikarte"};
inline constexpr Text ArchiveFileType{0, u"TVN-Archiv"};
inline constexpr Text FilterTemplateType{0, u"Filtervorlage"};
inline constexpr Text LetterTemplateType{0, u"Brief- und E-Mail-Vorlage"};

inline constexpr Text ChooseDocuments{12417, u"Dokument(e) auswählen..."};
inline constexpr Text LoadPicture{12429, u"Bild laden..."};
inline constexpr Text InsertPicture{12430, u"Bild einfügen..."};
inline constexpr Text SavePictureAs{12431, u"Bild speichern/exportieren als..."};
inline constexpr Text OpenDocument{12435, u"Dokument öffnen..."};
inline constexpr Text InsertDocument{12436, u"Dokument einfügen..."};
inline constexpr Text SaveDocumentAs{12437, u"Dokument speichern/exportieren als..."};
inline constexpr Text AllFiles{12442, u"Alle Dateien (*.*)"};
// The entry that offers every picture type at once; its patterns follow.
inline constexpr Text AllPictureFiles{0, u"Alle Bilddateien"};

inline constexpr Text ChooseFolder{12319, u"Verzeichnis auswählen..."};
inline constexpr Text ChooseButton{12320, u"Aus&wählen"};
inline constexpr Text FolderLabel{12321, u"&Verzeichnis:"};
inline constexpr Text FolderLocationWrong{20222, u"Die Datei-Lokalisation ist nicht korrekt!"};
inline constexpr Text CreateMissingFolder{
    20380, u"Das Verzeichnis existiert nicht. Soll es erzeugt werden?"};
inline constexpr Text FolderNotCreated{20381, u"Fehler beim Aufbau des Verzeichnisses: "};

} // namespace text
