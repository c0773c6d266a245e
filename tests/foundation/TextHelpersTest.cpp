/*
 * Checks the free helpers for numbers, dates, German text, field descriptions, search input,
 * sentences and scrambling, mostly by passing one input and comparing the text that comes back.
 * Refused input mostly shows as empty text, so many cases expect u"". Two tests reach beyond their
 * own variables: the locale test changes the C locale and the environment of the whole process and
 * puts them back at its end, and the search test has to announce a message before the call that
 * raises it.
 */
#include "foundation/FieldDescription.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "foundation/Scrambler.h"
#include "foundation/SearchText.h"
#include "foundation/Sentences.h"
#include "platform/TempFolder.h"
#include "resources/texts/Search.h"
#include "support/MessageScript.h"
#include "support/TextCases.h"

#include <QDir>
#include <QProcess>

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

TEST(Numbers, FormatsGermanAndRoundsBeforeGrouping)
{
    EXPECT_EQ(FormatNumber(1234567.891, 2), u"1.234.567,89");
    EXPECT_EQ(FormatNumber(-1234, 0), u"-1.234");
    // Rounding comes first because it can add a digit: 999999.7 becomes 1000000, which needs two
    // points. Grouping the unrounded digits would place only one.
    EXPECT_EQ(FormatNumber(999999.7, 0), u"1.000.000");
    EXPECT_EQ(FormatNumber(0.5, 1), u"0,5");
    // Four decimals are refused with empty text, not cut down to fewer.
    EXPECT_EQ(FormatNumber(12, 4), u"");
    EXPECT_EQ(WithCount(QStringLiteral(" Es wurden %d Datensätze gelöscht."), 1234567),
              u" Es wurden 1.234.567 Datensätze gelöscht.");
    EXPECT_EQ(WithCount(QStringLiteral("%d Dubletten"), 999), u"999 Dubletten");
}

// Numbers in messages, ranges and page counters carry the thousands point from five digits on;
// four digits, as a year, stay whole.
TEST(Numbers, CountsInTextsAreGroupedFromFiveDigits)
{
    EXPECT_EQ(GroupedNumber(9999), u"9999");
    EXPECT_EQ(GroupedNumber(20000), u"20.000");
    EXPECT_EQ(GroupedNumber(-250000), u"-250.000");
    EXPECT_EQ(WithNumbers(QStringLiteral("Seite %d von %d"), {1, 32129}), u"Seite 1 von 32.129");
    // Numbers fill the places from left to right, and a place with no number left keeps its %d.
    EXPECT_EQ(WithNumbers(QStringLiteral("Seiten %d–%d"), {12345}), u"Seiten 12.345–%d");
    // Record counts in messages follow the same rule.
    EXPECT_EQ(WithCount(QStringLiteral("%d Datensätze"), 1234), u"1234 Datensätze");
    EXPECT_EQ(WithCount(QStringLiteral("%d Datensätze"), 12345), u"12.345 Datensätze");
}

TEST(Numbers, ParsesGermanText)
{
    EXPECT_DOUBLE_EQ(ParseLocalizedNumber(QStringLiteral("1.234,56")), 1234.56);
    // Reading stops at the first character that does not belong to a number. Text without a
    // leading number gives 0, so a caller cannot tell it from a typed zero.
    EXPECT_DOUBLE_EQ(ParseLocalizedNumber(QStringLiteral("12abc")), 12);
    EXPECT_DOUBLE_EQ(ParseLocalizedNumber(QStringLiteral("abc")), 0);
}

TEST(Numbers, PadsAndDescribesSizes)
{
    EXPECT_EQ(FormatZeroPadded(7, 3), u"007");
    // Zeros go in front of the finished text, sign included: "-5" has two characters, so one zero
    // makes it "0-5", where printf's %03d would give "-05".
    EXPECT_EQ(FormatZeroPadded(-5, 3), u"0-5");
    const QString nbsp(QChar(0x00A0));
    // 1536 / 1024 is 1.5, shown with two decimals; the flag adds the exact count in brackets. A
    // no-break space keeps number and unit on one line.
    EXPECT_EQ(FormatByteSize(1536, true),
              QStringLiteral("1,50") + nbsp + QStringLiteral("KB  (1.536 Bytes)"));
    EXPECT_EQ(FormatByteSize(512, false), QStringLiteral("512") + nbsp + QStringLiteral("Bytes"));
    EXPECT_EQ(FormatByteSize(3 * 1024 * 1024, false),
              QStringLiteral("3,00") + nbsp + QStringLiteral("MB"));
    // For size zero the same flag decides between a text and nothing.
    EXPECT_EQ(FormatByteSize(0, true), u"Existiert nicht");
    EXPECT_EQ(FormatByteSize(0, false), u"");
}

