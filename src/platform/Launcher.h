// Starting one of the desktop's launchers ("xdg-open", "xdg-email") with an argument list, never
// through a shell, and waiting a moment for its verdict: a desktop that has no program for the
// link or file is told apart from a program that opened. A launcher still busy after the wait runs
// the program itself, or is still looking for one; it is left running, also after this program
// ends.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace launcher {

enum class Verdict
{
    Started,
    NoHandler, // the launcher is missing, or the desktop has no program for what it was given
    Failed,    // it could not be started, or the program it chose failed
};

// The launcher's exit code for "no method available" (the xdg utilities' 3).
inline constexpr int kNoMethod = 3;

// A launcher still busy after the wait counts as Started; should it end later with a failure,
// lateVerdict runs then with NoHandler (it found no program: a slow desktop) or Failed (any other
// failure), once the current event is done and no other launcher is waited for. Late verdicts run
// one after the other, never inside one another.
using LateVerdict = std::function<void(Verdict)>;
Verdict Run(const QString& name, const QStringList& arguments, int waitMs = 3000,
            LateVerdict lateVerdict = {});

} // namespace launcher
