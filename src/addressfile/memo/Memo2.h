// MEMO2 of an address record: the keywords, then character 28 and the document paths separated by
// character 30. Keywords are case-sensitive and matched whole.
#pragma once

#include "addressfile/memo/EintragsListe.h"

struct Memo2
{
    EintragsListe keywords;
    EintragsListe documents;
    // The stored text had a keyword part: once its keywords are all removed, a lone character 31
    // stays, as every writer of the list leaves it.
    bool hadKeywordPart = false;

    static Memo2 Parse(const QString& memo);

    enum class Form
    {
        // The record's own windows: character 28 only when there are documents.
        Record,
        // Runs over a range of records: character 28 always.
        Range,
    };
    QString Text(Form form) const;
};

// A keyword as typed: blanks and control characters at both ends removed, and character 31
// nowhere, so that it cannot break the list.
QString CleanKeyword(const QString& typed);
