#include "foundation/progress/BusyState.h"

BusyState& BusyState::Instance()
{
    static BusyState state;
    return state;
}

void BusyState::SetBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit Changed(busy);
}

BusyScope::BusyScope()
    : m_previous(BusyState::Instance().IsBusy())
{
    BusyState::Instance().SetBusy(true);
}

BusyScope::~BusyScope()
{
    BusyState::Instance().SetBusy(m_previous);
}
