// What the whole-number and the decimal box that check their range at OK share: arrows that stay
// within the range while typing may go beyond it, a stored number brought into it, the message
// that says what is allowed, and a width for the range rather than for the largest typed number.
#pragma once

#include "foundation/Messages.h"
#include "foundation/controls/numbers/ArrowRange.h"

#include <QAbstractSpinBox>
#include <QSize>
#include <QString>

#include <algorithm>

template <class Box, class Number>
class ArrowRangeBox : public Box
{
public:
    ArrowRangeBox(Number arrowMaximum, QWidget* parent)
        : Box(parent)
        , m_arrowMaximum(arrowMaximum)
    {}

    // Shows a number that was stored, brought into the range the arrows go through.
    void SetValueInRange(Number stored)
    {
        this->setValue(std::clamp(stored, m_arrowMinimum, Top()));
    }
    // Whether the number shown lies in the range the arrows go through.
    virtual bool InArrowRange() const
    {
        return this->value() >= m_arrowMinimum && this->value() <= m_arrowMaximum;
    }
    // Says what is allowed and puts the focus on the number, when it lies outside that range;
    // false then.
    bool CheckArrowRange()
    {
        if (InArrowRange())
            return true;
        ShowMessageText(RangeText(), Buttons::Ok, Icon::Warning);
        this->setFocus(Qt::OtherFocusReason);
        this->selectAll();
        return false;
    }

    Number ArrowMinimum() const { return m_arrowMinimum; }
    Number ArrowMaximum() const { return m_arrowMaximum; }

    // Sized for the numbers the arrows reach, as a box of that range would be, not for the
    // largest number that may be typed.
    QSize sizeHint() const override { return Narrowed(Box::sizeHint()); }
    QSize minimumSizeHint() const override { return Narrowed(Box::minimumSizeHint()); }

protected:
    QAbstractSpinBox::StepEnabled stepEnabled() const override
    {
        return arrowrange::Steps(this->value(), m_arrowMinimum, m_arrowMaximum);
    }
    // The most the arrows reach, never below the least.
    Number Top() const { return std::max(m_arrowMaximum, m_arrowMinimum); }
    // The message that names the range.
    virtual QString RangeText() const = 0;
    virtual QSize Narrowed(QSize size) const = 0;

    Number m_arrowMinimum = 0;
    Number m_arrowMaximum;
};
