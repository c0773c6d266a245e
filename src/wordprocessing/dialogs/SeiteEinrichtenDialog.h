// The paper size, orientation and margins of a text, in centimetres.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

class SeiteEinrichtenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SeiteEinrichtenDialog(const TextSeite& seite, QWidget* parent = nullptr);

    // The page with the chosen size and margins; headers and footers as they were.
    TextSeite Result() const;

private:
    void OnFormat();
    void OnOrientation();
    void MatchFormat();

    TextSeite m_seite;
    QComboBox* m_format;
    QDoubleSpinBox* m_width;
    QDoubleSpinBox* m_height;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_bottom;
    bool m_updating = false;
};
