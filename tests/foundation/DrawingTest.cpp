/*
 * Checks the colour, rounding, rectangle and text-fitting helpers against fixed expectations. The
 * text tests measure sample strings with the same QFontMetrics they pass to the helper and derive
 * widths and heights from them, so no pixel size of a particular font is written in. QFontMetrics
 * needs a QGuiApplication, which must exist before these tests run. Results with several lines
 * come back as one string, which the tests count or split at a separator character.
 */
#include "foundation/Drawing.h"

#include <QFontMetrics>

#include <gtest/gtest.h>
#include <vector>

TEST(Drawing, StandardColours)
{
    EXPECT_EQ(GetStandardColor(9), QColor(0, 0, 255));
    EXPECT_EQ(GetStandardColor(16), QColor(Qt::black));
    EXPECT_EQ(FindStandardColor(QColor(255, 255, 0)), 14);
    // A colour outside the table gives 0, so 0 means "not found".
    EXPECT_EQ(FindStandardColor(QColor(1, 2, 3)), 0);
    // The factor divides, so 2.0 darkens: 128 / 2.0 = 64.
    EXPECT_EQ(ScaleColor(QColor(128, 128, 128), 2.0), QColor(64, 64, 64));
    // A channel that grows past 255 wraps instead of stopping there: 200 / 0.5 = 400, and 400 -
    // 256 = 144.
    EXPECT_EQ(ScaleColor(QColor(200, 0, 0), 0.5).red(), 144);
}

TEST(Drawing, RoundsToTensAwayFromZero)
{
    EXPECT_EQ(RoundToTens(15), 20);
    EXPECT_EQ(RoundToTens(-15), -20);
    EXPECT_EQ(RoundToTens(14), 10);
    EXPECT_EQ(RoundToTens(-14), -10);
    const QRect r(0, 0, 10, 10);
    // Shared edges count as inside; moving just the left edge out by one pixel is enough to fail.
    EXPECT_TRUE(IsRectInside(r, r));
    EXPECT_FALSE(IsRectInside(r.adjusted(-1, 0, 0, 0), r));
}

TEST(Drawing, FitsTextToAWidth)
{
    const QFontMetrics metrics(DefaultFont(true));
    const QString text = QStringLiteral("Ein recht langer Text für ein schmales Feld");
    const int width = metrics.horizontalAdvance(QStringLiteral("Ein recht..."));
    const QString fitted = FitTextToWidth(metrics, text, width);
    EXPECT_TRUE(fitted.endsWith(QStringLiteral("...")));
    EXPECT_LE(metrics.horizontalAdvance(fitted), width);
    // When not even the dots fit, the result is empty rather than a clipped "...".
    EXPECT_EQ(FitTextToWidth(metrics, text, 1), u"");
    EXPECT_EQ(FitTextToWidth(metrics, QStringLiteral("kurz"), 1000), u"kurz");
}

