// Where a short run shows its bar: a pane of the main frame's status bar. The main frame
// registers itself; without it short runs show nothing.
#pragma once

#include <QString>

class StatusProgress
{
public:
    virtual ~StatusProgress() = default;

    // Shows a bar from 0 to maximum in the pane, with the message in front of it; with a maximum
    // of 0, for a run of unknown length, a bar that shows only that the run goes on.
    virtual void Begin(int pane, const QString& message, int sizePercent, int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    // Hides the bar and gives the pane its text back (pane 0: the idle text).
    virtual void End() = 0;

    static StatusProgress* Current();
    static void SetCurrent(StatusProgress* progress);
};
