#include "addresswindow/form/MaskenElement.h"

#include "addresswindow/fields/FieldStyle.h"
#include "foundation/Drawing.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

MaskenElement::MaskenElement(const MaskObject& object)
    : m_object(object)
{
    if (object.kind == MaskKind::Picture && !object.text.trimmed().isEmpty())
        LoadPicture(object.text.trimmed());
}

bool MaskenElement::LoadPicture(const QString& path)
{
    QImage image(path);
    if (image.isNull()) {
        ReleasePicture();
        return false;
    }
    m_picture = std::move(image);
    m_picturePath = path;
    return true;
}

void MaskenElement::ReleasePicture()
{
    m_picture = QImage();
    m_picturePath.clear();
}

void MaskenElement::Draw(QPainter& painter) const
{
    const QRect rect = m_object.rect;
    painter.save();
    if (m_object.kind != MaskKind::GroupFrame && m_object.type == 0)
        painter.fillRect(rect, m_object.fillColor);
    switch (m_object.kind) {
    case MaskKind::Label: {
        painter.setFont(FieldStyle::FontOf(m_object));
        painter.setPen(m_object.fontName.trimmed().isEmpty() ? QColor(Qt::black)
                                                             : m_object.textColor);
        const int align[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        const int horizontal = align[qBound(0, m_object.decimals, 3)];
        painter.drawText(rect.adjusted(2, 0, -2, 0),
                         horizontal | Qt::AlignVCenter | Qt::TextWordWrap, m_object.text.trimmed());
        break;
    }
    case MaskKind::GroupFrame: {
        const QFont font = FieldStyle::FontOf(m_object);
        const QFontMetrics metrics(font);
        const QRect box = rect.adjusted(0, metrics.height() / 2, -1, -1);
        painter.setPen(QApplication::palette().color(QPalette::Mid));
        painter.drawRoundedRect(box, 3, 3);
        const QString caption = m_object.text.trimmed();
        if (!caption.isEmpty()) {
            const QRect label(rect.left() + 8, rect.top(), metrics.horizontalAdvance(caption) + 8,
                              metrics.height());
            painter.fillRect(label, QApplication::palette().color(QPalette::Window));
            painter.setFont(font);
            painter.setPen(m_object.fontName.trimmed().isEmpty() ? QColor(Qt::black)
                                                                 : m_object.textColor);
            painter.drawText(label, Qt::AlignCenter, caption);
        }
        break;
    }
    case MaskKind::Picture:
    case MaskKind::PictureField:
        DrawPicture(painter);
        break;
    default:
        break;
    }
    DrawBorder(painter);
    painter.restore();
}

void MaskenElement::DrawPicture(QPainter& painter) const
{
    const QRect rect = m_object.rect;
    if (m_picture.isNull()) {
        if (m_object.kind == MaskKind::PictureField) {
            painter.setPen(QPen(QApplication::palette().color(QPalette::Mid), 1, Qt::DashLine));
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        return;
    }
    switch (m_object.decimals) {
    case 1: // full size: the picture fills the element
        painter.drawImage(rect, m_picture);
        break;
    case 2: // original size, from the top-left corner
        painter.setClipRect(rect);
        painter.drawImage(rect.topLeft(), m_picture);
        break;
    default: { // scaled to fit, keeping its proportions (with a frame when 3)
        const QRect inner = m_object.decimals == 3 ? rect.adjusted(3, 3, -3, -3) : rect;
        QSize size = m_picture.size();
        size.scale(inner.size(), Qt::KeepAspectRatio);
        const QRect target(inner.center() - QPoint(size.width() / 2, size.height() / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_picture);
        break;
    }
    }
}

void MaskenElement::DrawBorder(QPainter& painter) const
{
    const QRect rect = m_object.rect.adjusted(0, 0, -1, -1);
    const QPalette palette = QApplication::palette();
    const QString style = m_object.frame.trimmed();
    if (style == QStringLiteral("1") || style == QStringLiteral("Y") ||
        style == QStringLiteral("2")) {
        const bool sunken = style != QStringLiteral("2");
        painter.setPen(sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::Light));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Dark));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    } else if (style == QStringLiteral("3") || style == QStringLiteral("4")) {
        painter.setPen(QPen(GetStandardColor(m_object.borderColor), qMax(1, m_object.borderWidth)));
        if (style == QStringLiteral("4")) {
            painter.drawRect(rect.adjusted(0, 0, -2, -2));
            painter.fillRect(QRect(rect.left() + 3, rect.bottom() - 1, rect.width() - 2, 2),
                             palette.color(QPalette::Shadow));
            painter.fillRect(QRect(rect.right() - 1, rect.top() + 3, 2, rect.height() - 2),
                             palette.color(QPalette::Shadow));
        } else {
            if (m_object.borderTop)
                painter.drawLine(rect.topLeft(), rect.topRight());
            if (m_object.borderBottom)
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            if (m_object.borderLeft)
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
            if (m_object.borderRight)
                painter.drawLine(rect.topRight(), rect.bottomRight());
        }
    }
}
