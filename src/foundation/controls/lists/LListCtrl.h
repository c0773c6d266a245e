// The report list of the program's windows and dialogs. A table of rows and columns that
// - draws zebra rows, grid lines and rows with their own colours, and cuts a text too wide for
//   its cell with "..." and shows it whole as a tool tip;
// - shows a grey text in place of the rows while it is empty;
// - sorts by a click on a heading, by several columns with Ctrl held (see ListSortState);
// - refuses clicks, keys and drops while the program is busy;
// - prints and previews itself with a title, headings on every page and a footer.
// Its rows are its own (InsertItem and friends) or come from a ListRowSource that is asked only
// for the rows on screen.
#pragma once

#include "foundation/controls/lists/LListModel.h"
#include "foundation/controls/lists/ListSortState.h"
#include "foundation/printing/LPrintable.h"

#include <QFont>
#include <QTableView>

#include <map>
#include <vector>

class ListCellDelegate;
struct ListPrintLayout;
class LSortHeaderCtrl;
class Settings;

class LListCtrl : public QTableView, public LPrintable
{
    Q_OBJECT

public:
    explicit LListCtrl(QWidget* parent = nullptr);
    ~LListCtrl() override;

    // Columns.
    void InsertColumn(int column, const QString& heading, Qt::Alignment alignment = Qt::AlignLeft,
                      int width = 100);
    int ColumnCount() const { return m_model->columnCount(); }
    QString GetColumnTitle(int column) const { return m_model->ColumnTitle(column); }
    // The width that shows the column's heading and its texts in the rows on screen whole.
    int ColumnNeed(int column) const;
    // From now on the columns fill the list's width as rows come and go and the width changes:
    // those in whole take what they need, the others share the rest by what they show
    // (ShareColumnWidths), what is over going to the column spare. A width the user drags a
    // column to holds from then on while the list lives; the spare column goes on filling.
    // With weights (by column), the room beyond every need is shared by them instead.
    void FitColumnsToWidth(std::vector<int> whole, int spare, std::map<int, int> weights = {});
    // Whether the user dragged a column of such a list to a width of its own.
    bool HoldsDraggedWidths() const { return !m_fitHeld.empty(); }
    // The owner's column widths, as "ListeSpalte" plus the column number from 1 in its section,
    // and the list's width beside them: the columns keep their share of the list's width.
    // A second list of the owner names itself after both names (ColumnProportions).
    void SaveColumnWidths(Settings& settings, QStringView section, QStringView list = {}) const;
    void RestoreColumnWidths(const Settings& settings, QStringView section, QStringView list = {});

    // The list's own rows.
    int InsertItem(int row, const QStringList& texts);
    int AddItem(const QStringList& texts) { return InsertItem(-1, texts); }
    void SetItemText(int row, int column, const QString& text);
    void DeleteAllItems();
    qint64 GetItemData(int row) const { return m_model->Data(row); }
    void SetItemData(int row, qint64 data) { m_model->SetData(row, data); }
    // What the cell sorts by where its text would sort wrongly; a numeric column reads the
    // key's leading integer.
    void SetItemSortKey(int row, int column, const QString& key)
    {
        m_model->SetSortKey(row, column, key);
    }
    // The image in front of the row's first cell, paler while the row is selected.
    void SetItemImage(int row, const QIcon& image) { m_model->SetImage(row, image); }

    // Rows from outside (not owned); nullptr gives back the list's own rows.
    void SetRowSource(ListRowSource* source);

    int GetItemCount() const { return m_model->rowCount(); }
    QString GetItemText(int row, int column) const { return m_model->Text(row, column); }
    // The source row shown as row (the same number for the list's own rows).
    int SourceRow(int row) const { return m_model->SourceRow(row); }
    // The selected rows, top to bottom.
    std::vector<int> SelectedRows() const;
    void SelectRow(int row, bool add = false);

