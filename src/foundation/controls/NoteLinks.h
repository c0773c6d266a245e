// Finds the web and mail addresses in a note: a link starts with one of the prefixes and runs to
// the next blank, tab or line end, punctuation included; "mailto:" counts only with an "@" after
// it. Only addresses that can be opened safely are opened.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace NoteLinks {

struct Link
{
    qsizetype start;
    qsizetype end; // after the last character
};

// "mailto:", "http://", "https://", "ftp://".
QStringList DefaultPrefixes();

std::vector<Link> Find(const QString& text, const QStringList& prefixes);

// The address as a URL to open: only http, https, ftp and mailto, with every character that a URL
// cannot hold encoded; invalid otherwise.
QUrl ToUrl(const QString& link);

} // namespace NoteLinks