TEST(Drawing, FitsWordsIntoLines)
{
    const QFontMetrics metrics(DefaultFont(true));
    // Stands between lines and not after the last, so two lines hold one separator.
    const QChar separator(char16_t(30));
    // A CR LF pair becomes a single blank, not two.
    EXPECT_EQ(FitWordsToWidth(metrics, QStringLiteral("a\r\nb"), 1000, 0, Ellipsis::AtEnd), u"a b");

    const QString text = QStringLiteral("eins zwei drei vier fünf sechs sieben acht");
    const int width = metrics.horizontalAdvance(QStringLiteral("eins zwei drei")) + 10;
    // Umlaut dots above and the descender of g below make this sample span a line's full height.
    const int line = metrics.boundingRect(QStringLiteral("Üg")).height();
    // Height 0 asks for a single line; it does not mean that there is no room. One pixel less than
    // a line, as tested below, does give an empty result.
    const QString one = FitWordsToWidth(metrics, text, width, 0, Ellipsis::AtEnd);
    EXPECT_FALSE(one.contains(separator));
    const QString two = FitWordsToWidth(metrics, text, width, 2 * line, Ellipsis::AtEnd);
    EXPECT_EQ(two.count(separator), 1);
    EXPECT_EQ(FitWordsToWidth(metrics, text, width, line - 1, Ellipsis::AtEnd), u"");

    const QString word = QStringLiteral("Donaudampfschifffahrtsgesellschaft");
    const int narrow = metrics.horizontalAdvance(QStringLiteral("Donaudampf"));
    EXPECT_TRUE(FitWordsToWidth(metrics, word, narrow, 0, Ellipsis::AtEnd).endsWith(u"..."));
    EXPECT_TRUE(FitWordsToWidth(metrics, word, narrow, 0, Ellipsis::AtStart).startsWith(u"..."));

    // Wrapped, a number or date too wide for its column loses nothing: every line fits and the
    // lines read the value again.
    for (const QString& value : {QStringLiteral("16.344,70"), QStringLiteral("03.02.1999"),
                                 QStringLiteral("50667"), word}) {
        // Room for about three characters forces several lines. Of the 6 extra pixels, the check
        // below expects 4 to stay free beside each part.
        const int tight = metrics.horizontalAdvance(value.left(3)) + 6;
        const QStringList lines =
            FitWordsToWidth(metrics, value, tight, 100000, Ellipsis::Wrap).split(separator);
        EXPECT_GT(lines.size(), 1) << value.toStdString();
        // Joining with nothing between proves that wrapping adds no hyphen or dots and drops no
        // character.
        EXPECT_EQ(lines.join(QString()), value);
        for (const QString& part : lines)
            EXPECT_LE(metrics.horizontalAdvance(part) + 4, tight) << part.toStdString();
    }
}

TEST(Drawing, ALineNeverBreaksInsideAShortAbbreviation)
{
    const QFontMetrics metrics(DefaultFont(true));
    const QChar separator(char16_t(30));
    struct Case
    {
        QString text, kept;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Bäckerei Bauer e. K."), QStringLiteral("e. K.")},
        {QStringLiteral("Sportfreunde Nord e. V., Abteilung"), QStringLiteral("e. V.,")},
        {QStringLiteral("Anruf (z. B. morgens) erbeten"), QStringLiteral("(z. B.")},
        {QStringLiteral("Bücher u. a. m. im Angebot"), QStringLiteral("u. a. m.")},
    };
    for (const Case& c : cases) {
        // The abbreviation must be one element of the list, inner blanks and adjoining bracket or
        // comma included.
        EXPECT_TRUE(BreakableWords(c.text).contains(c.kept)) << c.text.toStdString();
        // At every width, the abbreviation stands on one line whenever it fits one.
        const int least = metrics.horizontalAdvance(c.kept) + 8;
        // Runs pixel by pixel up to a width where the whole text fits on one line, since a bad
        // break may show at just a few widths.
        for (int width = least; width < metrics.horizontalAdvance(c.text) + 20; ++width) {
            const QString lines = FitWordsToWidth(metrics, c.text, width, 100000, Ellipsis::Wrap);
            EXPECT_TRUE(lines.contains(c.kept)) << c.text.toStdString() << ' ' << width;
        }
    }
    // Too narrow for the abbreviation, it breaks at its blank: no line is left empty.
    const QString narrow = FitWordsToWidth(metrics, QStringLiteral("e. K."),
                                           metrics.horizontalAdvance(QStringLiteral("K.")) + 4,
                                           100000, Ellipsis::Wrap);
    QStringList parts = narrow.split(separator);
    // A line may keep the blank it was broken at, so only the trimmed text is compared.
    for (QString& part : parts)
        part = part.trimmed();
    EXPECT_EQ(parts, (QStringList{QStringLiteral("e."), QStringLiteral("K.")}));
    // Other points and blanks break as before.
    EXPECT_EQ(BreakableWords(QStringLiteral("Dr. Müller, Str. 5")).size(), 4);
    // Only single letters with points join: "Nr.", "12" and "a. d." make three.
    EXPECT_EQ(BreakableWords(QStringLiteral("Nr. 12 a. d.")).size(), 3);
}
