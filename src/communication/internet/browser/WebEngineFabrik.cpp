#include "communication/internet/browser/WebEngineFabrik.h"

#include "communication/internet/browser/WebEngineSeite.h"

#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include <unistd.h>

// Stops every request to the network while the window works offline.
class OfflineSperre : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    bool offline = false;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (offline && (scheme == u"http" || scheme == u"https" || scheme == u"ws" ||
                        scheme == u"wss" || scheme == u"ftp"))
            info.block(true);
    }
};

WebEngineFabrik::WebEngineFabrik()
{
    // The browser's sandbox cannot start for the root user; there alone it is switched off.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

WebEngineFabrik::~WebEngineFabrik() = default;

QWebEngineProfile* WebEngineFabrik::Profile()
{
    if (!m_profile) {
        // The pages of the program keep no cookies or history on disk between runs.
        m_profile = new QWebEngineProfile(this);
        m_lock = new OfflineSperre(this);
        m_profile->setUrlRequestInterceptor(m_lock);
    }
    return m_profile;
}

std::unique_ptr<BrowserSeite> WebEngineFabrik::CreatePage(QWidget* parent)
{
    Profile();
    return std::make_unique<WebEngineSeite>(m_profile, &m_lock->offline, parent);
}

void WebEngineFabrik::SetOffline(bool offline)
{
    Profile();
    m_lock->offline = offline;
}

bool WebEngineFabrik::Offline() const
{
    return m_lock && m_lock->offline;
}
