// The table designer's changes of its columns and of the table-wide settings: each is made, then
// recorded as one undo step, then shown.

#include "addressfile/formats/Formatobjekt.h"
#include "foundation/Drawing.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "resources/texts/Designer.h"
#include "resources/texts/TableDesigner.h"
#include "tabledesigner/TabelleDesignerDoc.h"

namespace {

// CopyColumn puts this character on both sides of a column's entry and PasteColumn splits the
// clipboard text at it, so the two must keep to the same one.
const QChar kObjectFrame(30);

// One row ties a style code to the frame type and the four lines stored in a column. Code and type
// are separate numbers: code 8 stands for type 3, and codes 1 to 7 share type 1 and differ by
// their lines alone.
struct RahmenStil
{
    int code, type;
    bool top, bottom, left, right;
};
const RahmenStil kStyles[] = {
    {0, 0, false, false, false, false}, {1, 1, true, true, true, true},
    {2, 1, true, true, false, false},   {3, 1, false, false, true, true},
    {4, 1, true, false, false, false},  {5, 1, false, true, false, false},
    {6, 1, false, false, true, false},  {7, 1, false, false, false, true},
    {8, 3, false, false, false, false}, {10, 4, false, false, false, false},
};

} // namespace

int TabelleDesignerDoc::GetFrameStyle(const TabellenSpalte& column)
{
    for (const RahmenStil& style : kStyles) {
        // The 3-D and empty frames are told by their type alone; the lines count for boxes.
        if (style.type != column.frameType)
            continue;
        if (style.type != 1 ||
            (style.top == column.frameTop && style.bottom == column.frameBottom &&
             style.left == column.frameLeft && style.right == column.frameRight))
            return style.code;
    }
    // A box whose lines match no row has no code: type 1 with only top and left set passes rows 1
    // to 7 without a match and gives -1.
    return -1;
}

// Writes straight into the column passed in and records no undo step, unlike the commands below,
// so that is left to the caller.
void TabelleDesignerDoc::SetFrameStyle(TabellenSpalte& column, int code)
{
    // These values stay when no row has the code. Code 9, for instance, leaves type 1 without
    // lines, which GetFrameStyle reads back as -1.
    column.frameType = 1;
    column.frameTop = column.frameBottom = column.frameLeft = column.frameRight = false;
    for (const RahmenStil& style : kStyles) {
        if (style.code == code) {
            column.frameType = style.type;
            column.frameTop = style.top;
            column.frameBottom = style.bottom;
            column.frameLeft = style.left;
            column.frameRight = style.right;
        }
    }
}

void TabelleDesignerDoc::SetColumnTitle(int column, const QString& title)
{
    // The range tests come first because the last test already indexes the vector. An unchanged
    // title ends here too, so it leaves no empty undo step. The current column stays as it is,
    // even if another one is renamed.
    if (column < 0 || column >= ColumnCount() || m_format.columns[size_t(column)].title == title)
        return;
    m_format.columns[size_t(column)].title = title;
    MarkChanged(text::StepColumnTitle);
    AfterStep();
}

void TabelleDesignerDoc::SetColumnFields(int column, const QString& fields)
{
    if (column < 0 || column >= ColumnCount() || m_format.columns[size_t(column)].fields == fields)
        return;
    m_format.columns[size_t(column)].fields = fields;
    MarkChanged(text::StepFieldName);
    AfterStep();
}

void TabelleDesignerDoc::SetColumnWidth(int column, int width)
{
    // Limited before the comparison: asking for 5 on a column already 12 wide becomes 12, counts
    // as no change and records no step.
    width = qBound(12, width, 2000);
    if (column < 0 || column >= ColumnCount() || m_format.columns[size_t(column)].width == width)
        return;
    // A real change of width also makes the column the current one; a refused or unchanged width
    // leaves the selection alone.
    m_current = column;
    m_format.columns[size_t(column)].width = width;
    MarkChanged(text::StepColumnWidth);
    AfterStep();
}

void TabelleDesignerDoc::SetRowHeight(int height)
{
    height = qBound(6, height, 1000);
    if (height == m_format.rowHeight)
        return;
    m_format.rowHeight = height;
    MarkChanged(text::StepRowHeight);
    AfterStep();
}

void TabelleDesignerDoc::SetTitleRowHeight(int height)
{
    height = qBound(16, height, 100);
    // The same height still counts as a change while the title row is off, because setting a
    // height also switches the row on.
    if (height == m_format.titleRowHeight && m_format.titleRow)
        return;
    m_format.titleRowHeight = height;
    m_format.titleRow = true;
    MarkChanged(text::StepTitleRowHeight);
    AfterStep();
}

void TabelleDesignerDoc::SetCursorColumnWidth(int width)
{
    width = qBound(16, width, 100);
    // As with the title row, an equal width is skipped only if the cursor column is already on.
    if (width == m_format.cursorColumnWidth && m_format.cursorColumn)
        return;
    m_format.cursorColumnWidth = width;
    m_format.cursorColumn = true;
    MarkChanged(text::StepColumnWidth);
    AfterStep();
}

