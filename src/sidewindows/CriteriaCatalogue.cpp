#include "sidewindows/CriteriaCatalogue.h"

#include "addresswindow/FensterDoc.h"

#include <memory>

void ReloadOnCriteriaEntry(FensterDoc& doc, QObject* bar, std::function<void()> reload)
{
    auto criteria = std::make_shared<bool>(false);
    QObject::connect(&doc, &FensterDoc::StateChanged, bar, [&doc, criteria, reload] {
        const FensterDoc::Mode mode = doc.OperationMode();
        if (mode == FensterDoc::Mode::LongRun || (mode == FensterDoc::Mode::Criteria) == *criteria)
            return;
        *criteria = !*criteria;
        reload();
    });
}
