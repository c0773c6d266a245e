/*
 * Keeps one program-wide function that finds the highest linked number; until it is set, the
 * answer is 0.
 */
#include "addressfile/LinkedNumbers.h"

namespace {

LinkedNumberSource& Source()
{
    static LinkedNumberSource source;
    return source;
}

} // namespace

void SetLinkedNumberSource(LinkedNumberSource source)
{
    Source() = std::move(source);
}

int HighestLinkedNumber(const QString& addressFile)
{
    return Source() ? Source()(addressFile) : 0;
}
