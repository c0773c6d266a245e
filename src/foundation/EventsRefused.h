// An event filter that takes the events of the kinds it is given, so that they reach nobody: what
// a user does where nothing is to be done (a view that is only looked at, a program that is busy
// looking for devices) is not kept to be done later.
#pragma once

#include <QEvent>
#include <QObject>

#include <initializer_list>
#include <vector>

class EventsRefused : public QObject
{
public:
    EventsRefused(std::initializer_list<QEvent::Type> refused, QObject* parent = nullptr)
        : QObject(parent)
        , m_refused(refused)
    {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        for (const QEvent::Type type : m_refused)
            if (event->type() == type)
                return true;
        return false;
    }

private:
    std::vector<QEvent::Type> m_refused;
};
