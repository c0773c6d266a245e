/*
 * Paints the format's page and turns mouse and keyboard input into changes of the document's
 * objects. Object rectangles are held in tenths of a millimetre and go through ToDevice and
 * ToFormat, while the band and the press point stay in widget pixels. A mouse press chooses one
 * kind of drag, moves update its feedback, and the release changes the objects and then calls
 * MarkChanged, which has to come last because it records the new state for undo. The tracker
 * points straight at rectangles inside the document's object list, so it must be refilled whenever
 * that list grows or the selection changes. One text editor at most lies over the page, and
 * EndInPlaceEdit takes its text over before other work starts.
 */
#include "formats/designer/VorlageDesignerView.h"

#include "designer/DesignerEingaben.h"
#include "designer/DesignerPress.h"
#include "designer/KeptScroll.h"
#include "designer/PageFocusMark.h"
#include "designer/PageScroll.h"
#include "formats/DruckMaler.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageTextEdit.h"
#include "foundation/Drawing.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/Designer.h"
#include "resources/commands/PrintFormats.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FormatDesigner.h"
#include "shell/ApplicationPrinter.h"
#include "shell/commands/CommandRouter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kMargin = 20; // grey around the paper, in pixels
// Zoom 100 counts 96 pixels to the inch, about 3.78 to the millimetre, whatever the screen's real
// resolution.
constexpr double kPixelsPerMm = 96.0 / 25.4;
const QColor kMarkColour(0, 0, 128);

const Text& InsertStep(ObjektArt kind)
{
    switch (kind) {
    case ObjektArt::Seitenzaehler:
        return text::StepNewPageCounter;
    case ObjektArt::Datum:
        return text::StepNewDate;
    case ObjektArt::Uhrzeit:
        return text::StepNewTime;
    case ObjektArt::Text:
        return text::StepNewLabel;
    case ObjektArt::Bilddatei:
        return text::StepNewPicture;
    case ObjektArt::Bildfeld:
        return text::StepNewPictureField;
    default:
        return text::StepNewField;
    }
}

// The box the text of the object stands in: its rectangle less the frame's bars and shadow.
QRect ContentBox(const Druckobjekt& o, QRect r)
{
    if (o.frameType == RahmenOhne)
        return r;
    const int u = o.frameWidth;
    // A shaded frame has all four bars, whatever the flags of the single sides say.
    const bool all = o.frameType == RahmenSchattiert;
    if (all || o.frameTop)
        r.adjust(0, u, 0, 0);
    if (all || o.frameBottom)
        r.adjust(0, 0, 0, -u);
    if (all || o.frameLeft)
        r.adjust(u, 0, 0, 0);
    if (all || o.frameRight)
        r.adjust(0, 0, -u, 0);
    // The shadow takes two more bar widths at the right and bottom. With a width of 3, a box of
    // 100 by 50 leaves 94 by 44 inside the bars and 88 by 38 after the shadow.
    if (all)
        r.adjust(0, 0, -2 * u, -2 * u);
    return r;
}

} // namespace

VorlageDesignerView::VorlageDesignerView(VorlageDesignerDoc& document)
    : m_doc(document)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over the handles.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TakePageFrom(ApplicationPrinter::Printer());
    // The tracker's own drawing is switched off; paintEvent draws the feedback of a drag.
    m_tracker.showRect = [](const QRect&) {};
    connect(&m_doc, &VorlageDesignerDoc::ContentChanged, this, [this] { update(); });
    SetZoom(100);
}

void VorlageDesignerView::TakePageFrom(const QPrinter& chosen)
{
    // The paper chosen for the program; the printable area is that printer's own, without the
    // margins the page setup keeps for lists.
    const QPrinterInfo info = QPrinterInfo::printerInfo(chosen.printerName());
    QPrinter printer(info);
    // When no printer of that name is known, PDF output supplies the page measures.
    if (info.isNull())
        printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(chosen.pageLayout().pageSize());
    printer.setPageOrientation(chosen.pageLayout().orientation());
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // Tenths of a millimetre: A4 of 210 by 297 mm becomes 2100 by 2970.
    m_page = QSize(qRound(full.width() * 10), qRound(full.height() * 10));
    m_printable = QRect(qRound(paint.x() * 10), qRound(paint.y() * 10), qRound(paint.width() * 10),
                        qRound(paint.height() * 10));
    setFixedSize(sizeHint());
    update();
}

