// Commands of the print-format designer: the objects it places besides those the mask designer
// shares with it, and for label formats the sheet layout and the catalogue of label types.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command SaveFormat{18092, u"S&peichern\nDatensatz speichern", "Shift+Return",
                                    "document-save"};
inline constexpr Command LabelLayout{18695, u"&Layout...\nEtiketten-Layout", nullptr,
                                     "grid-rectangular"};
inline constexpr Command LabelCatalogue{19157, u"&Katalog...\nEtiketten aus dem Katalog"};

inline constexpr Command InsertDataField{18937, u"&Dateifeld\nDateifeld einfügen", nullptr,
                                         "insert-text"};
inline constexpr Command InsertPageCounter{18667, u"Seiten&zähler\nSeitenzähler einfügen", nullptr,
                                           "format-list-ordered"};
inline constexpr Command InsertDateField{18668, u"D&atum\nDatum einfügen", nullptr,
                                         "view-calendar"};
inline constexpr Command InsertTimeField{18669, u"&Uhrzeit\nUhrzeit einfügen", nullptr,
                                         "chronometer"};

inline constexpr Command TextCase{18612, u"&Groß-/Kleinschreibung...\nGroß-/Kleinschreibung"};

// A picture behind the objects, never stored, to draw a form over.
inline constexpr Command BackgroundLoad{18662, u"&Laden...\nHintergrundbild laden", nullptr,
                                        "insert-image"};
inline constexpr Command BackgroundDelete{18694, u"Lösch&en\nHintergrundbild löschen"};
inline constexpr Command BackgroundScan{
    18732, u"&Scannen oder von Kamera...\nHintergrundbild scannen oder von Kamera", nullptr,
    "scanner"};

inline constexpr Command Rulers{18670, u"&Lineale...\nLineale"};

// The page's zoom.
inline constexpr Command PageZoomWidth{18674, u"Zoom auf Fenster&breite\nZoom auf Fensterbreite",
                                       nullptr, "zoom-fit-width"};
inline constexpr Command PageZoomHeight{18673, u"Zoom auf Fenster&höhe\nZoom auf Fensterhöhe",
                                        nullptr, "zoom-fit-height"};
inline constexpr Command PageZoomOriginal{18686, u"Ori&ginalgröße\nOriginalgröße", nullptr,
                                          "zoom-original"};
// The zoom box of the designer's tool bar, in place of a button.
inline constexpr Command DesignerZoomBox{18828, u"Zoom\nZoom"};
inline constexpr Command PageZoomIn{18684, u"Z&oom ein\nZoom ein", "Ctrl++", "zoom-in"};
inline constexpr Command PageZoomOut{18685, u"Zoom &aus\nZoom aus", "Ctrl+-", "zoom-out"};

// The catalogue of formats, which the print-format and the table designer handle alike.
inline constexpr Command FormatNew{18663, u"&Neues Format anlegen\nNeues Format anlegen", nullptr,
                                   "document-new"};
inline constexpr Command FormatDuplicate{18664, u"Format d&uplizieren\nFormat duplizieren"};
inline constexpr Command FormatChange{18665, u"Format ände&rn\nFormat ändern"};
inline constexpr Command FormatDelete{18666, u"Format &löschen\nFormat löschen"};
inline constexpr Command FormatFromTemplate{19156, u"Vorl&age...\nFormat aus Vorlage erzeugen",
                                            nullptr, "document-new-from-template"};

} // namespace command
