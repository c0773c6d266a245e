// The main frame's status bar: pane 0 takes the prompts and short results, pane 1 the filter
// mark, panes 2 to 4 the state, the record information and the sort order. Short runs put their
// progress bar into pane 0.
#pragma once

#include "foundation/progress/StatusProgress.h"

#include <QObject>

#include <array>

class QLabel;
class QProgressBar;
class QStatusBar;

class StatusPanes : public QObject, public StatusProgress
{
    Q_OBJECT

public:
    explicit StatusPanes(QStatusBar& bar);
    ~StatusPanes() override;

    // Sets the text of a pane; pane 0 keeps it until the next prompt has come and gone.
    void SetText(int pane, const QString& text);
    QString Text(int pane) const;
    // Empties panes 1 to 4 and gives pane 0 the idle text.
    void Clear();

    void Begin(int pane, const QString& message, int sizePercent, int maximum) override;
    void SetPosition(int position) override;
    void End() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The tip of a menu entry or tool button has gone and pane 0 shows the idle text: what it
    // told before is no news any more.
    void PromptEnded();

private:
    // Gives the other panes their room beside a readable start of pane 0's text.
    void ShareWidth();

    QStatusBar& m_bar;
    std::array<QLabel*, 5> m_panes{};
    QLabel* m_progressMessage;
    QProgressBar* m_progress;
};
