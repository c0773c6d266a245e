#include "foundation/controls/ToolBarKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QToolBar>

namespace toolbarkeys {

namespace {

// Keys that reach a row of the bar: what its tools and boxes leave unanswered.
class RowKeys : public QObject
{
public:
    RowKeys(QToolBar& row, QWidget& control)
        : QObject(&row)
        , m_control(&control)
    {
        row.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_control)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_F6:
            if (mods & ~Qt::ShiftModifier)
                break;
            [[fallthrough]];
        case Qt::Key_Escape:
            m_control->setFocus(Qt::ShortcutFocusReason);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A tool button has no Return of its own.
            if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                button && static_cast<QWidget*>(watched)->isAncestorOf(button)) {
                button->click();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_control;
};

} // namespace

void Serve(const std::vector<QToolBar*>& rows, QWidget& control)
{
    QWidget* previous = &control;
    for (QToolBar* row : rows) {
        new RowKeys(*row, control);
        for (QAction* action : row->actions()) {
            QWidget* tool = row->widgetForAction(action);
            if (!tool)
                continue;
            if (auto* button = qobject_cast<QAbstractButton*>(tool)) {
                // Qt's tool buttons take no focus at all.
                button->setFocusPolicy(Qt::TabFocus);
                QObject::connect(button, &QAbstractButton::clicked, &control,
                                 [&control] { control.setFocus(Qt::OtherFocusReason); });
            }
            if (!(tool->focusPolicy() & Qt::TabFocus))
                continue;
            QWidget::setTabOrder(previous, tool);
            previous = tool;
        }
    }
}

} // namespace toolbarkeys
