/*
 * Fills a fixed-size dialog from the values passed in and reads its widgets back in Values(). The
 * caller's own values are not written to, so the result has to be fetched after OK.
 */
#include "designer/LinealeDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/DesignerDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

LinealeDialog::LinealeDialog(QWidget* parent, const LinealWerte& values)
    : LDialog(parent)
{
    setWindowTitle(text::RulersTitle);
    m_horizontal = new QCheckBox(text::HorizontalRuler, this);
    m_horizontal->setChecked(values.horizontal);
    m_vertical = new QCheckBox(text::VerticalRuler, this);
    m_vertical->setChecked(values.vertical);
    m_unit = new QComboBox(this);
    m_unit->addItems({text::RulerInches, text::RulerCentimetres, text::RulerMillimetres});
    // The index in the list is the unit itself, so the items must keep the order inch, centimetre,
    // millimetre. A number outside 0 to 2, such as 7, selects centimetres.
    m_unit->setCurrentIndex(values.unit >= 0 && values.unit <= 2 ? values.unit : 1);

    auto* form = new QFormLayout;
    form->addRow(m_horizontal);
    form->addRow(m_vertical);
    form->addRow(text::RulerUnit, m_unit);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

LinealWerte LinealeDialog::Values() const
{
    // Reads the boxes as they stand, even after Cancel, so check the dialog's result first.
    return {m_horizontal->isChecked(), m_vertical->isChecked(), m_unit->currentIndex()};
}
