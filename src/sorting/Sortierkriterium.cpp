/*
 * Converts sort criteria between the forms the program keeps them in. CriteriaFromTags reads tag
 * definitions of the index back into criteria by taking their key expressions apart, KeyExpression
 * builds such an expression from a list of fields, and SortRecords and DuplicateRecords turn
 * criteria or fields into mask records. The functions share no state; what ties them together is
 * upper-case field names and the limits declared in Sortierkriterium. FindField supplies the
 * table's own definition wherever a length or type is needed.
 */
#include "sorting/Sortierkriterium.h"

#include "addressfile/SystemFields.h"
#include "foundation/LString.h"

#include <QStringList>

#include <algorithm>

namespace {

bool IsUserSortTag(const std::string& name)
{
    return name.find('_') == std::string::npos && name.find('$') == std::string::npos;
}

// Without the opening text the result is empty; without the closing text it runs to the end. From
// "SUBSTR(ORT,1,20)" the marks "SUBSTR(" and ",1," give "ORT".
QString Between(const QString& text, const QString& from, const QString& to)
{
    const qsizetype start = text.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype begin = start + from.size();
    const qsizetype end = text.indexOf(to, begin);
    return end < 0 ? text.mid(begin) : text.mid(begin, end - begin);
}

// One part of a key expression read back into its field and count.
SortierFeld ReadPart(const QString& part, const std::vector<dbase::Field>& fields)
{
    SortierFeld result;
    // SUBSTR has to be tested before STR, because "SUBSTR(" itself contains "STR(".
    if (part.contains(QStringLiteral("SUBSTR("))) {
        result.field = Between(part, QStringLiteral("SUBSTR("), QStringLiteral(",1,"));
        result.count = Between(part, QStringLiteral(",1,"), QStringLiteral(")")).toInt();
    } else if (part.contains(QStringLiteral("STR("))) {
        result.field = Between(part, QStringLiteral("STR("), QStringLiteral(","));
        const QString rest = part.mid(part.indexOf(u',') + 1);
        // The width ends at the next comma or, without one, at the bracket: "STR(BETRAG,10,2)" and
        // "STR(BETRAG,10)" both give 10.
        result.count =
            rest.left(rest.indexOf(u',') < 0 ? rest.indexOf(u')') : rest.indexOf(u',')).toInt();
    } else if (part.contains(QStringLiteral("IIF("))) {
        result.field = Between(part, QStringLiteral("IIF("), QStringLiteral(","));
        result.count = 1;
    } else {
        // CriteriaFromTags removes the opening "UPPER(" and "DTOS(" but leaves their closing
        // brackets, so "UPPER(ORT)" arrives here as "ORT)". A bare field counts with its full
        // length.
        result.field = QString(part).remove(u')');
        if (const dbase::Field* field = FindField(fields, result.field))
            result.count = field->length;
    }
    result.field = result.field.toUpper();
    // A count that could not be read, or a field the table lacks, leaves 0 and becomes 1; a field
    // of 50 characters becomes 30.
    result.count = std::clamp(result.count, 1, Sortierkriterium::kMaximumCount);
    return result;
}

} // namespace

// Only the searched name is trimmed and put in upper case; the table's name is compared as it
// stands. The pointer leads into the given vector and holds only while that vector is unchanged.
const dbase::Field* FindField(const std::vector<dbase::Field>& fields, const QString& name)
{
    const std::string wanted = name.trimmed().toUpper().toStdString();
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const dbase::Field& field) { return field.name == wanted; });
    return it == fields.end() ? nullptr : &*it;
}

int DefaultCount(const dbase::Field& field)
{
    return std::min(field.length, Sortierkriterium::kMaximumCount);
}

// The limit of 30 is tested before the field's length: for a field of 20 characters, 25 gives 20
// and 45 gives 30. A field of length 0 still gets 1.
int CorrectedCount(const QString& typed, const dbase::Field& field)
{
    bool number = false;
    const int value = typed.trimmed().toInt(&number);
    if (!number || value < 1)
        return 1;
    if (value > Sortierkriterium::kMaximumCount)
        return Sortierkriterium::kMaximumCount;
    return std::min(value, std::max(1, field.length));
}

