// Starts Tolvarin: the application object, the German locale, then the start-up.

#include "app/CMainApp.h"
#include "foundation/LApplication.h"
#include "foundation/LLocale.h"

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    // The browser of the internet window, a plug-in loaded later, shares the program's
    // graphics contexts; this must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    LApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(TOLVARIN_VERSION));
    LLocale::Install();

    QStringList files = QApplication::arguments();
    files.removeFirst();
    CMainApp program;
    if (!program.InitInstance(files))
        return 0;
    return app.exec();
}
