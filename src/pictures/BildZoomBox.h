// The zoom box of the picture windows' tool bar: it shows the zoom of the active picture window
// and zooms that window to a percentage picked from its list or typed.
#pragma once

#include "shell/ActiveWindowZoomBox.h"

class BildDoc;

class BildZoomBox : public ActiveWindowZoomBox
{
    Q_OBJECT

public:
    explicit BildZoomBox(QWidget* parent);

    // The boxes show the window's zoom when it is the active one.
    static void ShowZoomOf(BildDoc& doc);

protected:
    // Tab and Shift+Tab lead back to the picture.
    QWidget* Served() const override;

private:
    static BildDoc* ActivePicture();
    void Follow() override;
    void Apply() override;
};
