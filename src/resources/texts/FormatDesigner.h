// Texts of the print-format designer: its titles, the undo steps of its own objects and its
// messages.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text StepNewPageCounter{10125, u"neuen Seitenzähler einfügen"};
inline constexpr Text StepNewDate{10126, u"neues Datumsfeld einfügen"};
inline constexpr Text StepNewTime{10127, u"neues Uhrzeitfeld einfügen"};

inline constexpr Text ListDesignerStatus{20278, u"Designer der Listen."};
inline constexpr Text LabelDesignerStatus{20277, u"Designer der Etiketten."};
inline constexpr Text CardDesignerStatus{20279, u"Designer der Karteikarten."};
inline constexpr Text ListDesignerTitle{12143, u"Listen-Designer: "};
inline constexpr Text LabelDesignerTitle{12144, u"Etiketten-Designer: "};
inline constexpr Text CardDesignerTitle{12142, u"Karteikarten-Designer: "};
// Said where a click with an object tool chosen placed nothing.
inline constexpr Text FormatDragToInsert{
    0, u"Ziehen Sie auf der Seite einen Rahmen auf, um das Objekt einzufügen."};

// The property bar.
inline constexpr Text BarFormatName{0, u"Formatname:"};
inline constexpr Text BarObjectKind{0, u"Objektart:"};
inline constexpr Text BarCaption{0, u"Bezeichnung:"};
inline constexpr Text BarPositionXMm{0, u"Position X (1/10 mm):"};
inline constexpr Text BarPositionYMm{0, u"Position Y (1/10 mm):"};
inline constexpr Text BarWidthMm{0, u"Länge (1/10 mm):"};
inline constexpr Text BarHeightMm{0, u"Höhe (1/10 mm):"};
inline constexpr Text KindDataColumn{12375, u"Dateispalte"};
inline constexpr Text KindDataField{12376, u"Dateifeld"};
inline constexpr Text KindPageCounter{12377, u"Seitenzähler"};
inline constexpr Text KindTime{12378, u"Uhrzeit"};

// The catalogue work and the check before a format is saved.
inline constexpr Text FormatNameMissing{20281,
                                        u"Formatbezeichnung nicht vorhanden! Bitte korrigieren."};
inline constexpr Text NoFieldsPresent{20282, u"Keine Felder vorhanden! Bitte korrigieren."};
// Asked before saving a label format whose objects reach beyond the first label.
inline constexpr Text ObjectsOutsideLabel{0, u"Ein oder mehrere Objekte liegen ganz oder teilweise "
                                             u"außerhalb des Etiketts. Soll trotzdem gespeichert "
                                             u"werden?"};
inline constexpr Text FormatTemplateTitle{12538, u"Format aus Vorlage erzeugen..."};
inline constexpr Text LabelTemplateFilter{12539, u"TVN-Etiketten (*.etk)"};
inline constexpr Text ListTemplateFilter{12540, u"TVN-Listen (*.lst)"};
inline constexpr Text CardTemplateFilter{12541, u"TVN-Karteikarten (*.krt)"};

} // namespace text
