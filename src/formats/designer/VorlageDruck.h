// The print of the format shown in the print-format designer: one page with its objects at
// their places from the paper's edge, drawn by the print painter, without marks, grid or sheet.
#pragma once

#include "formats/VorlageArt.h"
#include "foundation/printing/LPrintable.h"

#include <vector>

struct VorlageObjekt;

class VorlageDruck : public LPrintable
{
public:
    VorlageDruck(const std::vector<VorlageObjekt>& objects, VorlageArt art)
        : m_objects(objects)
        , m_art(art)
    {}

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;

private:
    const std::vector<VorlageObjekt>& m_objects;
    VorlageArt m_art;
};
