#include "wordprocessing/merge/MehrfachbriefZoomBox.h"

#include "addresswindow/FensterDoc.h"
#include "shell/CMainFrame.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>

MehrfachbriefZoomBox::MehrfachbriefZoomBox(QWidget* parent)
    : LZoomComboBox(parent)
{
    setObjectName(QStringLiteral("Zoom"));
    connect(this, &LZoomComboBox::ZoomChosen, this, &MehrfachbriefZoomBox::Apply);
    connect(this, &LZoomComboBox::ZoomEntered, this, &MehrfachbriefZoomBox::Apply);
    connect(this, &LZoomComboBox::ZoomCancelled, this, [this] { setFocus(); });
    if (auto* area = CMainFrame::Instance()->findChild<QMdiArea*>())
        connect(area, &QMdiArea::subWindowActivated, this, &MehrfachbriefZoomBox::Follow);
    Follow();
}

MehrfachbriefFenster* MehrfachbriefZoomBox::ActiveMerge()
{
    Document* active = CMainFrame::Instance() ? CMainFrame::Instance()->ActiveDocument() : nullptr;
    if (!active ||
        (active->Kind() != DocumentKind::MailMerge && active->Kind() != DocumentKind::SerialMail))
        return nullptr;
    return &static_cast<MehrfachbriefDoc*>(active)->View();
}

void MehrfachbriefZoomBox::ShowZoomOf(MehrfachbriefFenster& view)
{
    if (!CMainFrame::Instance() || ActiveMerge() != &view)
        return;
    for (MehrfachbriefZoomBox* box : CMainFrame::Instance()->findChildren<MehrfachbriefZoomBox*>())
        box->Follow();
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

void MehrfachbriefZoomBox::keyPressEvent(QKeyEvent* event)
{
    MehrfachbriefFenster* view = ActiveMerge();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F6 && !(mods & ~Qt::ShiftModifier) && view &&
        view->Page() == MehrfachbriefFenster::BriefSeite) {
        view->Editor().setFocus(Qt::ShortcutFocusReason);
        return;
    }
    LZoomComboBox::keyPressEvent(event);
}
