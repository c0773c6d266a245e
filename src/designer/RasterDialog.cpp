/*
 * Lets the user edit the grid and snap steps of one designer kind and writes them back on OK. The
 * constructor fills the fields from the stored settings, Values gathers them again, and accept
 * checks the steps before it stores anything. The four step boxes sit in one array, whose order
 * the constructor, Values and callers of Box share.
 */
#include "designer/RasterDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/DesignerDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A number typed outside 3 to 50 stays as typed until OK refuses it.
CheckedSpinBox* StepBox(QWidget* parent, int value)
{
    auto* box = new CheckedSpinBox(parent);
    box->SetArrowRange(RasterEinstellungen::Minimum, RasterEinstellungen::Maximum);
    box->setValue(value);
    box->setAccelerated(true);
    return box;
}

} // namespace

RasterDialog::RasterDialog(QWidget* parent, DesignerArt art)
    : LDialog(parent)
    , m_art(art)
{
    setWindowTitle(text::GridTitle);
    // Load has already brought the steps into 3 to 50, so the boxes start with values that OK
    // accepts.
    const RasterEinstellungen grid = RasterEinstellungen::Load(art);

    auto* resolution = new QGroupBox(text::GridResolution, this);
    auto* resolutionForm = new QFormLayout(resolution);
    // Indexes 0 and 1 are the resolution, 2 and 3 the snap steps; Values reads them back by the
    // same numbers.
    m_boxes[0] = StepBox(resolution, grid.horizontal);
    m_boxes[1] = StepBox(resolution, grid.vertical);
    m_visible = new QCheckBox(text::GridVisible, resolution);
    m_visible->setChecked(grid.visible);
    resolutionForm->addRow(text::GridHorizontal, m_boxes[0]);
    resolutionForm->addRow(text::GridVertical, m_boxes[1]);
    resolutionForm->addRow(m_visible);

    auto* snap = new QGroupBox(text::GridSnap, this);
    auto* snapForm = new QFormLayout(snap);
    m_boxes[2] = StepBox(snap, grid.snapHorizontal);
    m_boxes[3] = StepBox(snap, grid.snapVertical);
    m_snap = new QCheckBox(text::GridSnapOn, snap);
    m_snap->setChecked(grid.snap);
    snapForm->addRow(text::SnapHorizontal, m_boxes[2]);
    snapForm->addRow(text::SnapVertical, m_boxes[3]);
    snapForm->addRow(m_snap);

    auto* groups = new QHBoxLayout;
    groups->addWidget(resolution);
    groups->addWidget(snap);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    // accept is virtual, so this connection ends in RasterDialog::accept and its checks, although
    // it names QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads the fields as they stand, without a range check: before accept has passed, a step may lie
// outside 3 to 50.
RasterEinstellungen RasterDialog::Values() const
{
    RasterEinstellungen grid;
    grid.horizontal = m_boxes[0]->value();
    grid.vertical = m_boxes[1]->value();
    grid.visible = m_visible->isChecked();
    grid.snapHorizontal = m_boxes[2]->value();
    grid.snapVertical = m_boxes[3]->value();
    grid.snap = m_snap->isChecked();
    return grid;
}

void RasterDialog::accept()
{
    // A step typed outside 3 to 50 is refused, and nothing is stored.
    for (CheckedSpinBox* box : m_boxes) {
        // The first box that fails ends accept, so the dialog stays open and the boxes after it
        // are not checked.
        if (!box->CheckArrowRange())
            return;
    }
    // Stored before the base class closes the dialog, so that a caller that reads the settings
    // afterwards finds the new values.
    Values().Store(m_art);
    LDialog::accept();
}
