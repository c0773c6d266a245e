/*
 * Tests how a long run shows progress, is cancelled and holds the busy state, and how the progress
 * dialog behaves alone. The run tests step on the test's own thread, so single-shot timers stand
 * in for the user and fire only when a step lets events through. They reject whichever progress
 * window is visible, and scripted answers settle the question that follows.
 */
#include "foundation/progress/LProgressDialog.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Common.h"
#include "support/MessageScript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

LProgressDialog* VisibleProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<LProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs until cancelled or until the limit; returns the steps done.
int RunUntilCancelled(LongRun& run, int limit)
{
    int steps = 0;
    while (steps < limit && run.Step(steps)) {
        // At 500 µs or more a step, 100000 steps need at least 50 seconds, so timers set for 60 to
        // 300 ms come due long before the limit.
        QThread::usleep(500);
        ++steps;
    }
    return steps;
}

} // namespace

TEST(LongRun, CancelAskedAndConfirmedStopsTheRun)
{
    MessageScript script;
    // Answers are used in order: the reject at 100 ms gets No and the run goes on, the one at 300
    // ms gets Yes and ends it.
    script.Expect(text::CancelAction, Answer::No).Expect(text::CancelAction, Answer::Yes);
    LongRun run(
        {.kind = ProgressKind::Delete, .title = QStringLiteral("Löschen"), .total = 100000});
    EXPECT_TRUE(BusyState::Instance().IsBusy());
    QTimer::singleShot(100, [] { VisibleProgressWindow()->reject(); });
    QElapsedTimer clock;
    QTimer::singleShot(300, [&] {
        // Started only at the second reject, so the elapsed time covers just the confirmed cancel
        // until the loop has returned.
        clock.start();
        VisibleProgressWindow()->reject();
    });
    const int steps = RunUntilCancelled(run, 100000);
    EXPECT_LT(steps, 100000);
    EXPECT_TRUE(run.Cancelled());
    EXPECT_LT(clock.elapsed(), 250);
    EXPECT_FALSE(BusyState::Instance().IsBusy());
}

TEST(LongRun, CancelInsideARunStopsTheRunAroundIt)
{
    MessageScript script;
    script.Expect(text::CancelAction, Answer::Yes);
    BusyScope outer;
    {
        LongRun inner({.title = QStringLiteral("Drucken"), .total = 100000});
        QTimer::singleShot(60, [] { VisibleProgressWindow()->reject(); });
        RunUntilCancelled(inner, 100000);
    }
    // The outer scope is still alive here, so it is the cancel that cleared the busy state, not
    // the scope's end.
    EXPECT_FALSE(BusyState::Instance().IsBusy());
}

TEST(LongRun, ShortRunsUseNoWindowAndEndNotBusy)
{
    {
        LongRun run({.title = QStringLiteral("Suchen"), .total = 10});
        EXPECT_EQ(VisibleProgressWindow(), nullptr);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(run.Step(i));
    }
    EXPECT_FALSE(BusyState::Instance().IsBusy());
}

TEST(LProgressDialog, CancelWithoutBusyFlagClosesWithoutAsking)
{
    MessageScript script;
    LProgressDialog dialog(nullptr, ProgressKind::Search, QStringLiteral("Suchen"), QString());
    dialog.show();
    dialog.reject();
    EXPECT_TRUE(dialog.WasCancelled());
    EXPECT_FALSE(dialog.isVisible());
}

// The counter line groups a bare count as the program's other counts do; other texts stay.
TEST(LProgressDialog, CounterGroupsABareCount)
{
    const std::pair<QString, QString> cases[] = {
        {u"439965"_qs, u"439.965"_qs},  {u"1000000"_qs, u"1.000.000"_qs},
        {u"12"_qs, u"12"_qs},           {u"1.234 von 5.000"_qs, u"1.234 von 5.000"_qs},
        {u"3,50 KB"_qs, u"3,50 KB"_qs},
    };
    LProgressDialog dialog(nullptr, ProgressKind::Search, u"Export"_qs, u"Bisher exportiert:"_qs);
    for (const auto& [given, shown] : cases) {
        dialog.SetText(given);
        QStringList texts;
        // Searches all labels, because the dialog also holds texts other than the counter.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(shown)) << given.toStdString();
    }
}
