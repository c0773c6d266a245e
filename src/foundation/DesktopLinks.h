// Handing links, files and folders to the desktop: through its launcher, with the launcher's
// verdict checked, so that a desktop without a mail program, browser, telephone program or
// program for a file type is said, with what to do, instead of nothing happening.
//
// The program's QDesktopServices::openUrl of every scheme it hands out goes through here once
// Install has run, so every way of opening things keeps the same check.
#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class DesktopLinks : public QObject
{
    Q_OBJECT

public:
    // Takes over QDesktopServices for mailto, http, https, ftp, about, tel and file.
    static void Install();

    // Opens the link or file; on failure says why and returns false. A desktop that finds no
    // program for it only after the wait says so later; noProgramLater runs then, before that is
    // said.
    static bool Open(const QUrl& url, std::function<void()> noProgramLater = {});

    // What the user is told when nothing opened it; empty when it opened.
    static QString FailureText(const QUrl& url, bool noHandler);

    Q_INVOKABLE void OpenUrl(const QUrl& url) { Open(url); }
};
