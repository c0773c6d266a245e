#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"

#include "foundation/controls/numbers/ClampingSpinBox.h"
#include "wordprocessing/dialogs/MassFeld.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Values outside the range are corrected as they are typed: 0 becomes 1, too much (and a
// negative number, which counts as too much) the most. A plain spin box would refuse the
// keystroke instead, and 1200 typed would silently stay 120.
QSpinBox* CountBox(int maximum, QWidget* parent)
{
    auto* box = new ClampingSpinBox(parent);
    box->setRange(1, maximum);
    auto* edit = box->findChild<QLineEdit*>();
    // After the box has read the text: a text rewritten while the line still reports it would
    // leave the box with the value of what was typed.
    QObject::connect(
        edit, &QLineEdit::textEdited, box,
        [box, edit](const QString& text) {
            bool number = false;
            const qlonglong typed = text.trimmed().toLongLong(&number);
            if (!number || (typed >= box->minimum() && typed <= box->maximum()))
                return;
            const int corrected = typed == 0 ? box->minimum() : box->maximum();
            edit->setText(QString::number(corrected));
            box->setValue(corrected);
        },
        Qt::QueuedConnection);
    return box;
}

} // namespace

TabelleEinfuegenDialog::TabelleEinfuegenDialog(QWidget* parent)
    : QDialog(parent)
    , m_rows(CountBox(1000, this))
    , m_columns(CountBox(50, this))
{
    setWindowTitle(text::InsertTableTitle);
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
