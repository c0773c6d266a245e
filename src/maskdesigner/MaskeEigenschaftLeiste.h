// The property bar of the mask designer: kind and data type, label, field name, length,
// decimals, list entries, position, size, scroll bars, date preset and access of the current
// object, or the caption and visibility of the current card (the size of the dialog of secondary
// addresses). A box commits when it is left; Escape puts back what it showed; every change is
// one undo step. A number box keeps any text typed: Enter with one that is no number of its
// range says what is allowed and stays, leaving the box with one puts back the number it showed.
#pragma once

#include <QWidget>

class BarNumberBox;
class MaskeDesignerDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class MaskeEigenschaftLeiste : public QWidget
{
    Q_OBJECT

public:
    explicit MaskeEigenschaftLeiste(MaskeDesignerDoc& document, QWidget* parent = nullptr);

    // Shows the current object (or card) again.
    void Fill();
    // Takes over what was typed into a box and not yet committed by leaving it, as leaving it
    // would: before the designer saves or closes. A number box holding no number of its range
    // then says what is allowed and keeps the focus (false) when asked to, else shows its
    // number again.
    bool CommitTyped(bool ask);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnKindChosen(int index);
    void OnLabelLeft();
    void OnFieldLeft();
    void OnNumberLeft(BarNumberBox* box);
    void OnAccessChosen(int index);
    void OnScrollBars();
    void OnToday();
    void Move(bool vertical, int value, int old);

    MaskeDesignerDoc& m_doc;
    QComboBox* m_kind;
    QLineEdit* m_label;
    QLineEdit* m_field;
    BarNumberBox* m_length;
    BarNumberBox* m_decimals;
    QComboBox* m_entries;
    QToolButton* m_editEntries;
    QCheckBox* m_today;
    BarNumberBox* m_x;
    BarNumberBox* m_y;
    BarNumberBox* m_width;
    BarNumberBox* m_height;
    QCheckBox* m_horizontal;
    QCheckBox* m_vertical;
    QComboBox* m_access;
    bool m_filling = false;
};
