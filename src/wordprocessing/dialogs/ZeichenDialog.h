// The character format of the selection: font, size, style, colour and position, with a preview.
#pragma once

#include <QColor>
#include <QDialog>
#include <QTextCharFormat>

class QCheckBox;
class QComboBox;
class LFontCombo;
class QLabel;
class QPushButton;

class ZeichenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZeichenDialog(const QTextCharFormat& format, QWidget* parent = nullptr);

    // The format as the dialog shows it.
    QTextCharFormat Result() const;
    // What the user changed, to merge into the selection: a selection of several formats keeps
    // what the user left as it was.
    QTextCharFormat Changes() const;

private:
    void UpdatePreview();

    LFontCombo* m_font;
    QComboBox* m_size;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    QCheckBox* m_underline;
    QCheckBox* m_strike;
    QPushButton* m_colourButton;
    QComboBox* m_position;
    QLabel* m_preview;
    QColor m_colour;
    QTextCharFormat m_opened;
};
