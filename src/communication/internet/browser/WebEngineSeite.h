// One browser page on a QWebEngineView.
#pragma once

#include "communication/internet/BrowserSeite.h"

#include <QPointer>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

class WebEngineSeite : public BrowserSeite
{
public:
    // offline points at the plug-in's switch, which outlives every page.
    WebEngineSeite(QWebEngineProfile* profile, const bool* offline, QWidget* parent);
    ~WebEngineSeite() override;

    QWidget* Widget() override;
    void Load(const QUrl& url) override;
    QUrl Url() const override;
    QString Title() const override;
    void ReadSource(std::function<void(const QString&)> done) override;
    bool CanGoBack() const override;
    bool CanGoForward() const override;
    void Trigger(Aktion aktion) override;
    void Print(QPrinter& printer, std::function<void(bool)> done) override;
    void SaveAs(const QString& path, std::function<void(bool)> done) override;
    bool Saving() const override { return *m_saving > 0; }

private:
    QPointer<QWebEngineView> m_view;
    // Saves begun and not yet ended; shared with their downloads, which may outlive the page.
    std::shared_ptr<int> m_saving = std::make_shared<int>(0);
};
