/*
 * Shows a document in the preview pane by letting an installed loader fill a QTextDocument and
 * painting its start scaled down. LoadFile decides whether the pane takes the file and records
 * that in the inherited m_active, which Draw checks and OnDestroyWnd clears. One loader serves all
 * panes and has to be set before LoadFile can succeed.
 */
#include "foundation/filedialogs/LTextPreview.h"

#include "foundation/FileHelpers.h"
#include "foundation/LWaitCursor.h"
#include "platform/DiskSpace.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>

namespace {

LTextPreview::Loader& InstalledLoader()
{
    static LTextPreview::Loader loader;
    return loader;
}

constexpr double Zoom = 0.65;

} // namespace

void LTextPreview::SetLoader(Loader loader)
{
    InstalledLoader() = std::move(loader);
}

bool LTextPreview::IsCandidate(const QString& path)
{
    static const QStringList refused = {
        QStringLiteral("EXE"), QStringLiteral("DLL"), QStringLiteral("OCX"), QStringLiteral("LIB"),
        QStringLiteral("GIF"), QStringLiteral("MP3"), QStringLiteral("SAV")};
    const QString extension = GetFileExtension(path).toUpper();
    if (extension.isEmpty() || refused.contains(extension))
        return false;
    const QFileInfo info(path);
    // The division drops the remainder, so 10485759 bytes still pass and 10485760 do not.
    return info.size() > 0 && info.size() / 1024 / 1024 < 10 && disk::HoldsReadableContent(path);
}

bool LTextPreview::LoadFile(const QString& path, bool alreadyTaken)
{
    // Cleared first, so that a refused file does not leave the previous document on show.
    m_active = false;
    if (alreadyTaken || path.isEmpty() || !InstalledLoader() || !IsCandidate(path))
        return false;
    LWaitCursor wait;
    m_document.clear();
    m_active = InstalledLoader()(path, m_document);
    return m_active;
}

bool LTextPreview::Draw(QPainter& painter, const QRect& rect)
{
    if (!m_active)
        return false;
    painter.fillRect(rect, Qt::white);
    painter.save();
    painter.setClipRect(rect);
    painter.translate(rect.topLeft() + QPoint(4, 4));
    painter.scale(Zoom, Zoom);
    // The painter is scaled, so lengths are divided by the zoom: a pane 408 pixels wide, less 4 on
    // each side, gives lines about 615 units long.
    m_document.setTextWidth((rect.width() - 8) / Zoom);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, (rect.width() - 8) / Zoom, (rect.height() - 8) / Zoom);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();
    return true;
}

void LTextPreview::OnDestroyWnd(QWidget*)
{
    m_active = false;
}
