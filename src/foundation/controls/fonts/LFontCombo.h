// The font-name box of the dialogs: every installed face, each drawn in itself. A stored face
// that is not installed is shown as it is written.
#pragma once

#include <QFontComboBox>

class LFontCombo : public QFontComboBox
{
    Q_OBJECT

public:
    explicit LFontCombo(QWidget* parent = nullptr);

    // Selects the entry of exactly this face, else the first that begins with it, else shows
    // the face as text.
    void SelectFont(const QString& face);
    QString Face() const { return currentText(); }
};
