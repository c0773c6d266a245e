// The Qt application object of the program: it gives the program its name, icon, icon theme
// and Qt's German texts whatever the desktop's language (the Return key named "Enter" as in
// German programs), and an exception that escapes the handling of an event is reported to the
// user (ReportException) and the program goes on, instead of ending with the user's unsaved
// input. A window's title drops the "..." that its menu entry has ("Einstellungen..." opens
// "Einstellungen"); " ..." after a blank marks a shortened value and stays. A dialog opens wide
// enough for its whole title and no larger than the screen, and a font dialog names the styles
// in German. Alt with a letter that no control claims types nothing into the box with the focus.
// Qt's own "Abbrechen" (message boxes, printer, colours) gets the A that the program's has, and
// Qt's own dialogs get a key letter on every button and no letter twice.
#pragma once

#include <QApplication>
#include <QTranslator>

class LApplication : public QApplication
{
    Q_OBJECT

public:
    LApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The title as a window shows it.
    static QString WindowTitle(const QString& title);
    // The title of a window as its title bar shows it, with the mark of an unsaved change in the
    // place the title holds for it.
    static QString ShownTitle(const QWidget& window);
    // The width a window needs to show the whole title in its title bar.
    static int TitleWidth(const QString& title);
    // Makes the icon themes found where the system's packages put them (share/icons beside the
    // system's Qt), also
    // when the data folders of the desktop's environment leave that folder out.
    static void FindIconThemes();
    // Whether a label, button or box title below the widget marks the letter with "&".
    static bool ClaimsKeyLetter(const QWidget& widget, QChar letter);

private:
    QTranslator m_qtTexts;
};
