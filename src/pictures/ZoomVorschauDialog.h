// The settings of the magnifier over pictures: the lens's height, its zoom and whether it is a
// circle, kept in the user's section.
#pragma once

#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "foundation/dialogs/LDialog.h"

class QCheckBox;

class ZoomVorschauDialog : public LDialog
{
    Q_OBJECT

public:
    explicit ZoomVorschauDialog(QWidget* parent = nullptr);
    void accept() override;
    QSpinBox* HeightBox() const { return m_height; }
    QSpinBox* ZoomBox() const { return m_zoom; }

private:
    CheckedSpinBox* m_height;
    CheckedSpinBox* m_zoom;
    QCheckBox* m_circle;
};
