#include "wordprocessing/dialogs/TabellenEigenschaftenDialog.h"

#include "wordprocessing/dialogs/MassFeld.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox* PixelBox(double maximum, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setLocale(QLocale(QLocale::German, QLocale::Germany));
    box->setRange(0, maximum);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(text::Points);
    box->setAlignment(Qt::AlignRight);
    return box;
}

const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

} // namespace

TabellenEigenschaftenDialog::TabellenEigenschaftenDialog(const QTextTableFormat& format,
                                                         QWidget* parent)
    : QDialog(parent)
    , m_format(format)
    , m_border(PixelBox(10, this))
    , m_padding(PixelBox(30, this))
    , m_width(new QSpinBox(this))
    , m_alignment(new QComboBox(this))
{
    setWindowTitle(text::TablePropertiesTitle);
    m_border->setValue(format.border());
    m_padding->setValue(format.cellPadding());
    m_width->setRange(10, 100);
    m_width->setSuffix(text::TableWidthPercent);
    m_width->setValue(format.width().type() == QTextLength::PercentageLength
                          ? int(format.width().rawValue())
                          : 100);
    m_alignment->addItems({text::AlignLeftText, text::AlignCenterText, text::AlignRightText});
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
    m_opened = Result();
}

QTextTableFormat TabellenEigenschaftenDialog::Result() const
{
    QTextTableFormat format = m_format;
    format.setBorder(m_border->value());
    format.setBorderStyle(m_border->value() > 0 ? QTextFrameFormat::BorderStyle_Solid
                                                : QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(m_padding->value());
    format.setWidth(QTextLength(QTextLength::PercentageLength, m_width->value()));
    format.setAlignment(kAlignments[m_alignment->currentIndex()]);
    return format;
}