TEST(LLocale, ShowsAndReadsDates)
{
    EXPECT_EQ(LLocale::FormatDateNumber(20010803), u"03.08.2001");
    // The number is read as year, month, day in the form yyyymmdd. What makes no date to show
    // gives empty text: 20010003 has month 00, and the year 9999 is refused although the calendar
    // has it.
    EXPECT_EQ(LLocale::FormatDateNumber(266304), u"");
    EXPECT_EQ(LLocale::FormatDateNumber(99990101), u"");
    EXPECT_EQ(LLocale::FormatDateNumber(20010003), u"");
    EXPECT_EQ(LLocale::FormatDateField("19600101"), u"01.01.1960");
    EXPECT_EQ(LLocale::FormatDateField("        "), u"");
    EXPECT_EQ(LLocale::NormalizeDateText(QStringLiteral("1.1.1960")), u"01.01.1960");
    // Two-digit years are spread over two centuries: 60 becomes 1960, while 01 below becomes 2001.
    EXPECT_EQ(LLocale::NormalizeDateText(QStringLiteral("01.01.60")), u"01.01.1960");
    EXPECT_EQ(LLocale::NormalizeDateText(QStringLiteral("3.8.01 ")), u"03.08.2001");
    // The day is checked against the month, so 31 February gives the same empty text as a word or
    // blanks.
    EXPECT_EQ(LLocale::NormalizeDateText(QStringLiteral("31.02.2001")), u"");
    EXPECT_EQ(LLocale::NormalizeDateText(QStringLiteral("morgen")), u"");
    EXPECT_EQ(LLocale::NormalizeDateText(QStringLiteral("  ")), u"");
}