void TabelleDesignerDoc::NewColumn()
{
    if (ColumnCount() >= kMaxColumns) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_format.columns.push_back(NewTableColumn());
    // The new column was added at the end, so the last index is the one to select.
    m_current = ColumnCount() - 1;
    MarkChanged(text::StepNewColumn);
    AfterStep();
}

// `ask` decides two things: whether the user is questioned, and whether the undo step is named a
// deletion or a cut. CutColumn passes false.
void TabelleDesignerDoc::DeleteColumn(bool ask)
{
    // A layout keeps at least one column.
    if (ColumnCount() <= 1 || !HasCurrentColumn()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ask && ShowMessageById(text::DeleteColumnQuestion, Buttons::OkCancel, Icon::Question) !=
                   Answer::Ok)
        return;
    m_format.columns.erase(m_format.columns.begin() + m_current);
    // The count is already one lower here. Deleting index 3 of four columns gives qMin(3, 2) = 2,
    // the new last one; deleting index 1 keeps 1, which is now the former right neighbour.
    m_current = qMin(m_current, ColumnCount() - 1);
    MarkChanged(ask ? text::StepDelete : text::StepCut);
    AfterStep();
}

void TabelleDesignerDoc::CopyColumn()
{
    if (!HasCurrentColumn()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    TabellenFormat one;
    // The column travels as a layout of its own with a single column, so the clipboard text has
    // the notation of a layout entry and PasteColumn can read it with ReadTableFormat.
    one.columns.push_back(m_format.columns[size_t(m_current)]);
    const QStringList entries = TableFormatEntries(one);
    SetObjectClipboard(kObjectFrame + entries.value(0) + kObjectFrame);
}

void TabelleDesignerDoc::CutColumn()
{
    // Tested before copying, so that a cut refused for the last column leaves the clipboard as it
    // was.
    if (ColumnCount() <= 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    CopyColumn();
    DeleteColumn(false);
}

// Inserts the clipboard's column before `index`, makes it current and returns true; a refusal
// returns false and leaves the layout unchanged.
bool TabelleDesignerDoc::PasteColumn(int index)
{
    // The copied text starts and ends with the frame character, so splitting gives empty parts at
    // both ends; skipping them leaves just the entry.
    const QStringList pieces = ObjectClipboard().split(kObjectFrame, Qt::SkipEmptyParts);
    // The limit holds for pasting and for copies dragged in the grid alike.
    if (pieces.isEmpty() || ColumnCount() >= kMaxColumns) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    Format clip;
    clip.entries = pieces;
    TabellenFormat read = ReadTableFormat(clip, TabellenLeser::Designer);
    // The clipboard may hold something that yields no column, and front() below needs at least
    // one.
    if (read.columns.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // A negative index or one beyond the end appends. With three columns, -1 and 7 both become 3,
    // which is a valid place to insert.
    const int at = index < 0 || index > ColumnCount() ? ColumnCount() : index;
    m_format.columns.insert(m_format.columns.begin() + at, read.columns.front());
    m_current = at;
    MarkChanged(text::StepPaste);
    AfterStep();
    return true;
}

// Moving exchanges the two columns and leaves those between them in place: A B C D dragged from 0
// to 3 becomes D B C A. Copying inserts instead, so the column at `to` and those after it shift
// right.
void TabelleDesignerDoc::DropColumn(int from, int to, bool copy)
{
    if (from < 0 || from >= ColumnCount() || to < 0 || to >= ColumnCount() || from == to)
        return;
    const LWaitCursor wait;
    if (copy) {
        // The copy goes through the object clipboard, so its content is kept here and put back
        // afterwards; the user's own copied column survives the drag.
        const QString kept = ObjectClipboard();
        const int before = m_current;
        // CopyColumn takes the current column, hence the short switch to `from`. It is undone
        // before pasting, so a paste refused at the column limit leaves the old selection.
        m_current = from;
        CopyColumn();
        m_current = before;
        PasteColumn(to);
        SetObjectClipboard(kept);
        return;
    }
    std::swap(m_format.columns[size_t(from)], m_format.columns[size_t(to)]);
    m_current = to;
    MarkChanged(text::StepMoveColumns);
    AfterStep();
}

// Direction 0 moves the current column to the front, 1 one place left, 2 one place right and 3 to
// the end. The test for the edges comes first, as the swaps would otherwise reach outside the
// vector.
void TabelleDesignerDoc::MoveColumn(int direction)
{
    const int last = ColumnCount() - 1;
    if (!HasCurrentColumn() || ((direction == 0 || direction == 1) && m_current == 0) ||
        ((direction == 2 || direction == 3) && m_current == last)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const LWaitCursor wait;
    auto& columns = m_format.columns;
    const auto here = columns.begin() + m_current;
    switch (direction) {
    case 0:
        // Rotating keeps the order of the columns passed over: A B C D with index 2 current
        // becomes C A B D.
        std::rotate(columns.begin(), here, here + 1);
        m_current = 0;
        break;
    case 1:
        std::swap(columns[size_t(m_current)], columns[size_t(m_current - 1)]);
        --m_current;
        break;
    case 2:
        std::swap(columns[size_t(m_current)], columns[size_t(m_current + 1)]);
        ++m_current;
        break;
    default:
        // The mirror case: A B C D with index 1 current becomes A C D B.
        std::rotate(here, here + 1, columns.end());
        m_current = last;
        break;
    }
    MarkChanged(text::StepMoveColumns);
    AfterStep();
}

void TabelleDesignerDoc::AlignColumn(int alignment)
{
    TabellenSpalte* column = Current();
    if (!column) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (column->alignment == alignment)
        return;
    column->alignment = alignment;
    MarkChanged(text::StepAlignColumns);
    AfterStep();
}

void TabelleDesignerDoc::SetColumnFontStyle(int kind)
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    SchriftBeschreibung& font = column->font;
    switch (kind) {
    case 0:
        // Clearing a font that is already plain changes nothing and records no step. The other
        // kinds toggle, so they always change something.
        if (!font.bold && !font.italic && !font.underline && !font.strikeOut)
            return;
        font.bold = font.italic = font.underline = font.strikeOut = false;
        break;
    case 1:
        font.bold = !font.bold;
        break;
    case 2:
        font.italic = !font.italic;
        break;
    case 3:
        font.underline = !font.underline;
        break;
    default:
        font.strikeOut = !font.strikeOut;
        break;
    }
    MarkChanged(text::StepFont);
    AfterStep();
}

// An empty face or a size of zero or less leaves that property alone. Changing both marks two
// steps, one for the face and one for the height, while the display is brought up to date once at
// the end.
void TabelleDesignerDoc::ApplyFontFace(const QString& face, int size)
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    if (!face.isEmpty() && face != column->font.face) {
        // At most 31 characters of the name are stored.
        column->font.face = face.left(31);
        MarkChanged(text::StepFont);
    }
    if (size > 0 && size != column->font.size) {
        column->font.size = size;
        MarkChanged(text::StepFontHeight);
    }
    AfterStep();
}

void TabelleDesignerDoc::ToggleTitleRow()
{
    m_format.titleRow = !m_format.titleRow;
    // A row that was off may carry a height too small to show. A stored height of 0 becomes 18
    // when the row is switched on, while one of 16 or more comes back as it was.
    if (m_format.titleRow && m_format.titleRowHeight < 16)
        m_format.titleRowHeight = 18;
    MarkChanged(text::StepTitleRow);
    AfterStep();
}

void TabelleDesignerDoc::ToggleCursorColumn()
{
    m_format.cursorColumn = !m_format.cursorColumn;
    // The same rule as for the title row, with 20 as the replacement for a width below 16.
    if (m_format.cursorColumn && m_format.cursorColumnWidth < 16)
        m_format.cursorColumnWidth = 20;
    MarkChanged(text::StepCursorColumn);
    AfterStep();
}

void TabelleDesignerDoc::ToggleEqualRowHeights()
{
    m_format.equalRowHeights = !m_format.equalRowHeights;
    MarkChanged(text::StepEqualRows);
    AfterStep();
}

void TabelleDesignerDoc::ToggleNoFill()
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    column->noFill = !column->noFill;
    MarkChanged(text::StepNoFill);
    AfterStep();
}

void TabelleDesignerDoc::SetTextColour(const QColor& colour)
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    // The column stores an index of a standard colour, not the colour itself, so two colours that
    // give the same index count as no change.
    const int index = FindStandardColor(colour);
    if (index == column->textColor)
        return;
    column->textColor = index;
    MarkChanged(text::StepTextColour);
    AfterStep();
}

