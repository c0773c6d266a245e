#include "formats/designer/VorlageZoomBox.h"

#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "resources/texts/WordProcessor.h"
#include "shell/CMainFrame.h"

#include <QKeyEvent>
#include <QMdiArea>

namespace {

constexpr int kLowest = 50, kHighest = 250;

} // namespace

VorlageZoomBox::VorlageZoomBox(QWidget* parent)
    : LZoomComboBox(parent)
{
    setObjectName(QStringLiteral("Zoom"));
    setToolTip(text::ZoomBoxTip);
    connect(this, &LZoomComboBox::ZoomChosen, this, &VorlageZoomBox::Apply);
    connect(this, &LZoomComboBox::ZoomEntered, this, &VorlageZoomBox::Apply);
    connect(this, &LZoomComboBox::ZoomCancelled, this, [this] {
        Follow();
        if (VorlageDesignerView* view = ActivePage())
            view->setFocus(Qt::ShortcutFocusReason);
    });
    if (auto* area = CMainFrame::Instance()->findChild<QMdiArea*>())
        connect(area, &QMdiArea::subWindowActivated, this, &VorlageZoomBox::Follow);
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
    if (!CMainFrame::Instance() || ActivePage() != &view)
        return;
    for (VorlageZoomBox* box : CMainFrame::Instance()->findChildren<VorlageZoomBox*>())
        box->SetZoom(view.Zoom());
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

void VorlageZoomBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (VorlageDesignerView* view = ActivePage();
        view && event->key() == Qt::Key_F6 && !(mods & ~Qt::ShiftModifier)) {
        view->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    LZoomComboBox::keyPressEvent(event);
}
