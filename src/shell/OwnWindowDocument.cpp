#include "shell/OwnWindowDocument.h"

#include "shell/Documents.h"

#include <QEvent>
#include <QWidget>

OwnWindowDocument::OwnWindowDocument(QWidget& window, DocumentKind kind)
    : m_window(window)
    , m_kind(kind)
{
    m_window.installEventFilter(this);
}

OwnWindowDocument::~OwnWindowDocument()
{
    Documents::Remove(this);
}

bool OwnWindowDocument::CloseFile(bool)
{
    // Such a window keeps nothing that asks to be saved.
    return m_window.close();
}

bool OwnWindowDocument::eventFilter(QObject* watched, QEvent* event)
{
    // Open from its showing to its closing; a window minimised by the desktop (which hides it
    // on its own) stays open.
    if (watched == &m_window && event->type() == QEvent::Show)
        Documents::Add(this);
    else if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous())
        Documents::Remove(this);
    return QObject::eventFilter(watched, event);
}
