/*
 * Edits a paper size, its orientation and four margins in millimetres, while callers give and take
 * twips through PageMeasures or plain millimetres through ShowMillimetres and
 * MarginsInMillimetres. The boxes hold the working values; the format list and the two orientation
 * buttons are kept in step with them by MatchFormat, ShowNamedPaper and the signal handlers.
 * m_updating marks changes made by the code, so that one handler does not answer another's
 * half-finished change. Limits are checked at OK, in accept, and Measures then takes a named paper
 * from the table and a typed one from the boxes.
 */
#include "foundation/printing/PageSetupDialog.h"

#include "foundation/Messages.h"
#include "foundation/controls/numbers/CentimetreBox.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/WordProcessor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Holds each size twice because the two need not convert into each other: A4 is 16837 twips high,
// but its 297 mm round to 16838.
struct Paper
{
    const char16_t* name;
    int width; // twips, upright, as letters store them
    int height;
    double widthMm; // as the paper is named
    double heightMm;
};

// A paper's position here is also its index in the format list, where the user-defined entry
// follows at std::size(kPapers). Sizes are upright; landscape is made by exchanging them.
const Paper kPapers[] = {
    {u"A4", 11906, 16837, 210, 297},         {u"A5", 8391, 11906, 148, 210},
    {u"A3", 16837, 23811, 297, 420},         {u"B5", 10318, 14570, 182, 257},
    {u"Letter", 12240, 15840, 215.9, 279.4}, {u"Legal", 12240, 20160, 215.9, 355.6},
    {u"DIN lang", 6236, 12472, 110, 220},    {u"C5", 9184, 12983, 162, 229},
};

// What the fields take. The boxes themselves take more, so that a length typed outside is kept
// and named at OK instead of being put back without a word.
constexpr double kLeastPaper = 20;
constexpr double kMostPaper = 600;
constexpr double kMostMargin = 200;
constexpr double kMostTyped = 9999.99;

// Rounds to the nearest twip, 1440 to the inch of 25.4 mm: 210 mm are 11905.5 and give 11906.
int Twips(double mm)
{
    return int(std::lround(mm / 25.4 * 1440));
}

// Twips in millimetres as they are shown: the shortest value with up to two decimals that comes
// back to the same twips (1417 twips: 25,00 mm, not 24,99 mm).
double ShownMillimetres(int twips)
{
    // A twip is less than two hundredths of a millimetre: two decimals always come back.
    const double exact = twips * 25.4 / 1440;
    // Whole millimetres are tried first, then tenths. 11906 twips are 210.009 mm, and 210 comes
    // back to 11906, so 210 is shown; 16837 are 296.986 mm, but 297 comes back as 16838, so the
    // result is 296.99.
    for (const double scale : {1.0, 10.0})
        if (const double shorter = std::round(exact * scale) / scale; Twips(shorter) == twips)
            return shorter;
    return std::round(exact * 100) / 100;
}

} // namespace

