/*
 * Shows the layout as a grid of sample rows and turns mouse and keyboard input into calls on the
 * document. The grid keeps no copy of the layout: the model reads the document on every query,
 * edits go to the document's setters, and its LayoutChanged signal leads back to RebuildGrid.
 * While a rebuild runs, m_building holds off the resize and selection signals it causes, which
 * would otherwise be taken for user input. Sizes dragged in the headers are written to the
 * document when the button is released. A dragged column runs from mousePressEvent through
 * StartDrag to dropEvent, with m_dragColumn naming it for as long as the drag lasts.
 */
#include "tabledesigner/TabelleDesignerGrid.h"

#include "designer/DesignerEingaben.h"
#include "foundation/Drawing.h"
#include "foundation/GermanText.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/Designer.h"
#include "resources/commands/TableDesigner.h"
#include "resources/texts/TableDesigner.h"
#include "shell/commands/CommandRouter.h"
#include "tabledesigner/TabelleDesignerDoc.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Marks a drag as a designer column. The column number is stored as the data, but the drop
// handlers read m_dragColumn instead.
const QString kDragMime = QStringLiteral("application/x-tolvarin-designer-column");

// Qt rejects pixel sizes of zero and below, so a stored size of 0 is used as 1.
QFont FontOf(const SchriftBeschreibung& font)
{
    QFont result(font.face);
    // The stored size is taken as the font's height in pixels, as the table view does.
    result.setPixelSize(qMax(1, font.size));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

// Draws the frame of a column's cells: thin lines on the chosen sides, or a 3-D edge.
class RahmenDelegate : public QStyledItemDelegate
{
public:
    RahmenDelegate(const TabelleDesignerDoc& doc, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_doc(doc)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The cell is painted first, so the frame lies on top of its background and text.
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() >= m_doc.ColumnCount())
            return;
        const TabellenSpalte& column = m_doc.Layout().columns[size_t(index.column())];
        // Keeps the right and bottom lines inside the cell: in a cell 100 pixels wide starting at
        // x 0, the right line is drawn at x 98.
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        painter->save();
        // Type 1 draws the chosen sides in the frame colour. Types 3 and 4 draw all four sides and
        // ignore the side flags. Any other type draws nothing.
        if (column.frameType == 1) {
            painter->setPen(GetStandardColor(column.frameColor));
            if (column.frameTop)
                painter->drawLine(r.topLeft(), r.topRight());
            if (column.frameBottom)
                painter->drawLine(r.bottomLeft(), r.bottomRight());
            if (column.frameLeft)
                painter->drawLine(r.topLeft(), r.bottomLeft());
            if (column.frameRight)
                painter->drawLine(r.topRight(), r.bottomRight());
        } else if (column.frameType == 3 || column.frameType == 4) {
            const QColor dark = option.palette.color(QPalette::Dark);
            const QColor light = option.palette.color(QPalette::Light);
            // Type 3 looks sunken with dark lines at the top and left and light ones at the bottom
            // and right; type 4 swaps the two.
            const bool sunken = column.frameType == 3;
            painter->setPen(sunken ? dark : light);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(sunken ? light : dark);
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
        }
        painter->restore();
    }

private:
    const TabelleDesignerDoc& m_doc;
};

// The arrow in the title of the current column, drawn here so that it shows with any icon theme.
QPixmap CurrentColumnArrow()
{
    QPixmap arrow(10, 10);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    // A shaft from x 3 to 7 runs down to y 5, then the head widens to the full 10 pixels and ends
    // in the tip at (5, 10). The count passed to drawPolygon has to match the number of points.
    const QPointF points[] = {{3, 0}, {7, 0}, {7, 5}, {10, 5}, {5, 10}, {0, 5}, {3, 5}};
    painter.drawPolygon(points, 7);
    return arrow;
}

} // namespace

// The grid's rows and columns: the document's columns with sample rows of their field lists.
class TabelleDesignerModell : public QAbstractTableModel
{
public:
    TabelleDesignerModell(TabelleDesignerDoc& doc, QObject* parent)
        : QAbstractTableModel(parent)
        , m_doc(doc)
    {}

