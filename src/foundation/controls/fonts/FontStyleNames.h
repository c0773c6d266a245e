// The styles of the font dialog in German. The font files name their styles in English
// ("Regular", "Bold Italic"); the dialog shows "Standard" and "Fett Kursiv" while it goes on
// choosing by the files' own names.
#pragma once

#include <QString>
#include <QStringList>

class QFontDialog;

// The German name of a style as a font file names it; words it does not know stay as they are.
QString GermanStyleName(const QString& style);

// The styles in the order the dialog lists them: normal width first, then from the lightest to
// the heaviest, each upright before slanted.
QStringList OrderedStyles(QStringList styles);
// The weights a stored font keeps: any, or only normal and bold (masks and formats store a
// bold mark).
enum class FontWeights
{
    Any,
    NormalAndBold
};

// The styles the dialog offers, in that order. A stored font keeps weight and slant but no
// width, so a narrow or wide style of a face ("Condensed") is left out where the face has one of
// normal width; such a face is offered under its own name ("DejaVu Sans Condensed"). Nor are
// weights offered that the font cannot keep, where the face has one it can.
QStringList OfferedStyles(const QStringList& styles, FontWeights weights = FontWeights::Any);
// Has the dialog offer only the styles of the weights given; before it is shown.
void KeepWeights(QFontDialog& dialog, FontWeights weights);

// Has the dialog's style list and the box above it show the German names.
void ShowGermanStyleNames(QFontDialog& dialog);
