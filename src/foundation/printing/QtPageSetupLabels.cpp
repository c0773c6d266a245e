#include "foundation/printing/QtPageSetupLabels.h"

#include "foundation/dialogs/QtDialogKeyLetters.h"
#include "resources/texts/WordProcessor.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace {

constexpr char kLabelled[] = "tolvarinLabelled";

// Puts the label before the control where the control stands.
void PutBefore(QLayout* top, QWidget& control, QLabel* label)
{
    int index = -1;
    QLayout* holding = key_letters::HoldingLayout(top, &control, index);
    if (auto* row = qobject_cast<QBoxLayout*>(holding)) {
        row->insertWidget(index, label);
    } else if (auto* grid = qobject_cast<QGridLayout*>(holding)) {
        int line = 0, column = 0, lines = 0, columns = 0;
        grid->getItemPosition(index, &line, &column, &lines, &columns);
        delete grid->takeAt(index);
        auto* pair = new QHBoxLayout;
        pair->addWidget(label);
        pair->addWidget(&control);
        pair->addStretch();
        grid->addLayout(pair, line, column, lines, columns);
    } else {
        delete label;
    }
}

QLabel* LabelFor(QWidget& control, const QString& words)
{
    auto* label = new QLabel(words, control.parentWidget());
    label->setBuddy(&control);
    // Shown with its control at once, it claims its key letter among the shown controls' (the
    // letters are given out as the dialog is shown, before a new label would show by itself).
    label->setVisible(!control.isHidden());
    return label;
}

// A unit Qt writes straight after the number gets a space before it.
void SpaceBeforeUnits(const QWidget& setup)
{
    for (QDoubleSpinBox* box : setup.findChildren<QDoubleSpinBox*>()) {
        const QString unit = box->suffix();
        if (!unit.isEmpty() && !unit.front().isSpace())
            box->setSuffix(u' ' + unit);
    }
}

} // namespace

void LabelQtPageSetup(QWidget& dialog)
{
    QWidget* setup = nullptr;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->inherits("QPageSetupWidget"))
            setup = widget;
    }
    if (!setup)
        return;
    // Every showing: Qt writes the units anew as it takes back what a cancelled showing changed.
    SpaceBeforeUnits(*setup);
    if (setup->property(kLabelled).toBool())
        return;
    setup->setProperty(kLabelled, true);
    // Qt writes the units again whenever the unit, the paper or its direction changes.
    for (QComboBox* box : setup->findChildren<QComboBox*>())
        QObject::connect(box, &QComboBox::currentIndexChanged, setup,
                         [setup] { SpaceBeforeUnits(*setup); });
    for (QAbstractButton* button : setup->findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::toggled, setup,
                         [setup] { SpaceBeforeUnits(*setup); });

    if (auto* unit = setup->findChild<QComboBox*>(QStringLiteral("unitCombo")))
        PutBefore(setup->layout(), *unit, LabelFor(*unit, text::MeasureUnit));
    // The margins stand as a cross without words: they stand one under the other, labelled.
    auto* top = setup->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
    auto* left = setup->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
    auto* right = setup->findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"));
    auto* bottom = setup->findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"));
    auto* margins = top ? qobject_cast<QGroupBox*>(top->parentWidget()) : nullptr;
    if (!margins || !left || !right || !bottom || !margins->layout())
        return;
    for (QWidget* box : {top, left, right, bottom})
        margins->layout()->removeWidget(box);
    delete margins->layout();
    auto* form = new QFormLayout(margins);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(LabelFor(*top, text::MarginTop), top);
    form->addRow(LabelFor(*bottom, text::MarginBottom), bottom);
    form->addRow(LabelFor(*left, text::MarginLeft), left);
    form->addRow(LabelFor(*right, text::MarginRight), right);
    QWidget::setTabOrder(top, bottom);
    QWidget::setTabOrder(bottom, left);
    QWidget::setTabOrder(left, right);
}
