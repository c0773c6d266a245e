/*
 * Ties the zoom box to the active picture window: Follow copies the window's zoom into the box,
 * Apply takes the box's entry to the window and shows what the window made of it.
 */
#include "pictures/BildZoomBox.h"

#include "pictures/BildDoc.h"
#include "pictures/BildView.h"

namespace {

constexpr int kLowest = 10, kHighest = 800;

} // namespace

BildZoomBox::BildZoomBox(QWidget* parent)
    : ActiveWindowZoomBox(parent, false)
{
    Follow();
}

BildDoc* BildZoomBox::ActivePicture()
{
    // Null without a main frame or when another kind of document is active. The check of Kind is
    // what permits the static_cast.
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    return active && active->Kind() == DocumentKind::Picture ? static_cast<BildDoc*>(active)
                                                             : nullptr;
}

void BildZoomBox::ShowZoomOf(BildDoc& doc)
{
    if (ActivePicture() == &doc)
        FollowAll<BildZoomBox>();
}

QWidget* BildZoomBox::Served() const
{
    BildDoc* doc = ActivePicture();
    return doc ? &doc->View() : nullptr;
}

void BildZoomBox::Follow()
{
    if (BildDoc* doc = ActivePicture())
        SetZoom(doc->Zoom());
}

void BildZoomBox::Apply()
{
    BildDoc* doc = ActivePicture();
    if (!doc)
        return;
    // What holds no number leaves the zoom as it was; the box shows the zoom taken either way.
    if (const std::optional<int> zoom = TakeZoom(kLowest, kHighest))
        doc->ZoomTo(*zoom);
    // Read back from the window, since the view limits the zoom itself.
    SetZoom(doc->Zoom());
    doc->View().setFocus();
}
