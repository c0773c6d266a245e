// Keeps a widget from drawing while a long run changes what it shows, so that the run's progress
// does not repaint it step by step; it draws anew on every way out (unless it has gone meanwhile).
#pragma once

#include <QPointer>
#include <QWidget>

class PaintingOff
{
public:
    explicit PaintingOff(QWidget* widget)
        : m_widget(widget)
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(false);
    }
    PaintingOff(const PaintingOff&) = delete;
    PaintingOff& operator=(const PaintingOff&) = delete;
    ~PaintingOff()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(true);
    }

private:
    QPointer<QWidget> m_widget;
};
