#include "foundation/controls/combos/LZoomComboBox.h"

#include "foundation/controls/DigitFilter.h"
#include "resources/texts/Controls.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

QString Percent(int value)
{
    return QString::number(value) + u'%';
}

// The whole number a text begins with; 0 when there is none.
int Leading(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    return text.left(digits).toInt();
}

} // namespace

LZoomComboBox::LZoomComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setToolTip(text::ZoomTip);
    for (int percent : {50, 75, 100, 125, 150, 200, 250})
        addItem(Percent(percent));
    setCurrentIndex(2);
    setMinimumContentsLength(5);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A letter typed is no zoom: it never shows. A decimal comma or point does, so that "10,5"
    // never reads as 105: the zoom is the whole number before it. Nor does the box complete what
    // is typed into an entry of its list: "15" stays 15 and never becomes 150.
    DigitFilter::Apply(lineEdit(), QStringLiteral("%,."), 6);
    setCompleter(nullptr);
    connect(this, qOverload<int>(&QComboBox::activated), this, &LZoomComboBox::ZoomChosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, &LZoomComboBox::ZoomEdited);
}

int LZoomComboBox::GetZoom()
{
    const QString text = currentText().trimmed();
    const int value = Leading(text);
    if (text != Percent(value))
        setEditText(Percent(value));
    return value;
}

void LZoomComboBox::SetZoom(int percent)
{
    m_shown = percent;
    const QString text = Percent(percent);
    if (currentText() == text)
        return;
    const int index = findText(text);
    if (index >= 0 && index != currentIndex())
        setCurrentIndex(index);
    else
        setEditText(text);
}

std::optional<int> LZoomComboBox::TakeZoom(int lowest, int highest)
{
    const QString text = currentText().trimmed();
    if (text.isEmpty() || !text.front().isDigit()) {
        SetBack();
        return std::nullopt;
    }
    // A number under the least, 0 as well as 5, is the least.
    const int zoom = std::clamp(GetZoom(), lowest, highest);
    SetZoom(zoom);
    return zoom;
}

void LZoomComboBox::SetBack()
{
    if (isEnabled() && currentText() != Percent(m_shown))
        SetZoom(m_shown);
}

void LZoomComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        SetBack();
        emit ZoomCancelled();
        return;
    }
    if ((event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
        !(event->modifiers() & Qt::AltModifier) && currentText() != itemText(currentIndex())) {
        // A zoom typed or shown that the list does not hold: the arrow keys go on from it to
        // the next entry above or below, not from the entry chosen last.
        const bool down = event->key() == Qt::Key_Down;
        const int shown = Leading(currentText().trimmed());
        int next = -1;
        for (int entry = 0; entry < count(); ++entry) {
            const int value = Leading(itemText(entry));
            if (down ? value > shown && next < 0 : value < shown)
                next = entry;
        }
        if (next >= 0) {
            setCurrentIndex(next);
            emit ZoomChosen();
        }
        return;
    }
    QComboBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit ZoomEntered();
}

bool LZoomComboBox::focusNextPrevChild(bool next)
{
    if (QWidget* view = Served()) {
        view->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QComboBox::focusNextPrevChild(next);
}

void LZoomComboBox::focusOutEvent(QFocusEvent* event)
{
    // The list dropping down takes the focus for a moment; the box is not left.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        SetBack();
    QComboBox::focusOutEvent(event);
}
