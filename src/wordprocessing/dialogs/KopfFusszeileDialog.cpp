#include "wordprocessing/dialogs/KopfFusszeileDialog.h"

#include "foundation/Messages.h"
#include "wordprocessing/dialogs/MassFeld.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kLargest = 100;

QSpinBox* MillimetreBox(int maximum, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setSuffix(text::Millimetres);
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(90);
    return box;
}

} // namespace

KopfFusszeileDialog::KopfFusszeileDialog(QWidget* parent)
    : QDialog(parent)
    , m_kopf(MillimetreBox(kLargest, this))
    , m_fuss(MillimetreBox(1000, this))
    , m_erste(new QCheckBox(text::FirstPageDifferent, this))
{
    setWindowTitle(text::HeaderFooterTitle);
    auto* group = new QGroupBox(text::DistanceFromEdge, this);
    auto* form = new QFormLayout(group);
    form->addRow(text::HeaderDistance, m_kopf);
    form->addRow(text::FooterDistance, m_fuss);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_erste);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int KopfFusszeileDialog::exec()
{
    m_kopf->setValue(kopfMillimeter);
    m_fuss->setValue(fussMillimeter);
    m_erste->setChecked(ersteSeiteAnders);
    return QDialog::exec();
}

void KopfFusszeileDialog::accept()
{
    // The footer's arrows go further than a footer may stand from the edge.
    if (m_fuss->value() > kLargest) {
        ShowMessageText(text::EnterNumberBetween.Str().arg(0).arg(kLargest), Buttons::Ok,
                        Icon::Warning);
        m_fuss->setFocus();
        m_fuss->selectAll();
        return;
    }
    kopfMillimeter = m_kopf->value();
    fussMillimeter = m_fuss->value();
    ersteSeiteAnders = m_erste->isChecked();
    QDialog::accept();
}
