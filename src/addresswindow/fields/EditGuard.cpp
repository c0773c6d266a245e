#include "addresswindow/fields/EditGuard.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class EditGuard : public QObject
{
public:
    EditGuard(QWidget& control, int index, FieldKeys::Kind kind, std::function<bool(int)> refused)
        : QObject(&control)
        , m_index(index)
        , m_kind(kind)
        , m_refused(std::move(refused))
    {
        Watch(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (FieldKeys::ChangesValue(*static_cast<QKeyEvent*>(event), m_kind) &&
                m_refused(m_index))
                return true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click ticks a check box; an edit's click only places the caret.
            if (m_kind == FieldKeys::Kind::CheckBox &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_refused(m_index))
                return true;
            break;
        case QEvent::ChildAdded:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(*child);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Watch(QWidget& widget)
    {
        // Installed last, the guard is asked before the control's own filters.
        widget.installEventFilter(this);
        for (QWidget* part : widget.findChildren<QWidget*>())
            part->installEventFilter(this);
    }

    int m_index;
    FieldKeys::Kind m_kind;
    std::function<bool(int)> m_refused;
};

} // namespace

void GuardEdits(QWidget& control, int index, FieldKeys::Kind kind,
                std::function<bool(int index)> refused)
{
    new EditGuard(control, index, kind, std::move(refused));
}
