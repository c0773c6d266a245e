// Colours, rectangles and text fitting shared by forms, designers and printing.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QFontMetrics;

// The sixteen standard colours that masks and formats store by index.
QColor GetStandardColor(int index);
// The index of a standard colour; 0 (black) for any other colour.
int FindStandardColor(const QColor& color);
// Each channel divided and truncated; only the low eight bits of a quotient remain.
QColor ScaleColor(const QColor& color, double divisor);

// The default font of masks and formats: 12 pixels, Arial (drawn with Liberation Sans) or the
// sans-serif face.
QFont DefaultFont(bool arial);

bool IsRectInside(const QRect& inner, const QRect& outer);
// To a multiple of ten, halves away from zero.
int RoundToTens(int value);

// The mark of a text cut short.
inline constexpr QStringView kCutMark = u"...";

// The text cut at its end and marked with "..." until it fits the width; empty when not even the
// mark fits.
QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width);

// How a line too wide for its box is shortened.
enum class Ellipsis
{
    AtEnd,       // cut at the end, "..." after it, 8 pixels to spare
    AtStart,     // cut at the start, "..." in front, 4 pixels to spare
    AtEndNarrow, // cut at the end, 4 pixels to spare
    Wrap,        // never cut: a word too wide for a line goes on over the next lines
};

// The words of a text between which its lines may break: the parts between its blanks, but the
// parts of a short abbreviation ("e. K.", "e. V.", "z. B.") kept together with their blanks.
QStringList BreakableWords(const QString& text);
// The same as [start, end) of the text, into spans.
void BreakableWordSpans(QStringView text, std::vector<std::pair<qsizetype, qsizetype>>& spans);

// The text broken into as many lines of the width as the height holds (0: one line), separated
// by character 30; words that find no room are dropped.
QString FitWordsToWidth(const QFontMetrics& metrics, const QString& text, int width, int height,
                        Ellipsis ellipsis);
