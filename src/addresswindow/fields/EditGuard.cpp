#include "addresswindow/fields/EditGuard.h"

#include "foundation/controls/ControlGuard.h"

#include <QKeyEvent>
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
    bool Filter(QEvent& event) override
    {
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
        default:
            return false;
        }
    }

private:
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
