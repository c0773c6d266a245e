// The picture pane of the file dialog: shows the selected picture shrunk to the pane with its
// aspect ratio kept, never enlarged.
#pragma once

#include "foundation/filedialogs/LFilePreview.h"
#include "foundation/picture/LPicture.h"

#include <QSize>

// The size fitted into the bounds with its aspect ratio kept, never enlarged, and centred.
QRect FitRectKeepAspect(const QSize& size, const QRect& bounds);

class LPicturePreview : public LFilePreview
{
public:
    bool LoadFile(const QString& path, bool alreadyTaken) override;
    bool Draw(QPainter& painter, const QRect& rect) override;
    void OnDestroyWnd(QWidget* previewWindow) override;

    const LPicture& Picture() const { return m_picture; }

private:
    LPicture m_picture;
};
