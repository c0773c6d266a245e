// The zoom box of the mail-merge windows' tool bars: it shows the zoom of the active mail
// merge's letter and zooms it to a percentage picked from its list or typed; while the window
// shows its address list the box is greyed and empty.
#pragma once

#include "shell/ActiveWindowZoomBox.h"

class MehrfachbriefFenster;

class MehrfachbriefZoomBox : public ActiveWindowZoomBox
{
    Q_OBJECT

public:
    explicit MehrfachbriefZoomBox(QWidget* parent);

    // The boxes follow the window when it is the active one.
    static void ShowZoomOf(MehrfachbriefFenster& view);

protected:
    // Tab and Shift+Tab, F6 and Shift+F6 lead back to the letter, as from the letter window's
    // zoom box.
    QWidget* Served() const override;
    // Escape keeps the keys in the box.
    void Cancel() override;

private:
    static MehrfachbriefFenster* ActiveMerge();
    void Follow() override;
    void Apply() override;
};