PageSetupDialog::PageSetupDialog(const PageMeasures& page, QWidget* parent)
    : QDialog(parent)
    , m_format(new QComboBox(this))
    , m_width(MillimetreBox(0, kMostTyped, this))
    , m_height(MillimetreBox(0, kMostTyped, this))
    , m_portrait(new QRadioButton(text::Portrait, this))
    , m_landscape(new QRadioButton(text::Landscape, this))
    , m_left(MillimetreBox(0, kMostTyped, this))
    , m_right(MillimetreBox(0, kMostTyped, this))
    , m_top(MillimetreBox(0, kMostTyped, this))
    , m_bottom(MillimetreBox(0, kMostTyped, this))
{
    setWindowTitle(text::PageSetupTitle);
    for (const Paper& paper : kPapers)
        m_format->addItem(QString::fromUtf16(paper.name));
    m_format->addItem(text::PaperUser);
    m_width->setValue(ShownMillimetres(page.width));
    m_height->setValue(ShownMillimetres(page.height));
    m_left->setValue(ShownMillimetres(page.left));
    m_right->setValue(ShownMillimetres(page.right));
    m_top->setValue(ShownMillimetres(page.top));
    m_bottom->setValue(ShownMillimetres(page.bottom));
    (page.width > page.height ? m_landscape : m_portrait)->setChecked(true);
    // The order matters: MatchFormat reads the sizes filled in above, and ShowNamedPaper needs
    // both the format found and the orientation button already set.
    MatchFormat();
    ShowNamedPaper();

    auto* paper = new QGroupBox(text::PaperSize, this);
    auto* paperForm = new QFormLayout(paper);
    paperForm->addRow(text::PaperFormat, m_format);
    paperForm->addRow(text::PaperWidth, m_width);
    paperForm->addRow(text::PaperHeight, m_height);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    paperForm->addRow(orientation);
    auto* margins = new QGroupBox(text::Margins, this);
    auto* marginGrid = new QFormLayout(margins);
    marginGrid->addRow(text::MarginTop, m_top);
    marginGrid->addRow(text::MarginBottom, m_bottom);
    marginGrid->addRow(text::MarginLeft, m_left);
    marginGrid->addRow(text::MarginRight, m_right);
    auto* row = new QHBoxLayout;
    row->addWidget(paper);
    row->addWidget(margins);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The handlers are connected after the fields are filled, so the first values do not set them
    // off. The signal activated comes from the user's choice and not from setCurrentIndex, which
    // is why MatchFormat calls FixPaperFields itself.
    connect(m_format, &QComboBox::activated, this, &PageSetupDialog::OnFormat);
    // The two buttons exclude each other, so this one toggles whichever of them is clicked.
    connect(m_portrait, &QRadioButton::toggled, this, &PageSetupDialog::OnOrientation);
    // A typed size chooses the orientation, equal sides counting as portrait. The format is not
    // matched again: 210 × 297 typed as a user-defined size stays user-defined.
    for (QDoubleSpinBox* box : {m_width, m_height})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (m_updating)
                return;
            m_updating = true;
            (m_width->value() > m_height->value() ? m_landscape : m_portrait)->setChecked(true);
            m_updating = false;
        });
}

// Selects the paper whose twips the boxes come near, either way round, or the user-defined entry
// where none does.
void PageSetupDialog::MatchFormat()
{
    const int width = Twips(m_width->value());
    const int height = Twips(m_height->value());
    int index = int(std::size(kPapers));
    for (int n = 0; n < int(std::size(kPapers)); ++n) {
        const Paper& p = kPapers[n];
        // Less than 30 twips is about half a millimetre, enough to absorb rounding: 297 mm give
        // 16838 and still match A4's 16837.
        const bool upright = std::abs(p.width - width) < 30 && std::abs(p.height - height) < 30;
        const bool turned = std::abs(p.height - width) < 30 && std::abs(p.width - height) < 30;
        if (upright || turned) {
            index = n;
            break;
        }
    }
    m_format->setCurrentIndex(index);
    FixPaperFields();
}

void PageSetupDialog::FixPaperFields()
{
    // A named paper has its size; only "Benutzerdefiniert" takes a typed one.
    const bool user = m_format->currentIndex() == int(std::size(kPapers));
    m_width->setEnabled(user);
    m_height->setEnabled(user);
}

// On a change to the user-defined entry the boxes are opened and keep the last size as a starting
// point, since ShowNamedPaper then returns early.
void PageSetupDialog::OnFormat()
{
    FixPaperFields();
    ShowNamedPaper();
}

// The table index of the chosen paper, or -1 for the user-defined entry and for no selection.
int PageSetupDialog::NamedPaper() const
{
    const int index = m_format->currentIndex();
    return index >= 0 && index < int(std::size(kPapers)) ? index : -1;
}

