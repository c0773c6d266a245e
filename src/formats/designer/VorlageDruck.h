// The print of the format shown in the print-format designer: one page with its objects at
// their places from the paper's edge, drawn by the print painter, without marks, grid or sheet.
#pragma once

#include "foundation/printing/LPrintable.h"

#include <vector>

struct VorlageObjekt;

class VorlageDruck : public LPrintable
{
public:
    explicit VorlageDruck(const std::vector<VorlageObjekt>& objects)
        : m_objects(objects)
    {}

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;

private:
    const std::vector<VorlageObjekt>& m_objects;
};
