// The Qt application object of the program: it gives the program its name, icon, icon theme
// and Qt's German texts whatever the desktop's language, and an exception that escapes the
// handling of an event is reported to the user (ReportException) and the program goes on,
// instead of ending with the user's unsaved input.
#pragma once

#include <QApplication>
#include <QTranslator>

class LApplication : public QApplication
{
    Q_OBJECT

public:
    LApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator m_qtTexts;
};