double VorlageDesignerView::Scale() const
{
    // Pixels for a tenth of a millimetre, about 0.378 at zoom 100; an A4 width of 2100 then takes
    // 794 pixels.
    return m_zoom / 100.0 * kPixelsPerMm / 10.0;
}

QSize VorlageDesignerView::sizeHint() const
{
    return QSize(qRound(m_page.width() * Scale()) + 2 * kMargin,
                 qRound(m_page.height() * Scale()) + 2 * kMargin);
}

void VorlageDesignerView::SetZoom(int percent)
{
    // The limits of 50 and 250 hold for this entry only. The fitting methods call ApplyZoom
    // directly and may go beyond them.
    ApplyZoom(qBound(50, percent, 250));
}

void VorlageDesignerView::ApplyZoom(int percent)
{
    // The editor's font and place were worked out for the old scale, so it is closed with its text
    // kept before the zoom changes.
    EndInPlaceEdit(true);
    // A viewport smaller than the margins makes FitHeight pass zero or less. At least 1 keeps
    // Scale() above zero, and ToFormat divides by it.
    m_zoom = std::max(1, percent);
    setFixedSize(sizeHint());
    update();
    emit ZoomChanged(m_zoom);
}

int VorlageDesignerView::WidthFit() const
{
    const QWidget* viewport = parentWidget();
    if (!viewport || m_page.width() <= 0)
        return 0;
    const int room = viewport->width() - 2 * kMargin;
    // Rounded down so that the page does not outgrow the room. A viewport 834 pixels wide leaves
    // 794, which gives 100 for A4. A very narrow one gives a negative number, which the callers
    // skip as they skip 0.
    return int(room * 100.0 / (m_page.width() * kPixelsPerMm / 10.0));
}

void VorlageDesignerView::FitWidth()
{
    if (const int fit = WidthFit(); fit > 0)
        ApplyZoom(fit);
}

void VorlageDesignerView::FitWidthAtLeastRealSize()
{
    // In a viewport too narrow for the real size the page stays at 100 and is scrolled sideways.
    if (const int fit = WidthFit(); fit > 0)
        ApplyZoom(std::max(100, fit));
}

void VorlageDesignerView::FitHeight()
{
    QWidget* viewport = parentWidget();
    if (!viewport || m_page.height() <= 0)
        return;
    const int room = viewport->height() - 2 * kMargin;
    ApplyZoom(int(room * 100.0 / (m_page.height() * kPixelsPerMm / 10.0)));
}

QPoint VorlageDesignerView::ToDevice(QPoint f) const
{
    return QPoint(kMargin + qRound(f.x() * Scale()), kMargin + qRound(f.y() * Scale()));
}

QRect VorlageDesignerView::ToDevice(const QRect& f) const
{
    const QRect n = f.normalized();
    // A QRect's bottom right point still belongs to it. The edge just past it is converted instead
    // and one pixel taken off, so touching objects touch on screen too. At zoom 100, x 100 with
    // width 100 covers pixels 58 to 95, and an object at x 200 starts at 96.
    return QRect(ToDevice(n.topLeft()),
                 ToDevice(QPoint(n.x() + n.width(), n.y() + n.height())) - QPoint(1, 1));
}

QPoint VorlageDesignerView::ToFormat(QPoint d) const
{
    // Going to pixels and back is not exact: at zoom 100, 100 becomes pixel 58, and that comes
    // back as 101. Keep rectangles in format units and do not derive them again from the screen.
    return QPoint(qRound((d.x() - kMargin) / Scale()), qRound((d.y() - kMargin) / Scale()));
}

