// Keeps the place a designer's page is scrolled to while the focus leaves the page for a field
// beside it: the scroll area around the page would scroll to show the field, which it does not
// hold, and the page would jump to some other part of the sheet.
#pragma once

#include <QPoint>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

class KeptScroll
{
public:
    explicit KeptScroll(QWidget& page);
    ~KeptScroll();
    KeptScroll(const KeptScroll&) = delete;
    KeptScroll& operator=(const KeptScroll&) = delete;

private:
    QPointer<QAbstractScrollArea> m_area;
    QPoint m_place;
};
