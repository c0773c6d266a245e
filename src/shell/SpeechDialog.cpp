/*
 * Lets the user choose voice, rate and volume, with the shared Speech object as both source and
 * target. The constructor turns its values into slider positions, Apply turns the positions back,
 * and Run shows the dialog, applies the choice and stores it. The two conversions must stay each
 * other's inverse.
 */
#include "shell/SpeechDialog.h"

#include "foundation/Speech.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

QSlider* Slider(int value, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // Set before the value: QSlider's own range ends at 99 and would cut 100 down.
    slider->setRange(0, 100);
    slider->setValue(value);
    return slider;
}

} // namespace

SpeechDialog::SpeechDialog(QWidget* parent)
    : QDialog(parent)
    , m_voice(new QComboBox(this))
{
    setWindowTitle(text::SpeechTitle);
    Speech& speech = Speech::Instance();
    m_voice->addItems(speech.Voices());
    // A voice missing from the list leaves the first entry chosen.
    m_voice->setCurrentText(speech.Voice());
    // Maps a rate from -1 to 1 onto 0 to 100: 0.5 gives 75, and Apply gets 75 / 50 - 1 = 0.5 back.
    m_rate = Slider(qRound((speech.Rate() + 1.0) * 50.0), this);
    m_volume = Slider(qRound(speech.Volume() * 100.0), this);

    auto* rate = new QHBoxLayout;
    rate->addWidget(new QLabel(text::SpeechSlow, this));
    rate->addWidget(m_rate, 1);
    rate->addWidget(new QLabel(text::SpeechFast, this));

    auto* form = new QFormLayout;
    auto* voiceLabel = new QLabel(text::SpeechVoice, this);
    voiceLabel->setBuddy(m_voice);
    auto* rateLabel = new QLabel(text::SpeechRate, this);
    rateLabel->setBuddy(m_rate);
    auto* volumeLabel = new QLabel(text::SpeechVolume, this);
    volumeLabel->setBuddy(m_volume);
    form->addRow(voiceLabel, m_voice);
    form->addRow(rateLabel, rate);
    form->addRow(volumeLabel, m_volume);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* sample = buttons->addButton(text::SpeechTry, QDialogButtonBox::ActionRole);
    buttons->addButton(text::ButtonClose, QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(sample, &QPushButton::clicked, this, [this] {
        // The sample speaks through the shared object, so the choice has to reach it first.
        Apply();
        Speech::Instance().Say(text::SpeechSample);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // One size, wide enough for a voice's long name and sliders one can set finely: a dialog
    // the user could resize gets a resize strip under its buttons and only stretches its
    // fields.
    const QMargins margins = layout->contentsMargins();
    // The strut is the least width inside the margins: with 7 pixels a character and side margins
    // of 11 it is 392 - 22 = 370.
    layout->addStrut(fontMetrics().averageCharWidth() * 56 - margins.left() - margins.right());
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SpeechDialog::Apply()
{
    Speech& speech = Speech::Instance();
    speech.SetVoice(m_voice->currentText());
    speech.SetRate(m_rate->value() / 50.0 - 1.0);
    speech.SetVolume(m_volume->value() / 100.0);
}

void SpeechDialog::Run(QWidget* parent)
{
    SpeechDialog dialog(parent);
    dialog.exec();
    // The result of exec is not looked at, so closing with Escape keeps the choice too.
    dialog.Apply();
    Settings settings;
    settings.SetValue(u"Sprachausgabe", u"Stimme", dialog.m_voice->currentText());
    settings.SetValue(u"Sprachausgabe", u"Tempo", dialog.m_rate->value() / 50.0 - 1.0);
    settings.SetValue(u"Sprachausgabe", u"Lautstaerke", dialog.m_volume->value() / 100.0);
    settings.Sync();
}
