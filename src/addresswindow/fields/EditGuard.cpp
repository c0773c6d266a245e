#include "addresswindow/fields/EditGuard.h"

#include "foundation/controls/ControlGuard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class EditGuard : public ControlGuard
{
public:
    EditGuard(QWidget& control, int index, FieldKeys::Kind kind, std::function<bool(int)> refused)
        : ControlGuard(control)
        , m_index(index)
        , m_kind(kind)
        , m_refused(std::move(refused))
    {}

protected:
    bool Filter(QObject& watched, QEvent& event) override
    {
        if (m_kind == FieldKeys::Kind::Combo && ChoosesEntry(watched, event))
            return m_refused(m_index);
        switch (event.type()) {
        case QEvent::KeyPress:
            return FieldKeys::ChangesValue(static_cast<QKeyEvent&>(event), m_kind) &&
                   m_refused(m_index);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // A click ticks a check box; an edit's click only places the caret.
            return m_kind == FieldKeys::Kind::CheckBox &&
                   static_cast<QMouseEvent&>(event).button() == Qt::LeftButton &&
                   m_refused(m_index);
        case QEvent::Shortcut:
            // Alt with the letter of a check box's text ticks it too.
            return m_kind == FieldKeys::Kind::CheckBox && &watched == parent() &&
                   m_refused(m_index);
        default:
            return false;
        }
    }

private:
    // What picks another entry of a combo box or list, or opens its pop-up to pick one: the
    // arrow and page keys, Pos1 and Ende and Space in a list, F4 and Alt with an arrow, a click
    // on the box beside its typed text, the wheel.
    bool ChoosesEntry(QObject& watched, QEvent& event) const
    {
        auto* box = qobject_cast<QComboBox*>(parent());
        if (!box || (&watched != box && &watched != box->lineEdit()))
            return false;
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return &watched == box && static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(event);
            const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
            switch (key.key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                return !(modifiers & Qt::ControlModifier);
            case Qt::Key_F4:
                return !modifiers;
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Space:
                return !box->isEditable() && !modifiers;
            default:
                return false;
            }
        }
        default:
            return false;
        }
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
