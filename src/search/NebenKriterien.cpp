#include "search/NebenKriterien.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/DialogPlacement.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

const QString kName = QStringLiteral("NebenKriterien");
constexpr int kMargin = 16;

// The part of the form in view, inside the main window's work area and the screen's free area.
QRect WorkArea(FensterDoc& doc)
{
    const QWidget& view = doc.View();
    const QWidget& shown = view.parentWidget() ? *view.parentWidget() : view;
    QRect room(shown.mapToGlobal(QPoint(0, 0)), shown.size());
    const QWidget* main = shown.window();
    if (const auto* frame = qobject_cast<const QMainWindow*>(main); frame && frame->centralWidget())
        main = frame->centralWidget();
    const QRect work(main->mapToGlobal(QPoint(0, 0)), main->size());
    room = room.isEmpty() ? work : room & work;
    if (const QScreen* screen = shown.screen())
        room &= screen->availableGeometry();
    return room;
}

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
    dialog->adjustSize();
    // Where the user last left it (the dialog has moved itself there), else first beside the
    // form rather than over its fields: in the lower right corner of the part of the form in
    // view, inside the program's work area, so above its status bar and within its edges.
    if (!dialog->testAttribute(Qt::WA_Moved)) {
        const QRect room = WorkArea(doc);
        const QRect frame = GuessedFrame(*dialog);
        QRect place = frame;
        place.moveBottomRight(room.bottomRight() - QPoint(kMargin, kMargin));
        MoveFrameTo(*dialog, frame, MovedInside(place, room).topLeft());
    }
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
