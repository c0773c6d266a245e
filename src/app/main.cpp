// Starts Tolvarin: the application object, the German locale, then the start-up.

#include "app/CMainApp.h"
#include "foundation/LApplication.h"
#include "foundation/LLocale.h"
#include "platform/AddressSpace.h"

int main(int argc, char** argv)
{
    AddressSpace::ReserveLittle();
    Q_INIT_RESOURCE(resources);
    // The browser of the internet window, a plug-in loaded later, shares the program's
    // graphics contexts; this must be said before the application exists. The shared context
    // starts the graphics driver's threads at once, which under a limit on the address space
    // can take what the start-up needs and crash it inside the driver: there the browser draws
    // without it, in software.
    if (!AddressSpace::Limited())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    LApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(TOLVARIN_VERSION));
    LLocale::Install();

    QStringList files = QApplication::arguments();
    files.removeFirst();
    CMainApp program;
    if (!program.InitInstance(files))
        return program.ExitCode();
    return app.exec();
}
