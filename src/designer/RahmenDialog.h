// "Rahmen...": type, sides, width and colour of an object's frame, with a live preview in the
// object's fill and text colours. It only collects the values; the calling designer turns them
// into its object's properties.
#pragma once

#include "designer/RahmenWerte.h"
#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "foundation/dialogs/LDialog.h"

#include <array>

class LColorButton;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class RahmenVorschau;

class RahmenDialog : public LDialog
{
    Q_OBJECT

public:
    RahmenDialog(QWidget* parent, const RahmenWerte& frame, const QColor& fill, const QColor& text,
                 RahmenModus mode);

    // After OK, the chosen frame.
    RahmenWerte Values() const;

    QButtonGroup* Types() const { return m_types; }
    QCheckBox* Side(int index) const { return m_sides[index]; } // top, bottom, left, right
    QSpinBox* WidthBox() const { return m_width; }
    LColorButton* ColorButton() const { return m_color; }
    RahmenVorschau* Preview() const { return m_preview; }

    void accept() override;

protected:
    void UpdateControls() override;

private:
    void OnType();
    void SetSides(const RahmenWerte& frame);

    RahmenModus m_mode;
    int m_colorIndex;
    QButtonGroup* m_types;
    std::array<QCheckBox*, 4> m_sides;
    CheckedSpinBox* m_width;
    LColorButton* m_color;
    RahmenVorschau* m_preview;
};
