// Options page "Auskunft-Farben": the colours of the lookup's lists, result area and selection.
// A colour chosen takes effect at once, and "Standardfarben" puts the whole display record back
// to its defaults; cancelling the sheet undoes neither.
#pragma once

#include "app/options/EinstellungenSeite.h"

#include <array>

class QPushButton;
struct LookupDisplay;

class EinstellungenAuskunftFarben : public EinstellungenSeite
{
    Q_OBJECT

public:
    explicit EinstellungenAuskunftFarben(QWidget* parent = nullptr);
    void Store() override {}

    // Takes the colour for picker i (0 to 7) as a click and the colour dialog would.
    void Choose(int picker, const QColor& colour);
    void RestoreDefaults();

private:
    void Show();

    std::array<QPushButton*, 8> m_pickers{};
};

// The colour of a stored value (0x00BBGGRR) and back.
QColor FromColorRef(int value);
int ToColorRef(const QColor& colour);
