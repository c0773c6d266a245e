#include "appointments/TerminNotizEdit.h"

#include "foundation/Messages.h"
#include "resources/texts/Exchange.h"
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
    if ((event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) && !MayCopy()) {
        event->accept();
        ShowMessageById(text::NoRightToExport);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TerminNotizEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!MayCopy()) {
        for (QAction* action : menu->actions()) {
            const QString name = action->objectName();
            if (name == u"edit-copy" || name == u"edit-cut")
                action->setEnabled(false);
        }
    }
    menu->exec(event->globalPos());
}

QMimeData* TerminNotizEdit::createMimeDataFromSelection() const
{
    // A drag carries nothing out without the right.
    if (!MayCopy())
        return new QMimeData;
    return QPlainTextEdit::createMimeDataFromSelection();
}
