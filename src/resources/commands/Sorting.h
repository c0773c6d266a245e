// Commands of the sort menu, the sort-criteria editor and the duplicate definition.
#pragma once

#include "resources/Command.h"

namespace command {

// The entries of the sort menu, one per sort criterion: SortEntry.id + k for the k-th.
inline constexpr Command SortEntry{18150, u""};
// Sets how many ids are taken up from SortEntry.id on. Counting k from 0 they are 18150 to 18159,
// and k = 6 gives 18150 + 6 = 18156. A larger number widens the block, so the ids behind it have
// to be free; one given to another command would be mistaken for a sort entry.
inline constexpr int kSortEntries = 10;

// The sort-criteria editor
inline constexpr Command CriterionNew{18449, u"&Neu\nNeu", "F2", "document-new"};
inline constexpr Command CriterionDuplicate{18450, u"&Duplizieren\nDuplizieren", "F4", "edit-copy"};
inline constexpr Command CriterionChange{18451, u"&Ändern\nÄndern", nullptr, "document-edit"};
inline constexpr Command CriterionDelete{18452, u"&Löschen\nLöschen", nullptr, "edit-delete"};
inline constexpr Command CriteriaClose{18446, u"&Schließen\nSchließen", nullptr, "window-close"};
// Takes changes back: the label says restore, but the longer wording and the icon both say undo.
// It is not a redo, for which PictureRedo uses the same label.
inline constexpr Command CriterionRestore{18448, u"&Wiederherstellen\nRückgängig", nullptr,
                                          "edit-undo"};
inline constexpr Command CriterionApply{18447, u"Üb&ernehmen\nÜbernehmen", nullptr,
                                        "dialog-ok-apply"};
inline constexpr Command CriterionInsertField{18453, u"&Einfügen\nFeld einfügen", nullptr,
                                              "go-next"};
inline constexpr Command CriterionRemoveField{18454, u"En&tfernen\nFeld entfernen", nullptr,
                                              "go-previous"};

// The duplicate definition
inline constexpr Command DuplicatesApply{18026, u"Üb&ernehmen\nÜbernehmen", nullptr,
                                         "dialog-ok-apply"};
inline constexpr Command DuplicatesClose{18697, u"&Schließen\nSchließen", nullptr, "window-close"};
inline constexpr Command DuplicatesInsertField{18700, u"&Einfügen\nFeld einfügen", nullptr,
                                               "go-next"};
// Wording and icons match CriterionRemoveField, id 18454; only the id shows whether the sort
// criteria or the duplicate definition is meant.
inline constexpr Command DuplicatesRemoveField{18701, u"En&tfernen\nFeld entfernen", nullptr,
                                               "go-previous"};

} // namespace command
