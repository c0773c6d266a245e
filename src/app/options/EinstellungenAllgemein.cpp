/*
 * Works on a copy of the print font and its colour, taken from the program settings when the page
 * is built, beside three check boxes. The handlers of the font box and of the two buttons change
 * only m_font and m_colour, so no choice of font reaches the settings before Store runs. Store
 * writes the copy back, puts the flat-button choice straight into the settings store and switches
 * speech output where its state differs from the box.
 */
#include "app/options/EinstellungenAllgemein.h"

#include "foundation/Messages.h"
#include "foundation/Speech.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/fonts/LFontCombo.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/controls/fonts/StoredFont.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stored colours are 0x00BBGGRR.
QColor FromStored(int value)
{
    // The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255. The masks drop whatever
    // stands in the top byte.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToStored(const QColor& colour)
{
    // The opaque inverse of FromStored: red 0, green 128, blue 255 gives 0x00FF8000. A colour's
    // alpha is lost, and the top byte stays 0.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

EinstellungenAllgemein::EinstellungenAllgemein(bool lookupSupport, QWidget* parent)
    : EinstellungenSeite(parent)
{
    const ProgramSettings& s = ProgramSettings::Current();
    m_font = s.PrintFont();
    m_colour = FromStored(s.printFontColor);

    auto* group = new QGroupBox(text::PrintFontGroup, this);
    // A stored face that is not installed here ("Arial") is shown as the face that draws it,
    // and stays as it is written while the user keeps that face.
    m_face = new LFontCombo(group);
    // This comes before the change handler is connected, so filling the box leaves m_font with the
    // face as it was stored.
    m_face->SelectFont(FontForDialog(m_font).family());
    m_more = new QPushButton(text::PrintFontMore, group);
    m_more->setToolTip(QStringLiteral("Schriftart, Größe und Stil wählen"));
    m_colourButton = new QPushButton(text::PrintFontColour, group);
    auto* hint = new QLabel(text::PrintFontHint, group);
    hint->setStyleSheet(QStringLiteral("QLabel { color: #000080; background: #FFFFDC; border: 1px "
                                       "solid #808080; padding: 3px; }"));
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_face, 1);
    fontRow->addWidget(m_more);
    fontRow->addWidget(m_colourButton);
    auto* inner = new QVBoxLayout(group);
    inner->addLayout(fontRow);
    inner->addWidget(hint);
    ShowColour();

    // The handler keeps its own copy of the font the page began with; m_font moves on with each
    // choice while that copy stays the same.
    connect(m_face, &QComboBox::currentTextChanged, this,
            [this, stored = m_font](const QString& face) {
                // While the box is empty, m_font keeps the last face it had.
                if (face.isEmpty())
                    return;
                QFont chosen = m_font;
                chosen.setFamily(face);
                // Only the family is taken over, so size, weight and style picked in the font
                // dialog survive a change of face. The cut to 31 characters is the same as in
                // Store.
                m_font.setFamily(FontFromDialog(chosen, stored).family().left(31));
            });
    connect(m_more, &QPushButton::clicked, this, [this] {
        if (!LFontDialog::GetFont(this, m_font, m_colour))
            return;
        ShowColour();
        // If this changes the box's text, the handler above runs and sets the family alone,
        // leaving the size and style just picked.
        m_face->SelectFont(FontForDialog(m_font).family());
    });
    connect(m_colourButton, &QPushButton::clicked, this, [this] {
        const QColor chosen = LColorButton::ChooseColour(m_colour, this);
        // An invalid colour means that none was chosen; the old one stays.
        if (!chosen.isValid())
            return;
        m_colour = chosen;
        ShowColour();
    });

    m_flat = new QCheckBox(text::FlatButtons, this);
    m_flat->setChecked(Settings().Int(u"Cool", u"CoolControls", 0) != 0);
    m_assistant = new QCheckBox(text::AssistantActive, this);
    // Without directory data the box shows no tick, whatever the setting says, so its state must
    // not be stored then.
    m_assistant->setChecked(lookupSupport && s.assistantActive);
    m_assistant->setEnabled(lookupSupport);
    m_speech = new QCheckBox(text::SpeechActive, this);
    m_speech->setChecked(s.speechActive);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addSpacing(8);
    layout->addWidget(m_flat);
    layout->addWidget(m_assistant);
    layout->addWidget(m_speech);
    layout->addStretch(1);
}

void EinstellungenAllgemein::ShowColour()
{
    LColorButton::ShowSwatchOn(*m_colourButton, m_colour, QSize(16, 16));
}

void EinstellungenAllgemein::Store()
{
    // Flat buttons take effect at the next start, so they are written at once.
    Settings settings;
    settings.SetValue(u"Cool", u"CoolControls", m_flat->isChecked() ? 1 : 0);
    settings.Sync();

    ProgramSettings& s = ProgramSettings::Current();
    // Without directory data the box is greyed and the stored choice stays.
    if (m_assistant->isEnabled())
        s.assistantActive = m_assistant->isChecked();
    s.printFontFace = m_font.family().left(31);
    // A font sized in points has no pixel size (-1), so its height is worked out at 96 dots per
    // inch: 12 points give 12 * 96 / 72 = 16 pixels.
    s.printFontHeight =
        m_font.pixelSize() > 0 ? m_font.pixelSize() : qRound(m_font.pointSizeF() * 96.0 / 72.0);
    // Just two weights are stored, so a semi-bold font becomes 700 and a light one 400.
    s.printFontWeight = m_font.bold() ? 700 : 400;
    s.printFontItalic = m_font.italic();
    s.printFontUnderline = m_font.underline();
    s.printFontStrikeOut = m_font.strikeOut();
    s.printFontColor = ToStored(m_colour);

    const bool speech = m_speech->isChecked();
    s.speechActive = speech;
    Speech& voice = Speech::Instance();
    // Speech is touched only when the box and its present state differ, so applying the sheet
    // again while it is active does not repeat the greeting. The setting above keeps the user's
    // choice even if the start fails.
    if (speech && !voice.IsActive()) {
        if (voice.SetEnabled(true))
            voice.Say(text::SpeechHello);
        else
            ShowMessageText(text::SpeechNotReady);
    } else if (!speech && voice.IsActive()) {
        voice.SetEnabled(false);
    }
}
