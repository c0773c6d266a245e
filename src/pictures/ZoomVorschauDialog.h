// The settings of the magnifier over pictures: the lens's height, its zoom and whether it is a
// circle, kept in the user's section.
#pragma once

#include "foundation/dialogs/LDialog.h"

class QCheckBox;
class QSpinBox;

class ZoomVorschauDialog : public LDialog
{
    Q_OBJECT

public:
    explicit ZoomVorschauDialog(QWidget* parent = nullptr);
    void accept() override;

private:
    QSpinBox* m_height;
    QSpinBox* m_zoom;
    QCheckBox* m_circle;
};
