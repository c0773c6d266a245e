// What the whole-number and the decimal box that check their range at OK share: arrows that stay
// within the range while typing may go beyond it, any text kept as typed (a letter, a comma in a
// whole number, an emptied box) until OK refuses it, a stored number brought into the range, the
// message that says what is allowed, and a width for the range rather than for the largest typed
// number.
#pragma once

#include "foundation/Messages.h"
#include "foundation/controls/numbers/ArrowRange.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <optional>

template <class Box, class Number>
class ArrowRangeBox : public Box
{
public:
    // The box's value while its text is not a number: the least it holds, which no range
    // reaches.
    ArrowRangeBox(Number arrowMaximum, Number notANumber, QWidget* parent)
        : Box(parent)
        , m_arrowMaximum(arrowMaximum)
        , m_notANumber(notANumber)
    {
        // Right-aligned as every number the program shows in a box.
        this->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Shows a number that was stored, brought into the range the arrows go through.
    void SetValueInRange(Number stored)
    {
        this->setValue(std::clamp(stored, m_arrowMinimum, Top()));
    }
    // Whether the text shown is a number the box can hold.
    bool IsNumber() const { return this->value() != m_notANumber; }
    // Whether the number shown lies in the range the arrows go through.
    virtual bool InArrowRange() const
    {
        return IsNumber() && this->value() >= m_arrowMinimum && this->value() <= m_arrowMaximum;
    }
    // Says what is allowed and puts the focus on the number, when it is none or lies outside the
    // range the arrows go through; false then.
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

    // Sized for the widest number the arrows reach, with its unit and the arrows, as a box of
    // that range would be, not for the largest number that may be typed nor for a text typed.
    // A layout that gives it less cuts the number: the least it takes is the same.
    QSize sizeHint() const override
    {
        return RangeSize(this->lineEdit()->sizeHint().height(), this->suffix());
    }
    QSize minimumSizeHint() const override
    {
        return RangeSize(this->lineEdit()->minimumSizeHint().height(), this->suffix());
    }

protected:
    // Every text is taken as typed; OK decides.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void fixup(QString&) const override {}
    Number valueFromText(const QString& text) const override
    {
        const QString typed = Typed(text);
        if (const std::optional<Number> number = Parse(typed); number && *number != m_notANumber)
            return *number;
        m_typed = typed;
        return m_notANumber;
    }
    QString textFromValue(Number value) const override
    {
        return value == m_notANumber ? m_typed : Box::textFromValue(value);
    }

    // The number of the box a dialog enters as it opens is selected, as Tab selects it, so that
    // what is typed replaces it instead of standing before it ("10009" from 1000 typed before 9).
    void focusInEvent(QFocusEvent* event) override
    {
        Box::focusInEvent(event);
        if (event->reason() == Qt::ActiveWindowFocusReason)
            this->selectAll();
    }
    QAbstractSpinBox::StepEnabled stepEnabled() const override
    {
        return arrowrange::Steps(IsNumber() ? this->value() : m_arrowMinimum, m_arrowMinimum,
                                 m_arrowMaximum);
    }
    // The most the arrows reach, never below the least.
    Number Top() const { return std::max(m_arrowMaximum, m_arrowMinimum); }
    // The number a text without prefix and suffix stands for; none when it stands for none.
    virtual std::optional<Number> Parse(const QString& typed) const = 0;
    // The message that names the range.
    virtual QString RangeText() const = 0;

    Number m_arrowMinimum = 0;
    Number m_arrowMaximum;
    const Number m_notANumber;

private:
    QSize RangeSize(int height, const QString& suffix) const
    {
        this->ensurePolished();
        const QFontMetrics metrics = this->fontMetrics();
        const QString fixed = this->prefix() + suffix + u' ';
        // Never narrower than four digits, so that a number typed beyond a small range shows
        // whole before OK refuses it.
        int width = metrics.horizontalAdvance(QStringLiteral("0000") + fixed);
        for (Number bound : {m_arrowMinimum, Top()})
            width = std::max(width, metrics.horizontalAdvance(Box::textFromValue(bound) + fixed));
        QStyleOptionSpinBox option;
        this->initStyleOption(&option);
        // Two pixels for the blinking cursor, as the spin box itself keeps.
        return this->style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                               QSize(width + 2, height), this);
    }
    QString Typed(const QString& text) const
    {
        QString typed = text;
        if (!this->prefix().isEmpty() && typed.startsWith(this->prefix()))
            typed.remove(0, this->prefix().size());
        if (!this->suffix().isEmpty() && typed.endsWith(this->suffix()))
            typed.chop(this->suffix().size());
        return typed.trimmed();
    }

    // The text shown while it is no number.
    mutable QString m_typed;
};
