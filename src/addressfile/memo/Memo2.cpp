/*
 * Splits MEMO2 into keywords and documents and builds the text again. Parse notes whether there
 * was a keyword part, because an empty keyword list alone does not tell Text whether to leave a
 * lone separator.
 */
#include "addressfile/memo/Memo2.h"

#include "foundation/Separators.h"

namespace {

bool IsWhite(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

} // namespace

Memo2 Memo2::Parse(const QString& memo)
{
    const QString trimmed = WithoutTrailingWhite(memo);
    // The views below point into trimmed, which must live until both lists are parsed.
    const QStringView text(trimmed);
    const qsizetype split = text.indexOf(sep::KeywordsDocuments);
    Memo2 result;
    const QStringView keywordPart = split < 0 ? text : text.left(split);
    result.keywords = EintragsListe::Parse(keywordPart, sep::Keyword);
    result.hadKeywordPart = !keywordPart.isEmpty();
    if (split >= 0) {
        QStringView rest = text.mid(split + 1);
        const qsizetype next = rest.indexOf(sep::KeywordsDocuments);
        // A second character 28 ends the documents; what follows it is not kept.
        if (next >= 0)
            rest = rest.left(next);
        result.documents = EintragsListe::Parse(rest, sep::Document);
    }
    return result;
}

QString Memo2::Text(Form form) const
{
    QString text = keywords.Framed(sep::Keyword);
    if (text.isEmpty() && hadKeywordPart)
        text = sep::Keyword;
    if (form == Form::Range || !documents.IsEmpty())
        text += sep::KeywordsDocuments + documents.Joined(sep::Document);
    return text;
}

QString CleanKeyword(const QString& typed)
{
    QString keyword = typed;
    // Removed before trimming, so that blanks standing behind a leading separator become the start
    // and are cut as well.
    keyword.remove(sep::Keyword);
    qsizetype start = 0, end = keyword.size();
    while (start < end && IsWhite(keyword[start]))
        ++start;
    while (end > start && IsWhite(keyword[end - 1]))
        --end;
    return keyword.mid(start, end - start);
}
