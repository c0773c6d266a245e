/*
 * Warns of the first character that cannot be encoded; on true the caller must drop the input.
 */
#include "foundation/controls/StorableText.h"

#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/Notes.h"

bool RefuseUnstorable(const QString& text)
{
    const qsizetype bad = cp1252::FirstUnencodable(text);
    if (bad < 0)
        return false;
    // A surrogate pair is two units and is shown whole.
    const qsizetype length = bad + 1 < text.size() && text[bad].isHighSurrogate() ? 2 : 1;
    ShowMessageText(LString::Format(text::CharacterNotStorable, text.mid(bad, length)), Buttons::Ok,
                    Icon::Warning);
    return true;
}
