#include "foundation/printing/QtPageSetupLabels.h"

#include "foundation/dialogs/QtDialogKeyLetters.h"
#include "foundation/printing/PageUnits.h"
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
#include <QPageSize>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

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

// Qt shows a named paper through its whole points (A4 as 595 × 842 pt, 49,58 × 70,17 Pica): it is
// shown at its exact size in the unit shown. A custom paper keeps what the user gave it.
void ShowThePaperExactly(const QWidget& setup)
{
    const auto* paper = setup.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    const auto* units = setup.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    auto* width = setup.findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = setup.findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    if (!paper || !units || !width || !height)
        return;
    const auto size = paper->currentData().value<QPageSize>();
    if (!size.isValid() || size.id() == QPageSize::Custom)
        return;
    const auto from = static_cast<QPageLayout::Unit>(size.definitionUnits());
    const auto to = static_cast<QPageLayout::Unit>(units->currentData().toInt());
    QSizeF exact(page_units::Convert(size.definitionSize().width(), from, to),
                 page_units::Convert(size.definitionSize().height(), from, to));
    if (width->value() > height->value())
        exact.transpose();
    const QSignalBlocker quietWidth(width), quietHeight(height);
    width->setValue(exact.width());
    height->setValue(exact.height());
}

constexpr char kBoxWidth[] = "tolvarinBoxWidth";

// Qt sizes each box of the paper and the margins for its own largest value in the unit shown, so
// the boxes differ and shrink or grow with the unit: all take the width the widest of them needs
// in any unit (the most digits, those of points, with the longest unit's name), and never shrink.
void OneWidthForTheBoxes(QWidget& setup)
{
    std::vector<QDoubleSpinBox*> boxes;
    for (const char* name :
         {"pageWidth", "pageHeight", "topMargin", "bottomMargin", "leftMargin", "rightMargin"})
        if (auto* box = setup.findChild<QDoubleSpinBox*>(QString::fromLatin1(name)))
            boxes.push_back(box);
    const auto* units = setup.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    if (boxes.empty() || !units)
        return;
    const auto shown = static_cast<QPageLayout::Unit>(units->currentData().toInt());
    int width = setup.property(kBoxWidth).toInt();
    for (const QDoubleSpinBox* box : boxes) {
        const QFontMetrics metrics(box->font());
        const QString widest = box->textFromValue(box->maximum()) + box->suffix();
        // The paper's boxes allow the same number in every unit, the margins at most the paper.
        const double points = std::min(
            box->maximum(), page_units::Convert(box->maximum(), shown, QPageLayout::Point));
        const QString digits(QString::number(std::max(1, qCeil(std::log10(points + 1)))).toInt(),
                             u'8');
        const QString anyUnit = digits + QStringLiteral(",88 Zoll");
        width = std::max({width, box->sizeHint().width(),
                          box->sizeHint().width() + metrics.horizontalAdvance(anyUnit) -
                              metrics.horizontalAdvance(widest)});
    }
    setup.setProperty(kBoxWidth, width);
    for (QDoubleSpinBox* box : boxes)
        box->setFixedWidth(width);
}

// Qt writes the units again whenever the unit, the paper or its direction changes, in its own
// handlers of the controls' signals, and the space is put back after each of them: the unit as
// it is chosen from the list, after the index has changed; the direction as it is clicked, by
// mouse, key letter or arrow key (the button is toggled before Qt hears of the click).
void KeepSpacesBeforeUnits(QWidget& setup)
{
    const auto respace = [&setup] {
        SpaceBeforeUnits(setup);
        ShowThePaperExactly(setup);
        OneWidthForTheBoxes(setup);
    };
    for (QComboBox* box : setup.findChildren<QComboBox*>()) {
        QObject::connect(box, &QComboBox::currentIndexChanged, &setup, respace);
        QObject::connect(box, &QComboBox::activated, &setup, respace);
    }
    for (QAbstractButton* button : setup.findChildren<QAbstractButton*>()) {
        QObject::connect(button, &QAbstractButton::toggled, &setup, respace);
        QObject::connect(button, &QAbstractButton::clicked, &setup, respace);
    }
}

