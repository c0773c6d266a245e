// A sort criterion of an address file, or its duplicate definition: up to three fields, each
// with the number of leading characters that count, and a direction. Fields are named by their
// real names in the table (E_MAIL, not its display form "E_mail"), so that what is stored names
// the field the key is built from. Read from the index's tags, stored as mask records.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"
#include "dbase/TagDefinition.h"

#include <QString>

#include <vector>

struct SortierFeld
{
    QString field; // upper case, as the table names it
    int count = 0; // 1 to 30

    bool operator==(const SortierFeld&) const = default;
};

struct Sortierkriterium
{
    static constexpr int kMaximumFields = 3;
    static constexpr int kMaximumCount = 30;
    static constexpr int kMaximumCriteria = 10;
    // Tag names of the index hold at most ten characters.
    static constexpr int kMaximumNameLength = 10;

    QString name; // as the menu shows it ("Name")
    std::vector<SortierFeld> fields;
    bool ascending = true;

    bool operator==(const Sortierkriterium&) const = default;
};

// The count a field gets when it is placed in a criterion: its length, at most 30.
int DefaultCount(const dbase::Field& field);

// A typed count as the count edit takes it: below 1 (or no number) 1, above 30 30, else at most
// the field's length.
int CorrectedCount(const QString& typed, const dbase::Field& field);

// A typed name as a criterion may carry it: ASCII letters and digits only, beginning with a
// letter. Its length is left to the caller, who tells the user of a name too long.
QString CleanCriterionName(const QString& typed);

// The user sort tags among the index's tags (names holding neither "_" nor "$"), at most ten, in
// index order, read back from their expressions.
std::vector<Sortierkriterium> CriteriaFromTags(const std::vector<dbase::TagDefinition>& tags,
                                               const std::vector<dbase::Field>& fields);

// The key expression of a criterion over the table's fields; fields the table lacks are left out.
std::string KeyExpression(const std::vector<SortierFeld>& fields,
                          const std::vector<dbase::Field>& tableFields);

// The mask records (kind 98) that store the criteria, numbered from "000" on.
std::vector<MaskObject> SortRecords(const std::vector<Sortierkriterium>& criteria);

// The mask records (kind 99) that store a duplicate definition, numbered from "000" on.
std::vector<MaskObject> DuplicateRecords(const std::vector<SortierFeld>& fields);

// The field of the table by its name; null when there is none.
const dbase::Field* FindField(const std::vector<dbase::Field>& fields, const QString& name);
