/*
 * Carries three values through a modal dialog by way of its public fields. The caller sets them,
 * exec copies them into the controls, and accept writes them back once both distances are valid.
 * After a cancel they still hold what the caller put in.
 */
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"

#include "foundation/Messages.h"
#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "wordprocessing/dialogs/MassFeld.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Upper limit in millimetres for both distances in accept, and for the header's arrows.
constexpr int kLargest = 100;

// The number typed stays as typed until OK checks it.
QSpinBox* MillimetreBox(int arrowMaximum, QWidget* parent)
{
    auto* box = new CheckedSpinBox(parent);
    box->SetArrowRange(0, arrowMaximum);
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

// The controls are loaded here rather than in the constructor, so fields set after construction
// still reach the screen.
int KopfFusszeileDialog::exec()
{
    m_kopf->setValue(kopfMillimeter);
    m_fuss->setValue(fussMillimeter);
    m_erste->setChecked(ersteSeiteAnders);
    return QDialog::exec();
}

void KopfFusszeileDialog::accept()
{
    // Typing goes beyond the largest distance, and the footer's arrows do as well.
    for (QSpinBox* box : {m_kopf, m_fuss}) {
        // A text that is no number holds the least whole number.
        if (box->value() >= 0 && box->value() <= kLargest)
            continue;
        // A footer of 150 can be reached with the arrows, yet it ends here with the warning and
        // the box selected for retyping.
        ShowMessageText(text::EnterNumberBetween.Str().arg(0).arg(kLargest), Buttons::Ok,
                        Icon::Warning);
        box->setFocus();
        box->selectAll();
        return;
    }
    // Written only after both boxes have passed, so a refusal never leaves the fields half
    // updated.
    kopfMillimeter = m_kopf->value();
    fussMillimeter = m_fuss->value();
    ersteSeiteAnders = m_erste->isChecked();
    QDialog::accept();
}
