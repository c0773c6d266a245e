// A dialog that keeps its position and size between showings, under "Dialogs\" and its number in
// hexadecimal, and never shrinks below the size it was built with. The placement is stored only
// once the user has resized the dialog after it opened (or it came from the store) and not while
// it is maximised or minimised. What is stored is the size the user gave it and the place it
// stood at for him: the program's own sizing, and a window manager's answers to the program's
// sizing and placing (late, out of order, passing places while it frames the dialog, a
// maximise), are never taken for the user's.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QPoint>
#include <QSize>

#include <vector>

class LResizableDialog : public LDialog
{
    Q_OBJECT

public:
    // Stores the placement as the dialog ends.
    void done(int result) override;
    LResizableDialog(int dialogId, QWidget* parent = nullptr);

    void ShowSizeGrip(bool show) { setSizeGripEnabled(show); }
    void SetSavePlacement(bool save) { m_savePlacement = save; }

protected:
    // The settings section of the placement; derived dialogs may name another.
    virtual QString GetProfileSection() const;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void StorePlacement();
    // Whether a resize or move that the window system reports, to a size or place the program
    // never gave, is the user's own.
    bool ByTheUser() const;

    int m_dialogId;
    bool m_savePlacement = true;
    bool m_shown = false;
    bool m_opened = false;
    bool m_resized = false;
    // Every size and place the program gave the dialog: the window system's report of one of them
    // is the window manager's answer, which may come late and out of order.
    std::vector<QSize> m_ownSizes;
    std::vector<QPoint> m_ownPlaces;
    // Until the dialog has been active the window manager is still framing it.
    bool m_activated = false;
    // What is stored: the user's size, or the one the dialog came with, and the place the program
    // or the user last gave it.
    QSize m_size;
    QPoint m_place;
    bool m_placed = false;
    // The user's size before the latest one counted: a maximise can reach the dialog before its
    // state says so, and is then taken back.
    QSize m_sizeBefore;
    bool m_resizedBefore = false;
};
