/*
 * Loads the selected picture file and paints it centred on a button-coloured background, shrunk
 * where it is too large. LoadFile settles whether the pane is active, and Draw refuses to paint
 * until it is.
 */
#include "foundation/filedialogs/LPicturePreview.h"

#include "foundation/LWaitCursor.h"
#include "platform/DiskSpace.h"

#include <QPainter>
#include <QPalette>

QRect FitRectKeepAspect(const QSize& size, const QRect& bounds)
{
    const qint64 w = size.width(), h = size.height();
    const qint64 bw = bounds.width(), bh = bounds.height();
    qint64 width = w, height = h;
    if (w <= 0 || h <= 0)
        return QRect(bounds.topLeft(), QSize(0, 0));
    // Cross-multiplying finds the tighter side without fractions: 400x200 in 100x100 gives 20000 <
    // 40000, so width rules and the result is 100x50, 25 below the top. A smaller picture keeps
    // its size.
    if (bw * h < bh * w) {
        if (bw < w) {
            width = bw;
            height = bw * h / w;
        }
    } else if (bh < h) {
        width = bh * w / h;
        height = bh;
    }
    return QRect(int(bounds.left() + (bw - width) / 2), int(bounds.top() + (bh - height) / 2),
                 int(width), int(height));
}

bool LPicturePreview::LoadFile(const QString& path, bool alreadyTaken)
{
    // Cleared first, so a file taken by an earlier pane leaves the old image undrawn.
    m_active = false;
    // A device or a file of the kernel's views could keep the dialog waiting for its bytes.
    if (!alreadyTaken && disk::HoldsReadableContent(path)) {
        LWaitCursor wait;
        m_picture.DeleteImage();
        m_active = m_picture.LoadFile(path, false) == 0 && m_picture.IsValid();
    }
    return m_active;
}

bool LPicturePreview::Draw(QPainter& painter, const QRect& rect)
{
    if (!m_active || !m_picture.IsValid())
        return false;
    const QRect fitted = FitRectKeepAspect(m_picture.Image().size(), rect);
    painter.fillRect(rect, QPalette().color(QPalette::Button));
    m_picture.StretchDraw(painter, fitted);
    return true;
}

void LPicturePreview::OnDestroyWnd(QWidget*)
{
    m_picture.DeleteImage();
}
