/*
 * Lets the user edit a few properties of a table format and leaves the rest alone. The constructor
 * copies the format and fills the fields from it; Result writes the fields over that copy, so
 * properties without a field pass through unchanged. The caller applies the result, as nothing
 * here touches the table itself.
 */
#include "wordprocessing/dialogs/TabellenEigenschaftenDialog.h"

#include "wordprocessing/dialogs/MassFeld.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// A number typed beyond the maximum stays as typed until OK refuses it.
CheckedDoubleSpinBox* PixelBox(double maximum, QWidget* parent)
{
    auto* box = new CheckedDoubleSpinBox(parent);
    // Shows a decimal comma whatever the system's locale, as in "0,5".
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setDecimals(1);
    box->SetArrowRange(0, maximum);
    box->setSingleStep(0.5);
    box->setSuffix(text::Points);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// In the order of the entries in m_alignment, whose index picks from this array.
const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

} // namespace

TabellenEigenschaftenDialog::TabellenEigenschaftenDialog(const QTextTableFormat& format,
                                                         QWidget* parent)
    : QDialog(parent)
    , m_format(format)
    , m_border(PixelBox(10, this))
    , m_padding(PixelBox(30, this))
    , m_width(new CheckedSpinBox(this))
    , m_alignment(new QComboBox(this))
{
    setWindowTitle(text::TablePropertiesTitle);
    m_border->SetValueInRange(format.border());
    m_padding->SetValueInRange(format.cellPadding());
    m_width->SetArrowRange(10, 100);
    m_width->setSuffix(text::TableWidthPercent);
    // Only a percentage can be shown, cut to a whole number; a table with a fixed or no width
    // opens at 100.
    m_width->SetValueInRange(format.width().type() == QTextLength::PercentageLength
                                 ? int(format.width().rawValue())
                                 : 100);
    m_alignment->addItems({text::AlignLeftText, text::AlignCenterText, text::AlignRightText});
    // Without a match the box stays at its first entry, left.
    for (int n = 0; n < 3; ++n)
        if (format.alignment() & kAlignments[n])
            m_alignment->setCurrentIndex(n);
    auto* form = new QFormLayout;
    form->addRow(text::TableBorder, m_border);
    form->addRow(text::TablePadding, m_padding);
    form->addRow(text::TableWidth, m_width);
    form->addRow(text::TableAlignment, m_alignment);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Taken from Result rather than from the format given: a fixed width reads back as 100
    // percent, and against the original that would count as a change the user never made.
    m_opened = Result();
}

QTextTableFormat TabellenEigenschaftenDialog::Result() const
{
    QTextTableFormat format = m_format;
    format.setBorder(m_border->value());
    // The style follows the width: 0 means no border, 0.5 already a solid one.
    format.setBorderStyle(m_border->value() > 0 ? QTextFrameFormat::BorderStyle_Solid
                                                : QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(m_padding->value());
    format.setWidth(QTextLength(QTextLength::PercentageLength, m_width->value()));
    format.setAlignment(kAlignments[m_alignment->currentIndex()]);
    return format;
}

void TabellenEigenschaftenDialog::accept()
{
    // Stops at the first field that fails, so the later ones are not checked until it is put
    // right.
    if (m_border->CheckArrowRange() && m_padding->CheckArrowRange() && m_width->CheckArrowRange())
        QDialog::accept();
}
