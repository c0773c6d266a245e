/*
 * Supplies a fixed colour table, a default font, rectangle and rounding arithmetic, and the
 * fitting of text into boxes. Text fitting works in layers: BreakableWordSpans finds where a text
 * may break, BreakableWords copies those parts out, and FitWordsToWidth packs them into lines and
 * shortens or wraps a line that is still too wide. FitTextToWidth serves a single line and knows
 * no words. Widths are measured with the caller's metrics, so a result holds only for that font.
 * Nothing is remembered between calls.
 */
#include "foundation/Drawing.h"

#include "foundation/LStringEx.h"
#include "foundation/Separators.h"

#include <QFontMetrics>

#include <array>
#include <utility>
#include <vector>

namespace {

// The position in this table is the index that masks and formats store, so reordering entries
// would recolour what is already saved.
constexpr std::array<QRgb, 16> kStandardColors = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

const QString kEllipsis = kCutMark.toString();

// Part of a short abbreviation: one or two letters and a point, the first after an opening sign,
// the second before a closing one.
bool AbbreviationPart(QStringView word, bool first)
{
    if (first)
        while (!word.isEmpty() && QStringView(u"(\"'\u201e\u201a").contains(word.front()))
            word = word.mid(1);
    else
        while (!word.isEmpty() && QStringView(u",;:)!?\"'\u201c\u2018").contains(word.back()))
            word.chop(1);
    // The size counts the point: "z." and "Dr." pass, "usw." does not.
    if (word.size() < 2 || word.size() > 3 || word.back() != u'.')
        return false;
    for (qsizetype i = 0; i + 1 < word.size(); ++i)
        if (!word[i].isLetter())
            return false;
    return true;
}

// The advance counts trailing blanks too, which the width of the visible ink would leave out.
int Extent(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text);
}

} // namespace

QColor GetStandardColor(int index)
{
    return index >= 0 && index < 16 ? QColor(kStandardColors[size_t(index)]) : QColor(Qt::black);
}

int FindStandardColor(const QColor& color)
{
    for (int i = 0; i < 16; ++i) {
        // QColor::rgb() reports full opacity, as qRgb does, so a colour's transparency plays no
        // part in the match.
        if (kStandardColors[size_t(i)] == color.rgb())
            return i;
    }
    return 0;
}

QColor ScaleColor(const QColor& color, double divisor)
{
    // With 200 and a divisor of 0.5 the quotient 400 keeps its low eight bits, 144; it is not
    // capped at 255.
    const auto channel = [divisor](int value) { return int(long(value / divisor) & 0xFF); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

QFont DefaultFont(bool arial)
{
    QFont font(arial ? QStringLiteral("Arial") : QStringLiteral("Sans Serif"));
    // A size in pixels does not change with the resolution of the device, as one in points would.
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

bool IsRectInside(const QRect& inner, const QRect& outer)
{
    // Edges are inclusive: a rectangle lies inside itself.
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

int RoundToTens(int value)
{
    // The remainder has the sign of the value, hence the two branches: -15 leaves -5 and becomes
    // -15 + 5 - 10 = -20, while -14 becomes -10.
    const int remainder = value % 10;
    if (remainder >= 5)
        return value - remainder + 10;
    if (remainder <= -5)
        return value - remainder - 10;
    return value - remainder;
}

QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width)
{
    if (Extent(metrics, text) <= width)
        return text;
    QString rest = text;
    const int mark = Extent(metrics, kEllipsis);
    while (!rest.isEmpty() && Extent(metrics, rest) + mark > width)
        rest.chop(1);
    // The mark never stands alone: when not one character fits beside it, the result is empty.
    return rest.isEmpty() ? QString() : rest + kEllipsis;
}

void BreakableWordSpans(QStringView text, std::vector<std::pair<qsizetype, qsizetype>>& spans)
{
    spans.clear();
    QStringView before;
    // Runs at least once, so even an empty text yields one (empty) span; FitWordsToWidth relies on
    // that when it takes its first word unchecked. Two blanks in a row give an empty span between
    // them.
    for (qsizetype start = 0;;) {
        const qsizetype blank = text.indexOf(u' ', start);
        const qsizetype end = blank < 0 ? text.size() : blank;
        const QStringView word = text.mid(start, end - start);
        // "u. a. m." stays together too: the word so far ends with the part before this one.
        if (!spans.empty() && AbbreviationPart(before, true) && AbbreviationPart(word, false))
            spans.back().second = end;
        else
            spans.emplace_back(start, end);
        if (blank < 0)
            return;
        // Holds the last part alone, not the joined span, so that a third part is tested against
        // its direct neighbour.
        before = word;
        start = blank + 1;
    }
}

QStringList BreakableWords(const QString& text)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    BreakableWordSpans(text, spans);
    QStringList words;
    words.reserve(qsizetype(spans.size()));
    for (const auto& [start, end] : spans)
        words.append(text.mid(start, end - start));
    return words;
}

QString FitWordsToWidth(const QFontMetrics& metrics, const QString& text, int width, int height,
                        Ellipsis ellipsis)
{
    const int lineHeight = metrics.boundingRect(QStringLiteral("Üg")).height();
    if (height != 0 && height < lineHeight)
        return {};
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    if (Extent(metrics, flat) + 8 <= width)
        return flat;

    const QStringList words = BreakableWords(flat);
    const int count = int(words.size());
    const int mark = Extent(metrics, kEllipsis);
    const int spare = ellipsis == Ellipsis::AtEnd ? 8 : 4;
    QString result;
    // Counts one line ahead, so the test at the end of the loop asks whether a further line would
    // fit. With a line height of 15 and a height of 40 it stands at 30 after the first line and 45
    // after the second, which ends the text at two lines.
    int used = lineHeight;
    int next = 0;
    while (true) {
        LString line = words[next++] + u' ';
        // A word joins only with 8 pixels left over, whatever the ellipsis, so a line found too
        // wide below is as a rule a single word.
        while (next < count && Extent(metrics, line) + Extent(metrics, words[next]) + 8 <= width)
            line += words[next++] + u' ';
        line.TrimRight();
        if (Extent(metrics, line) + spare > width) {
            if (ellipsis == Ellipsis::Wrap) {
                // The word goes on over as many lines as it needs, a character at least each.
                while (line.size() > 1 && Extent(metrics, line) + spare > width) {
                    qsizetype fits = 1;
                    // Stops one character short of the end, so something is left for the line
                    // after the loop; taking at least one character each round makes the loop end.
                    while (fits < line.size() - 1 &&
                           Extent(metrics, line.left(fits + 1)) + spare <= width)
                        ++fits;
                    result += line.left(fits) + sep::FittedLine;
                    used += lineHeight;
                    line.remove(0, fits);
                    // The blank inside an abbreviation kept together never begins a line of its
                    // own.
                    if (line.startsWith(u' '))
                        line.remove(0, 1);
                }
            } else if (ellipsis == Ellipsis::AtStart) {
                while (!line.isEmpty() && mark + Extent(metrics, line) + spare > width)
                    line.remove(0, 1);
                if (!line.isEmpty())
                    line.prepend(kEllipsis);
            } else {
                while (!line.isEmpty() && mark + Extent(metrics, line) + spare > width)
                    line.chop(1);
                if (!line.isEmpty())
                    line += kEllipsis;
            }
        }
        used += lineHeight;
        result += line;
        // Tested before the separator is added, so separators stand only between lines and none
        // ends the result.
        if (height == 0 || used > height || next >= count)
            break;
        result += sep::FittedLine;
    }
    return result;
}
