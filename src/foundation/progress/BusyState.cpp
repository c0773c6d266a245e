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
    // A Cancel inside cleared the flag for the whole action: an enclosing run stops as well.
    if (BusyState::Instance().IsBusy())
        BusyState::Instance().SetBusy(m_previous);
}
