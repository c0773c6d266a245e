#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"

#include "wordprocessing/dialogs/MassFeld.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QVBoxLayout>

TabelleEinfuegenDialog::TabelleEinfuegenDialog(QWidget* parent)
    : QDialog(parent)
    , m_rows(new QSpinBox(this))
    , m_columns(new QSpinBox(this))
{
    setWindowTitle(text::InsertTableTitle);
    // Values outside the range are corrected as they are typed: 0 becomes 1, too much the most.
    m_columns->setRange(1, 50);
    m_rows->setRange(1, 1000);
    m_columns->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_rows->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    auto* group = new QGroupBox(text::TableSize, this);
    auto* form = new QFormLayout(group);
    form->addRow(text::TableColumns, m_columns);
    form->addRow(text::TableRows, m_rows);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TabelleEinfuegenDialog::exec()
{
    m_rows->setValue(rows);
    m_columns->setValue(columns);
    m_columns->selectAll();
    const int result = QDialog::exec();
    if (result == Accepted) {
        rows = m_rows->value();
        columns = m_columns->value();
    }
    return result;
}