TEST(LLocale, NumbersInFilesKeepTheirPointUnderAGermanDesktop)
{
    // The application object takes the desktop's C locale, which on a German desktop writes
    // "3,14" where a file stores "3.14". A German locale of our own stands in for the desktop's.
    const QString folder = TempFolder::Path() + QStringLiteral("/locales");
    QDir().mkpath(folder);
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), folder + QStringLiteral("/de_DE.UTF-8")}),
        0);
    // The C library looks for compiled locales in LOCPATH, so it must be set before setlocale asks
    // for the one just built.
    qputenv("LOCPATH", folder.toLocal8Bit());
    // setlocale returns a pointer to storage that a later call may overwrite, hence the copy into
    // a string before the locale changes.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const auto printed = [] {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 3.14);
        return std::string(text);
    };
    // Proves that the German locale is really in force; otherwise the check after Install would
    // pass without showing anything.
    EXPECT_EQ(printed(), "3,14");

    LLocale::Install();
    EXPECT_EQ(printed(), "3.14");
    EXPECT_DOUBLE_EQ(ParseLocalizedNumber(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_EQ(FormatNumber(1234.5, 2), u"1.234,50");

    // The locale belongs to the process, so tests that run later would inherit the change.
    std::setlocale(LC_ALL, previous.c_str());
    qunsetenv("LOCPATH");
}

TEST(GermanText, UpperCaseKeepsTheLength)
{
    // In full Unicode upper case ß becomes the two letters SS, which would lengthen the text, so
    // it stays as it is; µ stays too.
    EXPECT_EQ(MakeUpperGerman(QStringLiteral("Müller straße äöü é µ")),
              QStringLiteral("MÜLLER STRAßE ÄÖÜ É µ"));
    EXPECT_EQ(MakeLowerGerman(QStringLiteral("ÄÖÜ ABC")), QStringLiteral("äöü abc"));
    EXPECT_EQ(ChangeCase(QStringLiteral("aB"), CaseChange::None), u"aB");
}

TEST(GermanText, CharacterClasses)
{
    // Empty text has no character that fails the test, yet the answer is false.
    EXPECT_FALSE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0123")));
    // Only the unaccented letters count here: the ü alone makes the answer false.
    EXPECT_FALSE(IsAllLetters(QStringLiteral("Müller")));
    EXPECT_TRUE(IsAlphanumeric(QStringLiteral("A1b2")));
    EXPECT_FALSE(IsAlphanumeric(QStringLiteral("A 1")));
}

TEST(GermanText, FieldNamesForDisplay)
{
    EXPECT_EQ(FieldNameToDisplayName(QStringLiteral("VOR_NAME")), u"VorName");
    // An underscore is dropped and the letter after it stays large, but an underscore directly
    // after such a letter is kept: A_B_C drops the first, raises B, keeps the second and lowers C.
    // A trailing underscore is kept as well.
    EXPECT_EQ(FieldNameToDisplayName(QStringLiteral("A_B_C")), u"AB_c");
    EXPECT_EQ(FieldNameToDisplayName(QStringLiteral("NAME_")), u"Name_");
    EXPECT_EQ(FieldNameToDisplayName(QString()), u"");
    // Where the program makes the name to show, it is spelt as German spells it.
    EXPECT_EQ(FieldNameToDisplayName(QStringLiteral("STRASSE")), u"Strasse");
    EXPECT_EQ(FieldNameToGermanName(QStringLiteral("STRASSE")), u"Straße");
    EXPECT_EQ(FieldNameToGermanName(QStringLiteral("P_STRASSE")), u"PStraße");
    // Not every double s turns into ß: ADRESSE keeps its own.
    EXPECT_EQ(FieldNameToGermanName(QStringLiteral("ADRESSE")), u"Adresse");
}

TEST(FieldDescription, DescribesTypes)
{
    EXPECT_EQ(DescribeFieldType('C', 30, 0), u"Text, Länge=30");
    EXPECT_EQ(DescribeFieldType('N', 10, 2), u"Zahl, Länge=10, Nachkomma=2");
    EXPECT_EQ(DescribeFieldType('D', 8, 0), u"Datum");
    EXPECT_EQ(GetFieldTypeName('X'), u"???");
}

TEST(SearchText, SplitsOperators)
{
    struct Case
    {
        const char16_t* typed;
        const char16_t* op;
        const char16_t* rest;
    };
    // The operator comes back mirrored, as if the typed value stood on the left: ">=100" gives
    // "<=", as in 100 <= field. "=" and "<>" read the same both ways, and input without an
    // operator gets "$".
    const Case cases[] = {
        {u">=100", u"<=", u"100"}, {u"Meier", u"$", u"Meier"}, {u"<> x", u"<>", u"x"},
        {u"<a", u">", u"a"},       {u"=x", u"=", u"x"},        {u"  y", u"$", u"y"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf16(c.typed);
        // The call also cuts the operator and the blanks around it from its argument, which then
        // holds just the value.
        EXPECT_EQ(SplitSearchOperator(text), QString::fromUtf16(c.op));
        EXPECT_EQ(text, QString::fromUtf16(c.rest));
    }
}

TEST(SearchText, RefusesOperatorsThatAreNotAllowed)
{
    for (const char16_t* typed : {u"==x", u"=", u"#<x"}) {
        MessageScript script;
        // The message must be announced first, because it is raised during the split. The empty
        // result is what tells the caller of the refusal.
        script.Expect(text::InvalidSearchCriterion);
        QString text = QString::fromUtf16(typed);
        EXPECT_EQ(SplitSearchOperator(text), u"");
    }
}

TEST(SearchText, TrimsDanglingLogicalOperators)
{
    EXPECT_EQ(TrimTrailingLogicalOperators(QStringLiteral("A=1.AND.")), u"A=1");
    // Operators are taken off one after another, .NOT. and then .OR., but the blank before them
    // stays.
    EXPECT_EQ(TrimTrailingLogicalOperators(QStringLiteral("A=1 .AND. B=2 .OR..NOT.")),
              u"A=1 .AND. B=2 ");
    // An operator counts only at the very end, so one trailing blank keeps it. Dots alone do not
    // make one either: ".B." stays.
    EXPECT_EQ(TrimTrailingLogicalOperators(QStringLiteral("X.AND. ")), u"X.AND. ");
    EXPECT_EQ(TrimTrailingLogicalOperators(QStringLiteral("A.B.")), u"A.B.");
}

TEST(Sentences, OneBlankPartsTheSentencesAndNoLineStartsOrEndsWithOne)
{
    // Blanks next to a line break go, while the breaks themselves stay, even two in a row.
    ExpectEachBecomes(
        [](const QString& text) { return JoinedSentences(text); },
        {
            {u"Aktion abgebrochen.  Es wurde ein Datensatz importiert.",
             u"Aktion abgebrochen. Es wurde ein Datensatz importiert."},
            {u" Es wurden 3 Datensätze gelöscht.", u"Es wurden 3 Datensätze gelöscht."},
            {u"Import erfolgreich beendet.  Keine Datensätze wurden importiert. \n Eine Dublette "
             u"wurde ignoriert.",
             u"Import erfolgreich beendet. Keine Datensätze wurden importiert.\nEine Dublette "
             u"wurde "
             u"ignoriert."},
            {u"Datei erzeugt. \n\n Weiter? ", u"Datei erzeugt.\n\nWeiter?"},
            {u"Schon recht.", u"Schon recht."},
            {u"   ", u""},
        });
}

TEST(Scrambler, IsItsOwnInverseAndKeepsAnyByte)
{
    // The lengths are given because a string built from a bare literal would end at the zero byte.
    for (const std::string& plain : {std::string(), std::string("geheim"), std::string("a\0b ", 4),
                                     std::string("\xff\x01\x1f", 3)}) {
        for (const unsigned char addend : {0, 17, 255}) {
            EXPECT_EQ(ScrambleText(ScrambleText(plain, addend), addend), plain);
            EXPECT_EQ(ScramblePassword(ScramblePassword(plain, addend), addend), plain);
            if (!plain.empty()) {
                // Empty text has nothing to change, so only other input must differ from its
                // scrambled form, even with addend 0.
                EXPECT_NE(ScramblePassword(plain, addend), plain);
            }
        }
    }
}
