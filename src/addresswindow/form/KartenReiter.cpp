#include "addresswindow/form/KartenReiter.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

KartenReiter::KartenReiter(const QString& caption, int card, const QRect& rect, const QFont& font,
                           const QColor& color)
    : m_caption(caption)
    , m_card(card)
    , m_rect(rect)
    , m_font(font)
    , m_color(color)
{}

QChar KartenReiter::GetHotkey() const
{
    for (qsizetype i = 0; i + 1 < m_caption.size(); ++i) {
        if (m_caption[i] == u'&' && m_caption[i + 1] != u'&' && m_caption[i + 1].isLetterOrNumber())
            return m_caption[i + 1].toUpper();
    }
    return {};
}

void KartenReiter::Draw(QPainter& painter, bool active) const
{
    const QPalette palette = QApplication::palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRect shape = m_rect;
    if (!active)
        shape.adjust(0, 3, 0, 0);
    QPainterPath path;
    path.moveTo(shape.bottomLeft() + QPointF(0, 1));
    path.lineTo(shape.left(), shape.top() + 4);
    path.quadTo(shape.left(), shape.top(), shape.left() + 4, shape.top());
    path.lineTo(shape.right() - 4, shape.top());
    path.quadTo(shape.right(), shape.top(), shape.right(), shape.top() + 4);
    path.lineTo(shape.right(), shape.bottom() + 1);
    painter.fillPath(path,
                     active ? palette.color(QPalette::Base) : palette.color(QPalette::Button));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawPath(path);
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(shape, Qt::AlignCenter | Qt::TextShowMnemonic, m_caption);
    painter.restore();
}
