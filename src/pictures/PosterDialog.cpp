#include "pictures/PosterDialog.h"

#include "foundation/Numbers.h"
#include "foundation/dialogs/LButtonBox.h"
#include "platform/Settings.h"
#include "resources/texts/Pictures.h"
#include "resources/texts/WordProcessor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLargest = 99;
constexpr char16_t kSection[] = u"Picture";
constexpr char16_t kName[] = u"PosterPage";

} // namespace

PosterDialog::PosterDialog(QWidget* parent)
    : LDialog(parent)
    , m_size(new CheckedSpinBox(this))
    , m_pages(new QLabel(this))
{
    setWindowTitle(text::PosterTitle);
    // A size typed outside 1 to 99 stays as typed until OK refuses it; the last one taken is
    // offered again.
    m_size->SetArrowRange(1, kLargest);
    m_size->SetValueInRange(Settings().Int(kSection, kName, 3));
    // Outside the range the line says what is allowed instead of a count.
    const auto count = [this] {
        const qlonglong size = m_size->value();
        m_pages->setText(!m_size->InArrowRange() ? text::EnterNumberBetween.Str().arg(
                                                       GroupedNumber(1), GroupedNumber(kLargest))
                         : size == 1 ? text::PosterOnePage.Str()
                                     : text::PosterPages.Str().arg(GroupedNumber(size * size)));
    };
    connect(m_size, &QSpinBox::valueChanged, this, count);
    count();
    // Room for the most pages from the start, so that the dialog keeps its width as one types:
    // the text's own width, a pixel more for some counts, is not asked for.
    m_pages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pages->setMinimumWidth(
        std::max(m_pages->fontMetrics().horizontalAdvance(
                     text::PosterPages.Str().arg(GroupedNumber(qlonglong(kLargest) * kLargest))),
                 m_pages->fontMetrics().horizontalAdvance(text::EnterNumberBetween.Str().arg(
                     GroupedNumber(1), GroupedNumber(kLargest)))));
    auto* form = new QFormLayout;
    // The box is as wide as its two digits need, not as the line under it.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(text::PosterSize, m_size);
    form->addRow(QString(), m_pages);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PosterDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int PosterDialog::PosterSize() const
{
    return m_size->value();
}

void PosterDialog::accept()
{
    if (!m_size->CheckArrowRange())
        return;
    Settings settings;
    settings.SetValue(kSection, kName, m_size->value());
    settings.Sync();
    LDialog::accept();
}
