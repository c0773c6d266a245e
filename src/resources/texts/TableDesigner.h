// Texts of the table designer: its window, the names of its undo steps, the checks before a
// layout is saved and its questions.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text TableDesignerTitle{12145, u"Tabellen-Designer: "};
inline constexpr Text TableObjectKind{12314, u"Textfelder"};
inline constexpr Text TableTemplateTitle{12536, u"Tabelle aus Vorlage erzeugen..."};
inline constexpr Text TableTemplateFilter{12537, u"TVN-Tabellen (*.tab)"};
inline constexpr Text TableDesignerPrompt{20285, u"Designer der Tabellen."};
// The grid's pop-up menu names the font and background commands in words of its own.
inline constexpr Text PopupCharacters{0, u"&Zeichen..."};
inline constexpr Text PopupBackgroundColour{0, u"&Hintergrundfarbe..."};

// The property bar's captions.
inline constexpr Text BarFormat{0, u"Format:"};
inline constexpr Text BarObject{0, u"Objekt:"};
inline constexpr Text BarColumnTitle{0, u"Spaltenbezeichnung:"};
inline constexpr Text BarFieldName{0, u"Feldname in Datei:"};
inline constexpr Text BarPositionX{0, u"Position X:"};
inline constexpr Text BarPositionY{0, u"Position Y:"};
inline constexpr Text BarWidth{0, u"Länge:"};
inline constexpr Text BarHeight{0, u"Höhe:"};

// Menus of the designer window.
inline constexpr Text MenuColumn{0, u"&Spalte"};
inline constexpr Text MenuMove{0, u"&Verschieben"};

// Undo steps of the table designer.
inline constexpr Text StepColumnTitle{10132, u"Spaltenbezeichnung ändern"};
inline constexpr Text StepColumnWidth{10133, u"Spaltenbreite ändern"};
inline constexpr Text StepRowHeight{10134, u"Zeilenhöhe ändern"};
inline constexpr Text StepTitleRow{10135, u"Titelzeile (de)aktivieren"};
inline constexpr Text StepCursorColumn{10136, u"Cursorspalte (de)aktivieren"};
inline constexpr Text StepEqualRows{10137, u"gleiche Zeilenhöhe"};
inline constexpr Text StepNewColumn{10138, u"neue Spalte"};
inline constexpr Text StepMoveColumns{10139, u"Spalte(n) verschieben"};
inline constexpr Text StepAlignColumns{10140, u"Spalte(n) ausrichten"};
inline constexpr Text StepTitleRowHeight{10141, u"Titelzeilenhöhe ändern"};

// Checks and questions.
inline constexpr Text TableNameMissing{20261,
                                       u"Tabellenbezeichnung nicht vorhanden! Bitte korrigieren."};
inline constexpr Text TableHasNoFields{20262, u"Tabelle enthält keine Felder! Bitte korrigieren."};
inline constexpr Text DeleteColumnQuestion{20264, u"Soll die markierte Spalte gelöscht werden?"};

} // namespace text
