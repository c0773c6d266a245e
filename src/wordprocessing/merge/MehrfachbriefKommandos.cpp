#include "wordprocessing/merge/MehrfachbriefKommandos.h"

#include "addresswindow/FensterDoc.h"
#include "resources/commands/AddressWindow.h"
#include "shell/Right.h"
#include "wordprocessing/merge/BriefKommandos.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"

namespace mehrfachbrief {

void Install(FensterDoc& doc)
{
    const auto free = [&doc] {
        return doc.Table() && doc.OperationMode() != FensterDoc::Mode::Criteria &&
               !briefkommandos::LetterWindowOpen(doc);
    };
    doc.Commands().Add(command::MultipleLetter,
                       {.run = [&doc] { MehrfachbriefDoc::Open(doc, Mehrfachbrief::Art::Briefe); },
                        .enabled = free,
                        .needs = Right::Export});
    doc.Commands().Add(
        command::SerialEMail,
        {.run = [&doc] { MehrfachbriefDoc::Open(doc, Mehrfachbrief::Art::SerienEMail); },
         .enabled = free,
         .needs = Right::Export});
}

} // namespace mehrfachbrief
