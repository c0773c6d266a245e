// The second page of the new-file wizard: optionally the mask table of an existing file whose
// cards and objects the new file starts from.
#pragma once

#include "foundation/dialogs/LPropertyPage.h"

class LEllipsisLabel;
class LFlatButton;
class QCheckBox;

class MaskeAufbauVorlage : public LPropertyPage
{
    Q_OBJECT

public:
    explicit MaskeAufbauVorlage(QWidget* parent = nullptr);

    // The template's path after "Fertigstellen"; empty when no template is used.
    const QString& Result() const { return m_result; }
    // Shows the chosen template and ticks "Vorlage verwenden", as the file dialog's OK does.
    void SetPath(const QString& path);
    QCheckBox* UseTemplate() const { return m_use; }
    LFlatButton* ChooseButton() const { return m_button; }

    // "Fertigstellen": with "Vorlage verwenden" ticked, a template must be chosen (20209).
    bool validatePage() override;

private:
    void OnChooseTemplate();

    LEllipsisLabel* m_label;
    LFlatButton* m_button;
    QCheckBox* m_use;
    QString m_result;
};
