/*
 * Compares three states of one record to tell which fields another user changed and which of them
 * this save would overwrite, then words that as a question. Between fills both lists; Question
 * only reads them and turns field numbers into names through the caller's function. Every field in
 * both is also in theirs, and the wording relies on that.
 */
#include "addressfile/FremdeAenderung.h"

#include "addressfile/Datensatzstand.h"
#include "foundation/LString.h"
#include "resources/texts/AddressWindow.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& fields, int field)
{
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// "„Vorname“, „Ort“ und „Straße“": the named fields, each once, in the order given.
QStringList Names(const std::vector<int>& fields, const std::function<QString(int)>& name)
{
    QStringList names;
    for (int field : fields) {
        const QString shown = name(field);
        const QString quoted = u'\u201E' + shown + u'\u201C';
        if (!shown.isEmpty() && !names.contains(quoted))
            names << quoted;
    }
    return names;
}

QString Listed(QStringList names)
{
    // No name gives an empty text and one stands alone; of three, the first two are joined by a
    // comma and the last by the "and" text.
    if (names.size() < 2)
        return names.value(0);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + text::ListAnd.Str() + last;
}

} // namespace

FremdeAenderung FremdeAenderung::Between(const Datensatzstand& began, const Datensatzstand& stored,
                                         const Datensatzstand& saving)
{
    FremdeAenderung change;
    change.theirs = began.FieldsChangedIn(stored);
    const std::vector<int> ours = began.FieldsChangedIn(saving);
    const std::vector<int> differing = stored.FieldsChangedIn(saving);
    for (int field : change.theirs) {
        // Began as "Bonn", stored as "Köln": saving "Ulm" puts the field in both. Saving "Köln"
        // does not, as the two values agree, nor does saving "Bonn", as this user left the field
        // alone.
        if (Contains(ours, field) && Contains(differing, field))
            change.both.push_back(field);
    }
    return change;
}

QString FremdeAenderung::Question(const std::function<QString(int field)>& name) const
{
    QStringList lines{text::RecordChangedElsewhere.Str()};
    const QStringList theirNames = Names(theirs, name);
    if (!theirNames.isEmpty())
        lines.last() += u' ' + LString::Format(text::OtherUserChangedFields, Listed(theirNames));
    lines << QString();
    const QStringList bothNames = Names(both, name);
    if (bothNames.isEmpty()) {
        lines << text::YesKeepsTheirChanges.Str();
    } else {
        QString yes = bothNames.size() == 1
                          ? LString::Format(text::YesReplacesTheirField, bothNames.front())
                          : LString::Format(text::YesReplacesTheirFields, Listed(bothNames));
        // The names in both are among theirs, so a higher count means that at least one named
        // change is not touched by this user's values.
        if (theirNames.size() > bothNames.size())
            yes += u' ' + text::TheirOtherChangesStay.Str();
        lines << yes;
    }
    lines << text::NoShowsTheirVersion.Str() << text::CancelKeepsEditing.Str() << QString()
          << text::SaveYourChanges.Str();
    return lines.join(u'\n');
}
