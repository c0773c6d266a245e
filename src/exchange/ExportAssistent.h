// The export wizard of an address window: a stored profile, the format and target, the records,
// the fields in their order and the text options; on Finish the profile is stored and the
// records go through the format's writer. "Serienbrief" is the same wizard limited to the
// merge and text formats.
#pragma once

#include "exchange/AustauschAssistent.h"

#include <memory>

class FensterDoc;

class ExportAssistent : public AustauschAssistent
{
    Q_OBJECT

public:
    struct Zustand;

    ExportAssistent(FensterDoc& doc, bool mergeOnly, QWidget* parent);
    ~ExportAssistent() override;

    // Shows the wizard and, on Finish, exports.
    static void Run(FensterDoc& doc, bool mergeOnly);

private:
    // The export at Finish; false keeps the wizard open.
    bool Finish() override;

    FensterDoc& m_doc;
    std::unique_ptr<Zustand> m_state;
};
