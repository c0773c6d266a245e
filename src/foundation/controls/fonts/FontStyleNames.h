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
// The styles the dialog offers, in that order. A stored font keeps weight and slant but no
// width, so a narrow or wide style of a face ("Condensed") is left out where the face has one of
// normal width; such a face is offered under its own name ("DejaVu Sans Condensed").
QStringList OfferedStyles(const QStringList& styles);

// Has the dialog's style list and the box above it show the German names.
void ShowGermanStyleNames(QFontDialog& dialog);
