// The import wizard of an address window: a stored profile, the source (format and file), the
// text options and the field mapping; on Finish the profile is stored and the source's records
// are appended to the address file.
#pragma once

#include "exchange/AustauschAssistent.h"

#include <memory>

class FensterDoc;

class ImportAssistent : public AustauschAssistent
{
    Q_OBJECT

public:
    struct Zustand;

    ImportAssistent(FensterDoc& doc, QWidget* parent);
    ~ImportAssistent() override;

    // Shows the wizard and, on Finish, imports; true when records may have been added.
    static bool Run(FensterDoc& doc);

private:
    bool Finish() override;

    FensterDoc& m_doc;
    std::unique_ptr<Zustand> m_state;
    bool m_ran = false;
};
