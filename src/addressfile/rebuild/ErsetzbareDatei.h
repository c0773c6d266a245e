// What is checked before a user is asked whether an existing address file is to be replaced (by
// saved records, a new file of its name, a restored backup): that he may, and that nobody works
// in it. The question comes only after these, so that no user agrees to what is then refused.
#pragma once

#include <QString>

// True when nobody else has the address file or its secondary addresses open (a missing file has
// nobody); otherwise the user is told so, with the file's path, `kept` and what to do (`advice`,
// else to choose the command again once the file is free), and the answer is false.
bool NotOpenElsewhere(const QString& table, const QString& kept = {}, const QString& advice = {});

// The refusal to replace an address file that another user has open, with its path, `kept` (what
// stays as it was, where more than the file) and what to do (`advice`, else to choose the command
// again once the file is free); shown with the warning icon, as the user can wait and try again.
QString OpenElsewhereText(const QString& table, const QString& kept = {},
                          const QString& advice = {});

// The refusal of an address file chosen as a target that a window of this program has open: 20146,
// its path and the advice to choose another. Shown with the warning icon: the choice is refused.
QString OpenHereText(const QString& table);

// Asked of an address file chosen in a file dialog, which stays open for another choice when the
// answer is false: true when its folder takes files and an existing file may be written, and the
// file is missing, or this program has it in no window, the user has the rights to replace it
// and nobody else has it open; otherwise the user has been told why, what stays as it was
// (`kept`, for a folder or file that takes no writes) and to choose another.
bool MayReplaceAddressFile(const QString& table, const QString& kept = {});
