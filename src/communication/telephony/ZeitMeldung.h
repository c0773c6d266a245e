// A message box that closes by itself when nobody reacts: after a quiet time it comes to the
// front and asks for attention, and when still nobody reacts it closes with the result
// TimedOut. Any key or mouse input in the box starts the quiet time again.
#pragma once

#include <QMessageBox>

class QTimer;

class ZeitMeldung : public QMessageBox
{
    Q_OBJECT

public:
    static constexpr int TimedOut = 50;

    // Time-out and attention time in milliseconds; a time-out of a second or less never closes
    // the box.
    ZeitMeldung(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                int timeout, int flash, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartQuiet();
    void Attention();

    QTimer* m_quiet;
    QTimer* m_flash;
    int m_quietMs = 0;
    int m_flashMs = 0;
    bool m_watching = false;
};
