#include "formats/EtikettenLayoutDialog.h"

#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"
#include "resources/texts/Printing.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A length whose arrows move it by a tenth of a centimetre only while it stays within its range,
// so that a step from 49,95 cm does not overshoot to the bound.
class LengthBox : public CheckedDoubleSpinBox
{
public:
    explicit LengthBox(QWidget* parent)
        : CheckedDoubleSpinBox(parent)
    {}

    void stepBy(int steps) override
    {
        const double target = value() + steps * singleStep();
        if (target < ArrowMinimum() - kSlack || target > ArrowMaximum() + kSlack)
            return;
        QDoubleSpinBox::stepBy(steps);
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() - singleStep() >= ArrowMinimum() - kSlack)
            enabled |= StepDownEnabled;
        if (value() + singleStep() <= ArrowMaximum() + kSlack)
            enabled |= StepUpEnabled;
        return enabled;
    }

private:
    static constexpr double kSlack = 1e-9;
};

} // namespace

EtikettenLayoutDialog::EtikettenLayoutDialog(const EtikettenLayout& layout, QWidget* parent,
                                             QSize page)
    : QDialog(parent)
    , m_original(layout)
    , m_page(page)
    , m_top(Length(layout.top, 0))
    , m_side(Length(layout.side, 0))
    , m_across(Length(layout.gapAcross, 0))
    , m_down(Length(layout.gapDown, 0))
    , m_width(Length(layout.width, LabelSizeMin))
    , m_height(Length(layout.height, LabelSizeMin))
    , m_perRow(new CheckedSpinBox(this))
    , m_perColumn(new CheckedSpinBox(this))
{
    setWindowTitle(text::LabelLayoutTitle);
    // A count typed outside 1 to 99 stays as typed until OK refuses it.
    for (CheckedSpinBox* count : {m_perRow, m_perColumn})
        count->SetArrowRange(1, LabelCountMax);
    m_perRow->SetValueInRange(layout.perRow);
    m_perColumn->SetValueInRange(layout.perColumn);

    auto* form = new QFormLayout;
    form->addRow(text::LabelTopMargin, m_top);
    form->addRow(text::LabelSideMargin, m_side);
    form->addRow(text::LabelGapAcross, m_across);
    form->addRow(text::LabelGapDown, m_down);
    form->addRow(text::LabelWidth, m_width);
    form->addRow(text::LabelHeight, m_height);
    form->addRow(text::LabelsPerRow, m_perRow);
    form->addRow(text::LabelsPerColumn, m_perColumn);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &EtikettenLayoutDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its fields.
    main->setSizeConstraint(QLayout::SetFixedSize);
    m_top->setFocus();
}

CheckedDoubleSpinBox* EtikettenLayoutDialog::Length(Zehntelmm value, Zehntelmm minimum)
{
    const double low = Centimetres(minimum), high = Centimetres(LabelLengthMax);
    auto* box = new LengthBox(this);
    box->setDecimals(2);
    // The box takes any number below 100000, so that a value typed beyond the range becomes its
    // bound instead of being refused key by key.
    box->SetArrowRange(low, high);
    box->setSingleStep(0.1);
    box->setSuffix(text::Centimetres);
    box->setKeyboardTracking(false);
    box->setValue(qBound(low, Centimetres(value), high));
    connect(box, &QDoubleSpinBox::valueChanged, this, [box, low, high](double typed) {
        if (box->IsNumber() && (typed < low || typed > high))
            box->setValue(qBound(low, typed, high));
    });
    return box;
}

EtikettenLayout EtikettenLayoutDialog::Layout() const
{
    EtikettenLayout layout;
    layout.top = FromCentimetres(m_top->value());
    layout.side = FromCentimetres(m_side->value());
    layout.gapAcross = FromCentimetres(m_across->value());
    layout.gapDown = FromCentimetres(m_down->value());
    layout.width = FromCentimetres(m_width->value());
    layout.height = FromCentimetres(m_height->value());
    layout.perRow = m_perRow->value();
    layout.perColumn = m_perColumn->value();
    return layout;
}

void EtikettenLayoutDialog::accept()
{
    // A length that is no number is refused as a count outside its range is.
    for (CheckedDoubleSpinBox* length : {m_top, m_side, m_across, m_down, m_width, m_height}) {
        if (!length->CheckArrowRange())
            return;
    }
    if (m_perRow->CheckArrowRange() && m_perColumn->CheckArrowRange() && FitsOnPage())
        QDialog::accept();
}

bool EtikettenLayoutDialog::FitsOnPage()
{
    const EtikettenLayout layout = Layout();
    if (m_page.isEmpty() || layout.FitsOn(m_page))
        return true;
    const QSize sheet = layout.Extent();
    ShowMessageText(layout.OverPaperText(text::LabelLayoutOffPage, m_page), Buttons::Ok,
                    Icon::Warning);
    // The sheet reaches over the page across or down: its labels' size is where most change it.
    QDoubleSpinBox* over = sheet.width() > m_page.width() ? m_width : m_height;
    over->setFocus();
    over->selectAll();
    return false;
}
