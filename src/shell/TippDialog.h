// The tip of the day: one tip of tipps.txt at a time, the next one on request, and the switch
// that shows the tips at every start.
#pragma once

#include "shell/TipFile.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

class TippDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TippDialog(QWidget* parent = nullptr);

    QString Tip() const { return m_tips.Tip(); }
    QCheckBox* AtStartBox() const { return m_atStart; }
    QPushButton* NextButton() const { return m_next; }
    void OnNext();

    // Shows the dialog; "Schließen" stores the start switch, the close box keeps it.
    static void Run(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TipArea() const;
    void FitArea();

    TipFile m_tips;
    QCheckBox* m_atStart;
    QPushButton* m_next;
    QWidget* m_area;
};
