#include "foundation/controls/dates/WholeDateTyping.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

class ClickIntoFirstSection : public QObject
{
public:
    explicit ClickIntoFirstSection(QDateTimeEdit& edit)
        : QObject(&edit)
        , m_edit(edit)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched == &m_edit) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            const bool digit = typed.size() == 1 && typed[0].isDigit();
            const bool separator =
                typed == u"." || typed == u":" || typed == u"," || typed == u"/" || typed == u"-";
            // A full part moves on by itself; the separator typed after it would skip the
            // next part ("03.08.2001" would put 08 into the year).
            const bool skip =
                separator && m_afterDigit && m_edit.currentSectionIndex() != m_sectionBefore;
            m_afterDigit = digit;
            m_sectionBefore = m_edit.currentSectionIndex();
            return skip;
        }
        // A press into a box without the focus is a click into it, whether the focus arrives
        // before the press is seen or, while the window is still being activated, after it.
        if (event->type() == QEvent::MouseButtonPress && !m_edit.hasFocus()) {
            m_clickedIn = true;
        } else if (event->type() == QEvent::FocusIn) {
            m_clickedIn =
                m_clickedIn || static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease && m_clickedIn) {
            // After the press has put the cursor where it went.
            m_clickedIn = false;
            if (m_edit.sectionCount() > 0)
                m_edit.setSelectedSection(m_edit.sectionAt(0));
        }
        return false;
    }

private:
    QDateTimeEdit& m_edit;
    bool m_clickedIn = false;
    bool m_afterDigit = false;
    int m_sectionBefore = -1;
};

} // namespace

void TypeDatesAsAWhole(QDateTimeEdit& edit)
{
    // The text part takes the clicks; the box itself those on its arrows.
    auto* filter = new ClickIntoFirstSection(edit);
    edit.installEventFilter(filter);
    if (auto* line = edit.findChild<QLineEdit*>())
        line->installEventFilter(filter);
}
