// A web server on loopback for the tests of the internet window: every request is answered with
// the page that the test's function makes for its path, and the paths asked for are kept.
#pragma once

#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class Seitenserver : public QTcpServer
{
public:
    using Seite = std::function<QByteArray(const QByteArray& path)>;
    explicit Seitenserver(Seite page);

    // The address of the path on this server.
    QUrl Url(const QString& path) const;

    QStringList paths;

private:
    Seite m_page;
};
