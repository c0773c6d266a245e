// The fourteen rights of a program user, in the order of the stored rights text.
#pragma once

#include <bitset>

enum class Right
{
    Administrator = 0,
    Add = 1,
    Change = 2,
    Delete = 3,
    Print = 4,
    Export = 5, // export, copy and send data
    Appointments = 6,
    OthersAppointments = 7,
    Masks = 8,
    Tables = 9,
    Lists = 10,
    Labels = 11,
    IndexCards = 12,
    Templates = 13,
    None = 14, // a command that needs no right
};

inline constexpr int kRightCount = 14;
using Rights = std::bitset<kRightCount>;
