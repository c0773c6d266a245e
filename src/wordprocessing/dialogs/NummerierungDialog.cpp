/*
 * Lets the user pick a list style with the text around its number. A table ties each entry of the
 * style box to a Qt list style, and Result reads the chosen row back into a list format. The
 * format at opening is kept, so that Changed can compare with it.
 */
#include "wordprocessing/dialogs/NummerierungDialog.h"

#include "wordprocessing/dialogs/MassFeld.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The row's position is the index in the style box. Rows 1 to 3 are bullets and those from 4 on
// are numbered; the first four have no name here because their texts come from the resources.
struct Style
{
    QTextListFormat::Style style;
    const char16_t* name;
};

// Index 0 is "none".
const Style kStyles[] = {
    {QTextListFormat::ListStyleUndefined, nullptr},
    {QTextListFormat::ListDisc, nullptr},
    {QTextListFormat::ListCircle, nullptr},
    {QTextListFormat::ListSquare, nullptr},
    {QTextListFormat::ListDecimal, u"1, 2, 3"},
    {QTextListFormat::ListLowerAlpha, u"a, b, c"},
    {QTextListFormat::ListUpperAlpha, u"A, B, C"},
    {QTextListFormat::ListLowerRoman, u"i, ii, iii, iv"},
    {QTextListFormat::ListUpperRoman, u"I, II, III, IV"},
};

} // namespace

NummerierungDialog::NummerierungDialog(const QTextListFormat& format, QWidget* parent)
    : QDialog(parent)
    , m_style(new QComboBox(this))
    , m_prefix(new QLineEdit(this))
    , m_suffix(new QLineEdit(this))
{
    setWindowTitle(text::NumberingTitle);
    m_style->setMinimumWidth(220);
    m_style->addItems(
        {text::NumberingNone, text::NumberingBullet, text::NumberingCircle, text::NumberingSquare});
    for (size_t n = 4; n < std::size(kStyles); ++n)
        m_style->addItem(QString::fromUtf16(kStyles[n].name));
    if (format.style() != QTextListFormat::ListStyleUndefined) {
        for (size_t n = 1; n < std::size(kStyles); ++n)
            if (kStyles[n].style == format.style())
                m_style->setCurrentIndex(int(n));
        m_prefix->setText(format.numberPrefix());
        // A list without a suffix property shows a full stop, while one with an explicitly empty
        // suffix stays empty.
        m_suffix->setText(format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                                            : QStringLiteral("."));
    } else {
        // Without a list, the dialog proposes decimal numbers with a full stop.
        m_style->setCurrentIndex(4);
        m_suffix->setText(QStringLiteral("."));
    }
    connect(m_style, &QComboBox::currentIndexChanged, this, &NummerierungDialog::UpdateControls);

    auto* form = new QFormLayout;
    form->addRow(text::NumberingStyle, m_style);
    form->addRow(text::NumberingPrefix, m_prefix);
    form->addRow(text::NumberingSuffix, m_suffix);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The index was set before the signal was connected, so the fields are enabled or disabled by
    // hand here.
    UpdateControls();
    m_opened = Result();
}

void NummerierungDialog::UpdateControls()
{
    const bool numbered = m_style->currentIndex() >= 4;
    m_prefix->setEnabled(numbered);
    m_suffix->setEnabled(numbered);
}

QTextListFormat NummerierungDialog::Result() const
{
    const int index = m_style->currentIndex();
    // Covers "none" and also -1, an empty selection, which must not index the table.
    if (index <= 0)
        return {};
    QTextListFormat format;
    format.setStyle(kStyles[index].style);
    format.setIndent(1);
    // Text typed for a number stays in the disabled fields after a switch to bullets, but it is
    // not passed on.
    if (index >= 4) {
        format.setNumberPrefix(m_prefix->text());
        format.setNumberSuffix(m_suffix->text());
    }
    return format;
}