SnapGrid VorlageDesignerView::Grid() const
{
    const RasterEinstellungen& raster = m_doc.Grid();
    SnapGrid grid;
    grid.on = raster.snap;
    // The settings hold millimetres.
    grid.stepX = raster.snapHorizontal * 10;
    grid.stepY = raster.snapVertical * 10;
    grid.client = m_page;
    grid.minSize = 25;
    grid.edgeExtra = 0;
    return grid;
}

// Painting

void VorlageDesignerView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The painting order is the stacking order: paper, background, label sheet, printable area,
    // grid, objects, and last the marks and the drag feedback, which must stay visible over
    // everything else.
    painter.fillRect(event->rect(), QColor(128, 128, 128));
    const QRect paper = ToDevice(QRect(QPoint(0, 0), m_page));
    painter.fillRect(paper, Qt::white);
    if (!m_doc.Background().isNull())
        painter.drawImage(paper, m_doc.Background());
    if (m_doc.Art() == VorlageArt::Etikett)
        DrawLabelSheet(painter);
    painter.setPen(QPen(kMarkColour, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ToDevice(m_printable));
    DrawGrid(painter);

    painter.save();
    // The same shift and scale as in ToDevice, so that objects can be drawn in their own units.
    // The marks below are computed in pixels and need the painter restored first.
    painter.translate(kMargin, kMargin);
    painter.scale(Scale(), Scale());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The list is in drawing order: a later object covers an earlier one.
    for (const VorlageObjekt& object : m_doc.Objects())
        DrawVorlageObjekt(painter, object, m_doc.Art());
    painter.restore();
    DrawMarks(painter);

    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    if (m_drag == Drag::Move) {
        // The tracker's rectangles are in format units and are converted; the band further down is
        // in pixels already.
        for (const QRect& rect : m_tracker.Feedback())
            painter.drawRect(ToDevice(rect));
    } else if (m_drag == Drag::Resize && !m_resized.isNull()) {
        // m_resized stays null until the mouse first moves, so merely pressing a handle draws no
        // box.
        painter.drawRect(ToDevice(m_resized));
    } else if (m_drag == Drag::Band || m_drag == Drag::InsertBand) {
        painter.drawRect(m_band.normalized());
    }
    // The page as a whole carries the focus mark only when no object is current and no editor is
    // open.
    pagefocusmark::Draw(painter, *this, m_doc.CurrentIndex() < 0 && !m_editor);
}

void VorlageDesignerView::DrawLabelSheet(QPainter& painter)
{
    const EtikettenLayout& layout = m_doc.Layout();
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // Corners rounded by 3 mm, scaled with the page.
    const double round = 30 * Scale();
    for (int row = 0; row < layout.Down(); ++row) {
        for (int column = 0; column < layout.Across(); ++column) {
            const QRect label(QPoint(layout.side + column * layout.ColumnStep(),
                                     layout.top + row * layout.RowStep()),
                              QSize(layout.width, layout.height));
            // The objects are designed on the first label; the others only show the sheet.
            painter.setBrush(row == 0 && column == 0 ? QBrush(Qt::white)
                                                     : QBrush(QColor(235, 235, 235)));
            painter.drawRoundedRect(ToDevice(label), round, round);
        }
    }
}

void VorlageDesignerView::DrawGrid(QPainter& painter)
{
    const RasterEinstellungen& raster = m_doc.Grid();
    // The settings hold millimetres. At zoom 100 a step of 1 mm is 3.8 pixels and shows no dots,
    // while one of 2 mm is 7.6 and does.
    const int stepX = raster.horizontal * 10, stepY = raster.vertical * 10;
    // Dots closer than four pixels would grey the paper.
    if (!raster.visible || stepX <= 0 || stepY <= 0 || stepX * Scale() < 4 || stepY * Scale() < 4)
        return;
    QVector<QPoint> dots;
    const QRect area = m_printable;
    // Dots are counted from the paper's corner and then limited to the printable area, so another
    // printer's margins hide or reveal dots without shifting the grid.
    for (int y = stepY; y < area.y() + area.height(); y += stepY) {
        if (y < area.y())
            continue;
        for (int x = stepX; x < area.x() + area.width(); x += stepX) {
            if (x >= area.x())
                dots.append(ToDevice(QPoint(x, y)));
        }
    }
    painter.setPen(QColor(128, 128, 128));
    painter.drawPoints(dots.data(), int(dots.size()));
}

