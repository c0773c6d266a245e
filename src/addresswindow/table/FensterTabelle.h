// The grid of table mode and of the duplicate search: the records of the address file as rows,
// one sheet per table layout reached through the tabs beside the scroll bar. It holds only the
// address numbers of its rows; cells are read when shown. Edits are written into the record at
// once with the change stamp; rows can be marked for the commands that work on marked records;
// a right click opens the cell menu. The grid prints itself as the layout shows it.
#pragma once

#include "addressfile/range/RecordRange.h"
#include "addresswindow/table/AnsichtsSpalte.h"
#include "addresswindow/table/KeptMarks.h"
#include "dbase/Error.h"
#include "foundation/controls/grid/LGridCtrl.h"
#include "foundation/printing/LPrintable.h"

#include <QFont>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DruckSpalten;
class FensterDoc;
class LongRun;
class QFontMetrics;
class QTabBar;
class TabellenModell;

class FensterTabelle : public LGridCtrl, public LPrintable
{
    Q_OBJECT

public:
    // The grid is made inside its box with the tabs; the box is what takes the form's place and
    // what is deleted.
    explicit FensterTabelle(FensterDoc& doc);
    ~FensterTabelle() override;
    QWidget* Box() const;
    // The table goes before this view, which is deleted later: the view stops reading it.
    void Release();

    // The sheets, one per layout; the tab titles are the layouts' names.
    void SetSheets(std::vector<AnsichtsBlatt> sheets);
    int SheetCount() const { return int(m_sheets.size()); }
    const AnsichtsBlatt& Sheet(int sheet) const { return m_sheets[size_t(sheet)]; }
    int CurrentSheet() const { return m_sheet; }
    void ShowSheet(int sheet);
    // Keeps the widths and heading sizes the user gave the current sheet in its layout.
    void KeepLayout();
    // The width of the tab strip beside the horizontal scroll bar.
    int TabWidth() const;
    void SetTabWidth(int width);

    // The rows, by their records' numbers; the current row is the one whose record the document
    // shows.
    void SetRows(std::vector<std::uint32_t> recNos, int currentRow);
    int RowCount() const;
    // The address number of the row's record; 0 when it is gone.
    std::uint32_t RowNumber(int row) const;
    // The row of the record; -1 when it has none.
    int RowOfRecord(std::uint32_t recNo) const;
    // The rows drawn in the marking colour (the later members of a group of duplicates).
    void SetMarkedColour(std::vector<bool> marked);
    bool HasMarkingColour(int row) const;
    // Address numbers with or without their leading zeros.
    void SetLeadingZeros(bool on);
    int CurrentRowIndex() const { return m_currentRow; }
    void GoToRow(int row);
    // The marked rows' record numbers for a run that skips records deleted meanwhile: only rows
    // already read are checked against the file.
    std::vector<std::uint32_t> MarkedRecNos() const;
    // Marks exactly the rows that hold the kept records; the current row stays where it is.
    void MarkRecords(const KeptMarks& marks);

    // Saves a pending edit of a side bar (the notes) into the record shown; true when there was
    // none or it was saved.
    bool CommitNotes();
    // Stamps and writes the record the document's table stands on; true on success.
    bool WriteBackRecord();
    // The text of a cell for the row's record.
    QString GetCellText(int row, int column, bool forPrint) const;
    // Stores an address number typed or pasted into the column's field of the row's record, after
    // the check that it is free (20485 offers the next one); false when nothing was stored.
    bool CheckAddressNumber(int column, int row, const QString& text);
    // Stores a typed text into the cell's field; false (after saying why) when nothing was
    // stored and the editor stays open.
    bool StoreCell(int row, int column, const QString& text);
    bool IsEditing() const { return m_editing; }
    // Before a cell's editor opens: false (and the status bar says why) when the row's record was
    // deleted meanwhile or cannot be read for now; false, after the refusal, when it takes no
    // change.
    bool RowEditable(int row);
    // A cell's editor opens: what it shows of the record is what the edit begins from.
    void BeginCellEdit(int row, int column);
    // The cell whose menu is open; invalid while none is.
    QModelIndex MenuCell() const { return m_menuCell; }
    void SetEditing(bool editing)
    {
        m_editing = editing;
        if (!editing)
            m_began.reset();
    }

    // Prints the current sheet, with the print dialog or straight to the default printer; false
    // when nothing was printed.
    bool PrintTable(bool withoutDialog);

    // LPrintable
    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;
    // The printed height of a row (-1: the heading row) in the painter's current font.
    int GetPrintRowHeight(QPainter& painter, int row);
    QString GetPrintCellText(int row, int column) const;

