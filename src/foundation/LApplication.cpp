#include "foundation/LApplication.h"

#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "resources/texts/Application.h"

#include <QIcon>
#include <QLibraryInfo>

LApplication::LApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Norvex Software GmbH"));
    setApplicationName(QStringLiteral("Tolvarin"));
    setApplicationDisplayName(text::ProgramName);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tolvarin.svg")));
    // Breeze draws every icon the program names; a desktop without a theme of its own gets it.
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    if (m_qtTexts.load(LLocale::German(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
}

bool LApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}
