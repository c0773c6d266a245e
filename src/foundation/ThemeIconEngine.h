// An icon of the desktop's theme that is looked up only when it is first drawn or measured.
// Finding a name among the theme's folders takes a while, and the program declares an icon for
// each of its commands, most of which nobody sees before their menu opens; so the start-up
// looks up only those that its first painting shows. Any other icon that is slow to make and
// seldom shown can wait for its first use the same way.
#pragma once

#include <QIconEngine>

#include <functional>
#include <optional>

class ThemeIconEngine : public QIconEngine
{
public:
    explicit ThemeIconEngine(QString name, std::function<QIcon()> make = {});

    // The theme's icon of that name, looked up on first use.
    static QIcon Icon(const QString& name);
    // The icon that make returns, made on first use.
    static QIcon Later(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    const QIcon& Resolved();

    QString m_name;
    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};
