/*
 * Prints the letters of a merge as one continuous print run with no page count known beforehand.
 * BeginPrinting makes the first letter, and PrintPage draws one page and makes the next letter
 * once the current one is done. NaechsterBrief fills the same document each time, so the editor
 * and the page printer attached to it serve the whole run.
 */
#include "wordprocessing/merge/MehrfachbriefDruck.h"

#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Lists.h"
#include "resources/texts/Merge.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextDruck.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

#include <limits>

MehrfachbriefDruck::MehrfachbriefDruck(const Mehrfachbrief& merge)
    : m_merge(merge)
    , m_brief(std::make_unique<TextDokument>())
    , m_editor(std::make_unique<TextEditor>(*m_brief))
    , m_druck(std::make_unique<TextDruck>(*m_editor))
{
    m_editor->SetSeitenlayout(true);
}

MehrfachbriefDruck::~MehrfachbriefDruck() = default;

bool MehrfachbriefDruck::NaechsterBrief()
{
    // The counter shows the letters already finished: at index 3 three are through. The end of the
    // list, a cancelled run and a failed letter all return false; only the last can leave a text
    // in m_fehler.
    ++m_index;
    if (m_run)
        m_run->SetCounter(GroupedNumber(m_index));
    if (m_index >= m_merge.Count() || (m_run && !m_run->Step(m_index)))
        return false;
    if (!m_merge.MacheBrief(m_index, *m_brief, m_fehler))
        return false;
    m_seiten = std::max(1, m_editor->PageCount());
    m_seite = 0;
    return true;
}

void MehrfachbriefDruck::BeginPrinting(QPainter&, PrintInfo& info)
{
    m_index = -1;
    m_gedruckt = 0;
    m_fehler.clear();
    m_run = std::make_unique<LongRun>(LongRun::Setup{.kind = ProgressKind::Print,
                                                     .title = text::PrintingTitle,
                                                     .label = text::MergePrintedLabel,
                                                     .total = m_merge.Count(),
                                                     .windowFrom = 25});
    info.firstPage = 1;
    // The total is unknown until each letter is laid out, so the run is ended by info.stop, or by
    // lastPage 0 when there is no first letter.
    info.lastPage = std::numeric_limits<int>::max();
    if (!NaechsterBrief())
        info.lastPage = 0;
}

void MehrfachbriefDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    ++m_seite;
    // The letter's own page number: the editor draws its page from 1.
    PrintInfo page = info;
    page.page = m_seite;
    m_druck->PrintPage(painter, page);
    if (m_seite < m_seiten)
        return;
    ++m_gedruckt;
    if (!NaechsterBrief())
        info.stop = true;
}

void MehrfachbriefDruck::EndPrinting(QPainter&, PrintInfo&)
{
    m_run.reset();
    m_merge.ZurueckZumAktuellen();
}
