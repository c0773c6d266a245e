/*
 * Paints the strip from a single string, which SplitCaption divides on each paint. The right-hand
 * text is drawn first, since its width decides how much room the title has before it is cut with
 * an ellipsis.
 */
#include "foundation/controls/launcher/LCaptionButton.h"

#include <QLinearGradient>
#include <QPainter>

LCaptionButton::LCaptionButton(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LCaptionButton::SetText(const QString& text)
{
    m_text = text;
    update();
}

std::pair<QString, QString> LCaptionButton::SplitCaption(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    // A tab at the very start does not split: the whole text is the title, and paintEvent shows
    // the tab as a space. Only the first tab splits; later ones stay in the right-hand text.
    if (tab <= 0)
        return {text, {}};
    return {text.left(tab), text.mid(tab + 1)};
}

QSize LCaptionButton::sizeHint() const
{
    QFont bold = font();
    bold.setBold(true);
    return {120, QFontMetrics(bold).height() + 8};
}

void LCaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_text.isEmpty()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, QColor(0, 0, 0));
    gradient.setColorAt(1, QColor(0xC0, 0xC0, 0xC0));
    painter.fillRect(rect(), gradient);
    const auto [title, right] = SplitCaption(m_text);
    painter.setPen(Qt::white);
    QRect area = rect().adjusted(6, 0, -4, 0);
    if (!right.isEmpty()) {
        painter.setFont(font());
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, right);
        // The title gives way to the right-hand text.
        area.setRight(area.right() - fontMetrics().horizontalAdvance(right) - 8);
    }
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QString shown = QFontMetrics(bold).elidedText(QString(title).replace(u'\t', u' '),
                                                        Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
