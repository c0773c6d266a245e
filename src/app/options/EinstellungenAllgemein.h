// Options page "Allgemein": the print font of notes and lists, flat buttons, the assistant and
// speech output.
#pragma once

#include "app/options/EinstellungenSeite.h"

#include <QColor>
#include <QFont>

class QCheckBox;
class LFontCombo;
class QPushButton;

class EinstellungenAllgemein : public EinstellungenSeite
{
    Q_OBJECT

public:
    // lookupSupport: whether the directory data that the assistant needs are there.
    explicit EinstellungenAllgemein(bool lookupSupport, QWidget* parent = nullptr);
    void Store() override;

    QCheckBox* AssistantBox() const { return m_assistant; }
    QCheckBox* SpeechBox() const { return m_speech; }
    LFontCombo* FontBox() const { return m_face; }
    QPushButton* FontButton() const { return m_more; }
    const QFont& PrintFont() const { return m_font; }

private:
    void ShowColour();

    QFont m_font;
    QColor m_colour;
    LFontCombo* m_face;
    QPushButton* m_more;
    QPushButton* m_colourButton;
    QCheckBox *m_flat, *m_assistant, *m_speech;
};
