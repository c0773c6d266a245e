/*
 * Sorts a list of row numbers by one column without touching the rows themselves. Sort reads a key
 * for every row, sorts positions by these keys and finally translates the positions back into row
 * numbers. Because equal rows keep their order, passes made one after another add up to a sort by
 * several columns, the last pass weighing most.
 */
#include "foundation/controls/lists/ListSortPass.h"

#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/controls/lists/ListRowSource.h"

#include <QCollator>

#include <algorithm>

namespace ListSortPass {

// Reading stops at the first character that is not a digit, so "-12 KB" gives -12.
long long LeadingInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // A further digit is taken only while value is below 10^17, so it stays below 10^18 and
        // can neither overflow nor fail to negate. Digits after that are passed over.
        if (value < 1'000'000'000'000'000'000LL / 10)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

void Sort(std::vector<int>& order, const ListRowSource& source, int column, bool numeric,
          bool ascending)
{
    // The keys are read once per row, so the comparisons never go back to the source.
    const size_t count = order.size();
    std::vector<size_t> positions(count);
    for (size_t i = 0; i < count; ++i)
        positions[i] = i;
    if (numeric) {
        std::vector<long long> keys(count);
        for (size_t i = 0; i < count; ++i)
            keys[i] = LeadingInteger(source.SortText(order[i], column));
        // Descending swaps the operands instead of reversing the result, which keeps equal rows in
        // their present order both ways.
        std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
            return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
        });
    } else {
        QCollator collator(LLocale::German());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> keys;
        keys.reserve(count);
        for (size_t i = 0; i < count; ++i)
            keys.push_back(collator.sortKey(MakeUpperGerman(source.SortText(order[i], column))));
        std::stable_sort(positions.begin(), positions.end(), [&](size_t a, size_t b) {
            return ascending ? keys[a].compare(keys[b]) < 0 : keys[b].compare(keys[a]) < 0;
        });
    }
    std::vector<int> sorted(count);
    // Positions index the old order: {5, 3, 9} with positions {1, 0, 2} becomes {3, 5, 9}.
    for (size_t i = 0; i < count; ++i)
        sorted[i] = order[positions[i]];
    order = std::move(sorted);
}

} // namespace ListSortPass
