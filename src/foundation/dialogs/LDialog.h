// The base of the program's dialogs: after every key and click the dialog brings the enabled and
// checked state of its controls up to date in UpdateControls, so a button is greyed the moment
// its precondition goes.
#pragma once

#include <QDialog>

class LDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LDialog(QWidget* parent = nullptr);

protected:
    // Sets the state of the controls from the dialog's values; called once on showing and after
    // each input.
    virtual void UpdateControls() {}
    // Asks for UpdateControls after the current event has been handled.
    void ScheduleUpdate();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_updatePending = false;
};
