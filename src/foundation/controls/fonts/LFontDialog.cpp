#include "foundation/controls/fonts/LFontDialog.h"

#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/fonts/StoredFont.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Controls.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kListRows = 10;

} // namespace

LFontDialog::LFontDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : QDialog(parent)
    , m_fonts(new QFontDialog(font, this))
    , m_colour(
          new LColorButton(QIcon::fromTheme(QStringLiteral("format-text-color")), Qt::black, this))
{
    setWindowTitle(text::FontDialogTitle);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setSizeGripEnabled(false);
    // The font part stands in this dialog's margins, its left edge in line with "Farbe:".
    if (QLayout* inner = m_fonts->layout())
        inner->setContentsMargins(0, 0, 0, 0);
    // The lists of faces, styles and sizes show more than their few default rows; the dialog
    // still fits a small screen, also at 200 %.
    for (QListView* list : m_fonts->findChildren<QListView*>()) {
        list->ensurePolished();
        const int row = qMax(list->sizeHintForRow(0), list->fontMetrics().lineSpacing());
        const int bar = list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        list->setMinimumHeight(kListRows * row + 2 * list->frameWidth() + bar);
    }
    // Qt's German font part gives "&Größe" and "Durch&gestrichen", "&Schriftart" and
    // "&Schriftsystem" one letter each; the second of each pair takes one of its own.
    for (QAbstractButton* button : m_fonts->findChildren<QAbstractButton*>())
        if (button->text() == u"Durch&gestrichen")
            button->setText(text::FontStrikeOut);
    for (QLabel* label : m_fonts->findChildren<QLabel*>())
        if (label->text() == u"&Schriftsystem")
            label->setText(text::FontWritingSystem);
    m_colour->setIconSize(QSize(32, 22));
    m_colour->SetColor(colour);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(text::ColorLabel, this);
    label->setBuddy(m_colour);
    row->addWidget(label);
    row->addWidget(m_colour);
    row->addStretch();
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    // No control of the dialog has the focus when it opens: Enter still means OK.
    buttons->Ok()->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the lists of faces and styles and Escape anywhere in them end the font part on
    // its own, which would leave an empty dialog: they end the whole dialog.
    connect(m_fonts, &QDialog::finished, this, &QDialog::done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QFont LFontDialog::SelectedFont() const
{
    return m_fonts->currentFont();
}

QColor LFontDialog::SelectedColor() const
{
    return m_colour->Color();
}

void LFontDialog::SetColor(const QColor& colour)
{
    m_colour->SetColor(colour);
}

bool LFontDialog::SameChoice(const QFont& a, const QColor& aColour, const QFont& b,
                             const QColor& bColour)
{
    return a.family() == b.family() && a.pointSize() == b.pointSize() && a.bold() == b.bold() &&
           a.italic() == b.italic() && a.underline() == b.underline() &&
           a.strikeOut() == b.strikeOut() && aColour == bColour;
}

bool LFontDialog::GetFont(QWidget* parent, QFont& font, QColor& colour, FontWeights weights)
{
    LFontDialog dialog(FontForDialog(font), colour, parent);
    KeepWeights(*dialog.m_fonts, weights);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = FontFromDialog(dialog.SelectedFont(), font);
    colour = dialog.SelectedColor();
    return true;
}
