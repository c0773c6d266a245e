/*
 * Builds a byte permutation from a key and XORs data with the keystream drawn from it. The state
 * runs on between calls, so data may come in pieces, but deciphering must begin with a fresh
 * Rc4Init.
 */
#include "backup/Rc4.h"

#include <utility>

void Rc4Init(const std::uint8_t* key, std::size_t keyLength, Rc4State& state)
{
    for (int x = 0; x < 256; ++x)
        state.s[std::size_t(x)] = std::uint8_t(x);
    state.i = state.j = 0;
    std::uint8_t j = 0;
    std::size_t k = 0;
    for (std::size_t x = 0; x < 256; ++x) {
        // An empty key is accepted: nothing is read from it, and the guard below avoids a modulo
        // by zero.
        j = std::uint8_t(j + state.s[x] + (keyLength ? key[k] : 0));
        std::swap(state.s[x], state.s[j]);
        if (keyLength)
            k = (k + 1) % keyLength;
    }
}

void Rc4Crypt(std::uint8_t* bytes, std::size_t length, Rc4State& state)
{
    std::uint8_t i = state.i;
    std::uint8_t j = state.j;
    for (std::size_t n = 0; n < length; ++n) {
        i = std::uint8_t(i + 1);
        j = std::uint8_t(j + state.s[i]);
        std::swap(state.s[i], state.s[j]);
        bytes[n] ^= state.s[std::uint8_t(state.s[i] + state.s[j])];
    }
    state.i = i;
    state.j = j;
}
