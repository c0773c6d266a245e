// The test platform knows no desktop: it is told where the desktop's icon themes live, and which
// one the program draws with, so that a test can see the icons a user would.
#pragma once

#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

inline void FindTheDesktopsThemes()
{
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                               QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
}