void VorlageDesignerView::DrawMarks(QPainter& painter)
{
    painter.setPen(kMarkColour);
    for (const VorlageObjekt& object : m_doc.Objects()) {
        if (!object.marked)
            continue;
        // Filled handles show the current object, white ones the others that are marked.
        painter.setBrush(object.focused ? QBrush(kMarkColour) : QBrush(Qt::white));
        const QRect device = ToDevice(object.rect);
        // With a pen one pixel wide, drawRect paints one pixel beyond the width and height, hence
        // the adjustment.
        for (int code = 0; code < 8; ++code)
            painter.drawRect(AuswahlTracker::HandleRect(device, code).adjusted(0, 0, -1, -1));
    }
    painter.setBrush(Qt::NoBrush);
}

// Mouse

void VorlageDesignerView::FillTracker()
{
    // The tracker receives pointers to the rectangles in the document's list, which do not survive
    // the list growing. The index counts marked objects only: if objects 1 and 4 are marked and 4
    // is current, the tracker's current index is 1.
    m_tracker.Clear();
    int index = 0;
    for (VorlageObjekt& object : m_doc.Objects()) {
        if (!object.marked)
            continue;
        if (object.focused)
            m_tracker.SetCurrentIndex(index);
        m_tracker.Add(&object.rect);
        ++index;
    }
}

int VorlageDesignerView::HandleAt(QPoint device) const
{
    const auto& objects = m_doc.Objects();
    for (int i = 0; i < int(objects.size()); ++i) {
        if (!objects[std::size_t(i)].marked)
            continue;
        const int code =
            AuswahlTracker::HitTestRect(ToDevice(objects[std::size_t(i)].rect), device);
        // Object and handle travel in one number: handle 5 of object 2 gives 21, and callers get
        // them back as 21 / 8 and 21 % 8. The inside of an object is no handle and is left to the
        // hit test.
        if (code >= 0 && code < AuswahlTracker::kInside)
            return i * 8 + code;
    }
    return -1;
}

void VorlageDesignerView::mousePressEvent(QMouseEvent* event)
{
    const std::optional<DesignerPress> press = DesignerPress::Accept(
        *this, *event, m_drag != Drag::None, [this] { EndInPlaceEdit(true); });
    if (!press)
        return;
    const auto [p, shift, ctrl] = *press;
    m_press = p;
    m_band = QRect(p, QSize());
    // A pending kind comes before handles and objects, so a new object can be drawn starting on
    // top of an existing one.
    if (m_doc.Pending()) {
        if (!shift)
            m_doc.ClearSelection();
        m_drag = Drag::InsertBand;
        m_doc.Refresh();
        return;
    }
    // Handles are tested before the objects, so those of a marked object can be grasped even where
    // another object covers them.
    if (const int handle = HandleAt(p); handle >= 0) {
        m_doc.SelectObject(handle / 8);
        // Resizing works on this one object even when several are marked; the release fills the
        // tracker with all of them again.
        m_tracker.Clear();
        m_tracker.Add(&m_doc.Objects()[std::size_t(handle / 8)].rect);
        m_tracker.BeginResize(handle % 8, ToFormat(p), Grid());
        // Drops the box of an earlier resize, which paintEvent would otherwise show until the
        // first move.
        m_resized = QRect();
        m_drag = Drag::Resize;
        return;
    }
    const int hit = m_doc.HitTest(ToFormat(p));
    if (hit < 0) {
        if (!shift)
            m_doc.ClearSelection();
        m_drag = Drag::Band;
        m_doc.Refresh();
        return;
    }
    VorlageObjekt& object = m_doc.Objects()[std::size_t(hit)];
    if (shift) {
        if (!object.marked) {
            m_doc.SelectObject(hit);
        } else {
            // Shift on a marked object takes it out of the selection. The first one still marked
            // in drawing order then becomes current, so that a remaining selection has a current
            // object. No drag starts in either Shift case.
            object.marked = object.focused = false;
            const auto& objects = m_doc.Objects();
            for (int i = 0; i < int(objects.size()); ++i) {
                if (objects[std::size_t(i)].marked) {
                    m_doc.SelectObject(i);
                    break;
                }
            }
        }
        m_doc.Refresh();
        return;
    }
    // Pressing an object that is marked already keeps the whole selection, so that a group can be
    // dragged by any of its members.
    if (!object.marked)
        m_doc.ClearSelection();
    m_doc.SelectObject(hit);
    // Filled after SelectObject, because the tracker also takes over which object is the current
    // one.
    FillTracker();
    // Ctrl counts at the moment of the press: it makes the drag leave copies instead of moving the
    // objects.
    m_tracker.SetCopyMode(ctrl);
    m_tracker.BeginMove(ToFormat(p), Grid());
    m_drag = Drag::Move;
    m_doc.Refresh();
}

