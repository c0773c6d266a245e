// A field's value in its three forms: the bytes the table stores, the text the form shows, and
// what a user types. Forms, grids, printing, mail merge, the clipboard and imports all convert
// through here, so a value reads the same everywhere.
#pragma once

#include "dbase/Field.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace FieldValue {

// The stored bytes as text: trailing blanks dropped; numbers with their decimals and German
// separators; dates as dd.MM.yyyy; logicals as "Ja" or "Nein" (empty when unset).
QString Shown(const dbase::Field& field, std::string_view stored);

// The bytes to store for a typed text, exactly the field's length. Nothing when the text cannot
// be stored: a character outside Windows-1252 (badCharacter names its position), a number that
// does not fit the field. A date that cannot be read is stored empty.
std::optional<std::string> FromTyped(const dbase::Field& field, const QString& typed,
                                     qsizetype* badCharacter = nullptr);

// True for the stored values that mean yes (T, t, Y, y).
bool IsTrue(std::string_view stored);

} // namespace FieldValue
