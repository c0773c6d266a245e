/*
 * Puts off making an icon until its picture, its sizes or its null state are asked for. Resolved
 * is the one place where the real icon comes into being; the drawing and measuring methods go
 * through it and hand their work on. Icon and Later each wrap a new engine in a QIcon, which takes
 * ownership of it.
 */
#include "foundation/ThemeIconEngine.h"

ThemeIconEngine::ThemeIconEngine(QString name, std::function<QIcon()> make)
    : m_name(std::move(name))
    , m_make(std::move(make))
{}

QIcon ThemeIconEngine::Icon(const QString& name)
{
    return QIcon(new ThemeIconEngine(name));
}

QIcon ThemeIconEngine::Later(std::function<QIcon()> make)
{
    return QIcon(new ThemeIconEngine(QString(), std::move(make)));
}

const QIcon& ThemeIconEngine::Resolved()
{
    // A null result is kept as well, so a name that the theme lacks is not looked up again.
    if (!m_icon)
        m_icon = m_make ? m_make() : QIcon::fromTheme(m_name);
    return *m_icon;
}

void ThemeIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state)
{
    Resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap ThemeIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Resolved().pixmap(size, 1.0, mode, state);
}

QPixmap ThemeIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                      qreal scale)
{
    // The size comes in device pixels; the icon asks for it in its own.
    return Resolved().pixmap(size / scale, scale, mode, state);
}

QSize ThemeIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Resolved().actualSize(size, mode, state);
}

QList<QSize> ThemeIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Resolved().availableSizes(mode, state);
}

QString ThemeIconEngine::iconName()
{
    // Answers without resolving the icon. Icons from Later have an empty name.
    return m_name;
}

bool ThemeIconEngine::isNull()
{
    return Resolved().isNull();
}

QIconEngine* ThemeIconEngine::clone() const
{
    // The copy takes along an icon already resolved; otherwise it resolves its own on first use.
    return new ThemeIconEngine(*this);
}
