// Commands of the fax window.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command FaxSend{18753, u"Se&nden", nullptr, "document-send"};
inline constexpr Command FaxOpenTemplate{18754, u"&Faxvorlage öffnen...", nullptr, "document-open"};
inline constexpr Command FaxScan{18758, u"Faxvorlage s&cannen oder von Kamera...", nullptr,
                                 "scanner"};
// Key and icon are split between the two print commands: Ctrl+P belongs to this one, the printer
// icon to FaxPrintDirect, whose tool tip says that it prints without a dialog.
inline constexpr Command FaxPrint{57607, u"&Drucken", "Ctrl+P"};
inline constexpr Command FaxPrintDirect{57608, u"Drucken\nDrucken ohne Dialog", nullptr,
                                        "document-print"};
inline constexpr Command FaxPreview{57609, u"&Vorschau", nullptr, "document-print-preview"};
inline constexpr Command FaxPageSetup{57605, u"Seite e&inrichten..."};
// Same number as PrintSetup. That one spells out its tool tip; here the fallback yields the same
// word, "Druckereinrichtung".
inline constexpr Command FaxPrintSetup{57606, u"Druckereinrich&tung..."};
inline constexpr Command FaxClose{18757, u"&Schließen", nullptr, "window-close"};
inline constexpr Command FaxSelectAll{57642, u"Alles &markieren", "Ctrl+A"};
inline constexpr Command FaxDelete{18759, u"Lö&schen", "Del", "edit-delete"};
inline constexpr Command FaxGoToTemplate{18901, u"&Vorlage"};
// The fallback for tool tips removes only three dots in a row, so the full stop of the
// abbreviation stays: "Telefax-Nr.".
inline constexpr Command FaxGoToNumbers{18902, u"&Telefax-Nr."};
inline constexpr Command FaxNegative{18472, u"&Negativdarstellung", nullptr,
                                     "color-mode-invert-image"};
inline constexpr Command FaxMirrorHorizontal{18464, u"Spiegeln &horizontal", nullptr,
                                             "object-flip-horizontal"};
inline constexpr Command FaxMirrorVertical{18465, u"Spiegeln &vertikal", nullptr,
                                           "object-flip-vertical"};
// The mnemonic is the first digit of the angle: 9, 1 and 2 for the three turns. The angles count
// clockwise, as the icons show: 270 degrees to the right is a quarter turn to the left, hence
// "object-rotate-left" there.
inline constexpr Command FaxRotate90{18466, u"Drehen um &90 Grad", nullptr, "object-rotate-right"};
inline constexpr Command FaxRotate180{18467, u"Drehen um &180 Grad", nullptr, "transform-rotate"};
inline constexpr Command FaxRotate270{18468, u"Drehen um &270 Grad", nullptr, "object-rotate-left"};

} // namespace command
