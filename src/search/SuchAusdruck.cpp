/*
 * Builds the dBase filter expressions of the searches as text. CriterionTerm() reads what was
 * typed for a field and passes it with its operator to ComparisonTerm(), which writes the term
 * suited to the field's type. DescriptionQuery() takes a description apart, checks its free
 * expressions with IsCondition(), turns its entry lists into groups and joins them all through
 * SuchAbfrage. FullTextTerm() makes the condition for one text in several fields. An empty group
 * means no condition and is left out of the query.
 */
#include "search/SuchAusdruck.h"

#include "dbase/Expression.h"
#include "dbase/ExpressionLiteral.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/SearchText.h"
#include "platform/Windows1252.h"
#include "resources/texts/Search.h"
#include "shell/ProgramSettings.h"

#include <QRegularExpression>

namespace {

const QChar kEntrySeparator{char16_t(30)};
const QChar kMarkSeparator{char16_t(31)};
const QString kLineBreak = QStringLiteral("\r\n");

bool HasOperator(const QString& criterion)
{
    return !criterion.isEmpty() && QStringLiteral("#$<=>").contains(criterion.front());
}

KriteriumTerm Refused()
{
    ShowMessageById(text::InvalidSearchCriterion);
    return {.term = {}, .refused = true};
}

// The whole number at the front of a date criterion; 0 as well when there is none.
bool LeadsWithZero(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+)"));
    const QRegularExpressionMatch match = number.match(value);
    return !match.hasMatch() || match.captured(1).toLongLong() == 0;
}

dbase::ExpressionSchema Schema(const std::vector<dbase::Field>& fields,
                               const std::optional<NebenSchema>& secondary)
{
    dbase::ExpressionSchema schema{.fields = fields, .alias = {}, .related = {}};
    if (secondary)
        schema.related.push_back(
            {.alias = secondary->alias.toUpper().toStdString(), .fields = secondary->fields});
    return schema;
}

} // namespace

Verknuepfung Verknuepfung::FromSettings()
{
    const ProgramSettings& settings = ProgramSettings::Current();
    return {.felder = settings.filterMask != 0,
            .dokumente = settings.filterDocument != 0,
            .stichwoerter = settings.filterKeyword != 0,
            .nebenadressen = settings.filterSecondary != 0,
            .gruppen = settings.filterJoin != 0};
}

QString Connector(bool orJoined)
{
    return orJoined ? QStringLiteral(".OR.") : QStringLiteral(".AND.");
}

QString Literal(const QString& text)
{
    // A character the file cannot hold stays as it is: the run refuses the whole filter then.
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(text, &bad);
    if (bad >= 0) {
        QString quoted = text;
        return u'\'' + quoted.remove(u'\'') + u'\'';
    }
    return cp1252::Decode(dbase::TextLiteral(bytes));
}

KriteriumTerm CriterionTerm(const dbase::Field& field, const QString& operand,
                            const QString& criterion)
{
    QString value = criterion.trimmed();
    if (value.isEmpty())
        return {};
    switch (field.type) {
    case dbase::FieldType::Logical:
        return ComparisonTerm(field, operand, {}, value);
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float:
        // The dots go first: 1.234,5 becomes 1234,5 and then 1234.5. In the other order the
        // decimal point would be lost, giving 12345.
        value.remove(u'.');
        value.replace(u',', u'.');
        break;
    case dbase::FieldType::Character:
    case dbase::FieldType::Date:
        break;
    default:
        return {};
    }
    // Asked before the split, because op alone does not tell whether the operator was typed or is
    // the default.
    const bool typed = HasOperator(value);
    QString op = SplitSearchOperator(value);
    if (op.isEmpty())
        return {.term = {}, .refused = true};
    // "Contained in" has no meaning between numbers or dates: they compare equal by default.
    if (!typed && field.type != dbase::FieldType::Character)
        op = QStringLiteral("=");
    return ComparisonTerm(field, operand, op, value);
}

