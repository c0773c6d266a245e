// The zoom box of the picture, text and designer tool bars: the fixed percentages to choose
// from, or any percentage typed. Only digits, "%" and a decimal comma or point can be typed; what
// was typed but never taken goes back to the zoom shown when the box is left or Escape is pressed.
#pragma once

#include <QComboBox>

#include <optional>

class LZoomComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LZoomComboBox(QWidget* parent = nullptr);

    // The number at the start of the text (0 when there is none); the text is rewritten as the
    // number followed by "%" when it reads otherwise.
    int GetZoom();
    // Shows the percentage unless it shows that value already.
    void SetZoom(int percent);
    // The zoom to take from the box: the whole number it begins with, held within the limits
    // (0 is the least too) and shown so; none when it begins with no number, and the zoom shown
    // before comes back.
    std::optional<int> TakeZoom(int lowest, int highest);

    // The view the box zooms, where Tab and Shift+Tab lead from a box in the program's tool bar,
    // whose next control in Qt's order may be another window's; none keeps Qt's order.
    virtual QWidget* Served() const { return nullptr; }

signals:
    void ZoomChosen();    // an entry chosen from the list
    void ZoomEntered();   // Enter in the field
    void ZoomCancelled(); // Escape in the field
    void ZoomEdited();    // the text was edited

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Shows the zoom shown last again, in place of what was typed.
    void SetBack();

    int m_shown = 100;
};
