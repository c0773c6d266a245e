// A long run over records or bytes: sets the busy flag, shows its progress (a status-bar bar for
// short runs, the progress window beyond), lets events through by the clock and tells the loop
// when the user has cancelled.
//
//     LongRun run({.kind = ProgressKind::Delete, .title = title, .total = records.size()});
//     for (qint64 i = 0; i < total; ++i) {
//         if (!run.Step(i))
//             break;
//         ...
//     }
#pragma once

#include "foundation/progress/BusyState.h"
#include "foundation/progress/ProgressKind.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class LProgressDialog;
class LWaitCursor;
class QWidget;

class LongRun
{
public:
    struct Setup
    {
        ProgressKind kind = ProgressKind::Search;
        QString title;
        QString label;
        QString barText;         // beside the status-bar bar; the label (else the title) when empty
        QString counter;         // the progress window's counter line from the start
        qint64 total = 0;        // steps of the whole run; 0 when unknown
        qint64 windowFrom = 250; // runs longer than this show the progress window
        QWidget* parent = nullptr;
        bool cancellable = true; // false: a run that must end once begun shows no Cancel
    };

    explicit LongRun(const Setup& setup);
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    // Reports that done steps are complete; false once the run is to stop.
    bool Step(qint64 done);
    // The counter line of the progress window ("1.234 von 5.000", "12 gefunden").
    void SetCounter(const QString& text);
    // A run of two phases (laying out, then printing) goes on in the same progress window: its bar
    // counts against the new total from now on.
    void SetTotal(qint64 total);
    bool Cancelled() const;

    // How often events are let through while the run works.
    static constexpr int kEventIntervalMs = 50;

private:
    void LetEventsThrough();

    Setup m_setup;
    BusyScope m_busy;
    QPointer<LProgressDialog> m_window;
    std::unique_ptr<LWaitCursor> m_waitCursor;
    bool m_statusBar = false;
    QElapsedTimer m_clock;
    qint64 m_lastShown = -1;
    QString m_counter;
    bool m_counterChanged = false;
};
