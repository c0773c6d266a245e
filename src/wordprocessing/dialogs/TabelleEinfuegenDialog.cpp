#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"

#include "foundation/controls/numbers/CheckedSpinBox.h"
#include "wordprocessing/dialogs/MassFeld.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A whole number outside the range is corrected as it is typed: 0 or a negative number becomes 1,
// too much the most; a typed minus must never turn into a thousand rows. Any other text stays as
// typed until OK refuses it. A plain spin box would refuse the keystroke instead: 1200 typed would
// silently stay 120, "2,5" become 25, and an emptied box go back to the number it had.
CheckedSpinBox* CountBox(int maximum, QWidget* parent)
{
    auto* box = new CheckedSpinBox(parent);
    box->SetArrowRange(1, maximum);
    auto* edit = box->findChild<QLineEdit*>();
    // After the box has read the text: a text rewritten while the line still reports it would
    // leave the box with the value of what was typed.
    QObject::connect(
        edit, &QLineEdit::textEdited, box,
        [box, edit](const QString& text) {
            static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
            const QString typed = text.trimmed();
            if (!wholeNumber.match(typed).hasMatch())
                return;
            bool fits = false;
            const qlonglong number = typed.toLongLong(&fits);
            if (fits && number >= box->ArrowMinimum() && number <= box->ArrowMaximum())
                return;
            const int corrected =
                fits && number < box->ArrowMinimum() ? box->ArrowMinimum() : box->ArrowMaximum();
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
    form->addRow(text::TableRows, m_rows);
    form->addRow(text::TableColumns, m_columns);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int TabelleEinfuegenDialog::exec()
{
    m_rows->setValue(rows);
    m_columns->setValue(columns);
    // The first field takes the caret, its number selected to be typed over.
    m_rows->setFocus(Qt::OtherFocusReason);
    m_rows->selectAll();
    const int result = QDialog::exec();
    if (result == Accepted) {
        rows = m_rows->value();
        columns = m_columns->value();
    }
    return result;
}

void TabelleEinfuegenDialog::accept()
{
    // A text that is no number, or an emptied field, is refused and nothing is taken.
    if (m_rows->CheckArrowRange() && m_columns->CheckArrowRange())
        QDialog::accept();
}