void VorlageDesignerView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    switch (m_drag) {
    case Drag::Move:
        if (m_tracker.MoveTo(ToFormat(p)))
            update();
        return;
    case Drag::Resize:
        m_resized = m_tracker.ResizeTo(ToFormat(p));
        update();
        return;
    case Drag::Band:
    case Drag::InsertBand:
        m_band = QRect(m_press, p);
        update();
        return;
    case Drag::None:
        break;
    }
    if (m_doc.Pending()) {
        setCursor(Qt::CrossCursor);
        return;
    }
    const int handle = HandleAt(p);
    setCursor(AuswahlTracker::HandleCursor(handle >= 0 ? handle % 8 : -1));
}

void VorlageDesignerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    // The drag is over before its result is worked out, so repaints from here on draw no feedback
    // of it.
    const Drag drag = std::exchange(m_drag, Drag::None);
    switch (drag) {
    case Drag::Move:
        FinishMove(p);
        break;
    case Drag::Resize:
        // A handle pressed and released without a change records no undo step.
        if (m_tracker.EndResize(ToFormat(p), false))
            m_doc.MarkChanged(text::StepMoveResize);
        FillTracker();
        break;
    case Drag::Band:
    case Drag::InsertBand:
        m_band = QRect(m_press, p);
        FinishBand(drag == Drag::InsertBand, event->modifiers() & Qt::ShiftModifier);
        break;
    case Drag::None:
        break;
    }
    m_doc.Refresh();
    // A click that placed nothing says how an object is placed.
    if (drag == Drag::InsertBand && m_doc.Pending())
        m_doc.ShowNote(text::FormatDragToInsert);
}

void VorlageDesignerView::FinishMove(QPoint point)
{
    const bool copy = m_tracker.CopyMode();
    const bool changed = m_tracker.EndMove(ToFormat(point), false);
    m_tracker.SetCopyMode(false);
    if (changed && copy) {
        // The marked objects stay where they were; their copies take the places dropped at.
        auto& objects = m_doc.Objects();
        // Fetched before the tracker is cleared. Its pointers must be gone before push_back, which
        // may move the whole list in memory.
        const std::vector<QRect> places = m_tracker.SavedRects();
        m_tracker.ClearSavedRects();
        m_tracker.Clear();
        // The count is taken before copies are added, so the loop does not copy the copies.
        const int count = int(objects.size());
        std::size_t next = 0;
        for (int i = 0; i < count && next < places.size() && m_doc.CanAddObject(); ++i) {
            if (!objects[std::size_t(i)].marked)
                continue;
            // A copy by value, finished before the list grows. It keeps the marks while the
            // original loses them, so the copies become the selection. If CanAddObject stops the
            // loop early, the originals not yet copied stay marked.
            VorlageObjekt duplicate = objects[std::size_t(i)];
            duplicate.rect = places[next++].normalized();
            objects[std::size_t(i)].marked = objects[std::size_t(i)].focused = false;
            objects.push_back(std::move(duplicate));
        }
        m_doc.MarkChanged(text::StepDuplicate);
    } else if (changed) {
        m_doc.MarkChanged(text::StepMoveResize);
    }
    FillTracker();
}

