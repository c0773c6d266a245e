// Texts of the letters written from templates.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text NoMergeFields{
    20357, u"In der Vorlage befinden sich keine Verbindungen mit Dateifeldern der aktuellen Datei! "
           u"Wollen Sie die Vorlage trotzdem bearbeiten?"};
inline constexpr Text LinkWouldRun{
    0, u"Die Verknüpfung zeigt auf ein Programm. Programme werden aus Dokumenten nicht gestartet:"};

} // namespace text
