// What the internet window composes from typed or downloaded text: the search words and the
// search address of a service, and the name of the link file of a stored page. The text comes
// from records and from the net, so it is encoded into the address and cut down to a plain file
// name: it never changes what the address asks or where the file goes.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace internet {

// The typed search text split at blanks, empty pieces dropped.
QStringList SearchWords(const QString& typed);
// The words as the window shows them: joined with "+".
QString ShownWords(const QStringList& words);
// The search address of a service: its address text (trailing blanks removed) followed by the
// words, each percent-encoded, joined with "+".
QUrl SearchUrl(const QString& serviceAddress, const QStringList& words);

// A page title as a file name: the characters that a file name cannot hold and the path
// separators removed, ".." broken up, cut to 120 characters and trimmed.
QString CleanTitle(const QString& title);
// The name of a page's link file (without ".url"): the cleaned title, or without one the last
// path segment of the address before its extension; empty when neither gives a name.
QString LinkName(const QString& title, const QString& url);

// The row order after dropping rows of a list of count rows: the dragged rows (their indices,
// in the order dragged) are taken out and put before the remaining row that has the index of
// the row dropped on, counted among the remaining rows; dropped on the last row or outside the
// rows (dropIndex < 0), they go to the end. The result holds the old indices in the new order.
std::vector<int> DropOrder(int count, const std::vector<int>& dragged, int dropIndex);

} // namespace internet
