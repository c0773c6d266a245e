/*
 * Replaces text in the fields and notes of a range of address records. ReplaceInRecords locks the
 * table and, for each record, turns a field into text with ReplaceableText, lets Ersetzen::InText
 * replace in it and turns the result back into stored bytes with ReplacedValue. One Ersetzen
 * serves the whole run and its hit count keeps growing, so the caller takes differences and adds
 * only the hits of values that were accepted. Changed records are written in groups, and the last
 * group must be ended before the lock is released.
 */
#include "search/Ersetzen.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addressfile/RecordDeletion.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/texts/Search.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Upper case character by character, so that positions in the copy are positions in the text.
QString Upper(const QString& text)
{
    // "Straße" becomes "STRAßE", still 6 characters, where QString::toUpper would give the 7 of
    // "STRASSE" and shift the positions behind it.
    QString upper = text;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

bool InsideWord(QChar c)
{
    // Codes from 127 up count as part of a word, which covers the umlauts; a blank, a hyphen or an
    // underscore ends one.
    const char16_t code = c.unicode();
    return code >= 127 || (code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') ||
           (code >= u'a' && code <= u'z');
}

// A number as users type it: digits with an optional sign, thousands dots and a decimal comma.
bool IsNumberText(const QString& text)
{
    // "1.234,50" and "1234,5" match, "12.34" does not, since a dot needs three digits after it. A
    // lone "-" or "," also matches, hence the separate test for a digit below.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[-+]?(\d{1,3}(\.\d{3})+|\d*)(,\d*)?\s*$)"));
    const QString trimmed = text.trimmed();
    return number.match(trimmed).hasMatch() &&
           trimmed.contains(QRegularExpression(QStringLiteral("\\d")));
}

} // namespace

Ersetzen::Ersetzen(ErsetzenOptionen options)
    : m_options(std::move(options))
{
    // The search text is folded once here; InText folds the searched text the same way, only to
    // compare, so the result keeps its own case.
    if (!m_options.matchCase)
        m_options.search = Upper(m_options.search);
}

QString Ersetzen::InText(const QString& text)
{
    const QString& s = m_options.search;
    const QString& r = m_options.replacement;
    if (m_options.wholeField) {
        // An empty search text is allowed here and matches an empty field, which can thus be
        // filled.
        if ((m_options.matchCase ? text : Upper(text)) != s)
            return text;
        ++m_count;
        return r;
    }
    // An empty search text would be found at every position and the loop below would not end.
    if (s.isEmpty())
        return text;
    QString result = text;
    qsizetype p = 0;
    while (p < result.size()) {
        // The upper-case copy is made anew each time, because a replacement may have shifted the
        // positions.
        const qsizetype at = (m_options.matchCase ? result : Upper(result)).indexOf(s, p);
        if (at < 0)
            break;
        const qsizetype end = at + s.size();
        // With "Str" as a whole word, "Strasse Str" passes over the hit at 0, as an "a" follows,
        // and replaces the one at 8, which ends the text.
        if (m_options.wholeWord && ((at > 0 && InsideWord(result[at - 1])) ||
                                    (end < result.size() && InsideWord(result[end])))) {
            p = end;
            continue;
        }
        result.replace(at, s.size(), r);
        ++m_count;
        // The search goes on behind the inserted text: "a" replaced by "aa" turns "ab" into "aab"
        // and stops, instead of finding its own output again.
        p = at + r.size();
    }
    return result;
}

QString ReplaceableText(const dbase::Field& field, std::string_view stored)
{
    // A logical value is searched as Y, N or an empty text, whatever letter is stored, so a search
    // for T or J finds nothing in it.
    if (field.type == dbase::FieldType::Logical) {
        if (stored.find_first_not_of(' ') == std::string_view::npos)
            return {};
        return FieldValue::IsTrue(stored) ? QStringLiteral("Y") : QStringLiteral("N");
    }
    return FieldValue::Shown(field, stored);
}

// Returns no value when the field cannot take the text, which the caller counts as refused. An
// empty text passes for dates and numbers, so a replacement may clear them, but not for logical
// fields.
std::optional<std::string> ReplacedValue(const dbase::Field& field, const QString& text)
{
    switch (field.type) {
    case dbase::FieldType::Date:
        if (!text.trimmed().isEmpty() && !LLocale::ParseDate(text).isValid())
            return std::nullopt;
        break;
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float:
        if (!text.trimmed().isEmpty() && !IsNumberText(text))
            return std::nullopt;
        break;
    case dbase::FieldType::Logical: {
        static const QStringList valid{QStringLiteral("Y"), QStringLiteral("N"),
                                       QStringLiteral("T"), QStringLiteral("F"),
                                       QStringLiteral("J")};
        if (!valid.contains(text.trimmed().toUpper()))
            return std::nullopt;
        break;
    }
    case dbase::FieldType::Character:
        // A text longer than the field would lose its end: it is left as it was.
        if (text.size() > field.length)
            return std::nullopt;
        break;
    case dbase::FieldType::Memo:
        // Notes are replaced through the memo calls in ReplaceInRecords, not here.
        return std::nullopt;
    }
    return FieldValue::FromTyped(field, text);
}

ErsetzenErgebnis ReplaceInRecords(AdressTabelle& adressen, const RecordRange& range,
                                  const QStringList& fields, bool notes,
                                  const ErsetzenOptionen& options, const QString& user,
                                  QWidget* parent)
{
    ErsetzenErgebnis result;
    dbase::Table& table = adressen.Table();
    if (!LockTable(table)) {
        result.failed = true;
        return result;
    }
    // The lock stays until every record is written, so that no other user changes one between.
    struct Unlock
    {
        dbase::Table& table;
        // Runs on every return from here on, after the group has been ended at the bottom; a
        // failed lock returns before the guard exists.
        ~Unlock() { table.Unlock(); }
    } unlock{table};

    std::vector<int> indexes;
    for (const QString& name : fields) {
        // A name the table does not have is passed over without a message.
        if (const auto at = adressen.FieldIndex(name))
            indexes.push_back(*at);
    }
    const auto memo = adressen.FieldIndex(QString::fromLatin1(SystemFields::kNotes));
    const auto nameField = adressen.FieldIndex(QString::fromLatin1(SystemFields::kChangedBy));
    const auto dateField = adressen.FieldIndex(QString::fromLatin1(SystemFields::kChangedOn));
    const std::string today = QDate::currentDate().toString(u"yyyyMMdd").toStdString();

    Ersetzen ersetzen(options);
    LongRun run({.kind = ProgressKind::Search,
                 .title = text::ReplaceProgressTitle,
                 .label = text::ReplacedSoFar,
                 .total = qint64(range.Count()),
                 .windowFrom = 50,
                 .parent = parent});
    // The changed records reach the disk a group at a time, each group synced once with its
    // index; a cancel or a failure keeps the group written so far.
    std::size_t inGroup = 0;
    // Returns false only when the group itself could not be ended; an index left unwritten is
    // reported but does not stop the run.
    const auto endGroup = [&] {
        inGroup = 0;
        dbase::Error unwritten;
        const dbase::Error error = table.EndBatch(&unwritten);
        ReportIndexUnwritten(unwritten, table);
        if (error)
            ReportWriteError(error);
        return !error;
    };
    qint64 done = 0;
    for (std::uint32_t recNo : range) {
        // Asked before the record is touched, so a cancel falls between two records. Deleted
        // records count as steps too.
        if (!run.Step(done++)) {
            result.cancelled = true;
            break;
        }
        if (dbase::Error error = table.Go(recNo)) {
            ReportWriteError(error);
            result.failed = true;
            break;
        }
        dbase::RecordBuffer& record = table.Record();
        if (record.Deleted())
            continue;
        bool changed = false;
        int counted = 0;
        for (int index : indexes) {
            const dbase::Field& field = record.Fields()[size_t(index)];
            const QString old = ReplaceableText(field, record.Bytes(index));
            // If the count goes from 5 to 7, the 2 hits are added only once the field has accepted
            // the new value.
            const int before = ersetzen.Count();
            const QString replaced = ersetzen.InText(old);
            if (replaced == old)
                continue;
            const std::optional<std::string> bytes = ReplacedValue(field, replaced);
            // A refused field does not hold back the other fields of the record.
            if (!bytes || record.SetBytes(index, *bytes)) {
                ++result.refused;
                continue;
            }
            counted += ersetzen.Count() - before;
            changed = true;
        }
        if (notes && memo) {
            auto stored = record.ReadMemo(*memo);
            if (!stored && stored.GetError().kind == dbase::ErrorKind::Damaged) {
                // Going on to the next record also drops the field changes made above, since
                // table.Change is not reached for this one.
                result.leftOut.Add(recNo);
                continue;
            }
            if (!stored) {
                ReportWriteError(stored.GetError());
                result.failed = true;
                break;
            }
            QString old = cp1252::Decode(*stored);
            // Trailing blanks are taken off first, so that a whole-field search compares the text
            // alone and blanks by themselves cause no write.
            while (old.endsWith(u' '))
                old.chop(1);
            const int before = ersetzen.Count();
            const QString replaced = ersetzen.InText(old);
            qsizetype bad = -1;
            const std::string bytes = cp1252::Encode(replaced, &bad);
            if (replaced != old) {
                // A character that Windows-1252 cannot hold sets bad to 0 or more, and the note is
                // refused.
                if (bad >= 0 || record.SetMemo(*memo, bytes)) {
                    ++result.refused;
                } else {
                    counted += ersetzen.Count() - before;
                    changed = true;
                }
            }
        }
        if (!changed)
            continue;
        // Written, the record would lose a memo text that cannot be read: it is passed over,
        // and the closing message names it.
        if (UnreadableMemo(record)) {
            result.leftOut.Add(recNo);
            continue;
        }
        // For the user "@" the name field stays as it is, while the date is still set.
        if (nameField && user != QStringLiteral("@"))
            record.SetBytes(*nameField, cp1252::Encode(user.left(35)));
        if (dateField)
            record.SetText(*dateField, today);
        // A group begins with the first changed record after the previous one ended, so a run that
        // changes nothing opens none.
        if (dbase::Error error = table.InBatch() ? dbase::Error{} : table.BeginBatch()) {
            ReportWriteError(error);
            result.failed = true;
            break;
        }
        dbase::Error unwritten;
        if (dbase::Error error = table.Change(&unwritten)) {
            ReportWriteError(error);
            result.failed = true;
            break;
        }
        // In a group the index is written at its end, which tells how that went.
        if (unwritten)
            ReportIndexUnwritten(unwritten, table);
        // Added only after table.Change has taken the record, so records left out or failed do not
        // count.
        result.replaced += counted;
        ++result.records;
        run.SetCounter(GroupedNumber(result.replaced));
        if (++inGroup == kRecordGroup && !endGroup()) {
            result.failed = true;
            break;
        }
    }
    // Reached after a full run, a cancel and a failure alike: the part-filled group is ended here,
    // while the table is still locked.
    if (table.InBatch() && !endGroup())
        result.failed = true;
    // Catches a cancel that came during the last record, after which no Step would notice it.
    if (!result.failed && !result.cancelled && run.Cancelled())
        result.cancelled = true;
    return result;
}
