/*
 * Treats one text as a list divided by a separator character; tokens are found by scanning, and no
 * list is built or stored.
 */
#include "foundation/LStringEx.h"

int LStringEx::CountTokens(QChar separator) const
{
    return int(count(separator)) + 1;
}

LStringEx LStringEx::GetToken(int index, QChar separator) const
{
    if (isEmpty())
        return {};
    int seen = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i) != separator)
            continue;
        if (seen == index)
            return LStringEx(mid(start, i - start));
        ++seen;
        start = i + 1;
    }
    const QString last = mid(start);
    // For "a;b", index 7 or -1 gives "b"; for "abc", index 1 gives an empty text.
    if (!last.isEmpty() && (seen > 0 || index <= 0))
        return LStringEx(last);
    return {};
}

LStringEx& LStringEx::PadRight(int n, QChar fill)
{
    if (size() < n)
        append(QString(n - size(), fill));
    return *this;
}
