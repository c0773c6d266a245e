// The limits the table and print-format designers put on what is typed into a caption or a field
// list, in the grid and in the property bar alike.
#pragma once

#include <QString>

inline constexpr int kDesignerTextLimit = 120;

// A caption cut to its first 120 characters.
QString CutDesignerText(const QString& text);

// A field list longer than 120 characters rebuilt from its whole "+"-separated names, taken in
// order while the text stays below 119 characters, without a trailing "+". Shorter lists stay.
QString CutFieldList(const QString& fields);
