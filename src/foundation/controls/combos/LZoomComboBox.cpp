#include "foundation/controls/combos/LZoomComboBox.h"

#include "resources/texts/Controls.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

QString Percent(int value)
{
    return QString::number(value) + u'%';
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
    connect(this, qOverload<int>(&QComboBox::activated), this, &LZoomComboBox::ZoomChosen);
    connect(lineEdit(), &QLineEdit::textEdited, this, &LZoomComboBox::ZoomEdited);
}

int LZoomComboBox::GetZoom()
{
    const QString text = currentText().trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    const int value = text.left(digits).toInt();
    if (text != Percent(value))
        setEditText(Percent(value));
    return value;
}

void LZoomComboBox::SetZoom(int percent)
{
    const QString text = Percent(percent);
    if (currentText() == text)
        return;
    const int index = findText(text);
    if (index >= 0)
        setCurrentIndex(index);
    else
        setEditText(text);
}

void LZoomComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit ZoomCancelled();
        return;
    }
    QComboBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit ZoomEntered();
}