// The value stands left of the operator, so op must read from the value to the field: 5 with op <
// gives 5<FELD, which holds for fields above 5. With $ the value is sought inside the field.
KriteriumTerm ComparisonTerm(const dbase::Field& field, const QString& operand, const QString& op,
                             QString value, bool matchCase)
{
    switch (field.type) {
    case dbase::FieldType::Character:
    case dbase::FieldType::Memo:
        if (matchCase)
            return {.term = Literal(value) + op + operand, .refused = false};
        return {.term = Literal(MakeUpperGerman(value)) + op + QStringLiteral("UPPER(") + operand +
                        u')',
                .refused = false};
    case dbase::FieldType::Date: {
        if (op == u'$')
            return Refused();
        // Zero, or no number, asks for the blank date: DTOS() then gives blanks and VAL() makes 0
        // of them, so that = finds the records without a date.
        if (LeadsWithZero(value))
            return {.term =
                        u'0' + op + QStringLiteral("VAL(DTOS(") + operand + QStringLiteral("))"),
                    .refused = false};
        const QDate date = LLocale::ParseDate(value);
        if (!date.isValid())
            return {};
        // Written as yyyyMMdd, text order is date order, so < and > work as well: 24 December 2023
        // becomes '20231224'.
        return {.term = u'\'' + date.toString(QStringLiteral("yyyyMMdd")) + u'\'' + op +
                        QStringLiteral("DTOS(") + operand + u')',
                .refused = false};
    }
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float: {
        static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
        // The value goes into the expression unquoted, so nothing but a plain number may pass:
        // -3.5, 5. and .5 do, 1e5 and an empty text do not.
        if (op == u'$' || !number.match(value).hasMatch())
            return Refused();
        return {.term = value + op + operand, .refused = false};
    }
    case dbase::FieldType::Logical:
        // The form's check box gives "Y" or "N"; the assistant adds the bare field.
        return {.term = value == u'N' ? QStringLiteral(".NOT.") + operand : operand,
                .refused = false};
    default:
        return {};
    }
}

QString BlankTerm(const QString& operand, bool blank)
{
    // An empty text equals only an empty text when it stands first.
    return (blank ? QString() : QStringLiteral(".NOT.")) + QStringLiteral("''=TRIM(") + operand +
           u')';
}

// Kunde with mark 1 and Presse with mark 2 give Kunde, character 31, 1, character 30, Presse,
// character 31, 2.
QString JoinEntries(const std::vector<Eintrag>& entries)
{
    QStringList parts;
    for (const Eintrag& entry : entries)
        parts << entry.text + kMarkSeparator + QString::number(entry.mark);
    return parts.join(kEntrySeparator);
}

// Reverses JoinEntries() and drops what does not fit: a piece without a mark, with an empty text,
// or with a mark other than 1 and 2. An empty part gives no entries.
std::vector<Eintrag> SplitEntries(const QString& part)
{
    std::vector<Eintrag> entries;
    for (const QString& piece : part.split(kEntrySeparator)) {
        QString entry = piece;
        // Blanks behind the mark would make it unequal to 1 or 2 and lose the entry.
        while (entry.endsWith(u' '))
            entry.chop(1);
        const qsizetype at = entry.lastIndexOf(kMarkSeparator);
        if (at <= 0)
            continue;
        const QString mark = entry.mid(at + 1);
        if (mark != u'1' && mark != u'2')
            continue;
        entries.push_back({.text = entry.left(at), .mark = mark.toInt()});
    }
    return entries;
}

// Mark 2 excludes an entry, mark 1 asks for it. Unframed, Kunde is also found within Kundendienst;
// framed, it is found only where MEMO2 has character 31 directly on both sides. No entries give an
// empty text, which Add() ignores.
QString EntryGroup(const std::vector<Eintrag>& entries, bool orJoined, bool framed)
{
    QStringList terms;
    for (const Eintrag& entry : entries) {
        const QString text = framed ? kMarkSeparator + entry.text + kMarkSeparator : entry.text;
        terms << (entry.mark == 2 ? QStringLiteral(".NOT.") : QString()) + Literal(text) +
                     QStringLiteral("$MEMO2");
    }
    return terms.isEmpty() ? QString() : u'(' + terms.join(Connector(orJoined)) + u')';
}

