// A zoom box of the program's tool bars that serves the active window of one kind: it shows that
// window's zoom, follows when another window becomes active, and zooms the window to what is
// picked from its list or typed. What it serves and how it zooms is the derived box's.
#pragma once

#include "foundation/controls/combos/LZoomComboBox.h"
#include "shell/CMainFrame.h"

class ActiveWindowZoomBox : public LZoomComboBox
{
    Q_OBJECT

protected:
    // With `f6LeadsBack`, F6 and Shift+F6 lead from the box back to what it serves.
    ActiveWindowZoomBox(QWidget* parent, bool f6LeadsBack);

    // Every box of the kind shows the active window's zoom again.
    template <typename Box>
    static void FollowAll()
    {
        if (!CMainFrame::Instance())
            return;
        for (Box* box : CMainFrame::Instance()->findChildren<Box*>())
            static_cast<ActiveWindowZoomBox*>(box)->Follow();
    }

    // Shows the zoom of the window served, when one is active.
    virtual void Follow() = 0;
    // Zooms the window served to what the box holds.
    virtual void Apply() = 0;
    // Escape in the field: the box shows the window's zoom again and the window gets the keys.
    virtual void Cancel();

    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_f6LeadsBack;
};