void VorlageDesignerView::FinishBand(bool insert, bool shift)
{
    const QRect band = m_band.normalized();
    if (!insert) {
        // A rectangle built from two corner points includes both, so a click without movement
        // measures 1 by 1 and not 0.
        if (band.width() <= 1 || band.height() <= 1)
            return;
        if (!shift)
            m_doc.ClearSelection();
        const QRect format(ToFormat(band.topLeft()), ToFormat(band.bottomRight()));
        if (m_doc.SelectInRect(format) > 0) {
            // A current object that is still marked stays current; otherwise the first marked one
            // in drawing order takes over.
            const int current = m_doc.CurrentIndex();
            if (current < 0 || !m_doc.Objects()[std::size_t(current)].marked) {
                const auto& objects = m_doc.Objects();
                for (int i = 0; i < int(objects.size()); ++i) {
                    if (objects[std::size_t(i)].marked) {
                        m_doc.SelectObject(i);
                        break;
                    }
                }
            }
        }
        return;
    }
    // A click without a band leaves the kind pending for the next try; any band ends it.
    if (band.width() <= 1 || band.height() <= 1)
        return;
    const ObjektArt kind = *m_doc.Pending();
    m_doc.SetPending(std::nullopt);
    setCursor(Qt::ArrowCursor);
    // A band whose narrower side is only 2 to 4 pixels counts as a slip: it creates nothing, but
    // the pending kind has been dropped already.
    if (band.width() <= 4 || band.height() <= 4)
        return;
    if (!m_doc.CanAddObject()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_doc.ClearSelection();
    VorlageObjekt object(kind, m_doc.Art());
    const QPoint from = ToFormat(band.topLeft());
    // One pixel is added because the band's last point belongs to it. Pixels 58 to 95 at zoom 100
    // give 101 to 201, a width of 100.
    const QPoint to = ToFormat(band.bottomRight() + QPoint(1, 1));
    object.rect = QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
    m_doc.Objects().push_back(std::move(object));
    // The new object is last in the list and so lies on top. It is selected before MarkChanged,
    // whose snapshot then already contains it.
    m_doc.SelectObject(int(m_doc.Objects().size()) - 1);
    m_doc.MarkChanged(InsertStep(kind));
}

void VorlageDesignerView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int hit = m_doc.HitTest(ToFormat(event->position().toPoint()));
    if (hit >= 0 && m_editor && m_editIndex == hit)
        return;
    if (hit >= 0 && CanEditInPlace(hit)) {
        BeginInPlaceEdit(hit);
        return;
    }
    EndInPlaceEdit(true);
    // A double click that started no editing leads to the sheet layout for labels; lists and index
    // cards have none and refuse.
    if (m_doc.Art() == VorlageArt::Etikett)
        CommandRouter::Instance().Trigger(command::LabelLayout.id);
    else
        ErrorFeedback(Refusal::NotPossible);
}