    void Reset()
    {
        // The model stores no cells, so an empty reset is enough to make the views ask for
        // everything again. It also clears the view's current index, which RebuildGrid puts back.
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat table: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : TabelleDesignerGrid::kSampleRows;
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_doc.ColumnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The document may already have fewer columns than the view knows of until the next reset,
        // so the column is checked against the document.
        if (!index.isValid() || index.column() >= m_doc.ColumnCount())
            return {};
        const TabellenSpalte& column = m_doc.Layout().columns[size_t(index.column())];
        // The row plays no part, so all sample rows of a column look alike.
        switch (role) {
        case Qt::DisplayRole:
            // The value is limited to 0 to 2 before the cast, so a stored value outside the range
            // still gives a valid case change. Only the display is changed; the edit role below
            // returns the field list as stored.
            return ChangeCase(column.fields, CaseChange(qBound(0, column.textCase, 2)));
        case Qt::EditRole:
            return column.fields;
        case Qt::FontRole:
            return FontOf(column.font);
        case Qt::ForegroundRole:
            return GetStandardColor(column.textColor);
        case Qt::BackgroundRole:
            // A column set to no fill, or one without a valid colour, takes the palette's light
            // colour.
            return column.noFill || !column.background.isValid()
                       ? QApplication::palette().color(QPalette::Light)
                       : column.background;
        case Qt::TextAlignmentRole:
            // 1 centres and 2 aligns right; every other value aligns left. The title below follows
            // the same rule but is centred vertically.
            return int((column.alignment == 1   ? Qt::AlignHCenter
                        : column.alignment == 2 ? Qt::AlignRight
                                                : Qt::AlignLeft) |
                       Qt::AlignTop);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The empty text replaces the row numbers that Qt's default would show in the cursor
        // column.
        if (orientation == Qt::Vertical)
            return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
        if (section < 0 || section >= m_doc.ColumnCount())
            return {};
        const TabellenSpalte& column = m_doc.Layout().columns[size_t(section)];
        switch (role) {
        case Qt::DisplayRole:
            return column.title;
        case Qt::FontRole:
            return FontOf(m_doc.Layout().titleFont);
        case Qt::ForegroundRole:
            return GetStandardColor(m_doc.Layout().titleColor);
        case Qt::DecorationRole:
            // The arrow marks the current column.
            return section == m_doc.CurrentColumn() ? QVariant(m_arrow) : QVariant();
        case Qt::TextAlignmentRole:
            return int((column.alignment == 1   ? Qt::AlignHCenter
                        : column.alignment == 2 ? Qt::AlignRight
                                                : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || index.column() >= m_doc.ColumnCount())
            return false;
        // A list that is too long is shortened and still stored, with the refusal as a hint, so
        // the user's typing is not lost altogether. No dataChanged is emitted here: the grid
        // follows the document's LayoutChanged signal.
        QString fields = value.toString();
        if (fields.size() > kDesignerTextLimit) {
            ErrorFeedback(Refusal::NotPossible);
            fields = CutFieldList(fields);
        }
        m_doc.SetColumnFields(index.column(), fields);
        return true;
    }

private:
    TabelleDesignerDoc& m_doc;
    QPixmap m_arrow = CurrentColumnArrow();
};

TabelleDesignerGrid::TabelleDesignerGrid(TabelleDesignerDoc& document, QWidget* parent)
    : LGridCtrl(parent)
    , m_doc(document)
    , m_model(new TabelleDesignerModell(document, this))
{
    setObjectName(QStringLiteral("TabelleDesignerGrid"));
    setModel(m_model);
    setItemDelegate(new RahmenDelegate(document, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Columns are moved by the grid's own drag through the document. If the header moved its
    // sections itself, its visual order would differ from the order of the document's columns.
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Also fires for the widths that RebuildGrid sets; OnColumnSizing ignores those by way of
    // m_building.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { OnColumnSizing(column, width); });
    // Rows are only noted as sized here; CommitSizes finds out which one differs.
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_building)
            m_sized = true;
    });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &TabelleDesignerGrid::EditTitle);
    // Keeps the row and changes just the column. Without a current cell the row is -1 and becomes
    // 0.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int column) {
        m_doc.SetCurrentColumn(column);
        setCurrentIndex(m_model->index(qMax(0, currentIndex().row()), column));
    });
    connect(&document, &TabelleDesignerDoc::LayoutChanged, this, &TabelleDesignerGrid::RebuildGrid);
    // A rebuild sets the current cell itself at its end, so the signal is ignored while it runs.
    connect(&document, &TabelleDesignerDoc::CurrentColumnChanged, this, [this] {
        if (m_building)
            return;
        if (currentIndex().column() != m_doc.CurrentColumn())
            setCurrentIndex(m_model->index(qMax(0, currentIndex().row()), m_doc.CurrentColumn()));
        // The arrow comes from headerData, and no model signal reports that it moved, so the
        // header is told to repaint.
        horizontalHeader()->viewport()->update();
    });
    // Mouse events of a header arrive at its viewport, so the filter has to sit there and not on
    // the header itself.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->viewport()->installEventFilter(this);
    RebuildGrid();
}

