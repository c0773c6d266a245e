// The page view of a word-processor text: pages that look like paper with their margins,
// headers and footers, at any zoom, with a caret and selection for typing. The body or one of
// the four headers and footers is edited at a time. Fields are kept whole: the caret steps over
// them and deletion takes them as one.
#pragma once

#include "wordprocessing/document/TextSeite.h"
#include "wordprocessing/editor/Seitenumbruch.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextCursor>

#include <memory>
#include <vector>

class TextDokument;
class QTextDocument;

class TextEditor : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ZoomModus
    {
        Frei,   // the zoom the user chose
        Breite, // the page's width fills the window
        Seite,  // the whole page fits into the window
    };
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 400;

    explicit TextEditor(TextDokument& dokument, QWidget* parent = nullptr);
    ~TextEditor() override;

    // The caret's place, where input methods and the pop-up of the menu key show themselves.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    TextDokument& Dokument() { return m_dokument; }
    // The text being edited: the body, or the header or footer being edited.
    QTextDocument& Aktiv() const;
    // 0 while the body is edited, else the bit of the header or footer (KopfFussArt).
    int AktiveArt() const { return m_art; }
    // Starts editing a header or footer (creating it when missing), or returns to the body with 0.
    void EditKopfFuss(int art);

    QTextCursor TextCursor() const { return m_cursor; }
    void SetTextCursor(const QTextCursor& cursor);

    int Zoom() const { return m_zoom; }
    void SetZoom(int percent);
    ZoomModus Modus() const { return m_modus; }
    void SetModus(ZoomModus modus);

    // The page layout shows the pages as on paper; the normal view one sheet without page
    // breaks, headers and footers. Printing always lays out pages.
    bool Seitenlayout() const { return m_seitenlayout; }
    void SetSeitenlayout(bool on);

    int PageCount() const;
    // Page (from 1), line on that page (from 1) and column (from 0) of the caret.
    int CurrentPage() const;
    int CurrentLine() const;
    int CurrentColumn() const;

    // The Insert key switches between inserting and overwriting what is typed.
    bool Overwrite() const { return m_overwrite; }
    bool FormattingMarks() const { return m_marks; }
    void SetFormattingMarks(bool shown);
    // Dotted lines where the cells of a table without borders meet, on screen only.
    bool GridLines() const { return m_gridLines; }
    void SetGridLines(bool shown);

    // Formats the selection, or what is typed next when nothing is selected.
    void MergeCharFormat(const QTextCharFormat& format);
    void MergeBlockFormat(const QTextBlockFormat& format);
    void InsertText(const QString& text);
    // Starts a new page at the caret.
    void InsertPageBreak();
    // Inserts the field of the page number (only in a header or footer).
    void InsertPageNumber();

    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();
    void DeleteSelection();
    void SelectAll();

    // Draws page `page` (from 0) with the top left of the paper at the painter's origin, one
    // layout pixel per painter unit, as the screen, the preview and the printer show it.
    void PaintPage(QPainter& painter, int page, bool editing) const;
    // Size of the paper in layout pixels.
    QSizeF PaperSize() const;
    // Text area of the page in layout pixels, relative to the paper's top left.
    QRectF TextArea() const;
    // Left edge of the paper in widget coordinates and the factor from layout pixels to the
    // screen, for the ruler.
    double PaperLeftInWidget() const;
    double Scale() const { return m_zoom / 100.0; }

    // The selection's lines as the screen shows them, in global coordinates (the caret's place
    // when nothing is selected); null when none of it is in view.
    QRect SelectionOnScreen() const;

    // The link under a point of the viewport: its target, or empty.
    QString LinkAt(const QPoint& point) const;

