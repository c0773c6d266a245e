#include "pictures/BildZoomBox.h"

#include "pictures/BildDoc.h"
#include "pictures/BildView.h"
#include "shell/CMainFrame.h"

#include <QMdiArea>

namespace {

constexpr int kLowest = 10, kHighest = 800;

} // namespace

BildZoomBox::BildZoomBox(QWidget* parent)
    : LZoomComboBox(parent)
{
    setObjectName(QStringLiteral("Zoom"));
    connect(this, &LZoomComboBox::ZoomChosen, this, &BildZoomBox::Apply);
    connect(this, &LZoomComboBox::ZoomEntered, this, &BildZoomBox::Apply);
    connect(this, &LZoomComboBox::ZoomCancelled, this, [this] {
        Follow();
        if (BildDoc* doc = ActivePicture())
            doc->View().setFocus();
    });
    if (auto* area = CMainFrame::Instance()->findChild<QMdiArea*>())
        connect(area, &QMdiArea::subWindowActivated, this, &BildZoomBox::Follow);
    Follow();
}

BildDoc* BildZoomBox::ActivePicture()
{
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    return active && active->Kind() == DocumentKind::Picture ? static_cast<BildDoc*>(active)
                                                             : nullptr;
}

void BildZoomBox::ShowZoomOf(BildDoc& doc)
{
    if (!CMainFrame::Instance() || ActivePicture() != &doc)
        return;
    for (BildZoomBox* box : CMainFrame::Instance()->findChildren<BildZoomBox*>())
        box->SetZoom(doc.Zoom());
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
    SetZoom(doc->Zoom());
    doc->View().setFocus();
}