void TabelleDesignerGrid::RebuildGrid()
{
    m_building = true;
    // An open title editor is discarded, not stored: storing would change the document in the
    // middle of the rebuild, and the column it belongs to may have moved or gone.
    EndTitleEdit(false);
    // Read before the reset, which clears the current index.
    const int row = qMax(0, currentIndex().row());
    setUpdatesEnabled(false);
    m_model->Reset();
    const TabellenFormat& layout = m_doc.Layout();
    // Widths below the minimum are shown at the minimum, so that a column can still be seen and
    // gripped.
    for (int c = 0; c < m_doc.ColumnCount(); ++c)
        setColumnWidth(c, qMax(kMinColumnWidth, layout.columns[size_t(c)].width));
    horizontalHeader()->setVisible(layout.titleRow);
    if (layout.titleRow)
        SetTopHeadingHeight(layout.titleRowHeight);
    verticalHeader()->setVisible(layout.cursorColumn);
    if (layout.cursorColumn)
        SetSideHeadingWidth(layout.cursorColumnWidth);
    verticalHeader()->setDefaultSectionSize(qMax(kMinRowHeight, layout.rowHeight));
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Every sample row is set explicitly, so a single row that was dragged taller goes back to the
    // common height.
    for (int r = 0; r < kSampleRows; ++r)
        verticalHeader()->resizeSection(r, qMax(kMinRowHeight, layout.rowHeight));
    // Happens while m_building is still true, so currentChanged does not report the column back to
    // the document.
    if (m_doc.HasCurrentColumn())
        setCurrentIndex(m_model->index(row, m_doc.CurrentColumn()));
    setUpdatesEnabled(true);
    m_building = false;
    viewport()->update();
}

void TabelleDesignerGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    LGridCtrl::currentChanged(current, previous);
    // A reset passes through an invalid current index, which must not reach the document as a
    // column.
    if (!m_building && current.isValid())
        m_doc.SetCurrentColumn(current.column());
}

void TabelleDesignerGrid::OnColumnSizing(int column, int width)
{
    if (m_building)
        return;
    // The new width is taken when the mouse lets go.
    m_sized = true;
    // Sizing a column also makes it current, as pressing its title does.
    m_doc.SetCurrentColumn(column);
    Q_UNUSED(width);
}

void TabelleDesignerGrid::CommitSizes()
{
    if (!m_sized)
        return;
    // Cleared before anything is stored, so a nested call finds nothing left to do. When the
    // program is busy, the new size is dropped and not stored later.
    m_sized = false;
    if (BusyState::Instance().IsBusy())
        return;
    const TabellenFormat& layout = m_doc.Layout();
    // Looks for the column whose width on screen differs from the layout: with 100 and 80 stored
    // and the second dragged to 95, SetColumnWidth(1, 95) is called. It returns after the first
    // difference, because the setter may rebuild the grid and one drag sizes one column.
    for (int c = 0; c < m_doc.ColumnCount(); ++c) {
        if (columnWidth(c) != layout.columns[size_t(c)].width) {
            m_doc.SetColumnWidth(c, qMax(kMinColumnWidth, columnWidth(c)));
            return;
        }
    }
    // Only a layout with equal row heights takes its height from a dragged row.
    if (!layout.equalRowHeights)
        return;
    // One dragged row sets the height for all: pulling a single row from 20 to 30 stores 30 as the
    // layout's row height.
    for (int r = 0; r < kSampleRows; ++r) {
        if (rowHeight(r) != layout.rowHeight) {
            m_doc.SetRowHeight(qMax(kMinRowHeight, rowHeight(r)));
            return;
        }
    }
}

