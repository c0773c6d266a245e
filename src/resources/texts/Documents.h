// Texts of the documents bar.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text MenuDocuments{0, u"D&okumente"};
inline constexpr Text DocumentColumn{0, u"Dokument"};
inline constexpr Text DocumentsRemoveQuestion{
    0, u"Sollen die markierten Dokumente aus der Liste des Datensatzes entfernt werden? Die "
       u"Dateien selbst bleiben erhalten."};
inline constexpr Text DocumentMissing{0, u"Das Dokument ist nicht mehr vorhanden:\n"};
inline constexpr Text DocumentPathTooLong{
    0, u"Der Pfad des Dokuments ist zu lang (höchstens 254 Zeichen):\n"};

} // namespace text
