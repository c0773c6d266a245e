// Finds the manual's pages that speak of the words asked for: each page's text, without its
// markup, holds every word, in any letter case. Without words every page is found, so that the
// list is the manual's index of pages.
#pragma once

#include <QString>

#include <vector>

struct HandbuchSeite
{
    QString titel; // the page's heading
    QString pfad;
};

// The pages of the manual in that folder, the best first: the most hits of the words, then by
// title.
std::vector<HandbuchSeite> SucheImHandbuch(const QString& folder, const QString& words);
