// What the browser plug-in offers: pages, and the offline switch of all of them. The plug-in is
// a shared library in lib/tolvarin/plugins beside the program's bin folder that exports one QObject
// implementing this interface.
#pragma once

#include <QtPlugin>

#include <memory>

class BrowserSeite;
class QWidget;

class BrowserFabrik
{
public:
    virtual ~BrowserFabrik() = default;

    virtual std::unique_ptr<BrowserSeite> CreatePage(QWidget* parent) = 0;
    // Offline, no page loads anything from the network; what is shown stays, also when a
    // link, a reload or a new address asks for another page.
    virtual void SetOffline(bool offline) = 0;
    virtual bool Offline() const = 0;
};

#define TOLVARIN_BROWSER_IID "de.norvex.tolvarin.BrowserFabrik/1"
Q_DECLARE_INTERFACE(BrowserFabrik, TOLVARIN_BROWSER_IID)
