/*
 * Measures all 256 byte values once in the constructor, so that a text's width is a plain sum of
 * table entries.
 */
#include "foundation/CharacterWidths.h"

#include "platform/Windows1252.h"

#include <QFontMetricsF>

#include <cmath>

CharacterWidths::CharacterWidths(const QFontMetricsF& metrics, CaseChange change)
{
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString shown = ChangeCase(cp1252::Decode(std::string_view(&c, 1)), change);
        // Three characters of 6.2 count as 21, not 19.
        const int width = int(std::ceil(qMax(0.0, metrics.horizontalAdvance(shown))));
        m_widths[std::size_t(byte)] = width;
        if ((byte >= 0x20 && byte < 0x7f) || byte >= 0xc0)
            m_widest = qMax(m_widest, width);
    }
}

std::size_t CharacterWidths::Of(std::string_view bytes) const
{
    std::size_t width = 0;
    // Without the cast, 0xC4 would become -60 where char is signed and miss the table.
    for (const char c : bytes)
        width += std::size_t(m_widths[static_cast<unsigned char>(c)]);
    return width;
}