void TabelleDesignerDoc::SetBackground(const QColor& colour)
{
    TabellenSpalte* column = Current();
    // Choosing the colour already stored is still a change while the column is set to no fill,
    // because a background colour also switches the fill on.
    if (!column || !colour.isValid() || (colour == column->background && !column->noFill))
        return;
    column->background = colour;
    column->noFill = false;
    MarkChanged(text::StepFillColour);
    AfterStep();
}

void TabelleDesignerDoc::SetFrame(int type, bool top, bool bottom, bool left, bool right,
                                  int colour)
{
    TabellenSpalte* column = Current();
    if (!column)
        return;
    if (column->frameType == type && column->frameTop == top && column->frameBottom == bottom &&
        column->frameLeft == left && column->frameRight == right && column->frameColor == colour)
        return;
    column->frameType = type;
    column->frameTop = top;
    column->frameBottom = bottom;
    column->frameLeft = left;
    column->frameRight = right;
    column->frameColor = colour;
    MarkChanged(text::StepFrame);
    AfterStep();
}

void TabelleDesignerDoc::SetCase(int textCase)
{
    TabellenSpalte* column = Current();
    if (!column || column->textCase == textCase)
        return;
    column->textCase = textCase;
    MarkChanged(text::StepCase);
    AfterStep();
}

// Nothing is compared here: each call records a step, even with the font and colour already in
// use.
void TabelleDesignerDoc::SetTitleFont(const SchriftBeschreibung& font, int colour)
{
    m_format.titleFont = font;
    m_format.titleColor = colour;
    MarkChanged(text::StepFont);
    AfterStep();
}