void VorlageDesignerView::contextMenuEvent(QContextMenuEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    EndInPlaceEdit(true);
    if (m_doc.Pending())
        return;
    const int hit = m_doc.HitTest(ToFormat(event->pos()));
    CommandRouter& router = CommandRouter::Instance();
    QMenu menu(this);
    namespace c = command;
    std::vector<const Command*> entries;
    if (hit >= 0) {
        // A right click on a marked object keeps the group, so the menu's commands can apply to
        // all of it. On an unmarked one it replaces the selection unless Shift is held.
        if (!m_doc.Objects()[std::size_t(hit)].marked && !(event->modifiers() & Qt::ShiftModifier))
            m_doc.ClearSelection();
        m_doc.SelectObject(hit);
        m_doc.Refresh();
        entries = {&c::DesignerCut,    &c::DesignerCopy, &c::DesignerPaste, nullptr,
                   &c::DesignerDelete, nullptr,          &c::BringToFront,  &c::SendToBack};
    } else {
        entries = {&c::MaskGrid, &c::ToggleUndo};
        if (m_doc.Art() == VorlageArt::Etikett)
            entries.insert(entries.end(), {nullptr, &c::LabelLayout});
    }
    // The menu shows the router's own actions, so their states are brought up to date before they
    // appear.
    router.UpdateStates();
    for (const Command* command : entries) {
        // A null entry stands for a separator; a command the router does not find is left out.
        if (!command)
            menu.addSeparator();
        else if (QAction* action = router.Find(command->id))
            menu.addAction(action);
    }
    menu.exec(event->globalPos());
}

// Keyboard

bool VorlageDesignerView::event(QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() == QEvent::KeyPress) {
        // Tab has to be caught here, because QWidget::event uses it to move the focus before
        // keyPressEvent could see it. It steps through the objects only while one is current;
        // otherwise it leaves the page as usual. Backtab and Shift with Tab both go backwards.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            m_doc.CurrentIndex() >= 0 && !BusyState::Instance().IsBusy()) {
            EndInPlaceEdit(true);
            m_doc.SelectNextObject(m_doc.CurrentIndex(),
                                   key->key() == Qt::Key_Tab &&
                                       !(key->modifiers() & Qt::ShiftModifier));
            ShowCurrent();
            return true;
        }
    }
    return QWidget::event(event);
}

void VorlageDesignerView::ShowCurrent()
{
    const int current = m_doc.CurrentIndex();
    if (current >= 0 && current < int(m_doc.Objects().size()))
        pagescroll::Show(*this, ToDevice(m_doc.Objects()[std::size_t(current)].rect));
}

bool VorlageDesignerView::focusNextPrevChild(bool next)
{
    const KeptScroll kept(*this);
    return QWidget::focusNextPrevChild(next);
}

void VorlageDesignerView::keyPressEvent(QKeyEvent* event)
{
    // Stands before the busy test, so Escape can drop a pending kind even while the program is
    // busy.
    if (event->key() == Qt::Key_Escape && m_doc.Pending()) {
        m_doc.SetPending(std::nullopt);
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    EndInPlaceEdit(true);
    const int current = m_doc.CurrentIndex();
    // The parent is the viewport and its parent the scrolling area. Outside such an area the
    // pointer is null and the paging keys do nothing.
    auto* area =
        qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr);
    QScrollBar* bar = area ? area->verticalScrollBar() : nullptr;
    // The scrolling keys are handled first because they need no current object; the keys of the
    // second switch do.
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (bar)
            bar->triggerAction(event->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub
                                                              : QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (bar)
            bar->triggerAction(event->key() == Qt::Key_Home ? QAbstractSlider::SliderToMinimum
                                                            : QAbstractSlider::SliderToMaximum);
        return;
    default:
        break;
    }
    if (current < 0)
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CanEditInPlace(current))
            BeginInPlaceEdit(current);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->modifiers() & Qt::ControlModifier) {
            // Returns the same index when there is no neighbour in that direction, and the
            // selection then stays as it is.
            const int target = m_doc.FindNeighbour(current, event->key());
            if (target != current) {
                m_doc.ClearSelection();
                m_doc.SelectObject(target);
                m_doc.Refresh();
                ShowCurrent();
            }
        } else if (event->modifiers() & Qt::ShiftModifier) {
            m_doc.ResizeSelection(event->key());
        } else {
            m_doc.MoveSelection(event->key());
        }
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// In-place editing

