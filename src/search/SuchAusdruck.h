// The query builder of every search of the address window: turns typed criteria, keyword and
// document entries and search descriptions into one filter expression over the address table.
// Whatever the user or a file supplies enters the expression only as a literal, and a text
// part of a description is checked alone before it joins the others.
#pragma once

#include "addresswindow/Suchbeschreibung.h"
#include "dbase/Field.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// How the parts of a search are joined (false: .AND., true: .OR.), as the options set them.
struct Verknuepfung
{
    bool felder = false, dokumente = false, stichwoerter = false, nebenadressen = false,
         gruppen = false;

    static Verknuepfung FromSettings();
};

QString Connector(bool orJoined);

// The text as a literal of the expression: apostrophes around ordinary text, quotation marks
// when it holds an apostrophe, a sum of pieces when it holds both.
QString Literal(const QString& text);

// The term of one typed criterion in a field ("müller", ">=1.1.1960", "<1.000,50"): written
// value first, the field (operand) second. Refused is set, and the term empty, when the
// criterion is not allowed; an empty term without refusal means the criterion adds nothing (a
// date that does not parse).
struct KriteriumTerm
{
    QString term;
    bool refused = false;
};
KriteriumTerm CriterionTerm(const dbase::Field& field, const QString& operand,
                            const QString& criterion);

// The term comparing a value with a field by an operator already mirrored for the value
// standing first ("<" for "field greater than value"); "$" is refused for dates and numbers.
// Text and memo fields compare in upper case unless the case matters.
KriteriumTerm ComparisonTerm(const dbase::Field& field, const QString& operand, const QString& op,
                             QString value, bool matchCase = false);
// Whether a text field is blank (only blanks) or not.
QString BlankTerm(const QString& operand, bool blank);

// A keyword or document entry of a description: "text<31>mark" entries joined by character 30.
struct Eintrag
{
    QString text;
    int mark = 1; // 1 must be present, 2 must be absent
};
QString JoinEntries(const std::vector<Eintrag>& entries);
// The entries with a text and a mark of 1 or 2, in order.
std::vector<Eintrag> SplitEntries(const QString& part);
// The group over MEMO2 for the entries, "" when there is none. Framed: only a whole keyword
// of the keyword list matches; else the text matches wherever it occurs.
QString EntryGroup(const std::vector<Eintrag>& entries, bool orJoined, bool framed);

// Field terms joined for the description (CR LF before each connector) and for the query.
QString JoinDescribed(const QStringList& terms, bool orJoined);
QString WithoutLineBreaks(QString text);

// The groups of a query, joined by the groups' connector, guarded so that records marked
// deleted are never found.
class SuchAbfrage
{
public:
    explicit SuchAbfrage(bool orJoined)
        : m_or(orJoined)
    {}
    void Add(const QString& group);
    bool Empty() const { return m_groups.isEmpty(); }
    QString Text() const;

private:
    bool m_or;
    QStringList m_groups;
};

// The query of a stored description (a filter file, a template), each text part checked alone
// against the address table's fields; none when a part is not a valid condition or nothing
// is left. The secondary-address part, and a fields part of the full-text search, need the
// secondary table's fields under its alias.
struct NebenSchema
{
    QString alias;
    std::vector<dbase::Field> fields;
};
std::optional<QString> DescriptionQuery(const Suchbeschreibung& description,
                                        const Verknuepfung& joins,
                                        const std::vector<dbase::Field>& fields,
                                        const std::optional<NebenSchema>& secondary);

// True when the text is a logical expression over the fields (and the related table).
bool IsCondition(const QString& text, const std::vector<dbase::Field>& fields,
                 const std::optional<NebenSchema>& secondary = std::nullopt);

// The term of the full-text search: the text contained in any one of the operands.
QString FullTextTerm(const QString& text, const QStringList& operands, bool matchCase);

// The operand that searches an address-number field of that width in what the form shows: the
// number without its leading zeros unless the program shows them, nothing for no number.
QString ShownAddressNumber(const QString& field, int width);
