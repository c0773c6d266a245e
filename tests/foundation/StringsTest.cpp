/*
 * Checks how LString formats and trims and how LStringEx counts, fetches, pads and builds text,
 * each against literal expected strings. The tests share no state, so they can run in any order.
 * Formatting takes both printf places and numbered ones such as %1.
 */
#include "foundation/LStringEx.h"

#include <gtest/gtest.h>

TEST(LString, FormatsPrintfAndNumberedPlaces)
{
    EXPECT_EQ(LString::Format(u"Seite %d von %d", 2, 5), u"Seite 2 von 5");
    // The sign counts towards the width, so %04d turns -5 into -005; %5.2f puts a blank before
    // 3.14 to fill five columns.
    EXPECT_EQ(LString::Format(u"%s: %5.2f|%-4d|%04d|%%", QStringLiteral("a"), 3.14159, 7, -5),
              u"a:  3.14|7   |-005|%");
    EXPECT_EQ(LString::Format(u"Die Datei %1 kann nicht geöffnet werden!", QStringLiteral("x.tvn")),
              u"Die Datei x.tvn kann nicht geöffnet werden!");
    EXPECT_EQ(LString::Format(u"%1.", QStringLiteral("x")), u"x.");
    EXPECT_EQ(LString::Format(u""), u"");
    EXPECT_EQ(LString::Format(u"%ld Datensätze", 123456789012LL), u"123456789012 Datensätze");
}

TEST(LString, FormatHasNoLengthLimit)
{
    const QString long_text(40000, u'x');
    EXPECT_EQ(LString::Format(u"%s!", long_text).size(), 40001);
}

TEST(LString, TrimmingTakesBlanksOnly)
{
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the "a" would become part of \x1f.
    LString text(QStringLiteral("  \x1f"
                                "a\t  "));
    EXPECT_EQ(text.Trim(), QStringLiteral("\x1f"
                                          "a\t"));
    EXPECT_EQ(LString(QStringLiteral("1200")).TrimRight(u'0'), u"12");
    EXPECT_EQ(LString(QStringLiteral("000")).TrimRight(u'0'), u"");
}

TEST(LStringEx, CountsTokens)
{
    // The count is the separators plus one, so empty text still has one token and "a|b|" has
    // three, the last one empty.
    EXPECT_EQ(LStringEx().CountTokens(u'|'), 1);
    EXPECT_EQ(LStringEx(u"a").CountTokens(u'|'), 1);
    EXPECT_EQ(LStringEx(u"a|b|").CountTokens(u'|'), 3);
}

TEST(LStringEx, GetsTokens)
{
    struct Case
    {
        const char16_t* text;
        int index;
        const char16_t* token;
    };
    // With a separator in the text, an index past the end or below zero gives the last token: 99
    // and -1 on "a|b|c" both give "c". Without one, -1 gives the whole text but 1 gives nothing.
    const Case cases[] = {
        {u"a|b|c", 0, u"a"},  {u"a|b|c", 1, u"b"},  {u"a|b|c", 2, u"c"}, {u"a|b|c", 3, u"c"},
        {u"a|b|c", 99, u"c"}, {u"a|b|c", -1, u"c"}, {u"abc", 0, u"abc"}, {u"abc", -1, u"abc"},
        {u"abc", 1, u""},     {u"a|b|", 2, u""},    {u"a|b|", 5, u""},   {u"|x", 0, u""},
        {u"|x", 1, u"x"},     {u"a||b", 1, u""},    {u"", 0, u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LStringEx(c.text).GetToken(c.index, u'|'), QString::fromUtf16(c.token))
            << QString::fromUtf16(c.text).toStdString() << " index " << c.index;
    }
}

TEST(LStringEx, PadsAndBuildsFromNumbers)
{
    LStringEx text(u"ab");
    EXPECT_EQ(text.PadRight(4, u'.'), u"ab..");
    // The first call changed the object itself, and a width below the present length cuts nothing
    // off.
    EXPECT_EQ(text.PadRight(1, u'.'), u"ab..");
    EXPECT_EQ(LStringEx(-42), u"-42");
}
