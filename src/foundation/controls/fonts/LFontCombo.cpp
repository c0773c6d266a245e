/*
 * Looks a face up in the list in two steps and falls back to free text with no entry selected.
 */
#include "foundation/controls/fonts/LFontCombo.h"

#include <QLineEdit>

LFontCombo::LFontCombo(QWidget* parent)
    : QFontComboBox(parent)
{
    setEditable(true);
    lineEdit()->setMaxLength(31);
    setInsertPolicy(QComboBox::NoInsert);
}

void LFontCombo::SelectFont(const QString& face)
{
    int index = findText(face, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // An empty face is kept out, as every entry begins with an empty text.
    if (index < 0 && !face.isEmpty())
        index = findText(face, Qt::MatchStartsWith);
    if (index >= 0) {
        setCurrentIndex(index);
        return;
    }
    setCurrentIndex(-1);
    setEditText(face);
}
