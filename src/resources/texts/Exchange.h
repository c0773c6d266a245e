// Texts of import and export: the two wizards, the exchange formats and the closing messages.
#pragma once

#include "resources/Text.h"

namespace text {

// Format names and file-dialog filters.
inline constexpr Text FormatWordMerge{10401, u"Microsoft Word Serienbrief"};
inline constexpr Text FormatDbase3{10407, u"dBASE III"};
inline constexpr Text FormatDbase4{10408, u"dBASE IV"};
inline constexpr Text FormatDbase5{10409, u"dBASE 5"};
inline constexpr Text FormatText{10421, u"Text mit Trennern oder fester Länge"};
inline constexpr Text FormatWordStarMerge{10422, u"Serienbrief für WordStar (Windows)"};
inline constexpr Text FormatDosWordMerge{10423, u"Serienbrief für MS-Word (DOS)"};
inline constexpr Text FormatClipper{10406, u"Clipper"};
inline constexpr Text FormatAccess{10400, u"Microsoft Access"};
inline constexpr Text FormatExcel3{10402, u"Microsoft Excel 3"};
inline constexpr Text FormatExcel4{10403, u"Microsoft Excel 4"};
inline constexpr Text FormatExcel5{10404, u"Microsoft Excel 5"};
inline constexpr Text FormatExcel97{10405, u"Microsoft Excel 97-2000"};
inline constexpr Text FormatHtml{10420, u"HTML-Dokumente"};
inline constexpr Text FormatLotus1{10417, u"Lotus 1-2-3 (WK1)"};
inline constexpr Text FormatLotus3{10418, u"Lotus 1-2-3 (WK3)"};
inline constexpr Text FormatLotus4{10419, u"Lotus 1-2-3 (WK4)"};
inline constexpr Text FormatFoxPro20{10410, u"FoxPro 2.0"};
inline constexpr Text FormatFoxPro25{10411, u"FoxPro 2.5"};
inline constexpr Text FormatFoxPro26{10412, u"FoxPro 2.6"};
inline constexpr Text FormatFoxPro30{10413, u"FoxPro 3.0"};
inline constexpr Text FormatParadox3{10414, u"Paradox 3.x"};
inline constexpr Text FormatParadox4{10415, u"Paradox 4.x"};
inline constexpr Text FormatParadox5{10416, u"Paradox 5.x"};
inline constexpr Text FormatParadox7{10425, u"Paradox 7-8"};
inline constexpr Text FormatOdbc{10424, u"ODBC-Datenbanken"};
inline constexpr Text FilterText{12444, u"Textdatei (*.txt)"};
inline constexpr Text FilterDbf{12445, u"DBF-Datei (*.dbf)"};
inline constexpr Text FilterWordMerge{12452, u"MS-Word Steuerdatei (*.doc)"};
inline constexpr Text FilterAccess{12450, u"MS Access (*.mdb)"};
inline constexpr Text FilterExcel{12451, u"MS Excel (*.xls)"};
inline constexpr Text FilterHtml{12453, u"HTML-Dokumente (*.htm)"};
inline constexpr Text FilterLotus1{12447, u"Lotus 1-2-3 (*.wk1)"};
inline constexpr Text FilterLotus3{12448, u"Lotus 1-2-3 (*.wk3)"};
inline constexpr Text FilterLotus4{12449, u"Lotus 1-2-3 (*.wk4)"};
inline constexpr Text FilterParadox{12446, u"Paradox (*.db)"};

// Progress and status.
inline constexpr Text ExportTitle{12244, u"Export..."};
inline constexpr Text MergeTitle{12245, u"Serienbrief..."};
inline constexpr Text ExportedSoFar{12246, u"Bisher exportiert:"};
inline constexpr Text ImportTitle{12278, u"Import..."};
inline constexpr Text ImportedSoFar{12279, u"Bisher importiert:"};
inline constexpr Text LogicalYes{12247, u"Ja  "};
inline constexpr Text LogicalNo{12248, u"Nein"};
inline constexpr Text Notes{12310, u"Notizen"};
inline constexpr Text ExportingData{20227, u"Daten exportieren."};
inline constexpr Text PaneExport{10014, u" Export"};
inline constexpr Text ImportingData{20232, u"Daten importieren."};
// A dBASE table whose memo file is missing: the memo file, then why nothing is imported.
inline constexpr Text ImportMemoMissing{0, u"Die Memodatei der gewählten Tabelle fehlt:\n"};
inline constexpr Text ImportMemoMissingConsequence{
    0, u"Die Tabelle kann ohne sie nicht importiert werden: In ihr stehen die Texte der "
       u"Memofelder."};
inline constexpr Text PaneImport{10015, u" Import"};

// The export wizard.
inline constexpr Text ExportWizard{12243, u"Export-Assistent"};
inline constexpr Text ExportWelcome{0, u"Willkommen beim Export-Assistenten!"};
inline constexpr Text ExportIntro{
    0, u"Dieser Assistent wird Sie automatisch durch alle wesentlichen Einstellungen führen und "
       u"anschließend die Export-Dateierstellung starten."};
inline constexpr Text ExportProfileHint{
    0, u"Wenn die Export-Einstellungen bereits vorhanden sind, können Sie eine auswählen. "
       u"Anschließend können Sie die neue Einstellung umbenennen oder neu eingeben."};
inline constexpr Text ExportFileHint{
    5278,
    u"Geben Sie den &Dateinamen ein. In diese Datei werden die Export-Datensätze geschrieben."};
inline constexpr Text ExportTableHint{
    0, u"Geben Sie den &Tabellennamen ein. Die Tabelle wird in die oben genannte Datei eingefügt."};
inline constexpr Text ExportRecordsHint{0,
                                        u"Wählen Sie, welche Datensätze exportiert werden sollen."};
inline constexpr Text ExportRange{0, u"Exportbereich"};
// "Alle Datensät&ze" of the other dialogs, whose Z is the assistant's "< &Zurück" here and whose
// A is its "&Abbrechen".
inline constexpr Text ExportRangeAll{0, u"Alle &Datensätze"};
inline constexpr Text ExportSecondary{1312, u"&Nebenadressen exportieren"};
inline constexpr Text ExportFieldsHint{0, u"Bestimmen Sie die Exportfelder und Reihenfolge:"};
inline constexpr Text ExportFieldList{0, u"E&xport-Felder:"};
inline constexpr Text SeparatorsHint{
    0, u"Wählen Sie, welche Trennzeichen verwendet werden sollen (nur für Textformat)."};
inline constexpr Text ExportCharset{0, u"Exportsatz"};
inline constexpr Text CreateFile{12499, u"Datei anlegen"};
inline constexpr Text CreateMergeFileTitle{12421, u"Steuerdatei anlegen..."};
inline constexpr Text CreateExportFileTitle{12422, u"Exportdatei anlegen..."};

// The import wizard.
inline constexpr Text ImportWizard{12277, u"Import-Assistent"};
inline constexpr Text ImportWelcome{0, u"Willkommen beim Import-Assistenten!"};
inline constexpr Text ImportIntro{
    0, u"Dieser Assistent wird Sie automatisch durch alle wesentlichen Einstellungen führen und "
       u"anschließend den Datei-Import starten."};
inline constexpr Text ImportProfileHint{
    0, u"Wenn die Import-Einstellungen bereits vorhanden sind, können Sie eine von diesen "
       u"auswählen. Anschließend können Sie die neue Einstellung umbenennen oder neu eingeben."};
inline constexpr Text ImportFormatHint{
    0, u"Wählen Sie, aus welchem Format die Datensätze importiert werden sollen."};
inline constexpr Text ImportFileHint{5278, u"Geben Sie den Import-&Dateinamen (Quelle) ein."};
inline constexpr Text ImportCharsetHint{
    0, u"Wählen Sie, in welchem Format die Textfelder eingelesen werden sollen:"};
inline constexpr Text ImportRecordGroup{0, u"Importsatz"};
inline constexpr Text ImportFieldsHint{0, u"Bestimmen Sie die Importfelder:"};
inline constexpr Text ImportFieldList{0, u"&Import-Felder:"};
inline constexpr Text ImportTableHint{
    0, u"Wählen Sie die Tabelle aus. Aus dieser Tabelle werden die Datensätze importiert."};
inline constexpr Text NoTableOrRecords{20230, u"Keine Tabelle oder Datensätze vorhanden!"};
// A table that a stored profile names and its file no longer holds; %1 the table, %2 the file.
inline constexpr Text TableNotInFile{0, u"Die Tabelle „%1“ ist in der Datei\n%2\nnicht vorhanden."};
// The same for a data source; %2 its name.
inline constexpr Text TableNotInSource{
    0, u"Die Tabelle „%1“ ist in der Datenquelle %2 nicht vorhanden."};
// The source file that a stored profile names and that is gone; %1 the file.
inline constexpr Text ProfileSourceGone{
    0, u"Die Datei\n%1\nist nicht mehr vorhanden. Bitte wählen Sie die Quelle neu aus."};
// The bindings of a stored profile whose address or source field is gone; %1 one a line.
inline constexpr Text ProfileFieldsGone{
    0, u"Folgende Verbindungen der Einstellung werden nicht hergestellt, weil ein Feld nicht mehr "
       u"vorhanden ist:\n%1"};
inline constexpr Text ChooseAnotherTable{
    0, u"Bitte wählen Sie die Tabelle aus, aus der importiert werden soll."};
inline constexpr Text OdbcSourceTitle{0, u"ODBC-Datenquelle"};
inline constexpr Text OdbcSourceHint{
    0, u"Geben Sie den Namen der Datenquelle oder eine vollständige Verbindungszeichenfolge ein. "
       u"Benutzer und Passwort werden nicht gespeichert."};
inline constexpr Text OdbcSource{0, u"&Datenquelle:"};
inline constexpr Text OdbcUser{0, u"&Benutzer:"};
inline constexpr Text OdbcPassword{0, u"&Passwort:"};
inline constexpr Text ChooseDataSource{0, u"Datenquelle wählen"};
inline constexpr Text OpenFile{12500, u"Datei öffnen"};
inline constexpr Text OpenImportFileTitle{12427, u"Importdatei öffnen..."};
inline constexpr Text ConnectedWith{12280, u" verbunden mit "};

// Page titles and the controls of both wizards.
inline constexpr Text ExportSettingsTitle{0, u"Export-Assistent. Einstellungen..."};
inline constexpr Text ExportFileTitle{0, u"Export-Assistent. Dateiauswahl..."};
inline constexpr Text ExportRecordsTitle{0, u"Export-Assistent. Datensätze..."};
inline constexpr Text ExportFieldsTitle{0, u"Export-Assistent. Felderauswahl..."};
inline constexpr Text ExportTextTitle{0, u"Export-Assistent. Textformatierung..."};
inline constexpr Text ImportSettingsTitle{0, u"Import-Assistent. Einstellungen..."};
inline constexpr Text ImportFileTitle{0, u"Import-Assistent. Dateiauswahl..."};
inline constexpr Text ImportTextTitle{0, u"Import-Assistent. Textformatierung..."};
inline constexpr Text ImportFieldsTitle{0, u"Import-Assistent. Felderauswahl..."};
inline constexpr Text Insert{5548, u"&Einfügen >"};
inline constexpr Text Remove{5549, u"< E&ntfernen"};
// Its E is "&Einfügen >"'s.
inline constexpr Text InsertAll{1291, u"Alle e&infügen >>"};
inline constexpr Text RemoveAll{1292, u"<< Alle ent&fernen"};
inline constexpr Text Connect{5377, u"&Verbinden"};
inline constexpr Text ConnectSameNames{5130, u"Alle &gleiche"};
inline constexpr Text Disconnect{5379, u"&Lösen"};
inline constexpr Text DisconnectAll{5131, u"All&es lösen"};
inline constexpr Text UnnamedColumn{0, u"(Spalte %1)"};
inline constexpr Text ProfileLabel{0, u"&Einstellung:"};
inline constexpr Text FormatLabel{0, u"&Format:"};
// Its A is the assistant's "&Abbrechen".
inline constexpr Text AllFieldsLabel{0, u"Alle Felde&r:"};
inline constexpr Text FieldSeparatorLabel{0, u"Feld-T&rennzeichen:"};
inline constexpr Text DelimiterLabel{0, u"Text-&Begrenzungszeichen:"};
inline constexpr Text RecordSeparatorLabel{0, u"&Satz-Trennzeichen:"};
inline constexpr Text CharsetAnsi{0, u"Windows A&NSI"};
inline constexpr Text CharsetAscii{0, u"ASC&II"};
inline constexpr Text SeparatorTab{0, u"{Tabulator}"};
inline constexpr Text SeparatorLineEnd{0, u"{Eingabetaste}"};
inline constexpr Text SeparatorFixed{0, u"{Feste Länge}"};
inline constexpr Text SeparatorNone{0, u"{Keines}"};
inline constexpr Text DuplicateCheck{5165, u"&Dublettenkontrolle"};

// Page messages.
inline constexpr Text NoTableName{20225, u"Tabellenname nicht vorhanden! Bitte korrigieren."};
inline constexpr Text NoExportFields{20226, u"Exportfelder nicht vorhanden! Bitte korrigieren."};
inline constexpr Text NothingConnected{20231,
                                       u"Es wurden keine Felder verbunden! Bitte korrigieren."};
inline constexpr Text NotATextFile{
    20229, u"Datei ist leer oder keine Textdatei! Die Bearbeitung wird abgebrochen."};
inline constexpr Text EmptyDbfFile{
    20228, u"Datei ist leer oder keine DBF-Datei! Die Bearbeitung wird abgebrochen."};
inline constexpr Text SaveProfileQuestion{20374, u"Soll die Einstellung gespeichert werden?"};
// Around the question for a setting without a name: Yes returns to the name box.
inline constexpr Text ProfileUnnamed{0, u"Sie haben keinen Namen eingegeben."};
inline constexpr Text ProfileUnnamedChoice{
    0, u"Mit \u201EJa\u201C geben Sie ihr oben einen Namen; mit \u201ENein\u201C geht es weiter, "
       u"ohne dass sie gespeichert wird."};
inline constexpr Text DamagedProfile{
    20377,
    u"Fehlerhafter Eintrag in den Einstellungen! Es wird die Standardeinstellung vorbelegt."};
inline constexpr Text NameTooLong{20512, u"Dateiname zu lang. Soll er gekürzt werden?"};
// A table the dBASE import cannot read; the path follows. %1 the version byte as "0x30".
inline constexpr Text DbaseVersionUnknown{
    0, u"Die Datei kann nicht als dBASE-Tabelle importiert werden: Ihr Kennbyte %1 bezeichnet "
       u"keine dBASE-Version, die der Import lesen kann.\n"};
// %1 the format that reads it.
inline constexpr Text DbaseIsFoxPro{
    0, u"Die Datei kann nicht als dBASE-Tabelle importiert werden: Sie ist eine FoxPro-Tabelle. "
       u"Bitte importieren Sie sie im Format „%1“.\n"};
// %1 the field and its type as "„BETRAG“ (Typ B)", several joined by commas.
inline constexpr Text DbaseFieldTypeUnknown{
    0, u"Die Datei kann nicht als dBASE-Tabelle importiert werden: Das Feld %1 hat einen "
       u"Feldtyp, den dBASE nicht kennt.\n"};
inline constexpr Text DbaseFieldTypesUnknown{
    0, u"Die Datei kann nicht als dBASE-Tabelle importiert werden: Die Felder %1 haben "
       u"Feldtypen, die dBASE nicht kennt.\n"};
inline constexpr Text SourceValueUnclosed{
    0,
    u"Die Datei ist unvollständig: Der letzte Wert endet ohne das Text-\u2060Begrenzungszeichen. "
    u"Der Datensatz, zu dem er gehört, wurde nicht importiert.\n"};
inline constexpr Text NoRightToExport{
    20499, u"Benutzer ist nicht berechtigt die Daten zu kopieren, exportieren oder senden! Die "
           u"Aktion wird abgebrochen."};

// Closing messages.
inline constexpr Text ExportFileFailed{20223, u"Fehler während des Aufbaus der Exportdatei!"};
// After a full disk: the assistant stays open with every choice.
inline constexpr Text ExportMakeRoom{
    0, u"Bitte löschen Sie die unnötigen Dateien und klicken Sie dann erneut auf "
       u"\u201EFertigstellen\u201C. Ihre Auswahl bleibt erhalten."};
// After a folder or medium that takes no file, a folder that is gone, or a file that may not be
// replaced: the assistant stays open likewise.
inline constexpr Text ExportChooseOtherFolder{
    0, u"Bitte wählen Sie für die Exportdatei ein anderes Verzeichnis oder einen anderen "
       u"Datenträger und klicken Sie dann erneut auf \u201EFertigstellen\u201C. Ihre übrige "
       u"Auswahl bleibt erhalten."};
inline constexpr Text ExportChooseExistingFolder{
    0, u"Bitte wählen Sie für die Exportdatei ein vorhandenes Verzeichnis und klicken Sie dann "
       u"erneut auf \u201EFertigstellen\u201C. Ihre übrige Auswahl bleibt erhalten."};
inline constexpr Text ExportChooseOtherName{
    0, u"Bitte wählen Sie für die Exportdatei einen anderen Namen oder ein anderes Verzeichnis "
       u"und klicken Sie dann erneut auf \u201EFertigstellen\u201C. Ihre übrige Auswahl bleibt "
       u"erhalten."};
inline constexpr Text ExportOldFileKept{0, u"Die vorhandene Datei wurde nicht verändert."};
inline constexpr Text ExportDone{20224, u"Export erfolgreich beendet. "};
inline constexpr Text ExportStopped{20456, u"Export abgebrochen. "};
inline constexpr Text ExportEnded{0, u"Export beendet. "};
inline constexpr Text NoRecordExported{20463, u"Kein Datensatz exportiert."};
inline constexpr Text OneRecordExported{20526, u" Es wurde ein Datensatz exportiert."};
inline constexpr Text RecordsExported{20525, u" Es wurden %d Datensätze exportiert."};
inline constexpr Text SecondaryExported{20527, u" Zusätzlich wurden %d Nebenadressen exportiert."};
inline constexpr Text OneSecondaryExported{0, u" Zusätzlich wurde eine Nebenadresse exportiert."};
inline constexpr Text ImportDone{20233, u"Import erfolgreich beendet. "};
inline constexpr Text ImportStopped{20234, u"Import abgebrochen. "};
inline constexpr Text ImportEnded{0, u"Import beendet. "};
// %R the record's place among those read, %F the source's field; the file follows.
inline constexpr Text OneRecordRefused{
    0, u"Ein Datensatz wurde nicht importiert: Sein Feld „%F“ (Datensatz %R der Datei) enthält "
       u"Steuerzeichen, die es nicht aufnehmen kann; die Datei ist dort beschädigt:"};
inline constexpr Text RecordsRefused{
    0, u"%1 Datensätze wurden nicht importiert: Sie enthalten Steuerzeichen, die ihre Felder "
       u"nicht aufnehmen können, zuerst im Feld „%F“ des Datensatzes %R der Datei; die Datei ist "
       u"an diesen Stellen beschädigt:"};
// %R the record's place among those read, %F the source's field.
inline constexpr Text OneRecordWrongCodePage{
    0, u"Ein Datensatz wurde nicht importiert: Sein Feld „%F“ (Datensatz %R der Datei) enthält "
       u"Zeichen, die es im gewählten Zeichensatz nicht gibt."};
inline constexpr Text RecordsWrongCodePage{
    0, u"%1 Datensätze wurden nicht importiert: Sie enthalten Zeichen, die es im gewählten "
       u"Zeichensatz nicht gibt, zuerst im Feld „%F“ des Datensatzes %R der Datei."};
// %R the record's place among those read, %F the source's field; the memo file follows.
inline constexpr Text OneRecordMemoUnread{
    0, u"Bei einem Datensatz konnte der Memotext des Feldes „%F“ (Datensatz %R der Datei) nicht "
       u"gelesen werden; er wurde ohne diesen Text importiert. Die Memodatei ist beschädigt:"};
inline constexpr Text RecordsMemoUnread{
    0, u"Bei %1 Datensätzen konnten Memotexte nicht gelesen werden, zuerst im Feld „%F“ des "
       u"Datensatzes %R der Datei; sie wurden ohne diese Texte importiert. Die Memodatei ist "
       u"beschädigt:"};
inline constexpr Text TryDosCodePage{
    0, u"Stammt die Datei aus einem DOS-Programm, importieren Sie sie bitte mit dem Zeichensatz "
       u"„ASCII“."};
inline constexpr Text NoRecordImported{20235, u" Keine Datensätze wurden importiert. "};
inline constexpr Text OneRecordImported{20529, u" Es wurde ein Datensatz importiert."};
inline constexpr Text RecordsImported{20528, u" Es wurden %d Datensätze importiert."};
inline constexpr Text OneDuplicateSkipped{20530, u" Eine Dublette wurde ignoriert."};
inline constexpr Text DuplicatesSkipped{20191, u" %d Dubletten wurden ignoriert."};
inline constexpr Text ValuesAltered{
    0, u" %d Werte wurden angepasst: Zeichen ohne Entsprechung im Windows-Zeichensatz wurden "
       u"durch das nächstliegende ersetzt oder Werte, die das Feld nicht aufnehmen kann, leer "
       u"gelassen. Zuerst: "};
inline constexpr Text OneValueAltered{0, u"Ein Wert wurde angepasst: "};
// The first value adjusted: %F its source field, %R its record's place among those read, %N the
// record's name in brackets (or nothing), %V the value as the source held it.
inline constexpr Text FirstValueLeftEmpty{
    0, u"Der Wert „%V“ im Feld „%F“ des Datensatzes %R%N passt nicht in sein Feld und wurde "
       u"leer gelassen."};
inline constexpr Text FirstDateLeftEmpty{
    0, u"Der Wert „%V“ im Feld „%F“ des Datensatzes %R%N ist kein gültiges Datum und wurde leer "
       u"gelassen."};
inline constexpr Text FirstValueNearest{
    0, u"Im Feld „%F“ des Datensatzes %R%N wurden Zeichen ohne Entsprechung im "
       u"Windows-Zeichensatz durch die nächstliegenden ersetzt."};
// Follows 20005 when the disk has less room than an import needs to begin: the least it needs
// and the room free.
inline constexpr Text ImportNeedsRoom{0, u"Der Import braucht mindestens %1, frei sind %2."};
inline constexpr Text ImportIndexNoRoom{
    0, u"Auf dem Datenträger ist kein Platz mehr für den Index der Datei. Die importierten "
       u"Datensätze sind gespeichert; der Index wird vervollständigt, sobald wieder Platz ist."};
// The same after 20126 stopped the import, which said that there is no room and what is kept.
inline constexpr Text ImportIndexWaitsForRoom{
    0, u"Der Index der Datei wird vervollständigt, sobald wieder Platz ist."};
// After the path of 20126 in an import: what is kept, and what to do once room is free, with and
// without a duplicate check to turn on.
inline constexpr Text ImportedSoFarKept{
    0, u"Die bis dahin importierten Datensätze bleiben gespeichert; ihre Anzahl nennt die "
       u"folgende Meldung."};
inline constexpr Text ImportAgainWithDuplicateCheck{
    0, u"Importieren Sie die Datei dann erneut mit eingeschalteter Dublettenkontrolle; sie lässt "
       u"die schon importierten Datensätze aus."};
inline constexpr Text ImportOnlyTheRest{
    0, u"Importieren Sie danach nur die übrigen Datensätze, damit keiner doppelt angelegt wird."};
inline constexpr Text ImportIndexNotWritten{
    0, u"Der Index der Datei konnte nicht geschrieben werden. Die importierten Datensätze sind "
       u"gespeichert; der Index wird später vervollständigt oder neu aufgebaut."};
inline constexpr Text NumbersExhausted{
    0, u"Die Adressnummern sind erschöpft (höchstens 99999999). Der Import wird beendet."};

} // namespace text
