#include "foundation/controls/dates/WholeDateTyping.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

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
            const bool continued = m_afterDigit && m_sectionBefore == m_edit.currentSectionIndex();
            m_afterDigit = digit;
            m_sectionBefore = m_edit.currentSectionIndex();
            if (skip || m_passing)
                return skip;
            if (!digit) {
                if (!separator)
                    m_dayTyped.clear();
                return false;
            }
            const bool inDay = m_edit.currentSection() == QDateTimeEdit::DaySection;
            if (inDay && continued && m_dayTyped.size() == 1) {
                // The day's second digit. The box would refuse a day the month shown lacks (30 or
                // 31 in February) and put the digit into the month: the day is kept, shown as
                // the month's last until the month is typed, and the month comes next.
                m_dayTyped += typed;
                const int wanted = m_dayTyped.toInt();
                const QDate shown = m_edit.date();
                if (wanted >= 1 && wanted <= 31 && shown.isValid()) {
                    m_edit.setDate(
                        QDate(shown.year(), shown.month(), std::min(wanted, shown.daysInMonth())));
                    const int next = m_edit.currentSectionIndex() + 1;
                    if (next < m_edit.sectionCount()) {
                        m_edit.setCurrentSectionIndex(next);
                        m_edit.setSelectedSection(m_edit.sectionAt(next));
                    }
                    return true;
                }
            } else if (inDay) {
                m_dayTyped = typed;
            }
            // The box takes the digit first; the day typed is kept once the month is known.
            const int section = m_edit.currentSectionIndex();
            m_passing = true;
            QCoreApplication::sendEvent(&m_edit, event);
            m_passing = false;
            // A first digit that can start a longer day ("3") waits for the second, even where
            // the month shown has no day 30 to go on to.
            if (inDay && typed[0] <= u'3' && m_edit.currentSectionIndex() != section) {
                m_edit.setCurrentSectionIndex(section);
                m_edit.setSelectedSection(m_edit.sectionAt(section));
            }
            KeepTypedDay();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            m_dayTyped.clear();
        // A press into a box without the focus is a click into it, whether the focus arrives
        // before the press is seen or, while the window is still being activated, after it.
        if (event->type() == QEvent::MouseButtonPress)
            m_dayTyped.clear();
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
    // A day typed before its month: the box cuts 31 to the 28 of the February shown, and the
    // March typed next would keep the 28. Once the month and year are typed the day typed
    // stands, or the month's last day where the month lacks it.
    void KeepTypedDay()
    {
        const int wanted = m_dayTyped.toInt();
        if (wanted <= 0 || m_edit.currentSection() == QDateTimeEdit::DaySection)
            return;
        const QDate shown = m_edit.date();
        const int day = std::min(wanted, shown.daysInMonth());
        if (shown.isValid() && day != shown.day())
            m_edit.setDate(QDate(shown.year(), shown.month(), day));
    }

    QDateTimeEdit& m_edit;
    QString m_dayTyped;
    bool m_passing = false;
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
