// An event filter over a control and every part it is made of, parts added later included, asked
// before the control's own filters: Filter says whether an event for the control or one of its
// parts (watched) is kept from it.
#pragma once

#include <QObject>

class QWidget;

class ControlGuard : public QObject
{
public:
    // The guard lives as long as the control.
    explicit ControlGuard(QWidget& control);

protected:
    virtual bool Filter(QObject& watched, QEvent& event) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget& widget);
};
