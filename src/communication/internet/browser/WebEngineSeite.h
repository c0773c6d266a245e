// One browser page on a QWebEngineView.
#pragma once

#include "communication/internet/BrowserSeite.h"

#include <QPointer>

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

private:
    QPointer<QWebEngineView> m_view;
};
