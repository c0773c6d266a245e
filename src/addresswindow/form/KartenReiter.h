// One card tab of the address form: its caption, place and hotkey; it draws itself raised while
// its card is shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

class KartenReiter
{
public:
    KartenReiter(const QString& caption, int card, const QRect& rect, const QFont& font,
                 const QColor& color);

    int Card() const { return m_card; }
    QRect Rect() const { return m_rect; }
    QString Caption() const { return m_caption; }
    // The letter or digit after "&" in the caption, upper case; nothing when there is none.
    QChar GetHotkey() const;

    void Draw(QPainter& painter, bool active) const;

private:
    QString m_caption;
    int m_card;
    QRect m_rect;
    QFont m_font;
    QColor m_color;
};
