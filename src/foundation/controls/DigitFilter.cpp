#include "foundation/controls/DigitFilter.h"

DigitFilter::DigitFilter(QObject* parent, QString marks, int maxLength)
    : QValidator(parent)
    , m_marks(std::move(marks))
    , m_maxLength(maxLength)
{}

QValidator::State DigitFilter::validate(QString& input, int& position) const
{
    QString kept;
    kept.reserve(input.size());
    int cursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if ((c >= u'0' && c <= u'9') || m_marks.contains(c)) {
            kept += c;
            if (i < position)
                ++cursor;
        }
    }
    // What does not fit is the end of what came in last, just before the cursor.
    if (m_maxLength >= 0 && kept.size() > m_maxLength) {
        const qsizetype over = kept.size() - m_maxLength;
        const qsizetype from = qMax<qsizetype>(0, cursor - over);
        kept.remove(from, over);
        cursor = int(from);
    }
    input = kept;
    position = cursor;
    return Acceptable;
}
