/*
 * Holds back a note's text from copy keys, the context menu and drags when the user lacks the
 * export right, and leaves other editing to QPlainTextEdit.
 */
#include "appointments/TerminNotizEdit.h"

#include "foundation/Messages.h"
#include "resources/texts/Exchange.h"
#include "shell/RightRefusal.h"
#include "shell/Session.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

bool MayCopy()
{
    return Session::Current().Has(Right::Export);
}

} // namespace

void TerminNotizEdit::keyPressEvent(QKeyEvent* event)
{
    if (RefusedCopyKey(*event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TerminNotizEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    GreyCopyEntries(*menu);
    menu->exec(event->globalPos());
}

// Qt asks here for copy, cut and drag alike. The empty object offers no formats, and the caller
// takes ownership of it.
QMimeData* TerminNotizEdit::createMimeDataFromSelection() const
{
    // A drag carries nothing out without the right.
    if (!MayCopy())
        return new QMimeData;
    return QPlainTextEdit::createMimeDataFromSelection();
}
