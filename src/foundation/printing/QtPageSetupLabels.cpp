#include "foundation/printing/QtPageSetupLabels.h"

#include "foundation/dialogs/QtDialogKeyLetters.h"
#include "resources/texts/WordProcessor.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPushButton>
#include <QVariant>

#include <array>

namespace {

constexpr char kLabelled[] = "tolvarinLabelled";
constexpr char kKeptMargins[] = "tolvarinKeptMargins";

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

// Qt's German names the pica with a P struck through, which reads as the rouble's sign.
constexpr char16_t kStruckPica[] = u"P\u0338";

// A unit Qt writes straight after the number gets a space before it.
void SpaceBeforeUnits(const QWidget& setup)
{
    for (QDoubleSpinBox* box : setup.findChildren<QDoubleSpinBox*>()) {
        QString unit = box->suffix();
        unit.replace(QString::fromUtf16(kStruckPica), text::UnitPica.Str());
        if (!unit.isEmpty() && !unit.front().isSpace())
            unit.prepend(u' ');
        if (unit != box->suffix())
            box->setSuffix(unit);
    }
}

// Points in one of each unit the unit box offers.
double PointsIn(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return 72 / 25.4;
    case QPageLayout::Inch:
        return 72;
    case QPageLayout::Pica:
        return 12;
    case QPageLayout::Didot:
        return 1.07;
    case QPageLayout::Cicero:
        return 12.84;
    case QPageLayout::Point:
        break;
    }
    return 1;
}

QPageLayout::Unit ShownUnit(const QComboBox& units)
{
    return static_cast<QPageLayout::Unit>(units.currentData().toInt());
}

// Qt takes the margins into another unit through whole points (10 mm come back as 9,88 mm): the
// margins stay what they were set to, in the unit they were set in, and another unit only shows
// them converted.
class KeptMargins : public QObject
{
public:
    KeptMargins(QWidget& setup, QComboBox& units, const std::array<QDoubleSpinBox*, 4>& boxes)
        : QObject(&setup)
        , m_units(units)
        , m_boxes(boxes)
    {
        setObjectName(kKeptMargins);
        Take();
        // After Qt's own conversion, which follows the same signal.
        connect(&units, &QComboBox::activated, this, [this] { ShowInTheUnit(); });
        for (QDoubleSpinBox* box : m_boxes)
            connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
                // Qt writes the boxes as it converts, before the unit is taken as shown.
                if (!m_writing && ShownUnit(m_units) == m_shown)
                    Take();
            });
    }

    // What the boxes show, in the unit shown, as the dialog opens or the user types.
    void Take()
    {
        m_set = m_shown = ShownUnit(m_units);
        for (std::size_t at = 0; at < m_boxes.size(); ++at)
            m_values[at] = m_boxes[at]->value();
    }

private:
    void ShowInTheUnit()
    {
        m_shown = ShownUnit(m_units);
        const double factor = PointsIn(m_set) / PointsIn(m_shown);
        m_writing = true;
        for (std::size_t at = 0; at < m_boxes.size(); ++at)
            m_boxes[at]->setValue(m_shown == m_set ? m_values[at] : m_values[at] * factor);
        m_writing = false;
    }

    QComboBox& m_units;
    std::array<QDoubleSpinBox*, 4> m_boxes;
    std::array<double, 4> m_values{};
    QPageLayout::Unit m_set = QPageLayout::Millimeter;
    QPageLayout::Unit m_shown = QPageLayout::Millimeter;
    bool m_writing = false;
};

// The unit list names the pica by its name alone.
void NamePica(QComboBox& units)
{
    const int pica = units.findData(QVariant::fromValue(QPageLayout::Pica));
    if (pica >= 0)
        units.setItemText(pica, text::UnitPica);
}

// Left with Abbrechen, the dialog would give the focus back to it when it opens again, and so
// make it the default: every showing starts at the first control, with OK the default.
void StartAtTheFirstControl(QWidget& dialog)
{
    QPushButton* ok = nullptr;
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
        ok = ok ? ok : buttons->button(QDialogButtonBox::Ok);
    if (!ok)
        return;
    QWidget* focus = dialog.focusWidget();
    if (!focus || qobject_cast<QPushButton*>(focus)) {
        for (QWidget* next = dialog.nextInFocusChain(); next && next != &dialog;
             next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden() &&
                !qobject_cast<QPushButton*>(next)) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button != ok)
            button->setDefault(false);
    ok->setDefault(true);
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
    StartAtTheFirstControl(dialog);
    if (auto* kept = dynamic_cast<KeptMargins*>(
            setup->findChild<QObject*>(kKeptMargins, Qt::FindDirectChildrenOnly)))
        kept->Take();
    if (setup->property(kLabelled).toBool())
        return;
    setup->setProperty(kLabelled, true);
    // Qt writes the units again whenever the unit, the paper or its direction changes; the unit
    // as it is chosen from the list, after the index has changed.
    for (QComboBox* box : setup->findChildren<QComboBox*>()) {
        QObject::connect(box, &QComboBox::currentIndexChanged, setup,
                         [setup] { SpaceBeforeUnits(*setup); });
        QObject::connect(box, &QComboBox::activated, setup, [setup] { SpaceBeforeUnits(*setup); });
    }
    for (QAbstractButton* button : setup->findChildren<QAbstractButton*>())
        QObject::connect(button, &QAbstractButton::toggled, setup,
                         [setup] { SpaceBeforeUnits(*setup); });

    auto* unit = setup->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (unit) {
        PutBefore(setup->layout(), *unit, LabelFor(*unit, text::MeasureUnit));
        NamePica(*unit);
    }
    // The margins stand as a cross without words: they stand one under the other, labelled.
    auto* top = setup->findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"));
    auto* left = setup->findChild<QDoubleSpinBox*>(QStringLiteral("leftMargin"));
    auto* right = setup->findChild<QDoubleSpinBox*>(QStringLiteral("rightMargin"));
    auto* bottom = setup->findChild<QDoubleSpinBox*>(QStringLiteral("bottomMargin"));
    auto* margins = top ? qobject_cast<QGroupBox*>(top->parentWidget()) : nullptr;
    if (!margins || !left || !right || !bottom || !margins->layout())
        return;
    if (unit)
        new KeptMargins(*setup, *unit, {top, bottom, left, right});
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
