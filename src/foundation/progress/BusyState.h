// The program's busy flag: set while a long run or printing goes on. Cancelling clears it, and
// the run stops when it sees it cleared; while it is set, closing the main window and most input
// are refused.
#pragma once

#include <QObject>

class BusyState : public QObject
{
    Q_OBJECT

public:
    static BusyState& Instance();

    bool IsBusy() const { return m_busy; }
    void SetBusy(bool busy);

signals:
    void Changed(bool busy);

private:
    BusyState() = default;
    bool m_busy = false;
};

// Sets the busy flag for its lifetime and gives back the state it found, unless a Cancel has
// cleared it meanwhile.
class BusyScope
{
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool m_previous;
};
