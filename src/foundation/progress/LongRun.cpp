/*
 * Shows the progress of a long job and tells it when to stop. The constructor chooses between a
 * modal window and a wait cursor with the status bar; the job then calls Step with its count and
 * goes on while that returns true. SetCounter only stores its text, which the next Step that is
 * due puts on the window.
 */
#include "foundation/progress/LongRun.h"

#include "foundation/LWaitCursor.h"
#include "foundation/progress/LProgressDialog.h"
#include "foundation/progress/StatusProgress.h"

#include <QApplication>

LongRun::LongRun(const Setup& setup)
    : m_setup(setup)
{
    QWidget* parent = setup.parent ? setup.parent : QApplication::activeWindow();
    // An unknown total (0) gets the window too; with windowFrom 500, a total of 500 stays in the
    // status bar and 501 opens the window.
    if (setup.total == 0 || setup.total > setup.windowFrom) {
        m_window =
            new LProgressDialog(parent, setup.kind, setup.title, setup.label, setup.cancellable);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->SetText(setup.counter);
        m_counter = setup.counter;
        m_window->show();
    } else {
        m_waitCursor = std::make_unique<LWaitCursor>();
        if (StatusProgress* status = StatusProgress::Current()) {
            status->Begin(0,
                          !setup.barText.isEmpty() ? setup.barText
                          : setup.label.isEmpty()  ? setup.title
                                                   : setup.label,
                          50, int(qMin<qint64>(setup.total, INT_MAX)));
            m_statusBar = true;
        }
    }
    m_clock.start();
    LetEventsThrough();
}

LongRun::~LongRun()
{
    // Only a run that began the status display ends it.
    if (m_statusBar && StatusProgress::Current())
        StatusProgress::Current()->End();
    delete m_window.data();
}

bool LongRun::Step(qint64 done)
{
    if (m_clock.elapsed() >= kEventIntervalMs) {
        m_clock.restart();
        if (done != m_lastShown) {
            m_lastShown = done;
            // 50 of 200 gives 25; a total of 0 never reaches the division.
            if (m_window && m_setup.total > 0)
                m_window->SetPercent(int(qMin<qint64>(100, done * 100 / m_setup.total)));
            if (m_statusBar && StatusProgress::Current())
                StatusProgress::Current()->SetPosition(int(qMin<qint64>(done, INT_MAX)));
        }
        if (m_window && m_counterChanged) {
            m_window->SetText(m_counter);
            m_counterChanged = false;
        }
        LetEventsThrough();
    }
    // Asked after the events went through, so a Cancel clicked during this call already stops the
    // run.
    return !Cancelled();
}

void LongRun::SetCounter(const QString& text)
{
    if (text == m_counter)
        return;
    m_counter = text;
    m_counterChanged = true;
}

void LongRun::SetTotal(qint64 total)
{
    m_setup.total = total;
    // Makes the next due Step redraw even for an unchanged count, now measured against the new
    // total.
    m_lastShown = -1;
    if (m_window)
        m_window->SetPercent(0);
}

bool LongRun::Cancelled() const
{
    return !BusyState::Instance().IsBusy() || (m_window && m_window->WasCancelled());
}

void LongRun::LetEventsThrough()
{
    // The progress window is application-modal, so only its Cancel takes input; a short run
    // without one takes none.
    QCoreApplication::processEvents(m_window ? QEventLoop::AllEvents
                                             : QEventLoop::ExcludeUserInputEvents);
}