// A digit is kept only once a letter stands before it: "1a Ort-2" becomes "aOrt2". Input without
// any ASCII letter gives an empty name.
QString CleanCriterionName(const QString& typed)
{
    QString kept;
    for (const QChar c : typed) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool digit = c >= u'0' && c <= u'9';
        if (letter || (digit && !kept.isEmpty()))
            kept += c;
    }
    return kept;
}

std::vector<Sortierkriterium> CriteriaFromTags(const std::vector<dbase::TagDefinition>& tags,
                                               const std::vector<dbase::Field>& fields)
{
    std::vector<Sortierkriterium> criteria;
    for (const dbase::TagDefinition& definition : tags) {
        // Criteria are counted, not tags, so skipped tags use up none of the ten places.
        if (int(criteria.size()) == Sortierkriterium::kMaximumCriteria)
            break;
        if (!IsUserSortTag(definition.name))
            continue;
        Sortierkriterium criterion;
        const QString name = QString::fromStdString(definition.name);
        criterion.name = name.left(1).toUpper() + name.mid(1).toLower();
        criterion.ascending = !definition.descending;
        QString expression = QString::fromStdString(definition.expression).toUpper();
        // Upper case and the removal of blanks come first, so that ReadPart can search for fixed
        // texts such as ",1,". "upper(substr(ORT, 1, 20))" becomes "SUBSTR(ORT,1,20))".
        expression.remove(u' ').remove(QStringLiteral("UPPER(")).remove(QStringLiteral("DTOS("));
        const QStringList parts = expression.split(u'+');
        for (const QString& part : parts) {
            if (int(criterion.fields.size()) == Sortierkriterium::kMaximumFields)
                break;
            criterion.fields.push_back(ReadPart(part, fields));
        }
        criteria.push_back(std::move(criterion));
    }
    return criteria;
}

std::string KeyExpression(const std::vector<SortierFeld>& fields,
                          const std::vector<dbase::Field>& tableFields)
{
    std::string key;
    for (const SortierFeld& entry : fields) {
        const dbase::Field* field = FindField(tableFields, entry.field);
        if (!field)
            continue;
        // The plus depends on the key so far, not on the position in the list, so a skipped first
        // field leaves no leading plus. If no field is found the key is empty.
        if (!key.empty())
            key += "+";
        key +=
            SystemFields::KeyPart(*field, std::min(entry.count, Sortierkriterium::kMaximumCount));
    }
    return key;
}

// Each field gives one record that repeats the criterion's name and direction. The numbers run on
// across criteria: two fields of the first take "000" and "001", the first field of the next
// "002". A criterion without fields leaves no record.
std::vector<MaskObject> SortRecords(const std::vector<Sortierkriterium>& criteria)
{
    std::vector<MaskObject> records;
    for (const Sortierkriterium& criterion : criteria) {
        for (const SortierFeld& entry : criterion.fields) {
            MaskObject record;
            record.number = QStringLiteral("%1").arg(records.size(), 3, 10, QChar(u'0'));
            record.kind = MaskKind::SortDefinition;
            record.text = criterion.name.toUpper();
            record.field = entry.field.toUpper();
            // The width of the rectangle carries the count; the record has no position on a mask.
            record.rect = QRect(0, 0, std::min(entry.count, Sortierkriterium::kMaximumCount), 0);
            record.type = criterion.ascending ? 0 : 1;
            records.push_back(std::move(record));
        }
    }
    return records;
}

// Unlike in SortRecords, the text holds the field's name, as there is no criterion to name.
std::vector<MaskObject> DuplicateRecords(const std::vector<SortierFeld>& fields)
{
    std::vector<MaskObject> records;
    for (const SortierFeld& entry : fields) {
        MaskObject record;
        record.number = QStringLiteral("%1").arg(records.size(), 3, 10, QChar(u'0'));
        record.kind = MaskKind::DuplicateDefinition;
        record.text = entry.field.toUpper();
        record.rect = QRect(0, 0, entry.count, 0);
        records.push_back(std::move(record));
    }
    return records;
}
