#include "pictures/BildZoomBox.h"

#include "pictures/BildDoc.h"
#include "pictures/BildView.h"
#include "resources/commands/Pictures.h"
#include "shell/CMainFrame.h"

#include <QLineEdit>
#include <QMdiArea>

namespace {

constexpr int kLowest = 10, kHighest = 800;

} // namespace

BildZoomBox::BildZoomBox(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("Zoom"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setToolTip(command::PictureZoomBox.ToolTip());
    for (int percent : {25, 50, 100, 150, 200, 250})
        addItem(QStringLiteral("%1 %").arg(percent));
    setCurrentIndex(2);
    setMinimumContentsLength(6);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::textActivated, this, &BildZoomBox::Apply);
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
        box->ShowZoom(doc.Zoom());
}

void BildZoomBox::ShowZoom(int percent)
{
    setEditText(QStringLiteral("%1 %").arg(percent));
}

void BildZoomBox::Follow()
{
    if (BildDoc* doc = ActivePicture())
        ShowZoom(doc->Zoom());
}

void BildZoomBox::Apply(const QString& typed)
{
    BildDoc* doc = ActivePicture();
    if (!doc)
        return;
    QString digits = typed;
    digits.remove(u'%');
    bool ok = false;
    const int percent = digits.trimmed().toInt(&ok);
    // What cannot be read leaves the zoom as it was; the box shows the zoom taken either way.
    if (ok)
        doc->ZoomTo(std::clamp(percent, kLowest, kHighest));
    ShowZoom(doc->Zoom());
    doc->View().setFocus();
}
