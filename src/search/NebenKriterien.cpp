#include "search/NebenKriterien.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/DialogPlacement.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString kName = QStringLiteral("NebenKriterien");
constexpr int kMargin = 16;

// The main window's work area inside the screen's free area: the area of the windows where the
// form lies in one, above the status bar.
QRect WorkArea(const QWidget& shown)
{
    const QWidget* main = shown.window();
    if (const auto* frame = qobject_cast<const QMainWindow*>(main); frame && frame->centralWidget())
        main = frame->centralWidget();
    for (const QWidget* up = &shown; up; up = up->parentWidget()) {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(up); sub && sub->mdiArea()) {
            main = sub->mdiArea()->viewport();
            break;
        }
    }
    QRect work(main->mapToGlobal(QPoint(0, 0)), main->size());
    if (const QScreen* screen = shown.screen())
        work &= screen->availableGeometry();
    return work;
}

// The part of the form in view, inside the work area.
QRect FormInView(const QWidget& shown)
{
    const QRect room(shown.mapToGlobal(QPoint(0, 0)), shown.size());
    const QRect work = WorkArea(shown);
    return room.isEmpty() ? work : room & work;
}

// The form's controls in view, on the screen.
std::vector<QRect> FieldsInView(const QWidget& view, const QRect& room)
{
    std::vector<QRect> fields;
    for (const QWidget* child : view.findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QLineEdit*>(child) ||
                             qobject_cast<const QComboBox*>(child) ||
                             qobject_cast<const QAbstractButton*>(child) ||
                             qobject_cast<const QAbstractScrollArea*>(child);
        if (!control || !child->isVisible())
            continue;
        const QRect place(child->mapToGlobal(QPoint(0, 0)), child->size());
        if (place.intersects(room))
            fields.push_back(place & room);
    }
    return fields;
}

// Where the window first stands: in the lower right corner of the form in view, unless it covers
// fields there; then in the corner of the form or of the work area, or below or beside the
// fields, that covers the fewest of them.
QPoint FirstPlace(const QWidget& view, const QRect& frame)
{
    const QWidget& shown = view.parentWidget() ? *view.parentWidget() : view;
    const QRect work = WorkArea(shown);
    const std::vector<QRect> fields = FieldsInView(view, work);
    QRect used;
    for (const QRect& field : fields)
        used |= field;
    // Every place keeps the margin from the work area's edges where the window fits inside it.
    QRect within = work;
    if (frame.width() <= work.width() - 2 * kMargin)
        within.adjust(kMargin, 0, -kMargin, 0);
    if (frame.height() <= work.height() - 2 * kMargin)
        within.adjust(0, kMargin, 0, -kMargin);
    QPoint best;
    int fewest = std::numeric_limits<int>::max();
    for (const QRect& room : {FormInView(shown), work}) {
        const int right = room.right() - kMargin - frame.width() + 1;
        const int bottom = room.bottom() - kMargin - frame.height() + 1;
        const int left = room.left() + kMargin;
        const int top = room.top() + kMargin;
        for (const int y : {bottom, used.bottom() + kMargin, top}) {
            for (const int x : {right, used.right() + kMargin, left}) {
                const QRect place = MovedInside(QRect(QPoint(x, y), frame.size()), within);
                const int covered =
                    int(std::count_if(fields.begin(), fields.end(),
                                      [&](const QRect& f) { return f.intersects(place); }));
                if (covered < fewest) {
                    fewest = covered;
                    best = place.topLeft();
                }
            }
        }
    }
    return best;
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
    // Where the user last left it (the dialog has moved itself there), else first where it
    // covers the fewest of the form's fields, inside the program's work area, so above its
    // status bar and within its edges.
    if (!dialog->testAttribute(Qt::WA_Moved)) {
        const QRect frame = GuessedFrame(*dialog);
        MoveFrameTo(*dialog, frame, FirstPlace(doc.View(), frame));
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
