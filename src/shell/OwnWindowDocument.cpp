#include "shell/OwnWindowDocument.h"

#include "resources/commands/Application.h"
#include "shell/Documents.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

OwnWindowDocument::OwnWindowDocument(QWidget& window, DocumentKind kind)
    : m_window(window)
    , m_kind(kind)
{
    m_window.installEventFilter(this);
    // Closed by the key that closes every window of the program, as the program's own windows are.
    auto* close = new QAction(&m_window);
    close->setShortcut(QKeySequence(QString::fromLatin1(command::Close.keys)));
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &m_window, &QWidget::close);
    m_window.addAction(close);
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
    // Escape that no control of the window wanted closes it, as it closes the program's other
    // windows beside the main window, its dialogs that stay open while one works.
    if (watched == &m_window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            m_window.close();
            return true;
        }
    }
    // Open from its showing to its closing; a window minimised by the desktop (which hides it
    // on its own) stays open.
    if (watched == &m_window && event->type() == QEvent::Show)
        Documents::Add(this);
    else if (watched == &m_window && event->type() == QEvent::Hide && !event->spontaneous())
        Documents::Remove(this);
    return QObject::eventFilter(watched, event);
}