    // At least the headings and one whole row above the sideways scroll bar: a low window, as
    // one tiled one above the other, keeps that much of the table.
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Typing in the grid opens a cell's editor or is refused; it never searches the rows, which
    // would read record after record.
    void keyboardSearch(const QString&) override {}

private:
    const AnsichtsSpalte* Column(int column) const;
    void OnCurrentRowChanged(int row);
    // Makes the row the current row index and shows its record in the side bars, taken by its
    // record number: a seek by its address number would wait while another user's long run holds
    // the index. When the record is deleted, or cannot be read for now (it is then tried again
    // shortly), the status bar says so and the side bars keep the record of the current row
    // index; false then.
    bool ShowRowRecord(int row);
    // Puts the document's table on the row's record by its record number, checked undeleted and
    // holding the row's address number: NotFound when it is gone, Locked while it cannot be read.
    dbase::Error TakeRowRecord(int row);
    // The same, saying why not and putting the table back on the current row's record.
    bool OnRowRecord(int row);
    void ReturnToCurrentRow();
    // After a write into the row: the side bars show the current row's record as stored.
    void ShowCurrentRowAgain(int written);
    // The status bar says why the row's record is not shown (deleted, or locked for now).
    void SayRowNotShown(const dbase::Error& error);
    // True, after the refusal, when the row's record takes no change: a network drive with
    // optimised access, or the record shown refuses it as in the form.
    bool RefusesChange(int row);
    void UpdateCountPane();
    void ToggleLogical(int row, int column);
    void ShowCellMenu(const QModelIndex& cell, const QPoint& global);
    // Stores the bytes into the field of the row's record under its lock, stamped. When another
    // user has changed the field since the grid showed it, the user decides first: false when
    // nothing was stored and the edit goes on.
    bool WriteField(int row, int field, const std::string& bytes);
    // The field's bytes of the row's record as the grid shows it.
    std::optional<std::string> ShownBytes(int row, int field) const;
    void ApplySheetLayout();
    // The rows printed: all or the marked ones.
    std::vector<int> PrintedRows() const;
    // A column's width on the paper, and the width of its cells (the first column printed draws
    // the line at its left inside its width, the others the line at their right).
    int PaperWidth(int column) const;
    int PrintCellWidth(int column) const;
    // A row's printed height with lines of the given height, its cells measured by metrics and
    // columns (on a thread of their own, or this one's); kept, where given, holds the widths
    // columns noted for the record's cells.
    int PrintRowHeight(const QFontMetrics& metrics, int line, int row,
                       const std::string_view* record, const DruckSpalten* columns,
                       const std::uint16_t* kept = nullptr) const;
    void PrintCell(QPainter& painter, int row, int column, const QRect& cell, bool heading);

    FensterDoc& m_doc;
    TabellenModell* m_model;
    QTabBar* m_tabs;
    QWidget* m_box;
    std::vector<AnsichtsBlatt> m_sheets;
    int m_sheet = -1;
    int m_currentRow = -1;
    int m_wantedRow = -1; // the current row of rows set before a sheet was shown
    QModelIndex m_lastClick;
    QPersistentModelIndex m_menuCell;
    bool m_editing = false;
    struct Began
    {
        int row, field;
        std::optional<std::string> bytes;
    };
    std::optional<Began> m_began; // the field of the open editor as it showed it
    bool m_changingSheet = false;
    bool m_reverting = false; // the current row goes back to the record with unsaved notes
    int m_waitingRow = -1;    // the current row, whose record could not be read for now
    std::optional<QString> m_paneBefore; // pane 0 before it said why a row's record is not shown

    // One print job's layout.
    struct PrintLayout
    {
        QFont font;
        int charWidth = 0, charHeight = 0;
        int left = 0, right = 0, top = 0, bottom = 0;
        QSize page;
        std::shared_ptr<DruckSpalten> columns;
        // The width of each column's cells on the paper; kNotPrinted for a column not printed.
        static constexpr int kNotPrinted = std::numeric_limits<int>::min();
        std::vector<int> cellWidths;
        int lead = 0; // the first column printed
        int lineHeight = 0;
        // The room above and below a cell's lines of text: half a millimetre, as the printer's own
        // four pixels leave an umlaut or a descender touching the rule.
        int pad = 4;
        int firstY = 0, usableBottom = 0, headingHeight = 0;
        bool markedOnly = false;
        std::vector<int> rows;
        std::vector<int> heights;
        std::vector<size_t> pageStarts; // index into rows of each page's first row
        int printed = 0;
        std::shared_ptr<LongRun> run;
    } m_print;
};
