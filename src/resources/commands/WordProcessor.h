// Commands of the word-processor windows.
#pragma once

#include "resources/Command.h"

namespace command {

// File
inline constexpr Command NewText{57600, u"&Neu...\nNeue Dokumentvorlage", "Ctrl+N", "document-new"};
// 57601 with Ctrl+O is also OpenLetterTemplate and OpenSerialTemplate: the same id opens a
// document here and a template in the merge window.
inline constexpr Command OpenText{57601, u"Ö&ffnen...\nDokument öffnen", "Ctrl+O", "document-open"};
inline constexpr Command SaveText{57603, u"S&peichern\nDokument speichern", "Ctrl+S",
                                  "document-save"};
inline constexpr Command SaveTextAs{57604, u"Speichern &als...", nullptr, "document-save-as"};
// Ids of this size do not fit a signed 16-bit number: 57605 would turn into 57605 - 65536 = -7931.
// Keep them in an unsigned or wider type.
inline constexpr Command TextPageSetup{57605, u"Seite e&inrichten...\nSeite einrichten", nullptr,
                                       "document-page-setup"};
inline constexpr Command TextPrint{57607, u"&Drucken...\nDrucken", "Ctrl+P", "document-print"};
inline constexpr Command InsertFile{18801, u"&Datei...\nDokument einfügen"};
// Saves and assigns the one text at hand. The merge window's SaveAllAndAssign does so for all
// letters under the neighbouring id 18849.
inline constexpr Command SaveAndAssign{
    18850, u"Speichern und in Adressdatei zu&ordnen...\nBrief speichern und der Adresse zuordnen",
    nullptr, "document-save"};
// The last texts of the File menu: RecentText.id + n for the n-th.
inline constexpr Command RecentText{18250, u"Zuletzt geöffnete Datei"};
// Counting n from 0, the entries take 18250 to 18253, the last being 18250 + 3. Raising the number
// claims further ids, which have to be free, or another command would be taken for a recent text.
inline constexpr int kRecentTexts = 4;

// Communication: sending the text as an attachment.
inline constexpr Command SendText{18838, u"Se&nden\nAls E-Mail senden", nullptr, "mail-send"};
inline constexpr Command SendTextZip{18840, u"Senden als &ZIP-Datei\nAls ZIP-Datei senden", nullptr,
                                     "package-x-generic"};

// Edit
inline constexpr Command TextCut{57635, u"&Ausschneiden\nAusschneiden", "Ctrl+X", "edit-cut"};
inline constexpr Command TextCopy{57634, u"&Kopieren\nKopieren", "Ctrl+C", "edit-copy"};
inline constexpr Command TextPaste{57637, u"Ein&fügen\nEinfügen", "Ctrl+V", "edit-paste"};
inline constexpr Command TextDelete{57632, u"&Löschen\nMarkierung löschen", nullptr, "edit-delete"};
inline constexpr Command TextSelectAll{57642, u"Alles &markieren", "Ctrl+A", "edit-select-all"};
inline constexpr Command TextFind{57636, u"&Suchen...\nSuchen", nullptr, "edit-find"};
inline constexpr Command TextReplace{57641, u"Erse&tzen...\nErsetzen", nullptr,
                                     "edit-find-replace"};

// View
inline constexpr Command ViewNormal{18798, u"&Normal\nNormalansicht"};
inline constexpr Command ViewPageLayout{18800, u"Seitenlayou&t\nSeitenlayout"};
inline constexpr Command FormattingMarks{18810, u"&Formatierungszeichen\nFormatierungszeichen",
                                         nullptr, "format-text-symbol"};
// The zoom commands have the ids of PageZoomWidth, PageZoomHeight and the rest in the print-format
// designer; only longer wording and some icons differ. Width is 18674 and height 18673, so the ids
// run against the order of declaration.
inline constexpr Command ZoomPageWidth{18674, u"Zoom auf Fenster&breite\nSeitenbreite", nullptr,
                                       "zoom-fit-width"};
inline constexpr Command ZoomPageHeight{18673, u"Zoom auf Fenster&höhe\nGanze Seite", nullptr,
                                        "zoom-fit-best"};
inline constexpr Command ZoomOriginal{18686, u"Ori&ginalgröße\nOriginalgröße", nullptr,
                                      "zoom-original"};
inline constexpr Command ZoomIn{18684, u"Z&oom ein\nVergrößern", "Ctrl++", "zoom-in"};
inline constexpr Command ZoomOut{18685, u"Zoom &aus\nVerkleinern", "Ctrl+-", "zoom-out"};
inline constexpr Command Ruler{59398, u"&Lineal\nLineal ein/aus"};
inline constexpr Command HeaderFooter{59399, u"&Kopf- und Fußzeile\nKopf- und Fußzeile", nullptr,
                                      "view-split-top-bottom"};
inline constexpr Command HeaderFooterProperties{
    18814, u"Kopf-/Fußzeile Eigenschaften einstellen\nEigenschaften", nullptr,
    "document-properties"};
// Goes back and forth between header and footer with a single id, so the target depends on which
// of the two is current.
inline constexpr Command HeaderFooterSwitch{
    18815, u"Umschalten zwischen Kopf-/Fußzeile\nUmschalten", nullptr, "go-down"};
// Names a fixed target, as HeaderFooterStandard does with 18817; calling it twice leads to the
// same place, unlike HeaderFooterSwitch.
inline constexpr Command HeaderFooterFirst{
    18816, u"Zur ersten Kopf-/Fußzeile\nErste Kopf-/Fußzeile", nullptr, "go-first"};
inline constexpr Command HeaderFooterStandard{
    18817, u"Zur Standard-Kopf-/Fußzeile\nStandard-Kopf-/Fußzeile", nullptr, "go-next"};

// Format
inline constexpr Command CharPlain{18626, u"&Normal\nNormal"};
// The keys follow the German initials: F for Fett, K for Kursiv, U for Unterstrichen, each with
// Ctrl+Shift. Ctrl+B does not mean bold here, since InsertTextModule holds it.
inline constexpr Command CharBold{18439, u"&Fett\nFett", "Ctrl+Shift+F", "format-text-bold"};
inline constexpr Command CharItalic{18440, u"&Kursiv\nKursiv", "Ctrl+Shift+K",
                                    "format-text-italic"};
inline constexpr Command CharUnderline{18441, u"&Unterstrichen\nUnterstrichen", "Ctrl+Shift+U",
                                       "format-text-underline"};
inline constexpr Command CharStrikeOut{18627, u"&Durchgestrichen\nDurchgestrichen", nullptr,
                                       "format-text-strikethrough"};
inline constexpr Command CharColour{18629, u"Fa&rbe...\nSchriftfarbe", nullptr,
                                    "format-text-color"};
inline constexpr Command CharFont{18628, u"&Schriftart...\nSchriftart", nullptr,
                                  "preferences-desktop-font"};
// "Farbe" is also the label of CharColour. The mnemonics differ, F here and R there, and the
// longer wording separates background from font colour.
inline constexpr Command BackgroundColour{18630, u"&Farbe...\nHintergrundfarbe", nullptr,
                                          "format-fill-color"};
inline constexpr Command CharDialog{18822, u"Z&eichen...\nZeichen"};
inline constexpr Command TextAlignLeft{18443, u"&Linksbündig\nLinksbündig", nullptr,
                                       "format-justify-left"};
inline constexpr Command AlignCenter{18444, u"&Zentriert\nZentriert", nullptr,
                                     "format-justify-center"};
inline constexpr Command TextAlignRight{18445, u"&Rechtsbündig\nRechtsbündig", nullptr,
                                        "format-justify-right"};
// The alignments are no unbroken run: left, centre and right have 18443 to 18445, justified has
// 18631. A range test over the first three would miss it.
inline constexpr Command AlignJustify{18631, u"&Blocksatz\nBlocksatz", nullptr,
                                      "format-justify-fill"};
inline constexpr Command ParagraphDialog{18818, u"A&bsatz...\nAbsatz"};
inline constexpr Command NumberingDialog{19132, u"&Attribute...\nNummerierung"};
// The numbering ids follow neither the order of declaration nor a closed range: 32775, 32773,
// 32779, 32781, 32780. Between them lies 32778, which is Bullets, so testing for 32773 to 32781
// would count bullets as numbering. List each id instead.
inline constexpr Command NumberDecimal{32775, u"&1, 2, 3\nNummerierung", nullptr,
                                       "format-list-ordered"};
inline constexpr Command NumberUpper{32773, u"A, &B, C"};
inline constexpr Command NumberRomanUpper{32779, u"&I, II, III, IV"};
// The ampersand stands before the v. Before an i it would give the same mnemonic as
// NumberRomanUpper, as upper and lower case count alike there.
inline constexpr Command NumberRomanLower{32781, u"i, ii, iii, i&v"};
inline constexpr Command NumberLower{32780, u"a, b, &c"};
inline constexpr Command Bullets{32778, u"Auf&zählungszeichen\nAufzählungszeichen", nullptr,
                                 "format-list-unordered"};
// Less indent has the higher id, 32783, and more indent the lower, 32782; the direction cannot be
// read from the order of the numbers.
inline constexpr Command IndentLess{32783, u"Einzug ver&kleinern\nEinzug verkleinern", nullptr,
                                    "format-indent-less"};
inline constexpr Command IndentMore{32782, u"Einzug ver&größern\nEinzug vergrößern", nullptr,
                                    "format-indent-more"};

// Insert
inline constexpr Command InsertField{18802, u"Textfeld einfügen\nTextfeld einfügen", nullptr,
                                     "insert-text"};
// A second id for what InsertField does, with the same longer wording: 18812 has a mnemonic and no
// icon, 18802 an icon and no mnemonic. A handler that knows just one of them leaves the other
// without effect.
inline constexpr Command InsertFieldMenu{18812, u"&Textfeld...\nTextfeld einfügen"};
inline constexpr Command InsertDate{18811, u"Datu&m\nDatum einfügen"};
inline constexpr Command InsertTime{18813, u"&Uhrzeit\nUhrzeit einfügen"};
inline constexpr Command InsertGraphic{18803, u"&Grafik...\nGrafik einfügen", nullptr,
                                       "insert-image"};
inline constexpr Command InsertPageNumber{18831, u"&Seitenzahl\nSeitenzahl einfügen", nullptr,
                                          "gnumeric-pagesetup-hf-page"};
inline constexpr Command InsertRule{18819, u"&Linie horizontal\nHorizontale Linie"};
// Binds Ctrl+B itself, whereas NotesTextModule only displays the key behind a tab. The ids differ
// as well, 18950 here and 18956 there, despite the nearly equal labels.
inline constexpr Command InsertTextModule{18950, u"Einfügen von Te&xtbausteinen...\nTextbaustein",
                                          "Ctrl+B"};
inline constexpr Command InsertLink{18820, u"&Hyperlink einfügen...\nHyperlink", nullptr,
                                    "insert-link"};
inline constexpr Command InsertPageBreak{18805, u"Manueller Seiten&wechsel\nSeitenwechsel",
                                         "Ctrl+Return"};

// Table
inline constexpr Command InsertTable{18806, u"&Tabelle...\nTabelle einfügen", nullptr,
                                     "insert-table"};
inline constexpr Command InsertColumnLeft{19138, u"Spalte nach &links"};
inline constexpr Command InsertColumnRight{19139, u"Spalte nach &rechts"};
inline constexpr Command InsertRowAbove{19140, u"Zeile &oberhalb"};
inline constexpr Command InsertRowBelow{19141, u"Zeile &unterhalb"};
// SelectTable has the very same label, "&Tabelle". Both make sense only below a sub-menu that
// supplies the verb, and only the ids, 19142 and 19148, tell deleting from selecting.
inline constexpr Command DeleteTextTable{19142, u"&Tabelle"};
inline constexpr Command DeleteRows{19144, u"&Zeilen"};
// Columns have 19143 and rows 19144, the reverse of the order in which they are declared.
inline constexpr Command DeleteColumns{19143, u"&Spalten"};
inline constexpr Command SelectTable{19148, u"&Tabelle"};
inline constexpr Command SelectRow{19146, u"&Zeile"};
inline constexpr Command SelectCell{19147, u"Z&elle"};
inline constexpr Command GridLines{18809, u"&Gitternetzlinien\nGitternetzlinien"};
inline constexpr Command TableProperties{18807,
                                         u"Tabelleneigen&schaften...\nTabelleneigenschaften"};
// The text's pop-up names two commands without the sub-menus that explain them in the menu bar.
inline constexpr Command PopupNumbering{19132, u"&Nummerierung...\nNummerierung"};
// Same id as DeleteRows, 19144, so both raise the same command. The label adds the verb that the
// sub-menu otherwise supplies; a changed id has to be changed in both places.
inline constexpr Command PopupDeleteRows{19144, u"Zeilen &löschen\nZeilen löschen"};

} // namespace command
