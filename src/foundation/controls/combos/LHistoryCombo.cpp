/*
 * Keeps a list of confirmed texts, newest first, and stores it as one joined string in the
 * settings. SetHistoryKey has to name the value first: until then loading and saving return false
 * and touch nothing. AddToHistory moves a text to the top and trims the tail, and SaveHistory can
 * run it before writing, as the destructor does.
 */
#include "foundation/controls/combos/LHistoryCombo.h"

#include "platform/Settings.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr char16_t Section[] = u"HistoryCombo";
constexpr QChar Separator = u'|';

} // namespace

LHistoryCombo::LHistoryCombo(QWidget* parent)
    : LAutoCompleteCombo(parent)
{}

LHistoryCombo::~LHistoryCombo()
{
    // The window around it is already gone: the list's changes must reach none of its slots.
    const QSignalBlocker quiet(this);
    if (!m_valueName.isEmpty())
        SaveHistory(true);
}

void LHistoryCombo::SetMaxItems(int maximum)
{
    m_maximum = std::max(0, maximum);
    Trim();
}

bool LHistoryCombo::SetHistoryKey(const QString& valueName)
{
    if (valueName.isEmpty())
        return false;
    m_valueName = valueName;
    return LoadHistory();
}

bool LHistoryCombo::LoadHistory()
{
    if (m_valueName.isEmpty())
        return false;
    const QString stored = Settings().String(Section, m_valueName);
    clear();
    // A stored list longer than the maximum is kept until the next addition.
    if (m_maximum > 0)
        addItems(stored.split(Separator, Qt::SkipEmptyParts));
    if (count() > 0)
        setCurrentIndex(0);
    return true;
}

bool LHistoryCombo::AddToHistory(const QString& text)
{
    // A copy is taken because removing the current entry below can change the text in the field.
    const QString entry = text.isEmpty() ? currentText() : text;
    if (entry.isEmpty())
        return false;
    // MatchFixedString ignores case, so adding "abc" replaces a stored "ABC" and the new spelling
    // stands.
    const int existing = findText(entry, Qt::MatchFixedString);
    if (existing >= 0)
        removeItem(existing);
    insertItem(0, entry);
    setCurrentIndex(0);
    Trim();
    lineEdit()->selectAll();
    return existing < 0;
}

bool LHistoryCombo::DeleteHistoryItem(int index)
{
    if (index == -1)
        index = currentIndex();
    if (index < 0 || index >= count())
        return false;
    removeItem(index);
    // The following entry has moved into the freed index. After removing index 2 of 3 entries,
    // index 1 is selected; an emptied list gives -1, no selection.
    setCurrentIndex(index < count() ? index : count() - 1);
    return true;
}

bool LHistoryCombo::SaveHistory(bool addCurrentText)
{
    if (m_valueName.isEmpty())
        return false;
    if (addCurrentText)
        AddToHistory();
    QStringList entries;
    for (int i = 0; i < count(); ++i)
        entries << itemText(i);
    Settings settings;
    if (entries.isEmpty())
        settings.Remove(Section, m_valueName);
    else
        settings.SetValue(Section, m_valueName, entries.join(Separator));
    return settings.Sync();
}

void LHistoryCombo::Trim()
{
    // Entries go from the end, the oldest first; a maximum of 0 empties the list.
    while (count() > m_maximum)
        removeItem(count() - 1);
}
