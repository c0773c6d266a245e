// The two reversible scramblers of stored passwords and start-up texts. They are no encryption:
// anyone with the stored file and the installation's addend can read what they hide. The addend
// is a setting of the installation; data scrambled under one addend read back only under it.
#pragma once

#include <string>

// Every byte exclusive-or (half the length + addend) mod 256; applying it twice gives the input.
std::string ScrambleText(const std::string& bytes, unsigned char addend);

// A key that starts at half the length + addend and changes with each position; applying it
// twice gives the input.
std::string ScramblePassword(const std::string& bytes, unsigned char addend);

// The installation's addend of both scramblers: the value "Schluessel" of the installation's
// section "Sicherheit", 0x5A when it is not set.
unsigned char ScramblerAddend();
