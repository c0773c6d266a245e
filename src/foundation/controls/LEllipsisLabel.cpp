/*
 * Keeps the full text and shortens it afresh for the present width whenever it is painted.
 * Painting and the tool tip both use ShownText, so the tip appears just when the painted text
 * differs from the full one.
 */
#include "foundation/controls/LEllipsisLabel.h"

#include "foundation/Drawing.h"

#include <QPainter>

LEllipsisLabel::LEllipsisLabel(bool pathEllipsis, QWidget* parent)
    : QFrame(parent)
    , m_pathEllipsis(pathEllipsis)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LEllipsisLabel::SetText(const QString& text)
{
    m_text = text;
    // The size hint depends on the text, so the layout has to ask again.
    updateGeometry();
    update();
    UpdateToolTip();
}

void LEllipsisLabel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdateToolTip();
}

void LEllipsisLabel::UpdateToolTip()
{
    // An empty string removes the tip when the text fits.
    setToolTip(ShownText() == m_text ? QString() : m_text.trimmed());
}

QString LEllipsisLabel::ShownText() const
{
    const int width = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(m_text) <= width)
        return m_text;
    if (!m_pathEllipsis)
        return FitTextToWidth(metrics, m_text, width);
    // Keeps the start and the file name; the folders in between give way first.
    const qsizetype slash = qMax(m_text.lastIndexOf(u'/'), m_text.lastIndexOf(u'\\'));
    const QString name = slash >= 0 ? m_text.mid(slash) : m_text;
    QString head = slash >= 0 ? m_text.left(slash) : QString();
    const QString mark = QStringLiteral("...");
    // Shortens the folders from their end: "C:/Daten/Bilder/a.jpg" may become "C:/Dat.../a.jpg",
    // the name keeping its slash.
    while (!head.isEmpty() && metrics.horizontalAdvance(head + mark + name) > width)
        head.chop(1);
    // With nothing left of the folders, the name itself is cut to the width.
    if (head.isEmpty())
        return FitTextToWidth(metrics, mark + name, width);
    return head + mark + name;
}

QSize LEllipsisLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return QSize(metrics.horizontalAdvance(m_text) + 2 * frameWidth(), metrics.height() + 4);
}

QSize LEllipsisLabel::minimumSizeHint() const
{
    // Room for the dots alone lets a layout make the label narrower than its text.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("...")) + 2 * frameWidth(),
                 fontMetrics().height() + 4);
}

void LEllipsisLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The text starts where a label's does, in line with the values of the labels around it.
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ShownText());
}
