#include "foundation/controls/fonts/StoredFont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

bool Substituted(const QFont& stored)
{
    return !stored.family().isEmpty() && !QFontDatabase::hasFamily(stored.family());
}

} // namespace

QString FaceThatDraws(const QString& stored)
{
    const QFont font(stored);
    return Substituted(font) ? QFontInfo(font).family() : stored;
}

QFont FontForDialog(const QFont& stored)
{
    QFont shown = stored;
    if (Substituted(stored))
        shown.setFamily(QFontInfo(stored).family());
    // The dialog looks the style up by its name, and names a style that has none in the
    // program's language ("Fett" for bold) where the font files name it in English: it would
    // open on the plain style and OK would drop bold and italic. It gets the files' own name.
    if (shown.styleName().isEmpty())
        shown.setStyleName(QFontInfo(shown).styleName());
    return shown;
}

QFont FontFromDialog(const QFont& chosen, const QFont& stored)
{
    QFont taken = chosen;
    if (Substituted(stored) && chosen.family() == QFontInfo(stored).family())
        taken.setFamily(stored.family());
    // The dialog knows whole points only: a size in pixels that it showed rounded and got back
    // unchanged stays as it was.
    if (stored.pixelSize() > 0 && chosen.pointSize() == QFontInfo(stored).pointSize())
        taken.setPixelSize(stored.pixelSize());
    // Weight and slant say the style; a name would outweigh a later change of either.
    taken.setStyleName(QString());
    return taken;
}