void PageSetupDialog::ShowNamedPaper()
{
    // A named paper shows the size it is named by (A4: 210 × 297 mm), whatever its twips round to.
    const int named = NamedPaper();
    if (named < 0)
        return;
    const Paper* p = &kPapers[named];
    const bool landscape = m_landscape->isChecked();
    // Between the two calls the boxes hold a mixture: going from A5 to A3 upright they read 297 ×
    // 210 for a moment, which the size handler would take for landscape.
    m_updating = true;
    m_width->setValue(landscape ? p->heightMm : p->widthMm);
    m_height->setValue(landscape ? p->widthMm : p->heightMm);
    m_updating = false;
}

// Turns the paper by exchanging width and height. The format may stay, as a named paper counts in
// both directions.
void PageSetupDialog::OnOrientation()
{
    if (m_updating)
        return;
    const bool landscape = m_landscape->isChecked();
    const double a = m_width->value();
    const double b = m_height->value();
    if ((a > b) == landscape)
        return;
    // Turning 210 × 297 makes both boxes 297 before the second is set; unguarded, the size handler
    // would switch back to portrait in between.
    m_updating = true;
    m_width->setValue(b);
    m_height->setValue(a);
    m_updating = false;
}

// Checks the fields in the order listed and stops at the first one out of range, which gets the
// focus with its text selected; the dialog stays open. A margin of 250 mm, for example, is
// answered with the limits 0 and 200.
void PageSetupDialog::accept()
{
    const struct
    {
        QDoubleSpinBox* box;
        double least, most;
    } fields[] = {{m_width, kLeastPaper, kMostPaper},
                  {m_height, kLeastPaper, kMostPaper},
                  {m_top, 0, kMostMargin},
                  {m_bottom, 0, kMostMargin},
                  {m_left, 0, kMostMargin},
                  {m_right, 0, kMostMargin}};
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const auto& field : fields) {
        // Takes over text still being edited, so that the check sees what was typed last.
        field.box->interpretText();
        if (field.box->value() >= field.least && field.box->value() <= field.most)
            continue;
        ShowMessageText(text::EnterLengthBetween.Str().arg(german.toString(field.least, 'f', 0),
                                                           german.toString(field.most, 'f', 0)),
                        Buttons::Ok, Icon::Warning);
        field.box->setFocus();
        field.box->selectAll();
        return;
    }
    QDialog::accept();
}

PageMeasures PageSetupDialog::Measures() const
{
    // A named paper keeps its twips as letters have always stored them.
    const int named = NamedPaper();
    const Paper* p = named < 0 ? nullptr : &kPapers[named];
    // Read from the boxes, which ShowNamedPaper and OnOrientation keep turned the right way: A4
    // shown as 297 × 210 gives 16837 × 11906 twips.
    const bool landscape = m_width->value() > m_height->value();
    return {.width = p ? (landscape ? p->height : p->width) : Twips(m_width->value()),
            .height = p ? (landscape ? p->width : p->height) : Twips(m_height->value()),
            .left = Twips(m_left->value()),
            .top = Twips(m_top->value()),
            .right = Twips(m_right->value()),
            .bottom = Twips(m_bottom->value())};
}

// Sets the sizes without m_updating on purpose of the result: the size handler then picks the
// orientation button, which ShowNamedPaper reads after MatchFormat has found the paper.
void PageSetupDialog::ShowMillimetres(const QSizeF& paper, const QMarginsF& margins)
{
    m_width->setValue(paper.width());
    m_height->setValue(paper.height());
    m_left->setValue(margins.left());
    m_top->setValue(margins.top());
    m_right->setValue(margins.right());
    m_bottom->setValue(margins.bottom());
    MatchFormat();
    ShowNamedPaper();
}

QMarginsF PageSetupDialog::MarginsInMillimetres() const
{
    // QMarginsF takes left, top, right, bottom. The values are those in the boxes, without the
    // rounding to twips that Measures does.
    return QMarginsF(m_left->value(), m_top->value(), m_right->value(), m_bottom->value());
}
