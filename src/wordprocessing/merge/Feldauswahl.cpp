/*
 * Lists the fields of the form for a template and inserts the one picked as a placeholder.
 * Eintraege builds the list from the mask; Einfuegen shows it and turns the position picked back
 * into the field's name.
 */
#include "wordprocessing/merge/Feldauswahl.h"

#include "foundation/GermanText.h"
#include "foundation/controls/popups/LTextPopupBar.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QTextCursor>

namespace feldauswahl {

std::vector<Eintrag> Eintraege(const std::vector<MaskObject>& mask)
{
    std::vector<Eintrag> eintraege;
    for (const MaskObject& object : mask) {
        if (!object.IsFieldObject() || object.field.isEmpty() || object.InSecondaryDialog())
            continue;
        // Shown as German spells it; the placeholder keeps the field's own name.
        const QString anzeige = FieldNameToGermanName(object.field);
        // Compared by the name shown: of several controls with the same one, the first gives the
        // entry its field and its role.
        const bool listed = std::any_of(eintraege.begin(), eintraege.end(),
                                        [&](const Eintrag& e) { return e.anzeige == anzeige; });
        if (!listed)
            eintraege.push_back({anzeige, object.field, object.role});
    }
    return eintraege;
}

bool Einfuegen(const std::vector<Eintrag>& eintraege, const QRect& anchor, QTextCursor& cursor,
               QWidget* parent)
{
    // With no entries no picker opens, and the cursor's text stays as it is.
    if (eintraege.empty())
        return false;
    LTextPopupBar picker(12, QSize(74, 18), parent);
    QStringList texts;
    std::vector<bool> flags;
    for (const Eintrag& eintrag : eintraege) {
        texts << eintrag.anzeige;
        flags.push_back(eintrag.rolle != 0);
    }
    picker.SetEntries(texts, flags);
    const std::optional<int> picked = picker.Pick(anchor);
    if (!picked)
        return false;
    // texts was filled in the order of eintraege, so the picked position is the index here too.
    platzhalter::InsertFeld(cursor, eintraege[static_cast<size_t>(*picked)].feld);
    return true;
}

} // namespace feldauswahl
