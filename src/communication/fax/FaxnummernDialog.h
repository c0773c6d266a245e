// Collects the recipients of a serial fax: the records of a range (all, found, current or
// marked) that hold a fax number, each number once.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <vector>

class DatenbereichGruppe;
class FensterDoc;

class FaxnummernDialog : public LDialog
{
    Q_OBJECT

public:
    FaxnummernDialog(FensterDoc& doc, QWidget* parent);

    // The address numbers collected, in the order found.
    const std::vector<int>& Recipients() const { return m_recipients; }

protected:
    void accept() override;

private:
    FensterDoc& m_doc;
    DatenbereichGruppe* m_range;
    std::vector<int> m_recipients;
};
