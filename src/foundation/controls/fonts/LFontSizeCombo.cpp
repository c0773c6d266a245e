/*
 * Converts between the text of an editable size box and twips. ParseTwips is the one place where
 * text becomes a number, and its negative results are codes, not sizes; CheckTypedSize adds the
 * range check and the messages. Refilling the list keeps the text, unless the face is empty.
 */
#include "foundation/controls/fonts/LFontSizeCombo.h"

#include "foundation/Messages.h"
#include "resources/texts/Controls.h"

#include <QFontDatabase>
#include <QLineEdit>

LFontSizeCombo::LFontSizeCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(4);
}

void LFontSizeCombo::FillSizes(const QString& face)
{
    // clear() also empties the edit, so the text is saved here and put back below.
    const QString text = currentText();
    clear();
    if (face.isEmpty())
        return;
    if (QFontDatabase::isBitmapScalable(face) || QFontDatabase::isSmoothlyScalable(face) ||
        !QFontDatabase::hasFamily(face)) {
        for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
            addItem(QString::number(points), 0);
    } else {
        QList<int> sizes = QFontDatabase::pointSizes(face);
        std::sort(sizes.begin(), sizes.end());
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
        for (int points : sizes)
            addItem(QString::number(points), points * 20);
    }
    const int index = findText(text, Qt::MatchFixedString);
    setCurrentIndex(index);
    if (index < 0)
        setEditText(text);
}

int LFontSizeCombo::ParseTwips(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Empty;
    bool ok = false;
    const double points = QString(trimmed).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return NotANumber;
    // A negative size becomes 0 so that it cannot be taken for Empty or NotANumber. Fractions of a
    // twip are cut off: "10,5" gives 210, "8.33" gives 166.
    return points < 0 ? 0 : int(points * 20);
}

std::optional<int> LFontSizeCombo::CheckTypedSize(const QString& text)
{
    const int twips = ParseTwips(text);
    if (twips == Empty)
        return std::nullopt;
    if (twips == NotANumber) {
        ShowMessageById(text::FontHeightInvalid, Buttons::Ok, Icon::Information);
        return std::nullopt;
    }
    if (twips < SmallestTwips || twips > LargestTwips) {
        ShowMessageById(text::FontHeightRange, Buttons::Ok, Icon::Information);
        return std::nullopt;
    }
    return twips;
}

int LFontSizeCombo::GetTwipSize() const
{
    return ParseTwips(currentText());
}

void LFontSizeCombo::SetTwipSize(int twips)
{
    const int shown = GetTwipSize();
    // The text is rewritten only when the whole points differ. After "10,5" is typed,
    // SetTwipSize(210) compares 11 with 11 and leaves the text alone instead of showing "11".
    if (shown < 0 || (shown + 10) / 20 != (twips + 10) / 20) {
        const QString text = twips < 0 ? QString() : QString::number((twips + 10) / 20);
        const int index = findText(text, Qt::MatchFixedString);
        setCurrentIndex(index);
        if (index < 0)
            setEditText(text);
    }
    // The exact value is kept although the box may show a rounded one: 165 shows as "8".
    m_lastTwips = twips;
}

void LFontSizeCombo::showPopup()
{
    emit PopupRequested();
    QComboBox::showPopup();
}
