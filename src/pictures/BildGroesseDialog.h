// Asks for a picture's new width and height in pixels, keeping its proportions when wanted.
#pragma once

#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "foundation/dialogs/LDialog.h"

class QCheckBox;

class BildGroesseDialog : public LDialog
{
    Q_OBJECT

public:
    BildGroesseDialog(const QSize& size, QWidget* parent = nullptr);
    QSize Size() const;
    QSpinBox* WidthBox() const { return m_width; }
    QSpinBox* HeightBox() const { return m_height; }
    void accept() override;

private:
    void Follow(bool widthChanged);

    QSize m_original;
    CheckedSpinBox* m_width;
    CheckedSpinBox* m_height;
    QCheckBox* m_keep;
    bool m_following = false;
    // The box being typed into, and what the other showed before: a text OK would refuse gives
    // the other that back, not what a digit typed on the way to it gave.
    const CheckedSpinBox* m_typedInto = nullptr;
    int m_linkedBefore = 0;
};
