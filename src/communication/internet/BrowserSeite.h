// One page of the embedded browser, as the internet window drives it. The browser itself lives
// in a plug-in (BrowserFabrik), so this interface holds no Qt meta-object of its own: the page
// reports back through the callbacks below.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QPrinter;
class QWidget;

class BrowserSeite
{
public:
    virtual ~BrowserSeite() = default;

    enum class Aktion
    {
        Back,
        Forward,
        Stop,
        Reload,
        Cut,
        Copy,
        Paste,
        SelectAll,
    };

    // The widget that shows the page; the window owns it.
    virtual QWidget* Widget() = 0;
    virtual void Load(const QUrl& url) = 0;
    // The address of the page shown; empty before the first page.
    virtual QUrl Url() const = 0;
    // The page's own title; empty for a page without one.
    virtual QString Title() const = 0;
    // Hands the page's HTML source to done; empty when the browser cannot give it.
    virtual void ReadSource(std::function<void(const QString&)> done) = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;
    virtual void Trigger(Aktion aktion) = 0;
    // Prints the page on the printer as it is set up; done is called with the result.
    virtual void Print(QPrinter& printer, std::function<void(bool)> done) = 0;
    // Saves the page with its pictures as a web page file; done is called with the result, true
    // only when the file is there. A file of that name stays as it was when the save fails.
    virtual void SaveAs(const QString& path, std::function<void(bool)> done) = 0;
    // A save of the page is still being written.
    virtual bool Saving() const = 0;

    // Loading has gone to the percentage (0 to 100).
    std::function<void(int)> onProgress;
    // Loading ended, successfully or not.
    std::function<void(bool)> onLoaded;
    // The browser's status text (the link under the mouse, say).
    std::function<void(const QString&)> onStatus;
    std::function<void()> onTitle;
    // The page went to another address, by a link, a script or the history: the ways back and
    // forward may have changed.
    std::function<void()> onNavigated;
};
