#include "formats/designer/VorlageZoomBox.h"

#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "resources/texts/WordProcessor.h"

namespace {

constexpr int kLowest = 50, kHighest = 250;

} // namespace

VorlageZoomBox::VorlageZoomBox(QWidget* parent)
    : ActiveWindowZoomBox(parent, true)
{
    setToolTip(text::ZoomBoxTip);
    Follow();
}

VorlageDesignerView* VorlageZoomBox::ActivePage()
{
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    return active && active->Kind() == DocumentKind::FormatDesigner
               ? &static_cast<VorlageDesignerDoc*>(active)->View()
               : nullptr;
}

void VorlageZoomBox::ShowZoomOf(const VorlageDesignerView& view)
{
    if (ActivePage() == &view)
        FollowAll<VorlageZoomBox>();
}

void VorlageZoomBox::Follow()
{
    if (VorlageDesignerView* view = ActivePage())
        SetZoom(view->Zoom());
}

void VorlageZoomBox::Apply()
{
    Document* active = CMainFrame::Instance()->ActiveDocument();
    VorlageDesignerView* view = ActivePage();
    if (!view)
        return;
    // A band waiting to be drawn is dropped, as by any other command.
    static_cast<VorlageDesignerDoc*>(active)->SetPending(std::nullopt);
    // What holds no number leaves the zoom as it was; the box shows the zoom taken either way.
    if (const std::optional<int> percent = TakeZoom(kLowest, kHighest);
        percent && *percent != view->Zoom())
        view->SetZoom(*percent);
    SetZoom(view->Zoom());
}

QWidget* VorlageZoomBox::Served() const
{
    return ActivePage();
}
