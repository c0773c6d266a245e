// The page of the print-format designer: the paper in white on grey at the chosen zoom, the
// printable area as a dotted frame, the grid, for labels the label sheet, and the objects as
// the print painter draws them. The mouse creates objects of the pending kind, marks, moves,
// copies and sizes them through the selection tracker, which works in tenths of a millimetre so
// that it snaps to the grid in that unit; the keyboard walks, moves and sizes them; a double
// click or Enter edits a text or field name on the page itself.
#pragma once

#include "designer/AuswahlTracker.h"
#include "formats/designer/VorlageTextEdit.h"

#include <QPointer>
#include <QWidget>

class QPrinter;
class VorlageDesignerDoc;
class VorlageTextEdit;

class VorlageDesignerView : public QWidget
{
    Q_OBJECT

public:
    explicit VorlageDesignerView(VorlageDesignerDoc& document);

    // The paper's size and the printable area of the program's printer, in tenths of a
    // millimetre.
    QSize PageSize() const { return m_page; }
    // Takes paper and printable area from the printer and lays the view out again.
    void TakePageFrom(const QPrinter& printer);
    QRect PrintableRect() const { return m_printable; }

    int Zoom() const { return m_zoom; }
    // 50 to 250 per cent; 100 is real size.
    void SetZoom(int percent);
    // The zoom at which the paper fills the width of the visible area, below 50 per cent where
    // the area is that narrow.
    void FitWidth();
    // The zoom a designer opens with: the paper fills the visible width, but is never drawn
    // smaller than its real size, so that a narrow area (a small screen, a desktop scaled up)
    // scrolls a page one can read instead of shrinking it.
    void FitWidthAtLeastRealSize();
    // The zoom at which the whole paper's height shows.
    void FitHeight();

    // Between format coordinates and the view's pixels.
    QPoint ToDevice(QPoint format) const;
    QRect ToDevice(const QRect& format) const;
    QPoint ToFormat(QPoint device) const;

    bool CanEditInPlace(int index) const;
    void BeginInPlaceEdit(int index);
    // The editor's text goes into its object (commit) or is dropped.
    void EndInPlaceEdit(bool commit);
    bool Editing() const { return m_editor != nullptr; }
    VorlageTextEdit* Editor() const { return m_editor; }

    QSize sizeHint() const override;

signals:
    void ZoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The page scrolls to show the current object the keys walked to.
    void ShowCurrent();
    // Any zoom from 1 per cent: the fit modes are not bound to the percentages one may choose.
    void ApplyZoom(int percent);
    // The zoom at which the paper fills the visible width; 0 while there is none.
    int WidthFit() const;
    enum class Drag
    {
        None,
        Move,
        Resize,
        Band,
        InsertBand,
    };
    double Scale() const;
    SnapGrid Grid() const;
    void FillTracker();
    void FinishMove(QPoint point);
    void FinishBand(bool insert, bool shift);
    int HandleAt(QPoint device) const;
    void DrawLabelSheet(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void DrawMarks(QPainter& painter);

    VorlageDesignerDoc& m_doc;
    AuswahlTracker m_tracker;
    Drag m_drag = Drag::None;
    QPoint m_press; // pixels
    QRect m_band;   // pixels
    QRect m_resized;
    int m_zoom = 100;
    QSize m_page{2100, 2970};
    QRect m_printable{0, 0, 2100, 2970};
    QPointer<VorlageTextEdit> m_editor;
    int m_editIndex = -1;
};
