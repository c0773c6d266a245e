// One card tab of a mask: its caption with the hotkey after "&", its place in the row of tabs
// above the form, and how it draws itself: raised and open towards its card while that card is
// shown, three pixels lower with a base line otherwise. The form and the mask designer draw
// their tabs with it.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

class KartenReiter
{
public:
    // card is the number that the card's fields carry (KARTE).
    KartenReiter(const QString& caption, int card, const QRect& rect, const QFont& font,
                 const QColor& color);

    int Card() const { return m_card; }
    QRect Rect() const { return m_rect; }
    QString Caption() const { return m_caption; }
    // The letter or digit after the first "&" in the caption, upper case; nothing when there is
    // none, after "&&" or for a caption shorter than two characters.
    QChar GetHotkey() const { return m_hotkey; }
    static QChar ParseHotkey(const QString& caption);

    // The card that is shown now; the tab beside it draws its edges around it.
    void SetActiveCard(int card) { m_activeCard = card; }
    bool IsActive() const { return m_activeCard == m_card; }
    // The tab's neighbours in the row: the tab left and right of it, -1 for none.
    void SetNeighbours(int left, int right)
    {
        m_leftCard = left;
        m_rightCard = right;
    }

    void Draw(QPainter& painter) const;

private:
    QString m_caption;
    int m_card;
    QRect m_rect;
    QFont m_font;
    QColor m_color;
    QChar m_hotkey;
    int m_activeCard = -1;
    int m_leftCard = -1;
    int m_rightCard = -1;
};
