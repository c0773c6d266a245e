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
    updateGeometry();
    update();
    return *this;
}

namespace {

template <typename Change>
void ChangeFont(QWidget& widget, Change change)
{
    QFont font = widget.font();
    change(font);
    widget.setFont(font);
    widget.updateGeometry();
    widget.update();
}

} // namespace

LLinkLabel& LLinkLabel::SetFontBold(bool on)
{
    ChangeFont(*this, [on](QFont& font) { font.setBold(on); });
    return *this;
}

LLinkLabel& LLinkLabel::SetFontName(const QString& face)
{
    ChangeFont(*this, [&face](QFont& font) { font.setFamilies({face}); });
    return *this;
}

LLinkLabel& LLinkLabel::SetFontUnderline(bool on)
{
    ChangeFont(*this, [on](QFont& font) { font.setUnderline(on); });
    return *this;
}

LLinkLabel& LLinkLabel::SetFontItalic(bool on)
{
    ChangeFont(*this, [on](QFont& font) { font.setItalic(on); });
    return *this;
}

LLinkLabel& LLinkLabel::SetFontSize(int pixels)
{
    ChangeFont(*this, [pixels](QFont& font) { font.setPixelSize(std::max(1, pixels)); });
    return *this;
}

LLinkLabel& LLinkLabel::SetSunken(bool on)
{
    setFrameStyle(on ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
    return *this;
}

LLinkLabel& LLinkLabel::SetBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    return *this;
}

LLinkLabel& LLinkLabel::SetTransparent(bool on)
{
    m_transparent = on;
    update();
    return *this;
}

LLinkLabel& LLinkLabel::FlashText(bool on)
{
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

LLinkLabel& LLinkLabel::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
    return *this;
}

LLinkLabel& LLinkLabel::SetFont3D(bool on, bool downRight)
{
    m_3d = on;
    m_3dDownRight = downRight;
    update();
    return *this;
}

LLinkLabel& LLinkLabel::SetRotationAngle(int degrees, bool rotated)
{
    m_angle = degrees;
    m_rotated = rotated;
    update();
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
    if (!m_transparent)
        painter.fillRect(rect(),
                         m_background.isValid() ? m_background : palette().color(QPalette::Window));
    const QRect area = contentsRect().adjusted(Padding, Padding, -Padding, -Padding);
    if (m_blinkVisible && !m_text.isEmpty()) {
        painter.setFont(font());
        Qt::Alignment alignment = m_alignment;
        if (alignment & Qt::AlignHCenter && alignment & Qt::AlignVCenter && m_text.contains(u'\n'))
            alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        const QColor colour =
            m_textColour.isValid() ? m_textColour : palette().color(QPalette::WindowText);
        if (m_rotated) {
            painter.translate(rect().center());
            painter.rotate(-m_angle);
            painter.setPen(colour);
            const QRect box = painter.fontMetrics().boundingRect(m_text);
            painter.drawText(-box.width() / 2, painter.fontMetrics().ascent() / 2, m_text);
        } else {
            if (m_3d) {
                painter.setPen(Qt::white);
                const int offset = m_3dDownRight ? 1 : -1;
                painter.drawText(area.translated(offset, offset), int(alignment) | Qt::TextWordWrap,
                                 m_text);
            }
            painter.setPen(colour);
            painter.drawText(area, int(alignment) | Qt::TextWordWrap, m_text);
        }
    }
    painter.end();
    QFrame::paintEvent(event);
}

void LLinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_link && event->button() == Qt::LeftButton) {
        if (m_openWithShell) {
            const QString target = m_text.trimmed();
            QDesktopServices::openUrl(QFileInfo::exists(target) ? QUrl::fromLocalFile(target)
                                                                : QUrl::fromUserInput(target));
        } else {
            emit Clicked();
        }
    }
    QFrame::mousePressEvent(event);
}
