// Runs every test inside one QApplication on the offscreen platform, in a temporary program folder.

#include "foundation/LApplication.h"
#include "foundation/LLocale.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

// The leak checker of the sanitizer builds: the Excel reading library keeps what it allocated
// for a workbook it then refuses as damaged, which no caller can free.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfreexl.so\n";
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Q_INIT_RESOURCE(resources);
    TestHome home;
    // As the program does, for the browser plug-in.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    LApplication app(argc, argv);
    LLocale::Install();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
