// The published RC4 stream cipher, with which a backup archive's header block is enciphered.
// It keeps the block unreadable to a casual look only: the key is a setting that every
// installation shares, so the cipher protects nothing from someone who has the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct Rc4State
{
    std::array<std::uint8_t, 256> s{};
    std::uint8_t i = 0;
    std::uint8_t j = 0;
};

// The key schedule: a fresh state for the key.
void Rc4Init(const std::uint8_t* key, std::size_t keyLength, Rc4State& state);
// XORs the bytes in place with the keystream and keeps the state; enciphering and deciphering
// are the same call.
void Rc4Crypt(std::uint8_t* bytes, std::size_t length, Rc4State& state);
