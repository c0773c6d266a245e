// The zoom box of the picture, text and designer tool bars: the fixed percentages to choose
// from, or any percentage typed.
#pragma once

#include <QComboBox>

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

signals:
    void ZoomChosen();    // an entry chosen from the list
    void ZoomEntered();   // Enter in the field
    void ZoomCancelled(); // Escape in the field
    void ZoomEdited();    // the text was edited

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
