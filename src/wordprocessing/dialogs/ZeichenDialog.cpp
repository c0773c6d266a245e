#include "wordprocessing/dialogs/ZeichenDialog.h"

#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/fonts/LFontCombo.h"
#include "wordprocessing/dialogs/FormatAenderung.h"
#include "wordprocessing/dialogs/MassFeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace {

// The room left and right of the sample in the preview.
constexpr int kSampleMargin = 12;
// The widest preview, so that the dialog stays on a screen of 800 pixels (1600 at 200 %).
constexpr int kWidestPreview = 600;

// The sample in the font chosen, centred; a size too large for the box (the list offers up to
// 72 pt) shows it whole at the largest size that fits, never cut.
class SamplePreview : public QLabel
{
public:
    using QLabel::QLabel;

    void ShowIn(const QFont& font)
    {
        m_chosen = font;
        Realign();
    }

    void Realign()
    {
        const QRect room = contentsRect().adjusted(kSampleMargin, 2, -kSampleMargin, -2);
        QFont shown = m_chosen;
        for (int step = 0; step < 4 && room.width() > 0 && room.height() > 0; ++step) {
            const QFontMetricsF metrics(shown);
            const double scale =
                std::min({1.0, room.width() / std::max(1.0, metrics.horizontalAdvance(text())),
                          room.height() / std::max(1.0, metrics.height())});
            if (scale >= 1.0)
                break;
            shown.setPointSizeF(std::max(1.0, shown.pointSizeF() * scale * 0.98));
        }
        setFont(shown);
        setAlignment(Qt::AlignCenter);
    }

    // The box keeps its size whatever the font: the font follows the box, not the other way.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Realign();
    }

private:
    QFont m_chosen;
};

} // namespace

ZeichenDialog::ZeichenDialog(const QTextCharFormat& format, QWidget* parent)
    : QDialog(parent)
    , m_font(new LFontCombo(this))
    , m_size(new QComboBox(this))
    , m_bold(new QCheckBox(text::CharBoldText, this))
    , m_italic(new QCheckBox(text::CharItalicText, this))
    , m_underline(new QCheckBox(text::CharUnderlineText, this))
    , m_strike(new QCheckBox(text::CharStrikeText, this))
    , m_colourButton(new QPushButton(text::ChooseColour, this))
    , m_position(new QComboBox(this))
    , m_preview(new SamplePreview(text::CharSample, this))
{
    setWindowTitle(text::CharacterTitle);
    const QFont font = format.font();
    // A face that is not installed here ("Arial" in a letter from elsewhere) stays as it is
    // written unless the user picks another.
    m_font->SelectFont(font.family());
    m_size->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 36, 48, 72})
        m_size->addItem(QString::number(size));
    m_size->setCurrentText(QLocale(QLocale::German).toString(font.pointSizeF()));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
    m_strike->setChecked(font.strikeOut());
    m_colour = format.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                          : format.foreground().color();
    LColorButton::ShowSwatchOn(*m_colourButton, m_colour);
    m_position->addItems({text::CharNormalPos, text::CharSuperscript, text::CharSubscript});
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_position->setCurrentIndex(1);
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_position->setCurrentIndex(2);

    auto* form = new QFormLayout;
    form->addRow(text::CharFontName, m_font);
    form->addRow(text::CharSize, m_size);
    form->addRow(text::CharColourText, m_colourButton);
    form->addRow(text::CharPosition, m_position);
    auto* styles = new QGroupBox(text::CharStyle, this);
    auto* styleLayout = new QGridLayout(styles);
    styleLayout->addWidget(m_bold, 0, 0);
    styleLayout->addWidget(m_italic, 0, 1);
    styleLayout->addWidget(m_underline, 1, 0);
    styleLayout->addWidget(m_strike, 1, 1);
    auto* preview = new QGroupBox(text::CharPreview, this);
    auto* previewLayout = new QVBoxLayout(preview);
    m_preview->setMinimumSize(380, 64);
    m_preview->setAutoFillBackground(true);
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_preview->setPalette(palette);
    previewLayout->addWidget(m_preview);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(styles);
    layout->addWidget(preview);
    layout->addWidget(OkCancel(this));
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strike})
        connect(box, &QCheckBox::toggled, this, &ZeichenDialog::UpdatePreview);
    connect(m_font, &QComboBox::currentTextChanged, this, &ZeichenDialog::UpdatePreview);
    connect(m_size, &QComboBox::currentTextChanged, this, &ZeichenDialog::UpdatePreview);
    connect(m_colourButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = LColorButton::ChooseColour(m_colour, this);
        if (!chosen.isValid())
            return;
        m_colour = chosen;
        LColorButton::ShowSwatchOn(*m_colourButton, m_colour);
        UpdatePreview();
    });
    UpdatePreview();
    // Room for the sample in the font the dialog opens with, as far as the screen allows.
    const int sample =
        qCeil(QFontMetricsF(Result().font()).horizontalAdvance(m_preview->text())) + 2;
    m_preview->setMinimumWidth(std::clamp(sample + 2 * kSampleMargin, 380, kWidestPreview));
    static_cast<SamplePreview*>(m_preview)->Realign();
    m_opened = Result();
}

QTextCharFormat ZeichenDialog::Result() const
{
    QTextCharFormat format;
    if (!m_font->Face().trimmed().isEmpty())
        format.setFontFamilies({m_font->Face().trimmed()});
    bool ok = false;
    const double size = QLocale(QLocale::German).toDouble(m_size->currentText(), &ok);
    if (ok && size >= 1 && size <= 1638)
        format.setFontPointSize(size);
    format.setFontWeight(m_bold->isChecked() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_italic->isChecked());
    format.setFontUnderline(m_underline->isChecked());
    format.setFontStrikeOut(m_strike->isChecked());
    format.setForeground(m_colour);
    const QTextCharFormat::VerticalAlignment positions[] = {QTextCharFormat::AlignNormal,
                                                            QTextCharFormat::AlignSuperScript,
                                                            QTextCharFormat::AlignSubScript};
    format.setVerticalAlignment(positions[m_position->currentIndex()]);
    return format;
}

QTextCharFormat ZeichenDialog::Changes() const
{
    return FormatAenderung(m_opened, Result());
}

void ZeichenDialog::UpdatePreview()
{
    QFont font = Result().font();
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(12.0);
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::WindowText, m_colour);
    m_preview->setPalette(palette);
    static_cast<SamplePreview*>(m_preview)->ShowIn(font);
}