bool VorlageDesignerView::CanEditInPlace(int index) const
{
    // Refuses silently while an editor is open or when the index is outside the list.
    if (m_editor || index < 0 || index >= int(m_doc.Objects().size()))
        return false;
    switch (m_doc.Objects()[std::size_t(index)].object.kind) {
    case ObjektArt::Seitenzaehler:
    case ObjektArt::Datum:
    case ObjektArt::Uhrzeit:
        // These kinds refuse with feedback to the user, so this method is more than a query: call
        // it only when editing was really asked for.
        ErrorFeedback(Refusal::NotPossible);
        return false;
    default:
        return true;
    }
}

void VorlageDesignerView::BeginInPlaceEdit(int index)
{
    if (!CanEditInPlace(index))
        return;
    m_doc.SelectObject(index);
    m_doc.Refresh();
    const VorlageObjekt& object = m_doc.Objects()[std::size_t(index)];
    if (object.object.kind == ObjektArt::Bilddatei) {
        // A picture file has no text to edit. Its load command runs instead, with the object
        // already selected above.
        CommandRouter::Instance().Trigger(command::LoadObjectPicture.id);
        return;
    }
    auto* editor = new VorlageTextEdit(*this, index);
    QFont font = ElementFont(object.object.font);
    // The font's pixel size is in format units and shrinks with the page: 42 becomes 16 at zoom
    // 100. Qt accepts no pixel size below 1.
    font.setPixelSize(qMax(1, qRound(font.pixelSize() * Scale())));
    editor->setFont(font);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, GetStandardColor(object.object.textColor));
    palette.setColor(QPalette::Base, object.object.noFill ? QColor(Qt::white) : object.object.fill);
    editor->setPalette(palette);
    editor->setText(object.object.text);
    // The text stands in the box's first line, where the page shows it: a list's column is as
    // tall as its rows, and a text in its middle would be out of sight.
    editor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    editor->setGeometry(ToDevice(ContentBox(object.object, object.rect.normalized())));
    connect(editor, &VorlageTextEdit::Next, this, [this](bool forward) {
        // Read first, because EndInPlaceEdit sets m_editIndex back to -1.
        const int edited = m_editIndex;
        EndInPlaceEdit(true);
        m_doc.SelectNextObject(edited, forward);
        ShowCurrent();
    });
    // The property bar shows what is typed as it is typed.
    connect(editor, &QLineEdit::textEdited, &m_doc,
            [this](const QString& typed) { m_doc.ShowTyped(typed); });
    m_editor = editor;
    m_editIndex = index;
    editor->show();
    editor->setFocus();
}

void VorlageDesignerView::EndInPlaceEdit(bool commit)
{
    if (!m_editor)
        return;
    VorlageTextEdit* editor = m_editor.data();
    // The members are reset before anything else happens. Storing the text, hiding the editor and
    // moving the focus can all lead back here, and such a nested call then returns at once.
    m_editor = nullptr;
    const int index = m_editIndex;
    m_editIndex = -1;
    auto& objects = m_doc.Objects();
    // The index is checked against the list as it is now, not as it was when editing began.
    if (commit && index >= 0 && index < int(objects.size())) {
        Druckobjekt& object = objects[std::size_t(index)].object;
        QString typed = editor->text();
        const bool fields =
            object.kind == ObjektArt::Datenfeld || object.kind == ObjektArt::Bildfeld;
        // Cut as the property bar cuts: a field list at whole names.
        typed = fields ? CutFieldList(typed) : CutDesignerText(typed);
        // Compared after cutting, so text that ends up the same records no undo step.
        if (typed != object.text) {
            object.text = typed;
            m_doc.MarkChanged(fields ? text::StepFieldName : text::StepCaption);
        }
    }
    editor->hide();
    // Deleted later, because this call can come from the editor's own Next signal, and the editor
    // must outlive its handler.
    editor->deleteLater();
    // Gives the keys back to the page, so that arrows and Tab work on the objects again.
    setFocus();
    m_doc.Refresh();
}
