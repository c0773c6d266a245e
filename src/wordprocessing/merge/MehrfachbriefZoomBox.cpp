/*
 * Ties the box to the active mail-merge window: Follow brings the letter's zoom into the box, and
 * Apply takes the box's number to the letter's editor. Both look the window up anew through
 * ActiveMerge, so no pointer to a window is held between calls. Without such a window, neither
 * changes anything.
 */
#include "wordprocessing/merge/MehrfachbriefZoomBox.h"

#include "addresswindow/FensterDoc.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QLineEdit>

MehrfachbriefZoomBox::MehrfachbriefZoomBox(QWidget* parent)
    : ActiveWindowZoomBox(parent, true)
{
    Follow();
}

void MehrfachbriefZoomBox::Cancel()
{
    setFocus();
}

MehrfachbriefFenster* MehrfachbriefZoomBox::ActiveMerge()
{
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    // The cast below is unchecked; it is valid because documents of other kinds have been turned
    // away here.
    if (!active ||
        (active->Kind() != DocumentKind::MailMerge && active->Kind() != DocumentKind::SerialMail))
        return nullptr;
    return &static_cast<MehrfachbriefDoc*>(active)->View();
}

void MehrfachbriefZoomBox::ShowZoomOf(MehrfachbriefFenster& view)
{
    if (ActiveMerge() == &view)
        FollowAll<MehrfachbriefZoomBox>();
}

void MehrfachbriefZoomBox::Follow()
{
    MehrfachbriefFenster* view = ActiveMerge();
    if (!view)
        return;
    const bool letter = view->Page() == MehrfachbriefFenster::BriefSeite;
    setEnabled(letter);
    if (letter)
        SetZoom(view->Editor().Zoom());
    else if (lineEdit())
        lineEdit()->clear();
}

void MehrfachbriefZoomBox::Apply()
{
    MehrfachbriefFenster* view = ActiveMerge();
    if (!view || view->Page() != MehrfachbriefFenster::BriefSeite)
        return;
    // What holds no number leaves the zoom as it was; the box shows the zoom taken either way.
    const std::optional<int> zoom = TakeZoom(TextEditor::MinZoom, TextEditor::MaxZoom);
    if (!zoom)
        return;
    setFocus();
    TextEditor& editor = view->Editor();
    // The percentage already shown still has to switch the editor to Frei when another mode is
    // set; with zoom and mode both unchanged, the editor is left alone.
    if (*zoom != editor.Zoom() || editor.Modus() != TextEditor::ZoomModus::Frei) {
        editor.SetModus(TextEditor::ZoomModus::Frei);
        editor.SetZoom(*zoom);
    }
}

QWidget* MehrfachbriefZoomBox::Served() const
{
    MehrfachbriefFenster* view = ActiveMerge();
    return view && view->Page() == MehrfachbriefFenster::BriefSeite ? &view->Editor() : nullptr;
}
