/*
 * Shows a paragraph format in controls and turns the controls back into a format. The constructor
 * converts layout pixels to centimetres and points, and Result converts them back. A first Result
 * is kept on opening; Changes compares a later one with it, so only what the user altered is
 * reported. Closing with OK passes through the range checks in accept.
 */
#include "wordprocessing/dialogs/AbsatzDialog.h"

#include "wordprocessing/dialogs/FormatAenderung.h"
#include "wordprocessing/dialogs/MassFeld.h"
#include "wordprocessing/editor/SeitenMass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// At 96 dots per inch, 48 pixels are half an inch and give 1.27 cm. CmToPixel is the exact
// reverse.
double PixelToCm(double pixel)
{
    return pixel / seitenmass::Dpi() * 2.54;
}

double CmToPixel(double cm)
{
    return cm / 2.54 * seitenmass::Dpi();
}

// A spacing typed outside 0 to 200 stays as typed until OK refuses it.
CheckedSpinBox* PointBox(QWidget* parent)
{
    auto* box = new CheckedSpinBox(parent);
    box->SetArrowRange(0, 200);
    box->setSuffix(text::Points);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The position in this array is the index in the alignment box, so its order must match the texts
// added in the constructor.
const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                     Qt::AlignJustify};
// Percent of the single line height, again indexed by the position in the box.
const int kLineHeights[] = {100, 150, 200};

} // namespace

AbsatzDialog::AbsatzDialog(const QTextBlockFormat& format, QWidget* parent)
    : QDialog(parent)
    , m_alignment(new QComboBox(this))
    , m_left(CentimetreBox(-5, 30, this))
    , m_right(CentimetreBox(-5, 30, this))
    , m_first(CentimetreBox(-10, 30, this))
    , m_before(PointBox(this))
    , m_after(PointBox(this))
    , m_lines(new QComboBox(this))
    , m_pageBreak(new QCheckBox(text::KeepTogether, this))
{
    setWindowTitle(text::ParagraphTitle);
    m_alignment->addItems(
        {text::AlignLeftText, text::AlignCenterText, text::AlignRightText, text::AlignJustifyText});
    // Alignment is a set of flags, so bits are tested rather than equality. Left is passed over
    // when justify is set as well, and with no match the box stays on its first entry.
    for (int n = 0; n < 4; ++n)
        if (format.alignment() & kAlignments[n] &&
            (n != 0 || !(format.alignment() & Qt::AlignJustify)))
            m_alignment->setCurrentIndex(n);
    m_lines->addItems({text::LineSingle, text::LineOneAndHalf, text::LineDouble});
    // A height outside the table, such as 120 percent, leaves the box on single. It is not
    // overwritten through Changes unless the user picks another entry.
    if (format.lineHeightType() == QTextBlockFormat::ProportionalHeight)
        for (int n = 0; n < 3; ++n)
            if (int(format.lineHeight()) == kLineHeights[n])
                m_lines->setCurrentIndex(n);
    m_left->SetValueInRange(PixelToCm(format.leftMargin()));
    m_right->SetValueInRange(PixelToCm(format.rightMargin()));
    m_first->SetValueInRange(PixelToCm(format.textIndent()));
    // Adding 0.5 before the cut to int rounds to whole points: at 96 dots per inch, 13 pixels are
    // 9.75 points and show as 10.
    m_before->SetValueInRange(int(format.topMargin() * 72 / seitenmass::Dpi() + 0.5));
    m_after->SetValueInRange(int(format.bottomMargin() * 72 / seitenmass::Dpi() + 0.5));
    m_pageBreak->setChecked(format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

    auto* top = new QFormLayout;
    top->addRow(text::Alignment, m_alignment);
    auto* indents = new QGroupBox(text::Indents, this);
    auto* indentForm = new QFormLayout(indents);
    indentForm->addRow(text::IndentLeft, m_left);
    indentForm->addRow(text::IndentRight, m_right);
    indentForm->addRow(text::IndentFirstLine, m_first);
    auto* spacing = new QGroupBox(text::Spacing, this);
    auto* spacingForm = new QFormLayout(spacing);
    spacingForm->addRow(text::SpacingBefore, m_before);
    spacingForm->addRow(text::SpacingAfter, m_after);
    spacingForm->addRow(text::LineSpacing, m_lines);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(indents);
    layout->addWidget(spacing);
    layout->addWidget(m_pageBreak);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Taken from the filled controls, not from `format`, so that rounding on the way in does not
    // count as a change. It must therefore come after all controls are set.
    m_opened = Result();
}

QTextBlockFormat AbsatzDialog::Changes() const
{
    return FormatAenderung(m_opened, Result());
}

QTextBlockFormat AbsatzDialog::Result() const
{
    QTextBlockFormat format;
    format.setAlignment(kAlignments[m_alignment->currentIndex()]);
    format.setLeftMargin(CmToPixel(m_left->value()));
    format.setRightMargin(CmToPixel(m_right->value()));
    format.setTextIndent(CmToPixel(m_first->value()));
    format.setTopMargin(m_before->value() * seitenmass::Dpi() / 72);
    format.setBottomMargin(m_after->value() * seitenmass::Dpi() / 72);
    format.setLineHeight(kLineHeights[m_lines->currentIndex()],
                         QTextBlockFormat::ProportionalHeight);
    // Auto is written out as well: FormatAenderung walks only the properties present in the newer
    // format, so a break taken away would otherwise go unnoticed.
    format.setPageBreakPolicy(m_pageBreak->isChecked() ? QTextFormat::PageBreak_AlwaysBefore
                                                       : QTextFormat::PageBreak_Auto);
    return format;
}

void AbsatzDialog::accept()
{
    // The first box that fails its check ends the method before QDialog::accept, so the dialog
    // stays open.
    for (CheckedDoubleSpinBox* box : {m_left, m_right, m_first}) {
        if (!box->CheckArrowRange())
            return;
    }
    if (m_before->CheckArrowRange() && m_after->CheckArrowRange())
        QDialog::accept();
}
