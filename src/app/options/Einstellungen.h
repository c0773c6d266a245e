// The options sheet: eight pages of the settings a user may change, opened by every
// "Einstellungen..." command on a start page. OK writes what the pages hold into the program
// settings; the caller then saves them.
#pragma once

#include "foundation/dialogs/CPropertyDialog.h"

#include <vector>

class EinstellungenSeite;

class Einstellungen : public CPropertyDialog
{
    Q_OBJECT

public:
    enum Page
    {
        Standort = 0,
        Bearbeiten,
        Filteraufbau,
        Terminplaner,
        Telekommunikation,
        Allgemein,
        AuskunftFarben,
        AuskunftAllgemein,
    };

    Einstellungen(const QString& caption, QWidget* parent, int startPage = Standort);

    EinstellungenSeite* PageAt(int index) const { return m_pages[size_t(index)]; }

    // Shows the sheet on the page; with OK the settings are stored and saved.
    static bool Run(QWidget* parent, int startPage = Standort);

protected:
    // Shows every tab whole, on a narrow screen with less room beside the captions, and keeps the
    // sheet from being made smaller than that.
    void showEvent(QShowEvent* event) override;

private:
    void StoreShownPages();
    // Closes the room beside the tabs' captions up until all of them fit into the room.
    void CloseUpTabs(int room);

    std::vector<EinstellungenSeite*> m_pages;
};
