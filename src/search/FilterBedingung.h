// The conditions of the filter assistant: the ten rows the user picks from, the term one row
// makes of a field and a value, and how a new term joins the expression being written.
#pragma once

#include "dbase/Field.h"
#include "resources/Text.h"

#include <QString>

#include <vector>

enum class Bedingung
{
    Keine = 0,
    Enthaelt,
    Gleich,
    Ungleich,
    Groesser,
    GroesserGleich,
    Kleiner,
    KleinerGleich,
    NichtLeer,
    Leer,
};

// The rows of the condition list, in the order of the enum.
std::vector<Text> ConditionRows();
// Whether the condition compares with a typed value.
bool TakesValue(Bedingung condition);

// The term, or the message that refuses the choice (none when the term is empty without a
// refusal: a date that does not parse, a field of another type). A refused number or date
// has been told already: refusal is then null and refused true.
struct BedingungsTerm
{
    QString term;
    const Text* refusal = nullptr;
    bool refused = false;
};
BedingungsTerm ConditionTerm(const dbase::Field& field, const QString& operand, Bedingung condition,
                             const QString& value, bool matchCase);

// What is inserted for a new term: the fields' connector first when the expression so far has
// text that does not end in a connector's full stop.
QString TermToInsert(const QString& expression, const QString& term, bool orJoined);

// The expression of an editor as a description part: tabs and line breaks removed (when
// asked), blanks and connectors at its end removed.
QString CleanExpression(QString text, bool removeLineBreaks);
