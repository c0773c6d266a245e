/*
 * Draws a wrapped text on a filled background inside an optional frame, and measures it with the
 * same wrapping so that layouts can give it the height it needs. The setters store a value, ask
 * for a repaint or new layout where needed, and return the label so that calls can be chained. The
 * blink timer only flips m_blinkVisible, which paintEvent reads; the size stays the same while the
 * text is hidden.
 */
#include "foundation/controls/labels/LLinkLabel.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

LLinkLabel::LLinkLabel(const QString& text, QWidget* parent)
    : QFrame(parent)
    , m_text(text)
{
    m_blink.setInterval(500);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_blinkVisible = !m_blinkVisible;
        update();
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

LLinkLabel& LLinkLabel::SetBkColor(const QColor& colour)
{
    m_background = colour;
    update();
    return *this;
}

LLinkLabel& LLinkLabel::SetTextColor(const QColor& colour)
{
    m_textColour = colour;
    update();
    return *this;
}

LLinkLabel& LLinkLabel::SetText(const QString& text)
{
    m_text = text;
    // The size hints are measured from the text, so the layout has to ask for them again.
    updateGeometry();
    update();
    return *this;
}

LLinkLabel& LLinkLabel::SetBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    return *this;
}

LLinkLabel& LLinkLabel::FlashText(bool on)
{
    // Set in both cases: stopping in the dark half of a blink would otherwise leave the text
    // hidden.
    m_blinkVisible = true;
    if (on)
        m_blink.start();
    else
        m_blink.stop();
    update();
    return *this;
}

LLinkLabel& LLinkLabel::SetLink(bool link, bool openWithShell)
{
    m_link = link;
    m_openWithShell = openWithShell;
    return *this;
}

LLinkLabel& LLinkLabel::SetAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
    return *this;
}

namespace {

// Room between the frame and the text.
constexpr int Padding = 4;

} // namespace

int LLinkLabel::heightForWidth(int width) const
{
    // Frame and padding on both sides: with a frame of 1 this is 2 * (1 + 4) = 10. A width below
    // the margin is measured as 1.
    const int margin = 2 * (frameWidth() + Padding);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - margin), 4000),
                                                  Qt::AlignLeft | Qt::TextWordWrap, m_text);
    return text.height() + margin;
}

QSize LLinkLabel::sizeHint() const
{
    // Long hints wrap at a comfortable line length rather than widening the dialog.
    const int margin = 2 * (frameWidth() + Padding);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 360, 4000),
                                                  Qt::AlignLeft | Qt::TextWordWrap, m_text);
    // The margin added here is taken off again in heightForWidth, so the height is measured at the
    // very width the text wrapped to.
    return {text.width() + margin, heightForWidth(text.width() + margin)};
}

QSize LLinkLabel::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("...")),
            fontMetrics().height() + 2 * frameWidth()};
}

void LLinkLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(),
                     m_background.isValid() ? m_background : palette().color(QPalette::Window));
    const QRect area = contentsRect().adjusted(Padding, Padding, -Padding, -Padding);
    if (m_blinkVisible && !m_text.isEmpty()) {
        painter.setFont(font());
        Qt::Alignment alignment = m_alignment;
        // Text of several lines that is centred both ways moves to the top and stays centred
        // horizontally. Only line breaks in the text count, not lines that come from wrapping.
        if (alignment & Qt::AlignHCenter && alignment & Qt::AlignVCenter && m_text.contains(u'\n'))
            alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        const QColor colour =
            m_textColour.isValid() ? m_textColour : palette().color(QPalette::WindowText);
        painter.setPen(colour);
        painter.drawText(area, int(alignment) | Qt::TextWordWrap, m_text);
    }
    // QFrame paints with a painter of its own, and a widget takes only one active painter at a
    // time. The frame comes last because the background fill covers the whole rectangle.
    painter.end();
    QFrame::paintEvent(event);
}

void LLinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_link && event->button() == Qt::LeftButton) {
        if (m_openWithShell) {
            const QString target = m_text.trimmed();
            // An existing file is tried first, so that a path is not read as a web address;
            // fromUserInput also accepts an address without its scheme.
            QDesktopServices::openUrl(QFileInfo::exists(target) ? QUrl::fromLocalFile(target)
                                                                : QUrl::fromUserInput(target));
        } else {
            emit Clicked();
        }
    }
    QFrame::mousePressEvent(event);
}
