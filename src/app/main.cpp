// Starts Tolvarin: the German program whatever the desktop's language, then the start-up of the
// application object.

#include "app/CMainApp.h"
#include "foundation/LApplication.h"
#include "foundation/LLocale.h"
#include "resources/texts/Application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    LApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvex Software GmbH"));
    QApplication::setApplicationName(QStringLiteral("Tolvarin"));
    QApplication::setApplicationDisplayName(text::ProgramName);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tolvarin.svg")));
    // Breeze draws every icon the program names; a desktop without a theme of its own gets it.
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    LLocale::Install();

    QTranslator qtTexts;
    if (qtTexts.load(LLocale::German(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    QStringList files = QApplication::arguments();
    files.removeFirst();
    CMainApp program;
    if (!program.InitInstance(files))
        return 0;
    return app.exec();
}
