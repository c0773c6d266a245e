// The shown control of a combo-box field (editable, entries kept per record) or a list field
// (fixed entries from the mask). A read-only one keeps its stored value whatever is picked.
#pragma once

#include "addressfile/MaskObject.h"

#include <QComboBox>

class AuswahlFeld : public QComboBox
{
    Q_OBJECT

public:
    AuswahlFeld(const MaskObject& object, int index, bool readOnly, bool list, QWidget* parent);

    int Index() const { return m_index; }
    bool IsReadOnly() const { return m_readOnly; }
    bool IsList() const { return m_list; }

    // Shows the text: a list selects its matching entry, and a stored value that is not among the
    // entries is shown and kept as it is.
    void SetText(const QString& text);
    QString Text() const;
    void StoreText() { m_storedText = Text(); }
    QString StoredText() const { return m_storedText; }
    // The entries without the empty first one.
    QStringList Entries() const;

signals:
    void Edited(int index);
    // Tab or Enter asks for the next or the previous field of the card.
    void Navigate(int index, bool forward);
    // The focus went to another control (not to the box's own list): the field was left.
    void Left(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_index;
    bool m_readOnly;
    bool m_list;
    bool m_settingText = false;
    bool m_leftReported = true; // the box and its line both lose the focus
    int m_extraEntry = -1;      // the entry that shows a stored value the list does not offer
    QString m_storedText;
};
