// The way from an appointment to its address: the address window of its file (opened when it is
// not open yet) shows the address and comes to the front.
#pragma once

struct Termin;

// False after a message when the appointment has no address or it cannot be shown.
bool GoToAddressOf(const Termin& termin);