bool TabelleDesignerGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The title editor has the focus while it is open, so Escape is caught here before the line
    // edit gets it. The text is discarded and the key goes no further.
    if (m_titleEditor && watched == m_titleEditor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EndTitleEdit(false);
        setFocus();
        return true;
    }
    // Asked first, so that a press on a heading's edge starts sizing the heading and never reaches
    // the header as a press on a section.
    if (HeadingSizing(watched, event))
        return true;
    // The header has resized its sections during the mouse moves, so at the release their final
    // sizes can be read and stored.
    const bool result = LGridCtrl::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()))
        CommitSizes();
    return result;
}

bool TabelleDesignerGrid::HeadingSizing(QObject* watched, QEvent* event)
{
    // The title row is sized at its lower edge, the cursor column at its right edge.
    const bool title = watched == horizontalHeader()->viewport();
    if (!title && watched != verticalHeader()->viewport())
        return false;
    auto* header = title ? horizontalHeader() : verticalHeader();
    // The last 4 pixels count as the edge: in a title row 24 pixels high, the grip begins at y 20.
    const auto edge = [&](const QPoint& point) {
        return title ? point.y() >= header->height() - 4 : point.x() >= header->width() - 4;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !edge(mouse->position().toPoint()))
            return false;
        if (BusyState::Instance().IsBusy()) {
            ErrorFeedback(Refusal::NotPossible);
            return true;
        }
        // 1 stands for the title row, 2 for the cursor column and 0 for no sizing under way.
        m_headingSizing = title ? 1 : 2;
        m_headingStart = title ? header->height() : header->width();
        m_headingPress =
            title ? mouse->globalPosition().toPoint().y() : mouse->globalPosition().toPoint().x();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Without sizing, a move just chooses the cursor shape and is passed on, so the header can
        // still size its sections.
        if (m_headingSizing == 0) {
            header->viewport()->setCursor(edge(mouse->position().toPoint())
                                              ? (title ? Qt::SplitVCursor : Qt::SplitHCursor)
                                              : Qt::ArrowCursor);
            return false;
        }
        const int now =
            title ? mouse->globalPosition().toPoint().y() : mouse->globalPosition().toPoint().x();
        // The size at the press plus the distance moved since, in screen coordinates: from 24
        // pixels, pressed at y 300 and now at y 310, it becomes 34.
        const int size = m_headingStart + now - m_headingPress;
        if (title)
            SetTopHeadingHeight(size);
        else
            SetSideHeadingWidth(size);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release that ends no heading sizing is left to the caller, which then commits column
        // and row sizes.
        if (m_headingSizing == 0)
            return false;
        // Ended before the document is told, because its setter may rebuild the grid. What is
        // stored is the size the header really has now, not the one calculated from the mouse.
        m_headingSizing = 0;
        if (title)
            m_doc.SetTitleRowHeight(header->height());
        else
            m_doc.SetCursorColumnWidth(header->width());
        return true;
    default:
        return false;
    }
}

