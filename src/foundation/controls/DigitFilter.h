// A validator for a box of digits: what is typed or pasted keeps its digits and the marks the
// box allows, and every other character is left out, so that a number pasted with its words
// ("Tel. 0221 / 55 47") comes in as its digits rather than not at all. A box that holds a
// number of characters at most takes the first of a paste that fit.
#pragma once

#include <QValidator>

class DigitFilter : public QValidator
{
    Q_OBJECT

public:
    explicit DigitFilter(QObject* parent, QString marks = {}, int maxLength = -1);

    State validate(QString& input, int& position) const override;

private:
    QString m_marks;
    int m_maxLength;
};
