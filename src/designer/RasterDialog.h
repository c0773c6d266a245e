// "Raster...": the grid and snap steps of a designer kind. OK stores them for every designer of
// the kind; the calling designer reads them again afterwards.
#pragma once

#include "designer/RasterEinstellungen.h"
#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "foundation/dialogs/LDialog.h"

class QCheckBox;
class QSpinBox;

class RasterDialog : public LDialog
{
    Q_OBJECT

public:
    RasterDialog(QWidget* parent, DesignerArt art);

    RasterEinstellungen Values() const;
    QSpinBox* Box(int index) const { return m_boxes[index]; } // resolution h, v; snap h, v

    void accept() override;

private:
    DesignerArt m_art;
    CheckedSpinBox* m_boxes[4];
    QCheckBox* m_visible;
    QCheckBox* m_snap;
};
