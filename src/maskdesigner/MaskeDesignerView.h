// The page of the mask designer: background, dot grid, card tabs (or the drawn dialog of
// secondary addresses) and the objects of the current card. The mouse selects, moves, copies,
// resizes and inserts objects through the selection tracker; the keyboard walks, moves and
// resizes them; a double click or Enter edits a caption or field name on the page itself.
#pragma once

#include "designer/AuswahlTracker.h"

#include <QPointer>
#include <QWidget>

class MaskeDesignerDoc;
class QLineEdit;

class MaskeDesignerView : public QWidget
{
    Q_OBJECT

public:
    explicit MaskeDesignerView(MaskeDesignerDoc& document);

    // The in-place editor's text goes into its object (keep) or is dropped.
    void EndInPlaceEdit(bool keep);
    void BeginInPlaceEdit(int index);
    bool Editing() const { return m_editor != nullptr; }
    // Ends editing, empties the selection and shows the card.
    void SelectCard(int card);

    QSize sizeHint() const override { return {1000, 700}; }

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag
    {
        None,
        Move,
        Resize,
        Band,       // selecting by a rubber band
        InsertBand, // placing a new object
        Dialog,     // sizing the dialog of secondary addresses
    };
    void FillTracker();
    void FinishMove(QPoint point, bool cancelled);
    void FinishBand(QPoint point, bool insert, bool shift);
    void DrawBackground(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void DrawCardTabs(QPainter& painter);
    void DrawDialog(QPainter& painter);
    bool HandleShortcut(QKeyEvent* event);
    // The page scrolls to show the current object the keys walked to.
    void ShowCurrent();
    int CardAt(QPoint point) const;
    // Shift with an arrow key sizes the dialog by a pixel; true when it changed.
    bool ResizeDialogByKey(int key);
    void SetDialogRect(const QRect& rect);

    MaskeDesignerDoc& m_doc;
    AuswahlTracker m_tracker;
    Drag m_drag = Drag::None;
    QPoint m_pressPoint;
    QRect m_band;
    QRect m_dialogRect;
    bool m_shiftPress = false;
    QPointer<QLineEdit> m_editor;
    int m_editIndex = -1;
};
