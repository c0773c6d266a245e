// Asks for a picture's new width and height in pixels, keeping its proportions when wanted.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QCheckBox;
class QSpinBox;

class BildGroesseDialog : public LDialog
{
    Q_OBJECT

public:
    BildGroesseDialog(const QSize& size, QWidget* parent = nullptr);
    QSize Size() const;

private:
    void Follow(bool widthChanged);

    QSize m_original;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QCheckBox* m_keep;
    bool m_following = false;
};