QPageLayout::Unit ShownUnit(const QComboBox& units)
{
    return static_cast<QPageLayout::Unit>(units.currentData().toInt());
}

// Qt takes the margins into another unit through whole points (10 mm come back as 9,88 mm), and
// OK takes them as the boxes show them, to two decimals (10 mm shown as 0,39 in become 9,91 mm):
// each margin stays what it was set to, in the unit it was set in, and another unit only shows
// it converted. OK hands Qt the margins exactly, in the unit shown: a margin the user typed as
// typed, every other as it was.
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
        for (std::size_t at = 0; at < m_boxes.size(); ++at)
            connect(m_boxes[at], &QDoubleSpinBox::valueChanged, this, [this, at] {
                // Qt writes the boxes as it converts, before the unit is taken as shown.
                if (!m_writing && ShownUnit(m_units) == m_shown)
                    m_kept[at] = {m_boxes[at]->value(), m_shown};
            });
        // Before Qt's OK, which takes what the boxes last gave it.
        for (QDialogButtonBox* buttons : setup.window()->findChildren<QDialogButtonBox*>())
            connect(buttons, &QDialogButtonBox::clicked, this, [this, buttons](QAbstractButton* b) {
                if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    HandOverExactly();
            });
    }

    // As the dialog opens: the margins kept at the last OK where the boxes still show them
    // (after OK or Abbrechen alike), otherwise what the boxes show, in the unit shown.
    void Take()
    {
        m_shown = ShownUnit(m_units);
        for (std::size_t at = 0; at < m_boxes.size(); ++at) {
            const QDoubleSpinBox& box = *m_boxes[at];
            const double scale = std::pow(10.0, box.decimals());
            if (!m_saved[at] ||
                std::round(Shown(*m_saved[at]) * scale) != std::round(box.value() * scale))
                m_saved[at] = Margin{box.value(), m_shown};
        }
        m_kept = m_saved;
    }

private:
    struct Margin
    {
        double value = 0;
        QPageLayout::Unit unit = QPageLayout::Millimeter;
    };

    double Shown(const Margin& margin) const
    {
        return page_units::Convert(margin.value, margin.unit, m_shown);
    }

    void ShowInTheUnit()
    {
        m_shown = ShownUnit(m_units);
        m_writing = true;
        for (std::size_t at = 0; at < m_boxes.size(); ++at)
            m_boxes[at]->setValue(Shown(*m_kept[at]));
        m_writing = false;
    }

    // Qt takes each margin from its box as the box changes, so each box carries the exact value
    // for a moment, and then shows it to its decimals again without telling Qt.
    void HandOverExactly()
    {
        m_writing = true;
        for (std::size_t at = 0; at < m_boxes.size(); ++at) {
            QDoubleSpinBox& box = *m_boxes[at];
            const int decimals = box.decimals();
            box.setDecimals(12);
            box.setValue(Shown(*m_kept[at]));
            const QSignalBlocker quiet(box);
            box.setDecimals(decimals);
        }
        m_writing = false;
        m_saved = m_kept;
    }

    QComboBox& m_units;
    std::array<QDoubleSpinBox*, 4> m_boxes;
    // As the user last set them (m_kept) and as OK last took them (m_saved).
    std::array<std::optional<Margin>, 4> m_kept{}, m_saved{};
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
    // Every showing: Qt writes the units and the paper anew as it takes back what a cancelled
    // showing changed.
    SpaceBeforeUnits(*setup);
    ShowThePaperExactly(*setup);
    OneWidthForTheBoxes(*setup);
    StartAtTheFirstControl(dialog);
    if (auto* kept = dynamic_cast<KeptMargins*>(
            setup->findChild<QObject*>(kKeptMargins, Qt::FindDirectChildrenOnly)))
        kept->Take();
    if (setup->property(kLabelled).toBool())
        return;
    setup->setProperty(kLabelled, true);
    KeepSpacesBeforeUnits(*setup);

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
