#include "wordprocessing/merge/MehrfachbriefKommandos.h"

#include "addresswindow/FensterDoc.h"
#include "resources/commands/AddressWindow.h"
#include "shell/Right.h"
#include "wordprocessing/merge/BriefKommandos.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"

namespace mehrfachbrief {

void Install(FensterDoc& doc)
{
    const auto records = [&doc] {
        return doc.Table() && doc.OperationMode() != FensterDoc::Mode::Criteria;
    };
    // The letters wait for a text window working on the file; a serial e-mail, which writes no
    // letter into it, does not.
    doc.Commands().Add(
        command::MultipleLetter,
        {.run = [&doc] { MehrfachbriefDoc::Open(doc, Mehrfachbrief::Art::Briefe); },
         .enabled = [&doc, records] { return records() && !briefkommandos::LetterWindowOpen(doc); },
         .needs = Right::Export});
    doc.Commands().Add(
        command::SerialEMail,
        {.run = [&doc] { MehrfachbriefDoc::Open(doc, Mehrfachbrief::Art::SerienEMail); },
         .enabled = records,
         .needs = Right::Export});
}

} // namespace mehrfachbrief
