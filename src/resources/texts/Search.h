// Texts of searching, filtering and sorting.
#pragma once

#include "resources/Text.h"

namespace text {

// Supplies the wording for finding and changing records: full-text and quick search, filters with
// their files and templates, the filter assistant, and search and replace. Most refusals name what
// is missing or wrong and then ask for a correction. A few strings are only pieces of a sentence,
// to be completed by a name or a number. The constants share the namespace with the other text
// headers, so a name must be unique across them: the caption "Dateifelder" is PageFields here and
// FilterFields among the options.
inline constexpr Text InvalidSearchCriterion{
    20190, u"Unerlaubtes Suchkriterium! Erlaubt ist: TEXT, $TEXT, =TEXT, #TEXT, <>TEXT, <TEXT, "
           u">TEXT, <=TEXT, >=TEXT. Bitte korrigieren."};

inline constexpr Text FirstFoundRecord{20153, u"Erster gefundener Datensatz."};
inline constexpr Text PreviousFoundRecord{20155, u"Vorheriger gefundener Datensatz."};
inline constexpr Text NextFoundRecord{20157, u"Nächster gefundener Datensatz."};
inline constexpr Text LastFoundRecord{20159, u"Letzter gefundener Datensatz."};
inline constexpr Text EnterCriteria{20177, u"Suchkriterien eingeben."};
inline constexpr Text SearchRunning{20179, u"Suchvorgang läuft. Bitte warten."};
inline constexpr Text NoCriteria{20180, u"Keine Suchkriterien vorhanden! Bitte korrigieren."};
inline constexpr Text NotAFilterFile{
    20182, u"Die Datei ist keine Relations-Datei oder verweist auf eine andere Datenbank!"};
// Covers just one of the two cases in NotAFilterFile, the reference to another database, and ends
// in a colon and a blank so that the name of that database can follow.
inline constexpr Text FilterFileOtherFile{
    20183, u"Die Relations-Datei verweist auf eine andere Datenbank: "};
inline constexpr Text FilterFileInvalid{
    20184, u"Die Suchkriterien in der Relations-Datei sind fehlerhaft!"};
inline constexpr Text FilterSwitchedOff{20200, u"Suchfilter abgeschaltet."};
// Names two causes in one message: the search could not be repeated, or it ran and found nothing.
// Either way the filter is gone and all addresses show again, so the text must not suggest that a
// filter is still active.
inline constexpr Text FilterLiftedAfterDesigner{
    0,
    u"Der Suchfilter wurde aufgehoben, denn seine Suche ließ sich nach dem Masken-Designer nicht "
    u"wiederholen oder fand keinen Datensatz mehr. Das Fenster zeigt wieder alle Adressen."};
inline constexpr Text FileWriteFailed{20238, u"Fehler beim Schreiben in die Datei!"};
// After the path and the reason of a filter file or template that could not be saved: a file of
// that name stays as it was, and what the user can do about the reason.
inline constexpr Text FilterFileKept{0, u"Die bisherige Datei bleibt unverändert erhalten."};
// This and the next three texts are alternatives, each answering a different reason for the
// failure: no room, a folder or medium that cannot be written, a folder that does not exist, and
// an unusable name.
inline constexpr Text FilterSaveMakeRoom{
    0, u"Bitte löschen Sie die unnötigen Dateien und speichern Sie den Filter dann erneut."};
inline constexpr Text FilterSaveInOtherFolder{
    0, u"Bitte speichern Sie den Filter in einem anderen Verzeichnis oder auf einem anderen "
       u"Datenträger."};
inline constexpr Text FilterSaveInExistingFolder{
    0, u"Bitte speichern Sie den Filter in einem vorhandenen Verzeichnis."};
inline constexpr Text FilterSaveUnderOtherName{
    0, u"Bitte speichern Sie den Filter unter einem anderen Namen."};
inline constexpr Text NoSearchTerm{20287, u"Suchbegriff nicht vorhanden! Bitte korrigieren."};
inline constexpr Text NoSearchFields{20288,
                                     u"Es wurden keine Suchfelder ausgewählt! Bitte korrigieren."};
inline constexpr Text InvalidAddressNumberTerm{
    20489, u"Suchbegriff für Adressen-Nummer-Feld ist ungültig! Bitte korrigieren."};
// The leading blanks belong to the text and set it off from the left edge; trimming them moves the
// word.
inline constexpr Text PaneCriteria{10024, u"  Kriterien"};
inline constexpr Text SearchingTitle{12275, u"Suchen..."};
inline constexpr Text FoundSoFar{12276, u"Bisher gefunden:"};
inline constexpr Text LoadFilterTitle{12423, u"Suchfilter laden..."};
inline constexpr Text SaveFilterTitle{12424, u"Suchfilter speichern als..."};
// The pattern in parentheses decides which files a Qt file dialog lists, so it has to change
// together with the extension the filters are saved under.
inline constexpr Text FilterFileType{12454, u"Filtervorlage (*.flt)"};
inline constexpr Text FullTextTitle{0, u"Text suchen..."};
inline constexpr Text SearchFor{0, u"&Suchen nach:"};
inline constexpr Text MatchCase{0, u"Groß-/&Kleinschreibung beachten"};
inline constexpr Text IncludeNotes{0, u"&Notizen berücksichtigen"};
inline constexpr Text IncludeKeywords{0, u"Stichwörter und &Dokumente berücksichtigen"};
inline constexpr Text IncludeSecondary{0, u"Nebenadressen &berücksichtigen"};
inline constexpr Text QuickSearchTitle{0, u"Schnellsuche..."};
inline constexpr Text QuickSearchField{0, u"Suchen im &Feld:"};

inline constexpr Text AssistantTitle{0, u"Filter-Assistent..."};
inline constexpr Text PageFields{12166, u"Dateifelder"};
inline constexpr Text PageKeywords{12167, u"Stichwörter"};
inline constexpr Text PageDocuments{12168, u"Dokumente"};
inline constexpr Text PageSecondary{12506, u"Nebenadresse"};
inline constexpr Text NoEntriesFound{12529, u"Keine Einträge gefunden..."};
// Names the three inputs in the order of FieldsLabel, ConditionsLabel and ValueLabel.
// NoFieldChosen, NoConditionChosen and NoComparisonValue are the matching refusals when one of
// them is left out.
inline constexpr Text FieldsHint{
    0,
    u"Wählen Sie ein Feld und eine Bedingung und geben Sie einen Text/Wert zum Vergleichen ein."};
// The word between the angle marks is the connection the user has to look for, so it must stay the
// same as the wording shown for that connection, here and in DocumentsHint.
inline constexpr Text KeywordsHint{
    0, u"Wählen Sie Stichwörter aus. Ausschließen mit Verbindung >NICHT<"};
inline constexpr Text DocumentsHint{
    0, u"Wählen Sie die Dokumente aus. Ausschließen mit Verbindung >NICHT<"};
inline constexpr Text FieldsLabel{0, u"Fe&lder:"};
inline constexpr Text ConditionsLabel{0, u"Verglei&chen/Bedingungen:"};
inline constexpr Text ValueLabel{0, u"&Text-/Vergleichswert:"};
inline constexpr Text ExpressionLabel{0, u"&Suchausdruck:"};
// The conditions are declared in an order that differs from their numbers: this one has 10709 and
// ConditionEqual has 10700. A list sorted by number would therefore begin with "Gleich" instead of
// "Keine Bedingung".
inline constexpr Text ConditionNone{10709, u"Keine Bedingung"};
// Each comparison begins with the sign that InvalidSearchCriterion lists for typed criteria, so
// "$Berg" asks for fields that contain "Berg". Four blanks follow a sign of one character and two
// blanks a sign of two, which keeps the words roughly in line. That message also allows <> besides
// #, while the list offers unequal once, as #.
inline constexpr Text ConditionContains{10706, u"$    Enthält Text..."};
inline constexpr Text ConditionEqual{10700, u"=    Gleich"};
inline constexpr Text ConditionNotEqual{10701, u"#    Ungleich"};
inline constexpr Text ConditionGreater{10702, u">    Größer als"};
inline constexpr Text ConditionGreaterEqual{10703, u">=  Größer oder gleich"};
inline constexpr Text ConditionLess{10704, u"<    Kleiner als"};
inline constexpr Text ConditionLessEqual{10705, u"<=  Kleiner oder gleich"};
// This condition and ConditionBlank have no sign in front, as they test the field itself and
// compare it with no value.
inline constexpr Text ConditionNotBlank{10708, u"Ist nicht leer"};
inline constexpr Text ConditionBlank{10707, u"Ist leer"};
inline constexpr Text NoCriteriaDefined{20353,
                                        u"Keine Suchkriterien definiert! Bitte korrigieren."};
inline constexpr Text NoFieldChosen{20354,
                                    u"Es wurde kein Dateifeld ausgewählt! Bitte korrigieren."};
inline constexpr Text NoConditionChosen{20355,
                                        u"Es wurde keine Bedingung ausgewählt! Bitte korrigieren."};
inline constexpr Text NoComparisonValue{
    20356, u"Kein Vergleichstext bzw. Wert angegeben! Bitte korrigieren."};
// Applies to ConditionBlank and ConditionNotBlank: choosing either for a date or number field, for
// example, is refused with this text.
inline constexpr Text BlankOnlyForText{
    20455, u"Die Bedingungen >Feld ist leer< und >Feld ist nicht leer< dürfen nur für Textfelder "
           u"verwendet werden! Bitte korrigieren."};
inline constexpr Text OpenTemplateTitle{12425, u"Filtervorlage laden..."};
inline constexpr Text SaveTemplateTitle{12426, u"Filtervorlage speichern als..."};
inline constexpr Text MenuFilter{0, u"&Filter"};
inline constexpr Text MenuEditing{0, u"&Bearbeiten"};
inline constexpr Text MenuGoTo{0, u"&Gehe zu"};
inline constexpr Text MenuJoin{0, u"&Verbinden"};
inline constexpr Text MenuExtrasAssistant{0, u"E&xtras"};

inline constexpr Text ReplaceDialogTitle{0, u"Ersetzen..."};
inline constexpr Text ReplaceByLabel{0, u"&Ersetzen durch:"};
inline constexpr Text RangeMarked{0, u"&Markierte Datensätze"};
inline constexpr Text WholeWord{0, u"Als &Wort"};
inline constexpr Text WholeField{0, u"Gesamten Feld&inhalt vergleichen"};
// FieldsExpand and FieldsCollapse share the letter F, which works as long as only one of them is
// shown at a time, as on a button that switches between the two.
inline constexpr Text FieldsExpand{0, u"&Felder >>"};
inline constexpr Text FieldsCollapse{0, u"<< &Felder"};
inline constexpr Text SelectAllFields{12251, u"Alle Felder markieren"};
inline constexpr Text ReplaceStatus{20136, u"Text suchen und ersetzen."};
inline constexpr Text PaneReplace{10021, u" Ersetzen"};
inline constexpr Text ReplaceProgressTitle{12241, u"Suchen und ersetzen..."};
inline constexpr Text ReplacedSoFar{12242, u"Bisher ersetzt:"};
// Says more than NoSearchTerm because an empty term is allowed in one case: together with
// WholeField it stands for an empty field, which can then be filled. The capitals repeat the
// wording of that option, so both must be changed together.
inline constexpr Text NoReplaceTerm{
    20371, u"Suchbegriff nicht vorhanden! Um den Inhalt eines leeren Feldes zu ersetzen, müssen "
           u"Sie zusätzlich die Option GESAMTEN FELDINHALT VERGLEICHEN markieren."};
inline constexpr Text ReplacementUnchanged{
    20372, u"Der Ersatzbegriff unterscheidet sich nicht vom Suchbegriff! Bitte korrigieren."};
// First half of a sentence that ReplacedTimes ends, with the count between them: 3 gives
// "Suchbegriff gefunden und 3-mal ersetzt." The blank at the end here and the missing blank before
// "-mal" are both needed for that.
inline constexpr Text ReplacedFound{20323, u"Suchbegriff gefunden und "};
inline constexpr Text ReplacedTimes{20324, u"-mal ersetzt."};
inline constexpr Text ReplaceNotFound{20322, u"Suchbegriff nicht gefunden."};
// Reports by count the fields left as they were because the replaced text no longer suits their
// type: turning "12" into "1x" in a number field leaves "12" there.
inline constexpr Text ReplaceRefused{
    0, u"%1 Feldinhalte blieben unverändert, weil der neue Inhalt kein gültiges Datum, keine "
       u"passende Zahl oder kein Ja/Nein-Wert ist."};

} // namespace text