signals:
    void CursorMoved();
    // A click on a link, with its target.
    void LinkClicked(const QString& target);
    // Something was dropped; the caret stands at the drop point.
    void FilesDropped(const QStringList& files);
    void TextDropped(const QString& text);
    void ZoomChanged(int percent);
    void KopfFussChanged(int art);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab belong to the text (a tab, or the next cell of a table), never to the
    // window's focus chain; F6 and Shift+F6 (and Ctrl+Tab where no window list takes it) move the
    // focus instead.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyPage();
    void UpdateScrollBars();
    void FitZoom();
    // Sets the zoom keeping the text under this point of the window where it is.
    void ZoomAround(int percent, const QPoint& fixed);
    QSizeF SheetSize() const; // the paper, or in the normal view the sheet of the whole text
    double PageStep() const;  // sheet height plus the gap between sheets
    double OffsetX() const;
    QPointF ToLayout(const QPoint& widget) const;
    // Origin of the active text on page `page` in layout coordinates.
    QPointF Origin(int art, int page) const;
    int PageAt(double y) const;
    // Where the pages of the body begin in its layout (Seitenumbruch), worked out on first use
    // after a change.
    const std::vector<seitenumbruch::Seitenanfang>& Seiten() const;
    // The page on which a line of the body at this height of its layout stands.
    int PageOfBody(double y) const;
    // Height of the part of the body's layout that page `page` shows.
    double BodyHeightOn(int page) const;
    // Which text a layout point falls into while headers and footers are edited.
    int AreaAt(const QPointF& point, int page) const;
    int HitTest(const QPointF& point, int art, int page) const;
    // The caret's place, or that of another position of the active text.
    QRectF CaretRect(int position = -1) const;
    // The caret in the viewport's coordinates; null when it has no place.
    QRectF CaretInViewport(int position = -1) const;
    void EnsureCaretVisible();
    void Moved(bool forward);
    void KeepFieldWhole(QTextCursor& cursor, bool forward) const;
    bool DeleteField(bool backward);
    void RestartCaret();
    void MovePage(bool down, QTextCursor::MoveMode mode);
    // Where the lines of a block of the active text stand in its layout.
    QPointF BlockOrigin(const QTextBlock& block) const;
    // The caret where the active text's lines are shown, in its layout's measure.
    QRectF CaretInText(int position = -1) const;
    // Whether the caret's line is shown elsewhere than the text's layout puts it.
    bool CaretMovedFromLayout() const;
    // The caret's distance from the left of the active text's layout.
    double CaretX() const;
    // Up and Down keep the column the caret had when they began, across lines and cells.
    void MoveVertically(bool down, QTextCursor::MoveMode mode);
    bool IntoTable(bool down, double x, QTextCursor::MoveMode mode);
    // Where a block of the body stands in its layout: enough to tell whether a change inside
    // it moved any line of the body.
    struct BlockPlace
    {
        int block = -1; // -1: none, or a change that may move lines
        double top = 0;
        double left = 0;
        double height = 0;
        double lineWidth = 0;
        int lines = 0;
        QSizeF size; // of the whole body
        int blocks = 0;
        bool operator==(const BlockPlace&) const = default;
    };
    BlockPlace PlaceOf(int block) const;
    void BodyChanging(int from, int removed, int added);
    void BodyChanged();
    // The pages and lines of the body are worked out again on their next use.
    void ForgetPages();
    // The header or footer as page `page` (from 1) shows it: with its page numbers filled in,
    // or itself when it has none.
    const QTextDocument& Numbered(const QTextDocument& source, int page) const;

    TextDokument& m_dokument;
    QTextCursor m_cursor;
    // The caret in the letter's text while a header or footer is edited: leaving them, the user
    // writes on where he was.
    QTextCursor m_textCursor;
    int m_art = 0;
    int m_page = 0; // page on which the header or footer being edited is shown
    int m_zoom = 100;
    ZoomModus m_modus = ZoomModus::Frei;
    bool m_marks = false;
    bool m_overwrite = false;
    bool m_gridLines = true;
    bool m_seitenlayout = true;
    bool m_caretShown = true;
    bool m_selecting = false;
    QPoint m_pressedAt; // where the left button went down, to tell a click from a drag
    // The column of the last move up or down, for as long as the caret stays where it took it.
    struct Column
    {
        double x = 0;
        int position = -1;
        int revision = -1;
        int art = 0;
    } m_column;
    QBasicTimer m_caretTimer;
    mutable std::vector<seitenumbruch::Seitenanfang> m_seiten; // empty until worked out
    // The top of every block of the body in its layout, by block number; empty until needed.
    mutable std::vector<double> m_blockTops;
    // The block of the body a change under way falls into, as it stood before the change.
    BlockPlace m_changing;
    int m_bodyBlocks = 0; // the body's blocks after its last change
    // Headers and footers with their page numbers filled in, kept until their text or the page
    // changes: a large one is not copied and laid out again for every paint.
    // Under page 0 only whether the source has page numbers at all.
    struct NumberedCopy
    {
        const QTextDocument* source = nullptr;
        int page = 0;
        bool numbers = false;
        std::unique_ptr<QTextDocument> text;
    };
    mutable std::vector<NumberedCopy> m_numbered;
};
