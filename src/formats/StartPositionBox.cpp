#include "formats/StartPositionBox.h"

#include "formats/Seitenumbruch.h"
#include "foundation/Numbers.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>

namespace {

// The whole number a text begins with, as the print reads it; 0 when it begins with none.
int LeadingNumber(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    return std::atoi(bytes.constData());
}

bool StillTyping(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == u"-";
}

} // namespace

StartPositionBox::StartPositionBox(QWidget* parent)
    : QSpinBox(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setRange(1, 1);
    // Only what the user types is corrected; the corrections themselves are not.
    connect(lineEdit(), &QLineEdit::textEdited, this, &StartPositionBox::Correct);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (StillTyping(text()))
            Replace(1, false);
    });
}

int StartPositionBox::Sheet() const
{
    return std::max(1, m_perSheet);
}

void StartPositionBox::SetSheet(int perSheet)
{
    m_perSheet = perSheet;
    setRange(1, Sheet());
    updateGeometry();
}

void StartPositionBox::SetStored(int position)
{
    Replace(ClampStart(position, m_perSheet, false), false);
}

int StartPositionBox::Position() const
{
    return ClampStart(LeadingNumber(text()), m_perSheet, true);
}

void StartPositionBox::Correct(const QString& typed)
{
    if (StillTyping(typed))
        return;
    const double number = ParseLocalizedNumber(typed);
    if (number > Sheet())
        Replace(Sheet(), false);
    else if (number <= 0)
        // Selected, so that the digit typed next takes its place.
        Replace(1, true);
}

void StartPositionBox::Replace(int position, bool select)
{
    lineEdit()->setText(QString::number(position));
    if (select)
        lineEdit()->selectAll();
}

QValidator::State StartPositionBox::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

void StartPositionBox::fixup(QString&) const {}

int StartPositionBox::valueFromText(const QString& text) const
{
    return std::clamp(LeadingNumber(text), 1, Sheet());
}

// Wide enough for one digit more than the sheet's count, and never less than four digits, so that
// a number beyond the sheet shows whole before it is corrected.
QSize StartPositionBox::sizeHint() const
{
    QSize size = QSpinBox::sizeHint();
    const int digits = std::max<int>(4, QString::number(Sheet()).size() + 1);
    const int wanted = fontMetrics().horizontalAdvance(QString(digits, u'0'));
    const int shown = lineEdit()->fontMetrics().horizontalAdvance(QString::number(maximum()));
    size.rwidth() += std::max(0, wanted - shown);
    return size;
}

QSize StartPositionBox::minimumSizeHint() const
{
    return sizeHint();
}
