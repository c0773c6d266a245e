// Texts of the documents bar.
#pragma once

#include "resources/Text.h"

namespace text {

// Compile-time German wording for the menu, titles and messages about documents; being inline,
// each constant is one object across all sources that include it.
inline constexpr Text MenuDocuments{0, u"Dok&umente"};
inline constexpr Text DocumentColumn{0, u"Dokument"};
inline constexpr Text DocumentCatalogueTitle{0, u"Dokumente-Katalog"};
inline constexpr Text DocumentNew{0, u"Dokument anlegen..."};
inline constexpr Text DocumentChange{0, u"Dokument ändern..."};
inline constexpr Text DocumentDuplicate{0, u"Dokument duplizieren..."};
inline constexpr Text DocumentEntryMissing{0, u"Dokument nicht vorhanden! Bitte korrigieren."};
// A question, whereas DocumentPathTooLong only states the problem; both spell out the limit of
// 254, so change them together.
inline constexpr Text DocumentTooLong{
    0, u"Pfad zu lang (maximal 254 Zeichen). Soll der Pfad gekürzt werden?"};
inline constexpr Text DocumentsRemoveQuestion{
    0, u"Sollen die markierten Dokumente aus der Liste des Datensatzes entfernt werden? Die "
       u"Dateien selbst bleiben erhalten."};
// The closing line break puts whatever is appended on its own line.
inline constexpr Text DocumentMissing{0, u"Das Dokument ist nicht mehr vorhanden:\n"};
inline constexpr Text DocumentPathTooLong{
    0, u"Der Pfad des Dokuments ist zu lang (höchstens 254 Zeichen):\n"};

} // namespace text
