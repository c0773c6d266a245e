#include "addresswindow/fields/AuswahlFeld.h"

#include "addresswindow/fields/FieldStyle.h"
#include "foundation/controls/StorableText.h"

#include <QLineEdit>

AuswahlFeld::AuswahlFeld(const MaskObject& object, int index, bool readOnly, bool list,
                         QWidget* parent)
    : QComboBox(parent)
    , m_index(index)
    , m_readOnly(readOnly)
    , m_list(list)
{
    setObjectName(QStringLiteral("Feld%1").arg(4000 + index));
    setEditable(!list);
    setInsertPolicy(QComboBox::NoInsert);
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
    FieldStyle::Apply(*this, object);
    connect(this, &QComboBox::activated, this, [this](int) {
        if (m_readOnly) {
            // A read-only field shows its stored value again: a refused pick must not stay.
            SetText(m_storedText);
            return;
        }
        emit Edited(m_index);
    });
    if (lineEdit()) {
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_settingText || m_readOnly)
                return;
            if (RefuseUnstorable(text)) {
                lineEdit()->undo();
                return;
            }
            emit Edited(m_index);
        });
    }
}

void AuswahlFeld::SetText(const QString& text)
{
    m_settingText = true;
    if (isEditable()) {
        setEditText(text);
    } else {
        int found = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (found < 0 && !text.isEmpty()) {
            // A stored value that the list does not offer is shown, not replaced.
            addItem(text);
            found = count() - 1;
        }
        setCurrentIndex(found < 0 ? 0 : found);
    }
    m_settingText = false;
}

QString AuswahlFeld::Text() const
{
    return currentText();
}

QStringList AuswahlFeld::Entries() const
{
    QStringList entries;
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty())
            entries << itemText(i);
    }
    return entries;
}
