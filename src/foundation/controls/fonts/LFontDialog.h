// The font dialog of the program: face, style, size and effects, with a choice of the text
// colour among the standard colours or any other.
#pragma once

#include "foundation/controls/fonts/FontStyleNames.h"

#include <QColor>
#include <QDialog>
#include <QFont>

class LColorButton;
class QFontDialog;

class LFontDialog : public QDialog
{
    Q_OBJECT

public:
    LFontDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    QFont SelectedFont() const;
    QColor SelectedColor() const;
    void SetColor(const QColor& colour);

    // Runs the dialog; on OK font and colour are the chosen ones. A stored face that a substitute
    // draws is shown as that substitute and kept while the user keeps it.
    // A font of a mask, format or table keeps normal and bold only: the dialog offers no other
    // weight.
    static bool GetFont(QWidget* parent, QFont& font, QColor& colour,
                        FontWeights weights = FontWeights::Any);
    // Whether two choices show alike: face, size, weight, the four effects and the colour. An
    // OK that leaves the font and colour the dialog opened with changes nothing.
    static bool SameChoice(const QFont& a, const QColor& aColour, const QFont& b,
                           const QColor& bColour);

private:
    QFontDialog* m_fonts;
    LColorButton* m_colour;
};
