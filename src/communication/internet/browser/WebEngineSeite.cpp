#include "communication/internet/browser/WebEngineSeite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>

namespace {

// A link that asks for a new window opens in the page it was clicked in: the window has one
// page per service. The new page only learns the address and hands it over.
// While the window works offline the page shown stays: a link, a reload or a new address
// does not replace it with the browser's error page.
class EineSeite : public QWebEnginePage
{
public:
    EineSeite(QWebEngineProfile* profile, const bool* offline, QObject* parent)
        : QWebEnginePage(profile, parent)
        , m_offline(offline)
    {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        const QString scheme = url.scheme();
        return !(isMainFrame && *m_offline &&
                 (scheme == u"http" || scheme == u"https" || scheme == u"ftp"));
    }

    QWebEnginePage* createWindow(WebWindowType) override
    {
        auto* opened = new QWebEnginePage(profile(), this);
        connect(opened, &QWebEnginePage::urlChanged, this, [this, opened](const QUrl& url) {
            if (url.isEmpty())
                return;
            setUrl(url);
            opened->deleteLater();
        });
        return opened;
    }

private:
    const bool* m_offline;
};

} // namespace

WebEngineSeite::WebEngineSeite(QWebEngineProfile* profile, const bool* offline, QWidget* parent)
    : m_view(new QWebEngineView(parent))
{
    m_view->setPage(new EineSeite(profile, offline, m_view));
    QObject::connect(m_view, &QWebEngineView::loadProgress, m_view, [this](int percent) {
        if (onProgress)
            onProgress(percent);
    });
    QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
        if (onNavigated)
            onNavigated();
        if (onLoaded)
            onLoaded(ok);
    });
    // The history holds the new page once its address is committed, before it has loaded.
    QObject::connect(m_view, &QWebEngineView::urlChanged, m_view, [this] {
        if (onNavigated)
            onNavigated();
    });
    QObject::connect(m_view->page(), &QWebEnginePage::linkHovered, m_view,
                     [this](const QString& link) {
                         if (onStatus)
                             onStatus(link);
                     });
    QObject::connect(m_view, &QWebEngineView::titleChanged, m_view, [this] {
        if (onTitle)
            onTitle();
    });
}

WebEngineSeite::~WebEngineSeite()
{
    delete m_view;
}

QWidget* WebEngineSeite::Widget()
{
    return m_view;
}

void WebEngineSeite::Load(const QUrl& url)
{
    m_view->load(url);
}

QUrl WebEngineSeite::Url() const
{
    return m_view->url();
}

QString WebEngineSeite::Title() const
{
    // A page without a title of its own reports its address instead.
    const QString title = m_view->title();
    return title == m_view->url().toString(QUrl::RemoveScheme).mid(2) ||
                   title == m_view->url().toString() || title == m_view->url().toDisplayString()
               ? QString()
               : title;
}

void WebEngineSeite::ReadSource(std::function<void(const QString&)> done)
{
    m_view->page()->toHtml([done](const QString& html) { done(html); });
}

bool WebEngineSeite::CanGoBack() const
{
    return m_view->history()->canGoBack();
}

bool WebEngineSeite::CanGoForward() const
{
    return m_view->history()->canGoForward();
}

void WebEngineSeite::Trigger(Aktion aktion)
{
    static const QWebEnginePage::WebAction actions[] = {
        QWebEnginePage::Back,   QWebEnginePage::Forward,   QWebEnginePage::Stop,
        QWebEnginePage::Reload, QWebEnginePage::Cut,       QWebEnginePage::Copy,
        QWebEnginePage::Paste,  QWebEnginePage::SelectAll,
    };
    m_view->triggerPageAction(actions[int(aktion)]);
}

void WebEngineSeite::Print(QPrinter& printer, std::function<void(bool)> done)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(m_view, &QWebEngineView::printFinished, m_view,
                                   [connection, done](bool ok) {
                                       QObject::disconnect(*connection);
                                       done(ok);
                                   });
    m_view->print(&printer);
}

void WebEngineSeite::SaveAs(const QString& path, std::function<void(bool)> done)
{
    QWebEngineProfile* profile = m_view->page()->profile();
    auto connection = std::make_shared<QMetaObject::Connection>();
    ++*m_saving;
    // The browser writes the file in place and removes it when the write fails, and may report
    // a save that wrote nothing (a folder that takes no file) as complete: an older file waits
    // beside it under a hidden name until the new one is there.
    QString aside;
    if (QFileInfo(path).isFile()) {
        const QFileInfo target(path);
        aside = target.dir().filePath(QStringLiteral(".~") + target.fileName() + u'~');
        if (QFileInfo::exists(aside) ||
            std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()))
            aside.clear();
    }
    *connection = QObject::connect(
        profile, &QWebEngineProfile::downloadRequested, m_view,
        [connection, done, path, aside, saving = m_saving](QWebEngineDownloadRequest* download) {
            if (QDir::cleanPath(download->downloadDirectory() + u'/' +
                                download->downloadFileName()) != QDir::cleanPath(path))
                return;
            QObject::disconnect(*connection);
            QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged, download,
                             [download, done, path, aside, saving] {
                                 --*saving;
                                 // On a full disk the browser reports an empty file as
                                 // complete; no page is empty.
                                 const QFileInfo written(path);
                                 const bool saved =
                                     download->state() ==
                                         QWebEngineDownloadRequest::DownloadCompleted &&
                                     written.isFile() && written.size() > 0;
                                 if (!saved && written.isFile() && written.size() == 0)
                                     QFile::remove(path);
                                 if (!aside.isEmpty()) {
                                     if (saved)
                                         QFile::remove(aside);
                                     else
                                         std::rename(QFile::encodeName(aside).constData(),
                                                     QFile::encodeName(path).constData());
                                 }
                                 done(saved);
                             });
            download->accept();
        });
    m_view->page()->save(path, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}
