/*
 * Reads both scroll bar values of the nearest enclosing scroll area when constructed and sets them
 * again when destroyed, so an object has to live across the focus change.
 */
#include "designer/KeptScroll.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QWidget>

KeptScroll::KeptScroll(QWidget& page)
{
    for (QWidget* up = page.parentWidget(); up && !m_area; up = up->parentWidget())
        m_area = qobject_cast<QAbstractScrollArea*>(up);
    if (m_area)
        m_place = {m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value()};
}

KeptScroll::~KeptScroll()
{
    const QWidget* focus = QApplication::focusWidget();
    // Focus that stays inside the view may have scrolled it for good reason, so the place is left
    // alone then.
    if (!m_area || (focus && m_area->viewport()->isAncestorOf(focus)))
        return;
    m_area->horizontalScrollBar()->setValue(m_place.x());
    m_area->verticalScrollBar()->setValue(m_place.y());
}
