// Texts of the word-processor windows and their dialogs.
#pragma once

#include "resources/Text.h"
#include "resources/texts/Common.h"

namespace text {

inline constexpr Text TemplateTitle{12149, u"Dokumentvorlage: "};
inline constexpr Text LetterTitle{12281, u"Brief: "};
inline constexpr Text Untitled{12153, u"unbenannt"};
// The file a template that was never saved is sent as.
inline constexpr Text SentTemplateName{12408, u"Dokumentvorlage.brf"};
inline constexpr Text StatusLine{12387, u"Zeile: "};
inline constexpr Text StatusColumn{12388, u"Spalte: "};
inline constexpr Text StatusHeaderFooter{12390, u"Kopf-/Fußzeile"};
inline constexpr Text DocumentNotLoaded{11055,
                                        u"Das angegebene Dokument konnte nicht geladen werden."};
// Why a document is not loaded; the message names the file before them.
inline constexpr Text DocumentCannotBeOpened{0, u"Die Datei kann nicht geöffnet werden: %1"};
inline constexpr Text DocumentCannotBeRead{0, u"Die Datei kann nicht gelesen werden: %1"};
inline constexpr Text DocumentTooLarge{0, u"Die Datei ist zu groß."};
// Why a document that ends before its last closing brace is not loaded.
inline constexpr Text RtfIncomplete{0, u"Das Dokument ist unvollständig: Sein Ende fehlt."};
// Why a letter or template of no bytes at all (a copy or save that never got going) is not
// loaded: it is no more a document than one cut short.
inline constexpr Text TemplateFileEmpty{0, u"Das Dokument ist beschädigt: Die Datei ist leer."};
// Why a document whose groups no longer match, or whose text holds raw control characters, is
// not loaded.
inline constexpr Text RtfStructureDamaged{0,
                                          u"Das Dokument ist beschädigt: Sein Aufbau ist gestört."};
inline constexpr Text RtfControlCharacters{
    0, u"Das Dokument ist beschädigt: Sein Text enthält Steuerzeichen."};
// Why a file that begins as a template of ours does not read as one: a header or body that is
// no longer whole.
inline constexpr Text TemplateDamaged{0, u"Die Briefvorlage ist beschädigt."};
// Why a template cut short before its text begins (at its header or the start of its body) is
// not loaded.
inline constexpr Text TemplateTextMissing{0,
                                          u"Die Briefvorlage ist unvollständig: Der Text fehlt."};
inline constexpr Text RtfTooDeep{0, u"Das Dokument ist beschädigt: Es ist zu tief geschachtelt."};
// The reasons above as a letter template's message gives them: a template is a Briefvorlage
// throughout.
inline constexpr Text LetterTemplateIncomplete{
    0, u"Die Briefvorlage ist unvollständig: Der Schluss ihres Textes fehlt."};
inline constexpr Text LetterTemplateEmpty{0,
                                          u"Die Briefvorlage ist beschädigt: Die Datei ist leer."};
inline constexpr Text LetterTemplateStructureDamaged{
    0, u"Die Briefvorlage ist beschädigt: Der Aufbau ihres Textes ist gestört."};
inline constexpr Text LetterTemplateControlCharacters{
    0, u"Die Briefvorlage ist beschädigt: Der Text enthält Steuerzeichen."};
inline constexpr Text LetterTemplateTooDeep{
    0, u"Die Briefvorlage ist beschädigt: Sie ist zu tief geschachtelt."};
// After the reason why a document is not loaded: what is not affected.
inline constexpr Text DocumentLeftUnchanged{
    0, u"Die Datei bleibt unverändert; die Adressen sind davon nicht betroffen."};
// What to do about a letter template, or another document, that is damaged or cut short: said
// after the reason, in its line.
inline constexpr Text DamagedTemplateRemedy{
    0, u"Bitte stellen Sie die Briefvorlage aus einer Datensicherung wieder her, oder wählen Sie "
       u"eine andere Briefvorlage."};
inline constexpr Text DamagedDocumentRemedy{
    0, u"Bitte stellen Sie die Datei aus einer Datensicherung wieder her."};
// Told once on opening a document with pictures that are no PNG or JPEG or are damaged: with one
// such picture, the file fills it in; with more, the file and their count.
inline constexpr Text PictureUnreadable{
    0, u"Das Dokument\n%1\nenthält ein Bild, das nicht gelesen oder gezeigt werden kann (gezeigt "
       u"werden PNG- und JPEG-Bilder). Es steht als grauer Rahmen im Text und wird beim Speichern "
       u"unverändert mitgeschrieben."};
inline constexpr Text PicturesUnreadable{
    0, u"Das Dokument\n%1\nenthält %2 Bilder, die nicht gelesen oder gezeigt werden können "
       u"(gezeigt werden PNG- und JPEG-Bilder). Sie stehen als graue Rahmen im Text und werden "
       u"beim Speichern unverändert mitgeschrieben."};
inline constexpr Text SaveFailed{11082, u"Fehler beim Speichern der Datei."};
// After the reason of a failed save: a file of that name stays as it was, and what the user can
// do about the reason; the text stays in its window.
inline constexpr Text SaveOldFileKept{0, u"Die bisherige Datei bleibt unverändert erhalten."};
inline constexpr Text SaveMakeRoom{
    0, u"Bitte löschen Sie die unnötigen Dateien und speichern Sie dann erneut. Ihr Text bleibt "
       u"im Fenster erhalten."};
inline constexpr Text SaveInOtherFolder{
    0, u"Bitte speichern Sie mit \u201ESpeichern als...\u201C in einem anderen Verzeichnis oder "
       u"auf einem anderen Datenträger. Ihr Text bleibt im Fenster erhalten."};
inline constexpr Text SaveInExistingFolder{
    0, u"Bitte speichern Sie mit \u201ESpeichern als...\u201C in einem vorhandenen Verzeichnis. "
       u"Ihr Text bleibt im Fenster erhalten."};
inline constexpr Text SaveUnderOtherName{
    0, u"Bitte speichern Sie mit \u201ESpeichern als...\u201C unter einem anderen Namen. Ihr "
       u"Text bleibt im Fenster erhalten."};
inline constexpr Text UnknownFileType{
    11070,
    u"Die Aufgabe konnte von der Textverarbeitung nicht ausgeführt werden.\nUnbekannter Dateityp."};
// A save over a letter or template that another user or program changed, deleted or renamed
// since the window read or saved it; %1 the file's name, %2 what "Nein" leaves the user to do.
inline constexpr Text DocumentChangedElsewhere{
    0, u"Die Datei „%1“ wurde inzwischen von einem anderen Benutzer oder Programm geändert.\n\n"
       u"Ja: Ihre Fassung wird gespeichert und ersetzt die andere.\n"
       u"Nein: Die andere Fassung bleibt erhalten. Ihr Text bleibt im Fenster; %2\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Soll Ihre Fassung gespeichert werden?"};
inline constexpr Text DocumentGoneElsewhere{
    0, u"Die Datei „%1“ wurde inzwischen von einem anderen Benutzer oder Programm gelöscht oder "
       u"umbenannt.\n\n"
       u"Ja: Ihre Fassung wird unter diesem Namen neu gespeichert.\n"
       u"Nein: Es wird nichts gespeichert. Ihr Text bleibt im Fenster; %2\n"
       u"Abbrechen: Sie bearbeiten weiter, nichts wird gespeichert.\n\n"
       u"Soll Ihre Fassung neu gespeichert werden?"};
// What "Nein" in the two questions above leaves the user to do: after Speichern, to save by
// Speichern als; after a name was chosen in the save dialog, which is Speichern als, to save
// under another.
inline constexpr Text KeepBySaveAs{
    0, u"mit „Speichern als...“ sichern Sie ihn in einer anderen Datei."};
inline constexpr Text KeepByOtherName{0, u"Sie können ihn unter einem anderen Namen speichern."};
inline constexpr Text SaveChangedDocument{
    6028, u"Die Datei wurde geändert. Soll zurückgeschrieben werden?"};
inline constexpr Text LetterNameSameAsTemplate{
    20358, u"Der Dokumentname muss sich vom Namen der Briefvorlage unterscheiden!"};

inline constexpr Text MenuWpEdit{0, u"&Bearbeiten"};
inline constexpr Text MenuWpView{0, u"&Ansicht"};
inline constexpr Text MenuWpZoom{0, u"Z&oom"};
inline constexpr Text MenuWpInsert{0, u"&Einfügen"};
inline constexpr Text MenuWpFormat{0, u"For&mat"};
inline constexpr Text MenuWpCharacter{0, u"&Zeichen"};
inline constexpr Text MenuWpAlignment{0, u"&Ausrichtung"};
inline constexpr Text MenuWpBackground{0, u"&Hintergrund"};
inline constexpr Text MenuWpNumbering{0, u"&Nummerierung und Aufzählungszeichen"};
inline constexpr Text MenuWpNotes{0, u"N&otizen"};
inline constexpr Text MenuWpTable{0, u"&Tabelle"};
inline constexpr Text MenuWpTableInsert{0, u"&Einfügen"};
inline constexpr Text MenuWpTableDelete{0, u"&Löschen"};
inline constexpr Text MenuWpTableSelect{0, u"&Markieren"};
inline constexpr Text HeaderFooterBar{12179, u"Kopf-/Fußzeile"};
inline constexpr Text FormatBar{0, u"Format"};
inline constexpr Text RulerTip{0,
                               u"Einzüge mit der Maus ziehen. Ein Klick unter die Skala setzt "
                               u"einen Tabstopp; ein vom Lineal gezogener Tabstopp wird entfernt."};
inline constexpr Text ZoomBoxTip{0, u"Zoom"};
inline constexpr Text TextColourTip{18442, u"Schriftfarbe"};
inline constexpr Text FillColourTip{18616, u"Füllfarbe"};
inline constexpr Text FontBoxTip{0, u"Schriftart"};
inline constexpr Text FontSizeBoxTip{0, u"Schriftgröße"};

// Dialogs
inline constexpr Text InsertTableTitle{634, u"Tabelle einfügen"};
inline constexpr Text TableSize{0, u"Tabellengröße"};
inline constexpr Text TableRows{0, u"&Zeilenanzahl:"};
inline constexpr Text TableColumns{0, u"&Spaltenanzahl:"};
inline constexpr Text HeaderFooterTitle{712, u"Kopf- und Fußzeile"};
inline constexpr Text DistanceFromEdge{0, u"Abstand zum Seitenrand"};
inline constexpr Text HeaderDistance{0, u"&Kopfzeile:"};
inline constexpr Text FooterDistance{0, u"&Fußzeile:"};
inline constexpr Text Millimetres{0, u" mm"};
inline constexpr Text CentimetreSuffix{0, u" cm"};
inline constexpr Text Points{0, u" pt"};
inline constexpr Text EnterNumberBetween{
    0, u"Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein."};
inline constexpr Text EnterDecimalBetween{0, u"Bitte geben Sie eine Zahl zwischen %1 und %2 ein."};
// A length typed outside what the field takes, with the least and the most.
inline constexpr Text EnterLengthBetween{
    0, u"Bitte geben Sie einen Wert zwischen %1 mm und %2 mm ein."};
inline constexpr Text FirstPageDifferent{0, u"&Erste Seite unterschiedlich"};
inline constexpr Text ParagraphTitle{0, u"Absatz"};
inline constexpr Text Indents{0, u"Einzüge"};
inline constexpr Text IndentLeft{0, u"&Links:"};
inline constexpr Text IndentRight{0, u"&Rechts:"};
inline constexpr Text IndentFirstLine{0, u"&Erste Zeile:"};
inline constexpr Text Spacing{0, u"Abstände"};
inline constexpr Text SpacingBefore{0, u"&Vor dem Absatz:"};
inline constexpr Text SpacingAfter{0, u"&Nach dem Absatz:"};
inline constexpr Text LineSpacing{0, u"&Zeilenabstand:"};
inline constexpr Text LineSingle{0, u"Einfach"};
inline constexpr Text LineOneAndHalf{0, u"1,5 Zeilen"};
inline constexpr Text LineDouble{0, u"Doppelt"};
inline constexpr Text Alignment{0, u"A&usrichtung:"};
inline constexpr Text AlignLeftText{0, u"Linksbündig"};
inline constexpr Text AlignCenterText{0, u"Zentriert"};
inline constexpr Text AlignRightText{0, u"Rechtsbündig"};
inline constexpr Text AlignJustifyText{0, u"Blocksatz"};
inline constexpr Text KeepTogether{0, u"&Seitenwechsel vor dem Absatz"};
inline constexpr Text NumberingTitle{0, u"Nummerierung und Aufzählungszeichen"};
inline constexpr Text NumberingStyle{0, u"Ar&t:"};
inline constexpr Text NumberingNone{0, u"Keine"};
inline constexpr Text NumberingBullet{0, u"Aufzählungszeichen •"};
inline constexpr Text NumberingCircle{0, u"Aufzählungszeichen ○"};
inline constexpr Text NumberingSquare{0, u"Aufzählungszeichen ■"};
inline constexpr Text NumberingPrefix{0, u"&Vor der Zahl:"};
inline constexpr Text NumberingSuffix{0, u"&Nach der Zahl:"};
inline constexpr Text CharacterTitle{0, u"Zeichen"};
inline constexpr Text CharFontName{0, u"&Schriftart:"};
inline constexpr Text CharSize{0, u"&Größe:"};
inline constexpr Text CharStyle{0, u"Schriftschnitt"};
inline constexpr Text CharBoldText{0, u"&Fett"};
inline constexpr Text CharItalicText{0, u"&Kursiv"};
inline constexpr Text CharUnderlineText{0, u"&Unterstrichen"};
inline constexpr Text CharStrikeText{0, u"&Durchgestrichen"};
// The button beside it carries the letter that reaches it.
inline constexpr Text CharColourText{0, u"Farbe:"};
inline constexpr Text CharPosition{0, u"&Position:"};
inline constexpr Text CharNormalPos{0, u"Normal"};
inline constexpr Text CharSuperscript{0, u"Hochgestellt"};
inline constexpr Text CharSubscript{0, u"Tiefgestellt"};
inline constexpr Text CharPreview{0, u"Vorschau"};
inline constexpr Text CharSample{0, u"Sehr geehrte Frau Müller, AaBbÄäÖöÜüß"};
inline constexpr Text ChooseColour{0, u"Farbe &wählen..."};
inline constexpr Text TablePropertiesTitle{0, u"Tabelleneigenschaften"};
inline constexpr Text TableBorder{0, u"&Rahmenbreite:"};
inline constexpr Text TablePadding{0, u"&Zellenabstand innen:"};
inline constexpr Text TableWidth{0, u"&Breite:"};
inline constexpr Text TableWidthPercent{0, u" % der Textbreite"};
inline constexpr Text TableAlignment{0, u"A&usrichtung:"};
inline constexpr Text FindTitle{0, u"Suchen"};
inline constexpr Text ReplaceTitle{0, u"Suchen und Ersetzen"};
inline constexpr Text FindWhat{0, u"Suchen &nach:"};
inline constexpr Text ReplaceWith{0, u"&Ersetzen durch:"};
inline constexpr Text WpMatchCase{0, u"&Groß-/Kleinschreibung beachten"};
inline constexpr Text WholeWords{0, u"N&ur ganze Wörter"};
inline constexpr Text SearchBackwards{0, u"Rüc&kwärts suchen"};
inline constexpr Text FindNext{0, u"&Weitersuchen"};
inline constexpr Text ReplaceOne{0, u"E&rsetzen"};
inline constexpr Text ReplaceAll{0, u"&Alle ersetzen"};
inline constexpr Text NotFound{0, u"Der Suchbegriff wurde nicht gefunden."};
inline constexpr Text ReplacedOne{0, u"1 Stelle ersetzt."};
inline constexpr Text ReplacedCount{0, u"%1 Stellen ersetzt."};
// Where a replacement lay outside the body: "2 Stellen in der Fußzeile ersetzt.", "4 Stellen
// ersetzt: 3 im Text und 1 in der Fußzeile."
inline constexpr Text ReplacedInPart{0, u"%1 %2 ersetzt."};
inline constexpr Text ReplacedInParts{0, u"%1 ersetzt: %2."};
inline constexpr Text OnePlace{0, u"1 Stelle"};
inline constexpr Text SomePlaces{0, u"%1 Stellen"};
inline constexpr Text InBody{0, u"im Text"};
inline constexpr Text InHeader{0, u"in der Kopfzeile"};
inline constexpr Text InFirstHeader{0, u"in der Kopfzeile der ersten Seite"};
inline constexpr Text InFooter{0, u"in der Fußzeile"};
inline constexpr Text InFirstFooter{0, u"in der Fußzeile der ersten Seite"};
inline constexpr Text And{0, u" und "};
inline constexpr Text PageSetupTitle{0, u"Seite einrichten"};
inline constexpr Text PaperSize{0, u"Papierformat"};
inline constexpr Text PaperFormat{0, u"&Format:"};
inline constexpr Text PaperWidth{0, u"&Breite:"};
inline constexpr Text PaperHeight{0, u"&Höhe:"};
inline constexpr Text PaperUser{0, u"Benutzerdefiniert"};
inline constexpr Text Portrait{0, u"Ho&chformat"};
inline constexpr Text Landscape{0, u"&Querformat"};
inline constexpr Text Margins{0, u"Ränder"};
inline constexpr Text MarginLeft{0, u"&Links:"};
inline constexpr Text MarginRight{0, u"&Rechts:"};
inline constexpr Text MarginTop{0, u"Ob&en:"};
inline constexpr Text MarginBottom{0, u"&Unten:"};
inline constexpr Text MeasureUnit{0, u"&Einheit:"};
inline constexpr Text UnitPica{0, u"Pica"};
// Why a binary Word document is not loaded; the message names the file before them.
inline constexpr Text WordConverterMissing{
    0, u"Word-Dokumente können nicht gelesen werden: Das Programm „antiword“ ist nicht "
       u"installiert."};
inline constexpr Text WordConverterFailed{
    0, u"Das Word-Dokument kann nicht gelesen werden: Das Programm „antiword“ lässt sich "
       u"nicht ausführen."};
inline constexpr Text NotAWordDocument{0, u"Die Datei ist kein Word-Dokument."};
inline constexpr Text WordDocumentDamaged{
    0, u"Das Word-Dokument ist beschädigt oder in einer Fassung, die nicht gelesen werden kann."};
inline constexpr Text WordDocumentNotCached{
    0, u"Das Word-Dokument kann nicht zwischengespeichert werden."};

} // namespace text
