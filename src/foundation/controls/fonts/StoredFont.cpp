#include "foundation/controls/fonts/StoredFont.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

namespace {

bool Substituted(const QFont& stored)
{
    return !stored.family().isEmpty() && !QFontDatabase::hasFamily(stored.family());
}

} // namespace

QFont FontForDialog(const QFont& stored)
{
    QFont shown = stored;
    if (Substituted(stored))
        shown.setFamily(QFontInfo(stored).family());
    return shown;
}

QFont FontFromDialog(const QFont& chosen, const QFont& stored)
{
    QFont taken = chosen;
    if (Substituted(stored) && chosen.family() == QFontInfo(stored).family())
        taken.setFamily(stored.family());
    return taken;
}

std::optional<QFont> ChooseStoredFont(const QFont& stored, QWidget* parent)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, FontForDialog(stored), parent);
    if (!ok)
        return std::nullopt;
    return FontFromDialog(chosen, stored);
}
