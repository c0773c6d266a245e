/*
 * Turns a chosen field, condition and value into a term of a search expression and fits it into
 * the text written so far. ConditionTerm checks the choice, then leaves the wording to BlankTerm
 * or ComparisonTerm and hands its own refusals back as messages for the caller. TermToInsert and
 * CleanExpression work on the expression text alone.
 */
#include "search/FilterBedingung.h"

#include "foundation/SearchText.h"
#include "resources/texts/Search.h"
#include "search/SuchAusdruck.h"

std::vector<Text> ConditionRows()
{
    // Position links a row to its enum value: index 1 is both ConditionContains and Enthaelt, so a
    // new row needs both in the same place.
    return {text::ConditionNone,     text::ConditionContains,  text::ConditionEqual,
            text::ConditionNotEqual, text::ConditionGreater,   text::ConditionGreaterEqual,
            text::ConditionLess,     text::ConditionLessEqual, text::ConditionNotBlank,
            text::ConditionBlank};
}

bool TakesValue(Bedingung condition)
{
    return condition != Bedingung::Keine && condition != Bedingung::NichtLeer &&
           condition != Bedingung::Leer;
}

namespace {

// The operator for the value standing first: the row's comparison mirrored.
QString MirroredOperator(Bedingung condition)
{
    // With the value in front, "field greater than 5" becomes 5 < field; equality and inequality
    // keep their signs.
    switch (condition) {
    case Bedingung::Enthaelt:
        return QStringLiteral("$");
    case Bedingung::Gleich:
        return QStringLiteral("=");
    case Bedingung::Ungleich:
        return QStringLiteral("#");
    case Bedingung::Groesser:
        return QStringLiteral("<");
    case Bedingung::GroesserGleich:
        return QStringLiteral("<=");
    case Bedingung::Kleiner:
        return QStringLiteral(">");
    case Bedingung::KleinerGleich:
        return QStringLiteral(">=");
    default:
        return {};
    }
}

} // namespace

BedingungsTerm ConditionTerm(const dbase::Field& field, const QString& operand, Bedingung condition,
                             const QString& value, bool matchCase)
{
    const bool blankTest = condition == Bedingung::NichtLeer || condition == Bedingung::Leer;
    if (blankTest && field.type != dbase::FieldType::Character)
        return {.term = {}, .refusal = &text::BlankOnlyForText, .refused = true};
    // The operand alone is the term here, so neither the value nor a missing condition matters;
    // blank tests were refused above.
    if (field.type == dbase::FieldType::Logical)
        return {.term = operand, .refusal = nullptr, .refused = false};
    if (blankTest)
        return {.term = BlankTerm(operand, condition == Bedingung::Leer),
                .refusal = nullptr,
                .refused = false};
    if (condition == Bedingung::Keine)
        return {.term = {}, .refusal = &text::NoConditionChosen, .refused = true};
    QString typed = value;
    while (typed.endsWith(u' '))
        typed.chop(1);
    typed = typed.trimmed();
    if (typed.isEmpty())
        return {.term = {}, .refusal = &text::NoComparisonValue, .refused = true};
    if (field.type == dbase::FieldType::Numeric || field.type == dbase::FieldType::Float) {
        // Full stops go first, then the comma becomes the decimal point: 1.234,5 gives 1234.5. The
        // reverse order would delete the new point too.
        typed.remove(u'.');
        typed.replace(u',', u'.');
    }
    const KriteriumTerm term =
        ComparisonTerm(field, operand, MirroredOperator(condition), typed, matchCase);
    return {.term = term.term, .refusal = nullptr, .refused = term.refused};
}

QString TermToInsert(const QString& expression, const QString& term, bool orJoined)
{
    const QString before = expression.trimmed();
    if (before.isEmpty() || before.endsWith(u'.'))
        return term;
    return Connector(orJoined) + QStringLiteral("\r\n") + term;
}

QString CleanExpression(QString text, bool removeLineBreaks)
{
    if (removeLineBreaks)
        text = WithoutLineBreaks(text);
    // White space goes even when inner line breaks stay, so a connector stands last for the
    // trimming below.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return TrimTrailingLogicalOperators(text);
}
