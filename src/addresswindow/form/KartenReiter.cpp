/*
 * Works out a card tab's hotkey and paints the tab. The constructor parses the hotkey once from
 * the caption. Draw takes the shown card and the neighbours from what the setters left, so a
 * change to them shows at the next Draw. It paints the edges first and the caption over them, and
 * hands the painter back in the state it came in.
 */
#include "addresswindow/form/KartenReiter.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

KartenReiter::KartenReiter(const QString& caption, int card, const QRect& rect, const QFont& font,
                           const QColor& color)
    : m_caption(caption)
    , m_card(card)
    , m_rect(rect)
    , m_font(font)
    , m_color(color)
    , m_hotkey(ParseHotkey(caption))
{}

QChar KartenReiter::ParseHotkey(const QString& caption)
{
    if (caption.size() < 2)
        return {};
    // The last character is left out of the search so that caption[amp + 1] exists: "Privat&"
    // gives no hotkey, "&Privat" gives P. Later ampersands are not looked at.
    const qsizetype amp = caption.left(caption.size() - 1).indexOf(u'&');
    if (amp < 0)
        return {};
    const QChar next = caption[amp + 1];
    const bool plain = (next >= u'a' && next <= u'z') || (next >= u'A' && next <= u'Z') ||
                       (next >= u'0' && next <= u'9');
    return plain ? next.toUpper() : QChar();
}

void KartenReiter::Draw(QPainter& painter) const
{
    const QPalette palette = QApplication::palette();
    const QColor highlight = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Mid);
    const QColor outer = palette.color(QPalette::Shadow);
    const bool active = IsActive();
    // The tab right of the shown one starts under its right edge; the one left of it ends
    // under its left edge.
    const bool rightOfActive = m_leftCard >= 0 && m_leftCard == m_activeCard;
    // The test for >= 0 keeps the -1 of a missing neighbour from matching the -1 that m_activeCard
    // holds until a card is set.
    const bool leftOfActive = m_rightCard >= 0 && m_rightCard == m_activeCard;

    const int x = m_rect.left(), y = m_rect.top(), w = m_rect.width(), h = m_rect.height();
    const int r = x + w;
    const int q = active ? 0 : 3;
    const int t = y + q;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(highlight);
    if (!rightOfActive) {
        painter.drawLine(x, t + 3, x + 3, t);
        painter.drawLine(x, t + 3, x, y + h - 3);
    }
    if (rightOfActive)
        painter.drawLine(x, t, r - 3, t);
    else if (leftOfActive)
        painter.drawLine(x + 3, t, r, t);
    else
        painter.drawLine(x + 3, t, r - 3, t);
    if (!leftOfActive) {
        painter.setPen(outer);
        painter.drawLine(r - 3, t, r - 1, t + 2);
        painter.drawLine(r - 1, t + 2, r - 1, y + h - 4);
        painter.setPen(shadow);
        painter.drawLine(r - 4, t, r - 2, t + 2);
        painter.drawLine(r - 2, t + 2, r - 2, y + h - 3);
    }
    if (!active) {
        painter.setPen(highlight);
        painter.drawLine(x, y + h - 3, r, y + h - 3);
    }

    QFont font = m_font;
    if (active)
        font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_color);
    const QFontMetrics metrics = painter.fontMetrics();
    // Measured after the bold font is set, and without the "&", which the mnemonic flag turns into
    // an underline.
    const QSize extent(metrics.horizontalAdvance(QString(m_caption).remove(u'&')),
                       metrics.height());
    QRect caption(QPoint(x + (w - extent.width()) / 2, y + (h - extent.height()) / 2), extent);
    if (caption.width() > w - 2 * q) {
        // setLeft keeps the right edge, so the width has to be set after it. An unshown tab 80
        // pixels wide leaves 74 for the caption; a longer one starts at the left and is cut by the
        // clip.
        caption.setLeft(x + q);
        caption.setWidth(w - 2 * q);
    }
    if (caption.height() > h - 9) {
        caption.setTop(y + 5);
        caption.setHeight(h - 9);
    }
    painter.setClipRect(caption);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, m_caption);
    painter.restore();
}
