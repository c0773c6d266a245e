// A pane of the file dialog's preview: the dialog hands it the selected file and asks it to
// paint; the first pane that takes a file shows it.
#pragma once

#include <QRect>
#include <QString>

class LFileDialog;
class QPainter;
class QWidget;

class LFilePreview
{
public:
    virtual ~LFilePreview() = default;

    // Takes the file for preview; alreadyTaken is true when an earlier pane accepted it. An
    // empty path clears the pane.
    virtual bool LoadFile(const QString& path, bool alreadyTaken) = 0;
    // Paints the preview into the rectangle; false when the pane has nothing to show.
    virtual bool Draw(QPainter& painter, const QRect& rect) = 0;
    virtual void OnSize() {}
    virtual void OnShow(bool /*shown*/) {}
    virtual void OnCreateWnd(QWidget* /*previewWindow*/) {}
    virtual void OnDestroyWnd(QWidget* /*previewWindow*/) {}

    // True while the pane holds a file it can show.
    bool IsActive() const { return m_active; }
    void SetOwner(LFileDialog* owner) { m_owner = owner; }

protected:
    LFileDialog* m_owner = nullptr;
    bool m_active = false;
};
