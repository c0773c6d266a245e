// The printout of address records in a print format: list pages with one row per record, label
// sheets from a start position on, or one index card per page. The records are fixed before the
// job starts; list rows are measured in full before the first page, so that every record is
// printed exactly once and the page count is the number of pages printed. The preview shows the
// first record only: one row, one label at the start position among the sheet's outlines, or
// one card. A one-page job prints the rows that fill the first page, the labels that fill the
// first sheet from the start position, or one card.
#pragma once

#include "addressfile/MaskObject.h"
#include "addressfile/range/RecordRange.h"
#include "formats/DruckFormat.h"
#include "formats/Seitenumbruch.h"
#include "formats/VorlageArt.h"
#include "foundation/printing/LPrintable.h"

#include <memory>
#include <vector>

class AdressTabelle;
class LongRun;
class QWidget;

struct DruckAuftrag
{
    VorlageArt art = VorlageArt::Liste;
    DruckFormat format;
    EtikettenLayout layout; // labels only
    int start = 1;          // labels only: the first position used on the first sheet
    bool leadingZeros = false;
};

class AdressDruck : public LPrintable
{
public:
    AdressDruck(AdressTabelle& table, const std::vector<MaskObject>& mask, DruckAuftrag auftrag,
                RecordRange range, QWidget* progressParent = nullptr);
    ~AdressDruck() override;

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;

    // After a job: every page was printed (no Cancel, no record that could not be read).
    bool Completed() const { return m_completed; }
    // The label position the next job starts at.
    int NextStart() const { return m_nextStart; }
    // The name of the format printed.
    const QString& FormatName() const { return m_auftrag.format.name; }

private:
    // Puts the table on the record; false when it is gone.
    bool Read(std::uint32_t recNo);
    // The painter in format coordinates from the paper's corner.
    void ToFormat(QPainter& painter, const PrintInfo& info);
    // A list's column area that runs beyond what the paper can print ends above its foot, with
    // the room below it that it has on the upright sheet, inside the printable area and the
    // bottom margin: no row or frame is printed beyond it.
    void KeepColumnsOnPaper(const PrintInfo& info);
    bool MeasureList(QPainter& painter);
    void PrintListPage(QPainter& painter, const PrintInfo& info);
    void PrintLabelPage(QPainter& painter, const PrintInfo& info);
    void PrintCardPage(QPainter& painter, const PrintInfo& info);

    AdressTabelle& m_table;
    const std::vector<MaskObject>& m_mask;
    DruckAuftrag m_auftrag;
    RecordRange m_range;
    QWidget* m_parent;
    std::vector<ListenPlatz> m_rows;  // lists: the place of each record's row
    std::vector<Zehntelmm> m_heights; // and how far it moves the next one
    std::vector<size_t> m_pageStarts;
    std::unique_ptr<LongRun> m_run;
    bool m_preview = false;
    bool m_cancelled = false;
    int m_printed = 0; // pages of this printout so far
    bool m_completed = false;
    int m_nextStart = 1;
};
