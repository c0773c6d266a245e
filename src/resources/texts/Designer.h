// Texts of the designers: the names of undo steps, the mask designer's questions and refusals,
// the mask checks before saving and the captions of its objects and cards.
#pragma once

#include "resources/Text.h"

namespace text {

// A save over a format or a mask that another user saved since the designer read it: asked as
// the address window asks about a record changed meanwhile.
inline constexpr Text FormatChangedElsewhereDelete{
    0, u"Das Format wurde inzwischen von einem anderen Benutzer geändert.\n\n"
       u"Ja: Das Format wird trotzdem gelöscht.\n"
       u"Nein: Die Fassung des anderen Benutzers wird angezeigt und nicht gelöscht.\n"
       u"Abbrechen: Es wird nichts gelöscht."};
// The body explains three answers by name, so whatever shows it has to offer Ja, Nein and
// Abbrechen. The closing question is what makes Ja mean "save mine"; in the text for deleting
// above, Ja means "delete anyway", so the two can't stand in for each other.
inline constexpr Text FormatChangedElsewhere{
    0, u"Das Format wurde inzwischen von einem anderen Benutzer geändert.\n\n"
       u"Ja: Ihre Fassung wird gespeichert und ersetzt die des anderen Benutzers.\n"
       u"Nein: Die Fassung des anderen Benutzers wird angezeigt, Ihre Änderungen werden "
       u"verworfen.\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Soll Ihre Fassung gespeichert werden?"};
// Nothing is left to replace here, so Ja promises a new format, where the changed and renamed
// cases promise to replace the other user's. Nein shows no other version either: the format stays
// deleted and the edits are dropped.
inline constexpr Text FormatDeletedElsewhere{
    0, u"Das Format wurde inzwischen von einem anderen Benutzer gelöscht.\n\n"
       u"Ja: Ihre Fassung wird als neues Format gespeichert.\n"
       u"Nein: Das Format bleibt gelöscht, Ihre Änderungen werden verworfen.\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Soll Ihre Fassung neu gespeichert werden?"};
// %1 the name the format was loaded with, %2 the other user's new name, %3 the name Ja stores it
// under.
inline constexpr Text FormatRenamedElsewhere{
    0, u"Das Format „%1“ wurde inzwischen von einem anderen Benutzer in „%2“ umbenannt.\n\n"
       u"Ja: Ihre Fassung wird als „%3“ gespeichert und ersetzt die des anderen Benutzers.\n"
       u"Nein: Die Fassung des anderen Benutzers wird angezeigt, Ihre Änderungen werden "
       u"verworfen.\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Soll Ihre Fassung gespeichert werden?"};
// The same three answers as FormatChangedElsewhere, worded for a mask. Ja has one more outcome
// than this text tells: where the other user's mask is cut short, MaskIncompleteNotSavedOver
// follows and nothing is saved.
inline constexpr Text MaskChangedElsewhere{
    0, u"Die Maske wurde inzwischen von einem anderen Benutzer geändert.\n\n"
       u"Ja: Ihre Fassung wird gespeichert und ersetzt die des anderen Benutzers.\n"
       u"Nein: Die Fassung des anderen Benutzers wird angezeigt, Ihre Änderungen werden "
       u"verworfen.\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Soll Ihre Fassung gespeichert werden?"};
// Ja to that, where the other user's mask is cut short (the message of a table cut short, then
// its path, comes first): what the designer does not design would be taken from it.
inline constexpr Text MaskIncompleteNotSavedOver{
    0, u"Ihre Fassung wurde nicht gespeichert: Was der Designer nicht bearbeitet (der andere Teil "
       u"der Maske, die Sortier- und Dubletten-Kriterien), übernimmt er aus der gespeicherten "
       u"Maske, und was davon verloren ist, fehlte sonst auf Dauer. Ihre Änderungen bleiben im "
       u"Designer erhalten. Bitte stellen Sie die Maskendatei aus einer Datensicherung wieder "
       u"her."};

// A property bar's number box was left with a text that is no number of its range.
inline constexpr Text BarNumberPutBack{
    0, u"Keine ganze Zahl zwischen %1 und %2: Der bisherige Wert bleibt."};

// Undo steps of the designers.
inline constexpr Text StepCut{10101, u"Objekt(e) ausschneiden"};
// The step names are whole phrases that carry no placeholder, so a step can't say which object or
// how many it touched; "Objekt(e)" covers one and several alike.
inline constexpr Text StepPaste{10102, u"Objekt(e) einfügen"};
inline constexpr Text StepDelete{10103, u"Objekt(e) löschen"};
inline constexpr Text StepCaption{10108, u"Bezeichnung ändern"};
inline constexpr Text StepFieldName{10109, u"Feldname ändern"};
inline constexpr Text StepPositionX{10110, u"Position X ändern"};
inline constexpr Text StepPositionY{10111, u"Position Y ändern"};
inline constexpr Text StepWidth{10112, u"Feldlänge ändern "};
inline constexpr Text StepHeight{10113, u"Feldhöhe ändern"};
// A single step for a change of position and size together, so that one undo takes both back.
// StepPositionX and StepWidth name the changes made singly; StepPositionYHeight is the same for
// the vertical direction.
inline constexpr Text StepPositionXWidth{10114, u"Position X und Länge ändern"};
inline constexpr Text StepPositionYHeight{10115, u"Position Y und Höhe ändern"};
inline constexpr Text StepFont{10118, u"Schriftart ändern"};
inline constexpr Text StepMoveResize{10121, u"Position/Größe ändern"};
inline constexpr Text StepNewField{10122, u"neues Dateifeld einfügen"};
inline constexpr Text StepNewLabel{10123, u"neue Bezeichnung einfügen"};
inline constexpr Text StepNewPicture{10124, u"neues Bild einfügen"};
inline constexpr Text StepDuplicate{10128, u"Objekte duplizieren"};
inline constexpr Text StepFontHeight{10129, u"Schrifthöhe ändern"};
inline constexpr Text StepEmptyDocument{10130, u"leeres Dokument"};
inline constexpr Text StepOriginalDocument{10131, u"originales Dokument"};
// This string and those of the next five steps end in a space that belongs to the text. Code that
// compares them or appends to them gets that space too.
inline constexpr Text StepNewMultiLine{10142, u"neues Dateifeld (mehrzeilig) einfügen "};
inline constexpr Text StepNewComboBox{10143, u"neues Dateifeld (Kombinationsfeld) einfügen "};
inline constexpr Text StepNewListBox{10144, u"neues Dateifeld (Listenfeld) einfügen "};
inline constexpr Text StepNewCheckBox{10145, u"neues Dateifeld (Kontrollkästchen) einfügen "};
inline constexpr Text StepNewPictureField{10146, u"neues Dateifeld (Bild) einfügen "};
inline constexpr Text StepNewGroup{10147, u"neue Gruppe einfügen "};
inline constexpr Text StepMaskTemplate{10151, u"Masken-Vorlage"};
inline constexpr Text StepDialogSize{10161, u"Dialog-Größe"};

// The words that begin the tool tips of Undo and Redo.
inline constexpr Text UndoWord{0, u"Rückgängig"};
// The same German word heads the restoring of a backup in Backup.h (RestoreOpenTitle, with dots
// after it). Here it means redo, so a change of wording in one place mustn't be carried to the
// other.
inline constexpr Text RedoWord{0, u"Wiederherstellen"};

// The mask designer's window and objects.
inline constexpr Text MaskDesignerTitle{12146, u"Masken-Designer: "};
// The spaces between the letters are part of the caption, and they are doubled around the "t". A
// search or comparison with "Karte", the text of KindCard, doesn't match it.
inline constexpr Text DefaultCardCaption{12290, u"K a r  t  e"};
inline constexpr Text ButtonOkCaption{12412, u"&OK"};
inline constexpr Text LabelCaption{12302, u"Bezeichnung"};
inline constexpr Text GroupCaption{12304, u"Gruppe"};
// Both pane texts end in a colon and a space, so a value can be appended directly; a separator
// added by the caller would double the space.
inline constexpr Text PaneObjects{12101, u"Objekte: "};
inline constexpr Text PaneSelected{12189, u"Markiert: "};

// Opening and closing the mask designer.
inline constexpr Text MaskChangedSave{20257,
                                      u"Die Maske wurde geändert! Soll sie gespeichert werden?"};
// The pieces of a long text are adjacent literals, which the compiler joins with nothing between
// them. Each piece therefore carries its own space at the break: without the one after "oder", the
// message would read "oderteilweise".
inline constexpr Text FieldsChangedRebuild{
    20298, u"Dateifelder wurden geändert und die Datei muss umgebaut werden! Bitte beachten Sie, "
           u"dass durch Löschen oder Ändern der Dateifelder der Inhalt der Datei ganz oder "
           u"teilweise verloren gehen könnte! Fortfahren?"};
// A change of search fields alone asks only for a new index, so this question has no warning of
// lost contents. The questions before and after it are for changed fields, where the file is
// rebuilt and contents can be lost.
inline constexpr Text SearchFieldsChangedReindex{
    20299, u"Die Suchfelder wurden geändert. Die Datei muss reindiziert werden. Fortfahren?"};
inline constexpr Text SecondaryFieldsChangedRebuild{
    20300, u"Dateifelder der Nebenadressen wurden geändert und die Datei muss umgebaut werden! "
           u"Bitte beachten Sie, dass durch Löschen oder Ändern der Dateifelder der Inhalt der "
           u"Datei ganz oder teilweise verloren gehen könnte! Fortfahren?"};
inline constexpr Text BuildFileNow{20301, u"Soll die Datei aufgebaut werden?"};
// Closing the designer of a new file whose mask is still empty.
inline constexpr Text NewFileMaskEmpty{
    0, u"Die Maske enthält noch keine Objekte, daher kann die Datei nicht aufgebaut werden. Wenn "
       u"Sie den Masken-Designer jetzt schließen, wird die Datei nicht angelegt.\n\nTrotzdem "
       u"schließen?"};
// A mask saved in a designer that never closed, whose fields the file does not have yet.
inline constexpr Text WaitingMaskTaken{
    0, u"Die zuletzt gespeicherte Maske ist noch nicht in die Datei übernommen worden. Sie wird "
       u"hier wieder gezeigt und beim Schließen des Designers übernommen, wenn Sie den Umbau "
       u"bestätigen."};
// Refuses one more field while the mask is being edited; TooManyDistinctFields says the same
// before saving and asks for fields to be deleted. The limit of 100 is written out in both texts,
// so a changed limit has to be changed in both as well.
inline constexpr Text DistinctFieldLimit{
    20490, u"Die maximale Anzahl der unterschiedlichen Editfelder wurde erreicht (100 Felder). "
           u"Weitere Editfelder können nicht angelegt werden. "};

// The property bar.
inline constexpr Text PropertyBarTitle{12308, u"Eigenschaften..."};
inline constexpr Text PropertyKind{0, u"Objektart:"};
// Beside the kind while no object is current.
inline constexpr Text PropertyNothingMarked{0, u"Nichts markiert"};
inline constexpr Text PropertyLabel{0, u"Bezeichnung:"};
inline constexpr Text PropertyField{0, u"Feldname in Datei:"};
// "Max. Zeichen" is the number of characters a field takes, not its size on the mask. The German
// "Länge" in PropertyWidth and StepWidth means the width of the object; the undo step that belongs
// to this property is StepLength.
inline constexpr Text PropertyLength{0, u"Max. Zeichen:"};
inline constexpr Text PropertyDecimals{0, u"Nachkommastellen:"};
inline constexpr Text PropertyEntries{0, u"Eintragsliste:"};
// No colon here or in the two scroll bar texts: they name something that is on or off, where the
// other property texts lead in a value.
inline constexpr Text PropertyToday{0, u"Aktuelles Datum vorbelegen"};
inline constexpr Text PropertyX{0, u"Position X:"};
inline constexpr Text PropertyY{0, u"Position Y:"};
inline constexpr Text PropertyWidth{0, u"Länge:"};
inline constexpr Text PropertyHeight{0, u"Höhe:"};
inline constexpr Text PropertyHorizontal{0, u"Horizontale Bildlaufleiste"};
inline constexpr Text PropertyVertical{0, u"Vertikale Bildlaufleiste"};
inline constexpr Text PropertyAccess{0, u"Zugriff:"};
// The numbers of the kinds don't follow their order here: KindCheckBox has 12300, the next one
// 12509 and KindPicture 12303. The number of a kind can't be worked out from its place in the
// list.
inline constexpr Text KindText{12294, u"Textfeld"};
inline constexpr Text KindNumber{12295, u"Numerisches Feld"};
inline constexpr Text KindDate{12296, u"Datumsfeld"};
inline constexpr Text KindMultiLine{12297, u"Mehrzeiliges Editfeld"};
inline constexpr Text KindComboBox{12298, u"Kombinationsfeld"};
inline constexpr Text KindListBox{12299, u"Listenfeld"};
inline constexpr Text KindCheckBox{12300, u"Kontrollkästchen"};
inline constexpr Text KindAddressNumber{12509, u"Adressen-Nummer"};
// A picture and a picture field differ in what they need before a mask can be saved: the first a
// file name (PictureFileMissing), the second a field name (PictureFieldNameMissing).
inline constexpr Text KindPicture{12303, u"Bild"};
inline constexpr Text KindPictureField{12301, u"Bildfeld"};
inline constexpr Text KindButton{12413, u"Schaltfläche"};
inline constexpr Text KindCard{12291, u"Karte"};
inline constexpr Text KindDialog{12411, u"Dialogmaske"};
// Two pairs of opposites: write or read only, visible or invisible. Visibility also matters to the
// checks before saving, since an invisible field doesn't satisfy CardWithoutVisibleField or
// DialogWithoutVisibleField.
inline constexpr Text AccessWrite{12306, u"Schreiben"};
inline constexpr Text AccessReadOnly{12307, u"Nur lesen"};
inline constexpr Text AccessVisible{12292, u"Sichtbar"};
inline constexpr Text AccessInvisible{12293, u"Unsichtbar"};
// The undo steps are spread over this header by subject, and their numbers run across the groups:
// 10152 and 10153 stand here, 10154 with the cards and 10157 at the very end. Look through all the
// groups before giving a new step a number.
inline constexpr Text StepDataType{10152, u"Feldart ändern"};
inline constexpr Text StepAccess{10153, u"Feldzugriff ändern"};
inline constexpr Text StepScrollBars{10160, u"Bildlaufleisten"};
inline constexpr Text StepLength{10162, u"Zeichenanzahl"};
inline constexpr Text StepDecimals{10163, u"Nachkommastellen"};

// Field properties and field order.
inline constexpr Text FieldPropertiesTitle{0, u"Feld-Eigenschaften..."};
inline constexpr Text FieldOrderTitle{0, u"Feld-Reihenfolge..."};
inline constexpr Text QuickSearchOption{0, u"Interaktives Schnell&suchfeld"};
inline constexpr Text NoRole{10204, u"Keine Eigenschaft"};
// The headings of the role groups begin with a space, which NoRole doesn't have, and RolesBank2
// ends in one too. The spaces are part of the strings, so a lookup by text has to include them.
inline constexpr Text RolesGeneral{10234, u" Allgemein"};
inline constexpr Text RolesPrivateAddress{10200, u" Adresse (Privat)"};
inline constexpr Text RolesPrivateCommunication{10231, u" Kommunikation (Privat)"};
inline constexpr Text RolesBank1{10202, u" Bankverbindung - 1"};
inline constexpr Text RolesBusinessAddress{10201, u" Adresse (Geschäftlich)"};
inline constexpr Text RolesBusinessCommunication{10232, u" Kommunikation (Geschäftlich)"};
inline constexpr Text RolesBank2{10203, u" Bankverbindung - 2 "};
inline constexpr Text RolesAdditionalCommunication{10233, u" Kommunikation (Zusätzlich)"};
inline constexpr Text StepTabOrder{10148, u"Reihenfolge der Editfelder"};
inline constexpr Text StepFieldProperties{10149, u"Eigenschaften der Editfelder"};

// Formats and alignment.
inline constexpr Text MenuToolBars{0, u"&Symbolleiste"};
// The letter after "&" is the entry's access key. The menu texts of this header use S, M, L, Z, A,
// H, B and, in MenuObject, K, with no letter twice; a new entry should keep it so, or the key
// becomes ambiguous within a menu.
inline constexpr Text MenuFormat{0, u"For&mat"};
inline constexpr Text MenuBlock{0, u"B&lockausrichtung"};
inline constexpr Text MenuCharacters{0, u"&Zeichen"};
inline constexpr Text MenuAlignment{0, u"&Ausrichtung"};
inline constexpr Text MenuBackground{0, u"&Hintergrund"};
inline constexpr Text MenuPicture{0, u"&Bild"};
// A refusal, not an adjustment: the colour isn't replaced by the nearest one. The names of the
// sixteen standard colours are in StandardColorNames in Controls.h.
inline constexpr Text NotAStandardColour{
    20473, u"Die Farbe ist keine Standardfarbe und kann nicht gesetzt werden!"};
inline constexpr Text AlignNeedsTwo{
    20258, u"Um die Objekte auszurichten, müssen mindestens zwei Objekte markiert werden!"};
inline constexpr Text StepTextColour{10104, u"Schriftfarbe ändern"};
inline constexpr Text StepFillColour{10106, u"Hintergrundfarbe ändern"};
inline constexpr Text StepTextAlignment{10116, u"Feldausrichtung ändern"};
inline constexpr Text StepPictureAlignment{10117, u"Bildausrichtung ändern"};
inline constexpr Text StepBlockAlignment{10119, u"Blockausrichtung setzen"};
inline constexpr Text StepLoadPicture{10120, u"Bild laden"};
// Taking the fill away is a step of its own, apart from StepFillColour: an object without a fill
// is not the same as one filled with some colour.
inline constexpr Text StepNoFill{10158, u"kein Füllbereich"};
inline constexpr Text StepSnapToGrid{10164, u"Anpassen an Raster"};
inline constexpr Text StepFrame{10107, u"Rahmen setzen"};
inline constexpr Text StepListEntries{10159, u"Listeneinträge"};
// Owner and password are no undo step of their own; changing them only marks the mask changed.
inline constexpr Text PasswordChanged{0, u""};

// Deleting objects and cards.
inline constexpr Text DeleteField{20255, u"Soll das markierte Feld gelöscht werden?"};
// For several marked objects; DeleteField asks about a single marked field.
inline constexpr Text DeleteObjects{20254, u"Sollen alle markierten Objekte gelöscht werden?"};
inline constexpr Text DeleteCardQuestion{20256, u"Soll die Karte gelöscht werden?"};
// Deleting the dialog mask reaches beyond the mask: the secondary addresses in the file go with
// it, though only when the mask is written back. That is why this question is longer than the one
// for a card.
inline constexpr Text DeleteDialogQuestion{
    20307, u"Soll die Dialogmaske gelöscht werden? Bitte beachten Sie, dass eventuell vorhandene "
           u"Nebenadressen beim Zurückschreiben gelöscht werden."};
inline constexpr Text ButtonsCannotBeDeleted{20306,
                                             u"Die Schaltflächen dürfen nicht gelöscht werden!"};
inline constexpr Text StepDeleteCard{10105, u"Karte löschen"};
inline constexpr Text StepNewCard{10154, u"neue Karte einfügen"};
inline constexpr Text StepToFront{10155, u"In den Vordergrund"};
inline constexpr Text StepToBack{10156, u"In den Hintergrund"};
inline constexpr Text MenuObject{0, u"Obje&kt"};

// The checks before a mask is saved.
inline constexpr Text ObjectOutsideDialog{
    20302, u"Ein oder mehrere Objekte wurden außerhalb der Dialogmaske positioniert! Bitte "
           u"korrigieren."};
// The checks before saving come in two sorts. A text ending in "Bitte korrigieren." is a refusal
// that the user has to act on, as for an object outside the dialog; one that ends in a question,
// like this, leaves a choice, and overlapping objects may be saved.
inline constexpr Text ObjectsOverlap{20240, u"Ein oder mehrere Objekte werden ganz oder teilweise "
                                            u"von anderen verdeckt. Soll trotzdem gespeichert "
                                            u"werden?"};
inline constexpr Text FieldNameMissing{20241, u"Feld-Name nicht vorhanden! Bitte korrigieren."};
// Ends in a colon and a space because the name of the field is to follow; alone it is an
// unfinished sentence.
inline constexpr Text FieldNotInFile{20260, u"Feld nicht in Datei vorhanden: "};
// The names in brackets are spelled out for the user, so they have to agree with the names the
// check refuses; a further reserved name has to be added to the text too.
inline constexpr Text FieldNameReserved{
    20242, u"Der Feld-Name (NUMER, MEMO1, MEMO2, MEMO3) darf nicht verwendet werden! Bitte "
           u"korrigieren."};
// By this rule "NAME_2" is valid, "2NAME" is not because it begins with a digit, and
// "GEBURTSDATUM" is not because it has twelve letters.
inline constexpr Text FieldNameInvalid{
    0, u"Der Feld-Name ist ungültig! Erlaubt sind bis zu zehn Buchstaben, Ziffern und "
       u"Unterstriche, beginnend mit einem Buchstaben. Bitte korrigieren."};
inline constexpr Text TooManyDistinctFields{
    20491, u"Die maximale Anzahl der unterschiedlichen Editfelder wurde erreicht (100 Felder). "
           u"Bitte löschen Sie die unnötigen Editfelder und wiederholen Sie."};
// Equal names alone are no fault on the cards: only differing formats under one name are refused.
// In the dialog mask DuplicateDialogField is stricter and refuses a second field of the same name
// whatever its format.
inline constexpr Text SameNameOtherFormat{
    20243, u"Ein oder mehrere Editfelder haben gleichen Namen, aber unterschiedliche Formate! "
           u"Bitte korrigieren."};
inline constexpr Text DuplicateDialogField{
    20303, u"Doppelte Edit-Felder sind in der Dialogmaske nicht erlaubt! Bitte korrigieren."};
// Agreeing removes the surplus assignments of the property, not the fields that carry them.
inline constexpr Text RoleUsedTwice{
    20244, u"Feld-Eigenschaft mehrmals zugeordnet! Die Feld-Eigenschaften für "
           u"Assistenten-Unterstützung dürfen nur einmal vorkommen. Sollen die doppelt angelegten "
           u"Eigenschaften gelöscht werden?"};
// With twelve search fields, agreeing takes the search property from two of them, and the fields
// themselves stay. TooManyNumberFields has the same limit of ten but makes no such offer: there
// the user has to correct the mask.
inline constexpr Text TooManySearchFields{
    20245, u"Maximale Anzahl der Suchfelder (10) wurde überschritten! Sollen die zu viel "
           u"angelegten Such-Eigenschaften gelöscht werden?"};
inline constexpr Text TooManyNumberFields{
    20483, u"Maximale Anzahl der Adressen-Nummer-Felder (10) wurde überschritten! Bitte "
           u"korrigieren."};
// Asks whether the user wants to change the captions, as the questions for cards and the dialog
// do; a missing field name, by contrast, is refused outright by FieldNameMissing.
inline constexpr Text LabelMissing{
    20246, u"Feld-Bezeichnung(en) nicht vorhanden! Wollen Sie die Bezeichnung ändern?"};
inline constexpr Text PictureFileMissing{20247,
                                         u"Bild-Dateiname nicht vorhanden! Bitte korrigieren."};
inline constexpr Text PictureFieldNameMissing{20248,
                                              u"Bild-Feldname nicht vorhanden! Bitte korrigieren."};
inline constexpr Text CardCaptionMissing{
    20249, u"Karten-Bezeichnung(en) nicht vorhanden! Wollen Sie die Bezeichnung ändern?"};
inline constexpr Text DialogCaptionMissing{
    20304, u"Dialog-Bezeichnung nicht vorhanden! Wollen Sie die Bezeichnung ändern?"};
inline constexpr Text NoVisibleCard{20250, u"Keine sichtbare Karte vorhanden! Bitte korrigieren."};
// Differs from NoVisibleCard: there no card can be seen at all, here a card has no visible edit
// field on it.
inline constexpr Text CardWithoutVisibleField{
    20251, u"Auf einer Karte muss mindestens ein sichtbares Edit-Feld vorhanden sein! Bitte "
           u"korrigieren."};
inline constexpr Text DialogWithoutVisibleField{
    20305, u"In einem Dialog muss mindestens ein sichtbares Edit-Feld vorhanden sein! Bitte "
           u"korrigieren."};
inline constexpr Text PropertiesOnlyOnText{
    20252, u"Die Eigenschaften dürfen nur für Text-Felder vergeben werden! Sollen die "
           u"unerlaubten Eigenschaften gelöscht werden?"};
// Access restrictions without a password have no effect yet, so this question offers to set one
// now instead of refusing the mask.
inline constexpr Text ProtectionWithoutPassword{
    20253, u"Ein oder mehrere Objekte wurden geschützt. Der Schutz wird erst mit der Vergabe "
           u"eines Passwortes aktiv. Wollen Sie jetzt ein Passwort vergeben?"};

// The catalogue work of the table and print-format designers.
inline constexpr Text NoFormatPresent{20280, u"Kein Format vorhanden."};
// The plain question before deleting. Where another user has changed the format since it was read,
// FormatChangedElsewhereDelete asks with its three answers.
inline constexpr Text DeleteFormatQuestion{20284, u"Wollen Sie wirklich das Format löschen?"};
inline constexpr Text SaveNewFormat{20327, u"Soll das neue Format gespeichert werden?"};

// The undo step of a change of capitalisation, in the table and print-format designers.
inline constexpr Text StepCase{10157, u"groß/klein formatieren"};

} // namespace text
