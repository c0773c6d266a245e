// The entries of a list box as the mask keeps them: one text, the entries joined by character 29,
// and the reordering of the list-entry editor.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace ListenEintraege {

inline constexpr int MaxLength = 250;

// The entries in order, empty ones skipped.
QStringList Split(const QString& text);
QString Join(const QStringList& entries);

// The rows after dragging the rows of the given indexes onto the row at target: the dragged rows
// leave their places and go, in their order, before the row that stays at position target among
// the rows that stay, or to the end when there is no such row (-1 or past the end). Rows are
// moved by index, so equal or overlapping texts cannot get in each other's way.
QStringList Move(const QStringList& rows, std::vector<int> dragged, int target);

} // namespace ListenEintraege
