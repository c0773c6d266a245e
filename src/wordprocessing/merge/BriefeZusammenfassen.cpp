/*
 * Builds the letters one by one, each in a document of its own, and appends each to a single
 * document, which is saved at the end. The first letter gives the page setup; each later one
 * begins a new block that forces a page break. Making a letter moves the address table to its
 * record, so the table is brought back before saving.
 */
#include "wordprocessing/merge/BriefeZusammenfassen.h"

#include "foundation/progress/LongRun.h"
#include "resources/texts/Merge.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

bool BriefeZusammenfassen(const Mehrfachbrief& merge, const QString& ziel, int format,
                          QString& fehler)
{
    if (merge.Count() == 0) {
        fehler = text::MergeNoLetters;
        return false;
    }
    TextDokument alle;
    bool gut = true;
    {
        // The progress lives only in this block, so it is gone before the file is written.
        LongRun run({.kind = ProgressKind::Save,
                     .title = text::MergeCombineCaption,
                     .label = text::MergeCombineLabel,
                     .total = merge.Count(),
                     .windowFrom = 25});
        QTextCursor cursor(&alle.Text());
        for (int i = 0; i < merge.Count() && gut; ++i) {
            if (!run.Step(i)) {
                gut = false;
                break;
            }
            TextDokument brief;
            if (!merge.MacheBrief(i, brief, fehler)) {
                gut = false;
                break;
            }
            if (i == 0) {
                alle.SetSeite(brief.Seite());
            } else {
                QTextBlockFormat umbruch = cursor.blockFormat();
                cursor.insertBlock();
                // The new block takes the format of the letter's own first paragraph; only its
                // page break is set here.
                umbruch = brief.Text().begin().blockFormat();
                umbruch.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                cursor.setBlockFormat(umbruch);
            }
            cursor.insertFragment(QTextDocumentFragment(&brief.Text()));
        }
    }
    // Reached after a cancel or a failed letter too, which is why the loop breaks with gut false
    // instead of returning.
    merge.ZurueckZumAktuellen();
    return gut && alle.Save(ziel, format, fehler);
}
