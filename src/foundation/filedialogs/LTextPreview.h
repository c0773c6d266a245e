// The text pane of the file dialog: shows the start of the selected document at 65 per cent.
// The documents are read by a loader that the word processor installs; without one the pane
// takes no file.
#pragma once

#include "foundation/filedialogs/LFilePreview.h"

#include <QTextDocument>

#include <functional>

class LTextPreview : public LFilePreview
{
public:
    // Reads the document at the path into the text document; false when it cannot.
    using Loader = std::function<bool(const QString& path, QTextDocument& into)>;
    static void SetLoader(Loader loader);

    // True when the pane would try a file of this name and size: not empty, below 10 MB, and
    // none of the program, library, sound, GIF or backup extensions.
    static bool IsCandidate(const QString& path);

    bool LoadFile(const QString& path, bool alreadyTaken) override;
    bool Draw(QPainter& painter, const QRect& rect) override;
    void OnDestroyWnd(QWidget* previewWindow) override;

    const QTextDocument& Document() const { return m_document; }

private:
    QTextDocument m_document;
};