void TabelleDesignerGrid::EditTitle(int column)
{
    if (column < 0 || column >= m_doc.ColumnCount() || BusyState::Instance().IsBusy())
        return;
    // An editor still open on another title is stored first, since its pointer and column are
    // overwritten below. That may rebuild the grid, so the geometry is read only afterwards.
    EndTitleEdit(true);
    m_doc.SetCurrentColumn(column);
    QHeaderView* header = horizontalHeader();
    m_titleColumn = column;
    m_titleEditor = new QLineEdit(header->viewport());
    m_titleEditor->setObjectName(QStringLiteral("Titeleditor"));
    m_titleEditor->setText(m_doc.Layout().columns[size_t(column)].title);
    m_titleEditor->setGeometry(header->sectionViewportPosition(column), 0,
                               header->sectionSize(column), header->height());
    m_titleEditor->show();
    m_titleEditor->setFocus();
    m_titleEditor->selectAll();
    // Emitted on Return as well as when the editor loses the focus, so clicking elsewhere keeps
    // the typed title.
    connect(m_titleEditor, &QLineEdit::editingFinished, this, [this] { EndTitleEdit(true); });
    m_titleEditor->installEventFilter(this);
}

void TabelleDesignerGrid::EndTitleEdit(bool keep)
{
    if (!m_titleEditor)
        return;
    QLineEdit* editor = m_titleEditor;
    // Cleared before the editor is hidden: hiding takes its focus away and can emit
    // editingFinished, which calls this method again. That second call then finds no editor and
    // returns, so a discarded title is not stored after all.
    m_titleEditor = nullptr;
    const int column = m_titleColumn;
    m_titleColumn = -1;
    QString title = editor->text();
    editor->hide();
    // The call may come from the editor's own signal or key event, so the editor must outlive it
    // and is deleted later.
    editor->deleteLater();
    if (!keep || column < 0 || column >= m_doc.ColumnCount())
        return;
    if (title.size() > kDesignerTextLimit) {
        ErrorFeedback(Refusal::NotPossible);
        title = CutDesignerText(title);
    }
    m_doc.SetColumnTitle(column, title);
    setFocus();
}

void TabelleDesignerGrid::keyPressEvent(QKeyEvent* event)
{
    if (m_titleEditor && event->key() == Qt::Key_Escape) {
        EndTitleEdit(false);
        return;
    }
    // Delete runs the same command as the menu entry. While a cell is being edited, the key stays
    // with the grid's base class.
    if (state() != EditingState && event->key() == Qt::Key_Delete) {
        CommandRouter::Instance().Trigger(command::DeleteColumn.id);
        return;
    }
    // Home and End go to the first and last column. In a layout without columns End passes -1,
    // which SetCurrentColumn raises to 0.
    if (state() != EditingState && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        m_doc.SetCurrentColumn(event->key() == Qt::Key_Home ? 0 : m_doc.ColumnCount() - 1);
        return;
    }
    LGridCtrl::keyPressEvent(event);
}

void TabelleDesignerGrid::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    const QModelIndex index = indexAt(event->pos());
    // Only a left press on a cell can begin a drag; -1 rules it out for other buttons and for the
    // empty area.
    m_pressColumn = event->button() == Qt::LeftButton && index.isValid() ? index.column() : -1;
    LGridCtrl::mousePressEvent(event);
}

void TabelleDesignerGrid::mouseMoveEvent(QMouseEvent* event)
{
    // The horizontal and vertical distances are added and must exceed 4: a move of 2 and 2 is
    // still a click, one of 3 and 2 starts the drag. Starting it skips the base class, so the move
    // does not also act on the selection.
    if (m_pressColumn >= 0 && (event->buttons() & Qt::LeftButton) && state() != EditingState &&
        (event->pos() - m_pressPoint).manhattanLength() > 4) {
        StartDrag();
        return;
    }
    LGridCtrl::mouseMoveEvent(event);
}

void TabelleDesignerGrid::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressColumn = -1;
    LGridCtrl::mouseReleaseEvent(event);
}

void TabelleDesignerGrid::StartDrag()
{
    const int column = m_pressColumn;
    // Taken back at once, so later mouse moves do not start a second drag.
    m_pressColumn = -1;
    if (column < 0 || column >= m_doc.ColumnCount())
        return;
    m_dragColumn = column;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kDragMime, QByteArray::number(column));
    drag->setMimeData(data);
    // Ctrl at the start of the drag decides which single action is offered.
    const bool copy = QApplication::keyboardModifiers() & Qt::ControlModifier;
    // Blocks until the drop or the cancel, while the drag events below are handled inside it. They
    // rely on m_dragColumn, which is therefore reset only after the return.
    drag->exec(copy ? Qt::CopyAction : Qt::MoveAction, copy ? Qt::CopyAction : Qt::MoveAction);
    m_dragColumn = -1;
    m_dragShown = false;
    viewport()->update();
}

void TabelleDesignerGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // m_dragColumn is set only in the grid where the drag began, so a column from another
    // designer's grid is refused even though its format matches.
    if (m_dragColumn >= 0 && event->mimeData()->hasFormat(kDragMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TabelleDesignerGrid::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_dragColumn < 0 || !event->mimeData()->hasFormat(kDragMime)) {
        event->ignore();
        return;
    }
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        event->ignore();
        return;
    }
    m_dragShown = true;
    // Measured from the press point, so the outline stays under the pointer where the column was
    // gripped.
    m_dragOffset = event->position().toPoint().x() - m_pressPoint.x();
    viewport()->update();
    event->acceptProposedAction();
}

void TabelleDesignerGrid::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dragShown = false;
    viewport()->update();
    LGridCtrl::dragLeaveEvent(event);
}

void TabelleDesignerGrid::dropEvent(QDropEvent* event)
{
    // The outline goes first, so it also disappears when the drop is refused.
    m_dragShown = false;
    viewport()->update();
    if (m_dragColumn < 0 || !event->mimeData()->hasFormat(kDragMime)) {
        event->ignore();
        return;
    }
    // Ctrl held at the drop also makes it a copy, even if the drag was started as a move.
    const bool copy =
        event->dropAction() == Qt::CopyAction || (event->modifiers() & Qt::ControlModifier);
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    DropAt(m_dragColumn, event->position().toPoint(), copy);
}

void TabelleDesignerGrid::DropAt(int from, const QPoint& point, bool copy)
{
    // A drop to the right of the last column hits none and counts as a drop on the last one.
    int target = columnAt(point.x());
    if (target < 0 || target >= m_doc.ColumnCount())
        target = m_doc.ColumnCount() - 1;
    m_doc.DropColumn(from, target, copy);
}

void TabelleDesignerGrid::paintEvent(QPaintEvent* event)
{
    LGridCtrl::paintEvent(event);
    if (!m_dragShown || m_dragColumn < 0)
        return;
    // The outline of the dragged column where it would land.
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    // With the column at x 100, pressed at x 120 and the pointer now at x 200, the offset is 80
    // and the outline starts at x 180.
    const int left = columnViewportPosition(m_dragColumn) + m_dragOffset;
    painter.drawRect(QRect(left, 1, columnWidth(m_dragColumn), viewport()->height() - 2));
}

void TabelleDesignerGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The clicked column becomes current first, because the commands in the menu act on the
    // current column. A click beside the columns leaves the current one as it is.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        m_doc.SetCurrentColumn(index.column());
    CommandRouter& router = CommandRouter::Instance();
    // Must come before the menu is filled: the entries made by own copy the enabled state once and
    // do not follow later changes.
    router.UpdateStates();
    QMenu menu(this);
    for (const Command* command : {&command::DesignerCut, &command::DesignerCopy,
                                   &command::DesignerPaste, &command::DeleteColumn})
        menu.addAction(router.Action(*command));
    menu.addSeparator();
    // Away from the Format menu's submenus the font and the background say what they change: a
    // plain "Farbe..." beside the font reads as the colour of the text.
    const auto own = [&](const Command& command, const Text& words) {
        const QAction* shared = router.Action(command);
        QAction* entry = menu.addAction(shared->icon(), words);
        entry->setEnabled(shared->isEnabled());
        entry->setData(command.id);
        connect(entry, &QAction::triggered, this,
                [id = command.id] { CommandRouter::Instance().Trigger(id); });
    };
    own(command::FontFace, text::PopupCharacters);
    menu.addAction(router.Action(command::ObjectFrame));
    own(command::FillColour, text::PopupBackgroundColour);
    menu.exec(event->globalPos());
}
