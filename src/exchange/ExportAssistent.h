// The export wizard of an address window: a stored profile, the format and target, the records,
// the fields in their order and the text options; on Finish the profile is stored and the
// records go through the format's writer. "Serienbrief" is the same wizard limited to the
// merge and text formats. For the hits of the lookup it has no records page: the lookup's
// columns are the fields, and every hit is written, from the first.
#pragma once

#include "exchange/Auskunftstreffer.h"
#include "exchange/AustauschAssistent.h"

#include <memory>
#include <vector>

class FensterDoc;
struct ExportErgebnis;

class ExportAssistent : public AustauschAssistent
{
    Q_OBJECT

public:
    struct Zustand;

    ExportAssistent(FensterDoc& doc, bool mergeOnly, QWidget* parent);
    ExportAssistent(std::vector<Auskunftstreffer::Hit> hits, QWidget* parent);
    ~ExportAssistent() override;

    // Shows the wizard and, on Finish, exports.
    static void Run(FensterDoc& doc, bool mergeOnly);
    // The same for the hits of the lookup; the caller gives its status bar texts back.
    static void Run(std::vector<Auskunftstreffer::Hit> hits);

private:
    void AddPages(bool records);
    // The export at Finish; false keeps the wizard open.
    bool Finish() override;
    // Closes the wizard after a run and tells how it went; false keeps it open after a target
    // that could not be built.
    bool Ended(const ExportErgebnis& result);

    std::unique_ptr<Zustand> m_state;
};
