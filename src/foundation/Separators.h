// The control characters that separate the entries of lists kept inside one field or line.
#pragma once

#include <QChar>

namespace sep {

inline constexpr QChar Keyword{char16_t(31)};           // between keywords
inline constexpr QChar FormatToken{char16_t(31)};       // between the tokens of a format object
inline constexpr QChar KeywordsDocuments{char16_t(28)}; // between keywords and documents
inline constexpr QChar Document{char16_t(30)};          // between document paths
inline constexpr QChar ClipboardField{char16_t(30)};    // between the fields of a copied record
inline constexpr QChar FittedLine{char16_t(30)};        // between the lines of a fitted text
inline constexpr QChar SettingField{u'@'};              // between the fields of a settings text
inline constexpr QChar ListBoxEntry{char16_t(29)};      // between the entries of a list box
inline constexpr QChar BackupToken{char16_t(30)};       // between the tokens of a backup header
inline constexpr QChar BackupFilePart{char16_t(31)};    // between the parts of its file records

} // namespace sep
