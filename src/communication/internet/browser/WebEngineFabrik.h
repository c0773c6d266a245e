// The browser plug-in: pages on Qt WebEngine, sharing one profile whose requests are stopped
// while the window works offline. Loaded by BrowserLader on first use.
#pragma once

#include "communication/internet/BrowserFabrik.h"

#include <QObject>

class OfflineSperre;
class QWebEngineProfile;

class WebEngineFabrik : public QObject, public BrowserFabrik
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOLVARIN_BROWSER_IID)
    Q_INTERFACES(BrowserFabrik)

public:
    WebEngineFabrik();
    ~WebEngineFabrik() override;

    std::unique_ptr<BrowserSeite> CreatePage(QWidget* parent) override;
    void SetOffline(bool offline) override;
    bool Offline() const override;

private:
    QWebEngineProfile* Profile();

    QWebEngineProfile* m_profile = nullptr;
    OfflineSperre* m_lock = nullptr;
};
