// The speech settings: which voice speaks, how fast and how loud. They take effect at once and
// are kept for the next start.
#pragma once

#include <QDialog>

class QComboBox;
class QSlider;

class SpeechDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SpeechDialog(QWidget* parent = nullptr);

    static void Run(QWidget* parent);

private:
    void Apply();

    QComboBox* m_voice;
    QSlider* m_rate;
    QSlider* m_volume;
};
