// A picture held in memory: loaded from and saved to a file, drawn through a cached pixmap, and
// changed in steps that can be undone and redone. The form background, the picture window and
// the preview of the file dialogs each hold one.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <deque>

class QPainter;

class LPicture
{
public:
    LPicture();

    bool IsValid() const { return !m_image.isNull(); }
    const QImage& Image() const { return m_image; }
    // The file the picture was last loaded from or saved to.
    const QString& FileName() const { return m_fileName; }

    // 0 when the file was read; -1 otherwise, with the picture as it was and a message only when
    // reportErrors is set.
    int LoadFile(const QString& path, bool reportErrors);
    // 0 when one image came from the first scanner or camera, with the wait cursor meanwhile;
    // -1 with the picture as it was when it failed, and a beep when there is no scanner at all.
    int Scan();
    // 0 when the file was written in the format code; -1 otherwise (nothing is reported).
    int SaveFile(const QString& path, int formatCode);
    // The result of the last load or save: 0 or -1.
    int LastResult() const { return m_lastResult; }

    void DeleteImage();
    // Width and height in pixels, and the bits per pixel; 0, or -1 unless both are positive.
    int GetDimensions(int* width, int* height, int* bitsPerPixel = nullptr) const;
    // The bits per pixel the picture itself has, not those of the form it is held in: an RGB
    // picture without alpha has 24 (or 48) though each pixel takes 32 (or 64) in memory, a
    // palette of 16 colours has 4.
    static int BitsPerPixel(const QImage& image);

    // Paints the image stretched into the rectangle, or unscaled at the point; false without an
    // image.
    bool StretchDraw(QPainter& painter, const QRect& target);
    bool DrawDIB(QPainter& painter, const QPoint& at);
    // Forgets the pixmap built for the screen, so the next painting builds it again.
    void FreeDisplayCache();

    // Replaces the image without an undo step, as loading does.
    void AssignImage(const QImage& image);

    // Replaces the image as one step that Undo takes back; the oldest step goes when more than
    // the undo depth are kept.
    void ChangeImage(const QImage& changed);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    bool Undo();
    bool Redo();
    void SetUndoDepth(int depth);
    int UndoDepth() const { return m_undoDepth; }
    // True when the image differs from the one last loaded or saved.
    bool IsModified() const { return m_changesSinceSave != 0; }

private:
    void Replace(const QImage& image);

    QImage m_image;
    QPixmap m_displayCache;
    QString m_fileName;
    int m_lastResult = 0;
    int m_undoDepth = 4;
    std::deque<QImage> m_undo;
    std::deque<QImage> m_redo;
    // Steps done since the saved state, negative after undoing past it; unreachable once the
    // saved state has fallen off the undo stack.
    int m_changesSinceSave = 0;
};
