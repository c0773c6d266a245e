#include "search/NebenKriterien.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

const QString kName = QStringLiteral("NebenKriterien");

} // namespace

namespace NebenKriterien {

NebenadresseDialog* Of(const FensterDoc& doc)
{
    QWidget* window = const_cast<FensterDoc&>(doc).Window();
    return window ? window->findChild<NebenadresseDialog*>(kName) : nullptr;
}

void Open(FensterDoc& doc)
{
    QWidget* window = doc.Window();
    if (!window || Of(doc) || !doc.HasSecondaryAddresses())
        return;
    auto* bar = window->findChild<NebenadresseFenster*>();
    if (!bar || !bar->isVisible())
        return;
    NebenadresseDialog* dialog = bar->CreateCriteriaDialog(window);
    if (!dialog)
        return;
    dialog->setObjectName(kName);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    // The criteria entry ends with a search that finds, with cancelling and with the window.
    QObject::connect(&doc, &FensterDoc::StateChanged, dialog, [&doc, dialog] {
        const FensterDoc::Mode mode = doc.OperationMode();
        if (mode != FensterDoc::Mode::Criteria && mode != FensterDoc::Mode::LongRun)
            dialog->deleteLater();
    });
    // Beside the form rather than over its fields: in the lower right corner of the form's area.
    dialog->adjustSize();
    QWidget& view = doc.View();
    const QPoint corner = view.mapToGlobal(QPoint(view.width(), view.height()));
    dialog->move(std::max(0, corner.x() - dialog->frameGeometry().width() - 16),
                 std::max(0, corner.y() - dialog->frameGeometry().height() - 16));
    dialog->show();
    // It comes and goes with its address window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()); sub && sub->mdiArea())
        QObject::connect(sub->mdiArea(), &QMdiArea::subWindowActivated, dialog,
                         [dialog, sub](QMdiSubWindow* active) {
                             if (active)
                                 dialog->setVisible(active == sub);
                         });
    // The typing goes on in the form.
    window->window()->activateWindow();
    doc.View().FocusFirstField();
}

} // namespace NebenKriterien
