// The font-name box of the formatting tool bar: a font box whose Enter and Escape hand the
// focus back to the document, and whose Up and Down open the list.
#pragma once

#include "foundation/controls/fonts/LFontCombo.h"

class LBarFontCombo : public LFontCombo
{
    Q_OBJECT

public:
    explicit LBarFontCombo(QWidget* parent = nullptr);

signals:
    // Enter, Escape or a finished choice: the owner takes the focus back.
    void Returned();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
