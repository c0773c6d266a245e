#include "foundation/LApplication.h"

#include "foundation/Messages.h"

LApplication::LApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{}

bool LApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}
