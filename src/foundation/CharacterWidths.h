// The width of every character of stored text (Windows-1252) in one font, so that the width of a
// stored text is known without laying it out: enough to find the widest texts of a column among
// many, or to know that a text surely fits a width. Each width is rounded up, so a text's sum is
// never below the width it takes when drawn.
#pragma once

#include "foundation/GermanText.h"

#include <array>
#include <cstddef>
#include <string_view>

class QFontMetricsF;

class CharacterWidths
{
public:
    // In a column that shows its texts in upper or lower case, each character is measured as
    // shown there.
    explicit CharacterWidths(const QFontMetricsF& metrics, CaseChange change = CaseChange::None);

    int Of(unsigned char byte) const { return m_widths[byte]; }
    std::size_t Of(std::string_view bytes) const;
    // The widest letter, digit or sign of addresses (from the blank to "~" and from "À" on): a
    // text of n characters is at most n times as wide, a rare wider symbol aside.
    int Widest() const { return m_widest; }

private:
    std::array<int, 256> m_widths{};
    int m_widest = 1;
};
