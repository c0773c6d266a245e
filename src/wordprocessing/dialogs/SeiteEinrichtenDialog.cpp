/*
 * Translates a text page to the general page setup dialog and back, and reports whether the
 * measures differ from those held on opening.
 */
#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"

SeiteEinrichtenDialog::SeiteEinrichtenDialog(const TextSeite& seite, QWidget* parent)
    : PageSetupDialog({.width = seite.breite,
                       .height = seite.hoehe,
                       .left = seite.links,
                       .top = seite.oben,
                       .right = seite.rechts,
                       .bottom = seite.unten},
                      parent)
    , m_seite(seite)
    , m_opened(Measures())
{}

bool SeiteEinrichtenDialog::Changed() const
{
    return !(Measures() == m_opened);
}

TextSeite SeiteEinrichtenDialog::Result() const
{
    const PageMeasures page = Measures();
    // Starts from the page passed in, so whatever it holds besides these six measures is kept.
    TextSeite seite = m_seite;
    seite.breite = page.width;
    seite.hoehe = page.height;
    seite.links = page.left;
    seite.rechts = page.right;
    seite.oben = page.top;
    seite.unten = page.bottom;
    return seite;
}
