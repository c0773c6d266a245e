/*
 * Changes the entries kept in the MEMO2 text of one record or of a range. A keyword change is
 * wrapped as an edit of a parsed Memo2, so keywords and other parts of the memo share one path:
 * the range run calls ChangeMemo2Of for each record it does not pass over, which parses the text,
 * applies the edit and puts the text together again if the edit reports a change. An edit must
 * therefore report truthfully, as both the writing and the count of written records rest on it.
 */
#include "sidewindows/keywords/StichwortAenderung.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "foundation/MoveRows.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"

#include <QDate>

bool StichwortAenderung::Apply(EintragsListe& list) const
{
    switch (art) {
    case Art::Add: {
        bool changed = false;
        // The list is called before the || is reached, so that one success does not keep the later
        // keywords from being added.
        for (const QString& keyword : keywords)
            changed = (!keyword.isEmpty() && list.Add(keyword)) || changed;
        return changed;
    }
    case Art::Remove: {
        bool changed = false;
        for (const QString& keyword : keywords)
            changed = (!keyword.isEmpty() && list.RemoveFirst(keyword)) || changed;
        return changed;
    }
    case Art::Rename:
        // Only the first keyword is renamed; without one, or without a new name, nothing changes.
        return !keywords.isEmpty() && !renameTo.isEmpty() &&
               list.Rename(keywords.first(), renameTo);
    case Art::Reorder: {
        const QStringList& entries = list.Entries();
        std::vector<int> moved;
        // Positions are sought in the list as it is now, so keywords it no longer holds are passed
        // over, and a repeated one is moved once.
        for (const QString& keyword : keywords) {
            const int at = int(entries.indexOf(keyword));
            if (at >= 0 && std::find(moved.begin(), moved.end(), at) == moved.end())
                moved.push_back(at);
        }
        if (moved.empty())
            return false;
        const QStringList reordered = MoveRows(entries, moved, dropRow);
        // A drop that leaves the order as it was counts as no change, so the memo is not written
        // for it.
        if (reordered == entries)
            return false;
        list = EintragsListe(reordered);
        return true;
    }
    }
    return false;
}

QString StorableKeyword(const QString& typed)
{
    QString keyword = typed;
    keyword.remove(QChar(28)).remove(QChar(30));
    // Trimmed after the cut, since cutting at StichwortLaenge can leave a blank at the end. The
    // result can be empty, which Apply passes over.
    return CleanKeyword(keyword).left(StichwortLaenge).trimmed();
}

MemoAenderung ChangeMemo2Of(AdressTabelle& table, std::uint32_t recNo,
                            const std::function<bool(Memo2&)>& edit, Memo2::Form form,
                            const std::function<void(dbase::RecordBuffer&)>& stamp)
{
    // A table without the field fails before a record is locked, and a range run ends at its first
    // such failure.
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    if (!memo)
        return MemoAenderung::Failed;
    return ChangeMemoUnderLock(
        table.Table(), recNo, *memo,
        [&](QString& text) {
            // Parsed inside the callback, so that the edit works on the text read under the lock
            // and not on an earlier reading.
            Memo2 stored = Memo2::Parse(text);
            if (!edit(stored))
                return false;
            text = stored.Text(form);
            return true;
        },
        stamp);
}

MemoAenderung ChangeKeywordsOf(AdressTabelle& table, std::uint32_t recNo,
                               const StichwortAenderung& change, Memo2::Form form,
                               const std::function<void(dbase::RecordBuffer&)>& stamp)
{
    return ChangeMemo2Of(
        table, recNo, [&change](Memo2& memo) { return change.Apply(memo.keywords); }, form, stamp);
}

StichwortLauf ChangeKeywordsInRange(AdressTabelle& table, const RecordRange& range,
                                    const StichwortAenderung& change, Memo2::Form form,
                                    const QString& user, const QString& title, const QString& label,
                                    QWidget* parent)
{
    return ChangeMemo2InRange(
        table, range, [&change](Memo2& memo) { return change.Apply(memo.keywords); }, form, user,
        title, label, parent);
}

StichwortLauf ChangeMemo2InRange(AdressTabelle& table, const RecordRange& range,
                                 const std::function<bool(Memo2&)>& edit, Memo2::Form form,
                                 const QString& user, const QString& title, const QString& label,
                                 QWidget* parent)
{
    const auto nameField = table.FieldIndex(QString::fromLatin1(SystemFields::kChangedBy));
    const auto dateField = table.FieldIndex(QString::fromLatin1(SystemFields::kChangedOn));
    const std::string today = QDate::currentDate().toString(u"yyyyMMdd").toStdString();
    // Marks a changed record with user and day, each only where the table has the field. The user
    // "@" is not entered as the one who changed it, though the date is still set.
    const auto stamp = [&](dbase::RecordBuffer& record) {
        if (nameField && user != QStringLiteral("@"))
            record.SetBytes(*nameField, cp1252::Encode(user.left(35)));
        if (dateField)
            record.SetText(*dateField, today);
    };

    StichwortLauf result;
    LongRun run({.kind = ProgressKind::Save,
                 .title = title,
                 .label = label,
                 .total = qint64(range.Count()),
                 .windowFrom = 25,
                 .parent = parent});
    for (std::uint32_t recNo : range) {
        // Asked before each record with the number already visited, so a cancel takes effect
        // between two records and not within one.
        if (!run.Step(result.visited)) {
            result.cancelled = true;
            break;
        }
        // Counted before the tests below, so that records passed over move the progress on as
        // well.
        ++result.visited;
        // A record deleted since the range was taken is passed over.
        if (!table.Table().Go(recNo) && table.Table().Record().Deleted())
            continue;
        // Written, a record whose memo cannot be read would lose it: it is passed over, and the
        // run goes on with the others.
        if (UnreadableMemo(table.Table().Record())) {
            result.leftOut.Add(recNo);
            continue;
        }
        const MemoAenderung done = ChangeMemo2Of(table, recNo, edit, form, stamp);
        // Unlike an unreadable memo, a failed change ends the run; the records written before it
        // stay changed and counted.
        if (done == MemoAenderung::Failed) {
            result.failed = true;
            break;
        }
        // A record the edit left as it was, such as one that already has the keyword, is visited
        // but not counted as written.
        if (done == MemoAenderung::Changed) {
            ++result.written;
            run.SetCounter(GroupedNumber(result.written));
        }
    }
    // A cancel during the last record meets no further Step, so it is asked for here. After a
    // failure only the failure is reported.
    if (!result.failed && !result.cancelled && run.Cancelled())
        result.cancelled = true;
    return result;
}
