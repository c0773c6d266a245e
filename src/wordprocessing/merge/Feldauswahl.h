// The picker of address fields for a template: one entry per field that the address file's
// form shows, in the order of its controls and by its display name, fields with a role
// highlighted; the entry picked is inserted as a placeholder.
#pragma once

#include "addressfile/MaskObject.h"

#include <QRect>
#include <QString>

#include <vector>

class QTextCursor;
class QWidget;

namespace feldauswahl {

struct Eintrag
{
    QString anzeige; // "Kundennr", "KundeNr"
    QString feld;    // the table's name: "KUNDE_NR"
    int rolle = 0;
};

// Built once when a template is opened for an address file.
std::vector<Eintrag> Eintraege(const std::vector<MaskObject>& mask);

// Shows the picker under the anchor (global coordinates) and inserts the placeholder of the
// entry picked at the cursor; false when nothing was picked.
bool Einfuegen(const std::vector<Eintrag>& eintraege, const QRect& anchor, QTextCursor& cursor,
               QWidget* parent = nullptr);

} // namespace feldauswahl
