// Commands of the filter assistant's own menu and tool bar.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command RunFilter{18781, u"Aus&führen\nFilter ausführen", nullptr, "system-run"};
inline constexpr Command CloseAssistant{18782, u"&Schließen\nFilter-Assistent schließen", nullptr,
                                        "window-close"};
inline constexpr Command OpenTemplate{18783, u"Filter&vorlage öffnen...\nFiltervorlage öffnen",
                                      nullptr, "document-open"};
inline constexpr Command SaveTemplate{18784, u"Filtervorlage s&peichern\nFiltervorlage speichern",
                                      nullptr, "document-save"};
inline constexpr Command SaveTemplateAs{
    18785, u"Filtervorlage speichern &als...\nFiltervorlage speichern als", nullptr,
    "document-save-as"};
// Three parts in one text: the menu label, the key's name after the tab, and the tip after the
// line feed. MenuText() returns "Hinzu&fügen\tEnter", ToolTip() "Bedingung hinzufügen". keys is
// null, so Enter is shown but not bound here.
inline constexpr Command AddCondition{18789, u"Hinzu&fügen\tEnter\nBedingung hinzufügen", nullptr,
                                      "list-add"};
// The leading ":/" makes this a path into the program's own Qt resources, not a theme name;
// looking it up in the icon theme would find nothing.
inline constexpr Command JoinAnd{18786, u"&UND (.AND.)\nUND einfügen", nullptr,
                                 ":/icons/join-and.svg"};
inline constexpr Command JoinOr{18787, u"&ODER (.OR.)\nODER einfügen", nullptr,
                                ":/icons/join-or.svg"};
// "Entf" is the German name of the Del key and is only displayed. In keys it would have to be
// "Del", as portable key text is not translated.
inline constexpr Command JoinNot{18788, u"&NICHT (.NOT.)\tEntf\nNICHT einfügen oder ausschließen",
                                 nullptr, ":/icons/join-not.svg"};
inline constexpr Command GoFields{18904, u"&Dateifelder"};
inline constexpr Command GoKeywords{18905, u"&Stichwörter"};
inline constexpr Command GoDocuments{18906, u"Do&kumente"};
// Shares 18410 with Options, the program's settings; here the entry is about the structure of the
// filter.
inline constexpr Command FilterOptions{18410, u"&Filteraufbau..."};
inline constexpr Command GoSecondary{18847, u"&Nebenadressen"};
inline constexpr Command FilterMatchCase{18791,
                                         u"Groß-/&Kleinschreibung beachten\nGroß-/Kleinschreibung",
                                         nullptr, "format-text-uppercase"};

} // namespace command