    // Looks.
    void SetEmptyText(const QString& text);
    QString EmptyText() const { return m_emptyText; }
    void SetZebraRows(bool on) { m_model->SetZebraRows(on); }
    void SetGridLines(bool horizontal, bool vertical);
    void SetRowTextColour(int row, const QColor& colour) { m_model->SetRowTextColour(row, colour); }
    void SetRowBackground(int row, const QColor& colour) { m_model->SetRowBackground(row, colour); }
    void ClearRowColours() { m_model->ClearRowColours(); }
    void SetShowSelAlways(bool on);
    // Counted: drawing resumes when every lock is released.
    void EnableRedraw(bool enable);

    // The row under a point of the list's viewport, -1 for none; with the cell and its column.
    int HitTestCell(const QPoint& point, QRect* cell = nullptr, int* column = nullptr) const;
    // The tip at a point of the viewport: the whole text of a cell that shows it cut, else empty.
    QString CellTip(const QPoint& point, QRect* cell = nullptr) const;

    // Sorting.
    void AddNumericColumn(int column) { m_sort.AddNumericColumn(column); }
    bool IsNumericColumn(int column) const { return m_sort.IsNumericColumn(column); }
    void SortByColumn(int column, bool addKey);
    // A list without sorting ignores heading clicks and shows no arrows.
    void SetSortable(bool on) { m_sortable = on; }
    void SetSortSeveralColumns(bool on) { m_sort.severalColumns = on; }
    const ListSortState& SortState() const { return m_sort; }
    LSortHeaderCtrl* SortHeader() const { return m_header; }

    // Printing: all rows, or the selected ones when more than one is selected. Without dialog the
    // installed default printer takes the pages (with none, the user names a PDF file). An empty
    // list is refused with the refusal feedback.
    bool Print(const QString& title, bool withoutDialog = false, const QString& subTitle1 = {},
               const QString& subTitle2 = {}, const QString& subTitle3 = {});
    void PrintPreview(const QString& title, const QString& subTitle1 = {},
                      const QString& subTitle2 = {}, const QString& subTitle3 = {});
    // The paper of every list's printout and preview, where the program keeps one (its page
    // setup): set once at the start.
    static void SetPaperSetUp(std::function<void(QPrinter&)> setUp);
    void SetPrintTitles(const QString& title, const QString& subTitle1 = {},
                        const QString& subTitle2 = {}, const QString& subTitle3 = {});
    using LPrintable::PrintTo;

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;

protected:
    LListModel* Model() const { return m_model; }

    virtual void PrintTitle(QPainter& painter, const QRect& block);
    virtual void PrintColumnHeadings(QPainter& painter, const QRect& row);
    virtual void PrintFooter(QPainter& painter, const QRect& block, const PrintInfo& info);
    virtual void DrawCell(QPainter& painter, int row, int column, const QRect& cell, bool heading);
    int GetPrintRowHeight(QPainter& painter, int row) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Where the last click went: the point in the viewport and the row (-1 for none).
    QPoint m_clickPoint;
    int m_clickRow = -1;

private:
    void OnHeaderClicked(int column);
    // The rows that a printout takes, in order.
    std::vector<int> PrintedRows() const;
    int PrintedColumnWidth(int column) const;
    // The printed widths: the screen's scaled to the page, none so narrow that its words, dates,
    // numbers or codes are broken where the page has the room.
    void FitPrintedColumns(const QFontMetrics& cells, const QFontMetrics& headings);
    void FitColumns();
    void FillLastColumn();
    void FitSidewaysBar();

    LListModel* m_model;
    ListCellDelegate* m_delegate;
    LSortHeaderCtrl* m_header;
    ListSortState m_sort;
    bool m_sortable = true;
    QString m_emptyText;
    int m_redrawLocks = 0;
    std::vector<int> m_fitWhole;
    int m_fitSpare = -1; // no fitting while below 0
    std::map<int, int> m_fitWeights;
    std::map<int, int> m_fitHeld; // the widths the user dragged columns to
    bool m_fitting = false;
    int m_filledColumn = -1; // the last shown column, widened to the list's right edge
    int m_filledOwn = 0;     // the width it has of its own
    bool m_filling = false;
    bool m_fillPending = false;

    std::unique_ptr<ListPrintLayout> m_print;
    QString m_title, m_subTitles[3];
};
