// The zoom box of the list and label designers' tool bar: it shows the zoom of the active
// designer's page and zooms it to a percentage picked from its list or typed.
#pragma once

#include "shell/ActiveWindowZoomBox.h"

class VorlageDesignerView;

class VorlageZoomBox : public ActiveWindowZoomBox
{
    Q_OBJECT

public:
    explicit VorlageZoomBox(QWidget* parent);

    // The boxes follow the page when its designer is the active window.
    static void ShowZoomOf(const VorlageDesignerView& view);

protected:
    // Tab and Shift+Tab, F6 and Shift+F6 lead back to the page.
    QWidget* Served() const override;

private:
    static VorlageDesignerView* ActivePage();
    void Follow() override;
    void Apply() override;
};
