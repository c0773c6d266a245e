// The first page of the new-file wizard: the path of the new address file, chosen in a save
// dialog and shown shortened in the middle.
#pragma once

#include "foundation/dialogs/LPropertyPage.h"

class LEllipsisLabel;
class LFlatButton;

class MaskeAufbauDateiname : public LPropertyPage
{
    Q_OBJECT

public:
    explicit MaskeAufbauDateiname(QWidget* parent = nullptr);

    // The path of the new file once the page was left; empty before.
    const QString& Result() const { return m_result; }
    // Shows the chosen path, as the file dialog's OK does.
    void SetPath(const QString& path);
    LFlatButton* ChooseButton() const { return m_button; }

    // "Weiter": a page without a path stays, with 20209.
    bool validatePage() override;

private:
    void OnChooseFile();

    LEllipsisLabel* m_label;
    LFlatButton* m_button;
    QString m_result;
};
