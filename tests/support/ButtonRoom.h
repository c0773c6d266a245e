// The push buttons of a window whose captions touch their edges: each shown button with a caption
// keeps an average character's room on either side of it inside the style's margins.
#pragma once

#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

inline QStringList CrampedButtons(const QWidget& window)
{
    QStringList cramped;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QString caption = button->text();
        caption.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        if (!button->isVisibleTo(&window) || caption.isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
        int room = metrics.horizontalAdvance(caption) + 2 * metrics.averageCharWidth();
        if (!button->icon().isNull())
            room += button->iconSize().width() + 4;
        if (inside.width() < room)
            cramped << caption + QStringLiteral(" (%1 of %2)").arg(inside.width()).arg(room);
    }
    return cramped;
}
