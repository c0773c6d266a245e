// The progress window of a longer run: a picture of the kind of work, a label, a counter line, a
// percent bar and Cancel. Cancel asks first while the run is busy and clears the busy flag.
#pragma once

#include "foundation/progress/ProgressKind.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class LProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Without cancellable the window shows no Cancel and Escape does nothing.
    LProgressDialog(QWidget* parent, ProgressKind kind, const QString& title, const QString& label,
                    bool cancellable = true);

    void SetPercent(int percent);
    void SetText(const QString& text);
    bool WasCancelled() const { return m_cancelled; }

    // Cancel or Escape: asks first while the run is busy.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_counter;
    QProgressBar* m_bar;
    int m_lastPercent = 0;
    bool m_cancelled = false;
    bool m_cancellable = true;
};