QString JoinDescribed(const QStringList& terms, bool orJoined)
{
    // The break stands before the connector, whose dots keep the terms apart once
    // WithoutLineBreaks() has removed it.
    return terms.join(kLineBreak + Connector(orJoined));
}

QString WithoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    text.remove(u'\t');
    return text;
}

void SuchAbfrage::Add(const QString& group)
{
    if (!group.isEmpty())
        m_groups << group;
}

QString SuchAbfrage::Text() const
{
    // The parentheses keep an .OR. between groups from letting deleted records in, as .AND. binds
    // tighter. Without a group the text would end in (), so Empty() has to be ruled out first.
    return QStringLiteral(".NOT.DELETED().AND.(") + m_groups.join(Connector(m_or)) + u')';
}

bool IsCondition(const QString& text, const std::vector<dbase::Field>& fields,
                 const std::optional<NebenSchema>& secondary)
{
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(text, &bad);
    if (bad >= 0)
        return false;
    auto compiled = dbase::Expression::Compile(bytes, Schema(fields, secondary));
    const auto* expression = std::get_if<dbase::Expression>(&compiled);
    // Compiling is not enough: a character field ORT compiles by itself, but yields text instead
    // of true or false.
    return expression && expression->Type() == dbase::ValueType::Logical;
}

std::optional<QString> DescriptionQuery(const Suchbeschreibung& description,
                                        const Verknuepfung& joins,
                                        const std::vector<dbase::Field>& fields,
                                        const std::optional<NebenSchema>& secondary)
{
    SuchAbfrage query(joins.gruppen);
    const QString terms = WithoutLineBreaks(description.felder);
    if (!terms.isEmpty()) {
        if (!IsCondition(terms, fields, secondary))
            return std::nullopt;
        // Parenthesised so that an .OR. inside the terms does not mix with the connector between
        // the groups.
        query.Add(u'(' + terms + u')');
    }
    query.Add(EntryGroup(SplitEntries(description.stichwoerter), joins.stichwoerter, false));
    query.Add(EntryGroup(SplitEntries(description.dokumente), joins.dokumente, false));
    const QString related = WithoutLineBreaks(description.nebenadressen);
    // Without a secondary schema this part is dropped; if no other group remains, the result is
    // none.
    if (secondary && !related.isEmpty()) {
        if (!IsCondition(related, fields, secondary))
            return std::nullopt;
        query.Add(u'(' + related + u')');
    }
    if (query.Empty())
        return std::nullopt;
    return query.Text();
}

namespace {

// How ShownAddressNumber begins, followed by the field's name.
const QString kShownNumber = QStringLiteral("IIF(VAL(");

} // namespace

QString FullTextTerm(const QString& text, const QStringList& operands, bool matchCase)
{
    // Each operand is searched by itself: a text that runs from the end of one field into the
    // next is in neither.
    const QString literal = Literal(matchCase ? text : MakeUpperGerman(text));
    const auto contains = [&](const QString& operand) {
        return literal + u'$' + (matchCase ? operand : QStringLiteral("UPPER(") + operand + u')');
    };
    QStringList terms;
    for (const QString& operand : operands) {
        if (!operand.startsWith(kShownNumber)) {
            terms << contains(operand);
            continue;
        }
        // The number as shown is made only where the stored digits, which hold it, have the text.
        const QString field =
            operand.mid(kShownNumber.size(), operand.indexOf(u')') - kShownNumber.size());
        // With the text 00 and a stored 000000120, the stored digits have it but the shown 120
        // does not, so the record is not found. The field name was cut from the operand between
        // kShownNumber and the first closing parenthesis.
        terms << u'(' + contains(field) + QStringLiteral(".AND.") + contains(operand) + u')';
    }
    return terms.join(QStringLiteral(".OR."));
}

QString ShownAddressNumber(const QString& field, int width)
{
    if (ProgramSettings::Current().leadingZeros)
        return field;
    // NUMMER with width 9 gives IIF(VAL(NUMMER)>0,STR(VAL(NUMMER),9)," "). FullTextTerm() knows it
    // by its start and reads the field name from there, so the two must change together.
    return QStringLiteral("%1%2)>0,STR(VAL(%2),%3),\" \")").arg(kShownNumber, field).arg(width);
}
