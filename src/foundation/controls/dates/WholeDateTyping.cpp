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
            const auto& key = *static_cast<QKeyEvent*>(event);
            // Tab goes on to the next field, not to the next part of the date.
            if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
                !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                m_edit.sectionCount() > 0) {
                const bool back =
                    key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
                m_edit.setCurrentSectionIndex(back ? 0 : m_edit.sectionCount() - 1);
                m_afterDigit = false;
                return false;
            }
            const QString typed = key.text();
            const bool digit = typed.size() == 1 && typed[0].isDigit();
            const bool separator =
                typed == u"." || typed == u":" || typed == u"," || typed == u"/" || typed == u"-" ||
                typed == u" " || (key.key() == Qt::Key_Right && key.modifiers() == Qt::NoModifier);
            // A full part moves on by itself; the separator or Right typed after it would skip
            // the next part ("03.08.2001" would put 08 into the year).
            const bool skip =
                separator && m_afterDigit && m_edit.currentSectionIndex() != m_sectionBefore;
            // Right after a part typed whole selects the next part, as a separator does.
            if (!skip && key.key() == Qt::Key_Right && key.modifiers() == Qt::NoModifier &&
                m_afterDigit && m_edit.currentSectionIndex() + 1 < m_edit.sectionCount()) {
                m_edit.setCurrentSectionIndex(m_edit.currentSectionIndex() + 1);
                m_edit.setSelectedSection(m_edit.sectionAt(m_edit.currentSectionIndex()));
                m_afterDigit = false;
                return true;
            }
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
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // After the press and release have put the cursor where they went: a click into a
            // box that has the focus already selects the part clicked, so that what is typed
            // replaces it rather than going nowhere.
            const bool first = m_clickedIn;
            m_clickedIn = false;
            QMetaObject::invokeMethod(
                &m_edit,
                [edit = &m_edit, first] {
                    auto* line = edit->findChild<QLineEdit*>();
                    if (edit->sectionCount() == 0 || (line && line->hasSelectedText()))
                        return;
                    if (first)
                        edit->setCurrentSectionIndex(0);
                    edit->setSelectedSection(edit->sectionAt(edit->currentSectionIndex()));
                },
                Qt::QueuedConnection);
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
