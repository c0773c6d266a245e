#include "app/options/Einstellungen.h"

#include "app/options/EinstellungenAllgemein.h"
#include "app/options/EinstellungenAuskunftAllgemein.h"
#include "app/options/EinstellungenAuskunftFarben.h"
#include "app/options/EinstellungenBearbeiten.h"
#include "app/options/EinstellungenFilteraufbau.h"
#include "app/options/EinstellungenStandort.h"
#include "app/options/EinstellungenTelekommunikation.h"
#include "app/options/EinstellungenTerminplaner.h"
#include "foundation/Messages.h"
#include "lookup/AuskunftDaten.h"
#include "platform/Settings.h"
#include "platform/TelefonLeitung.h"
#include "resources/texts/Application.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

Einstellungen::Einstellungen(const QString& caption, QWidget* parent, int startPage)
    : CPropertyDialog(caption, parent)
{
    // The line on the serial device stands for the ISDN line: it announces calls and sends
    // faxes, so its choices are offered while it is open. The directory data are when the start
    // found them.
    const bool isdn = TelefonLeitung::Instance().IsOpen();
    const bool lookupSupport = auskunft::PostalUsable() || auskunft::BanksUsable();
    const std::pair<EinstellungenSeite*, const Text*> pages[] = {
        {new EinstellungenStandort(this), &text::PageLocation},
        {new EinstellungenBearbeiten(this), &text::PageEditing},
        {new EinstellungenFilteraufbau(this), &text::PageFilter},
        {new EinstellungenTerminplaner(this), &text::PagePlanner},
        {new EinstellungenTelekommunikation(isdn, this), &text::PageTelecom},
        {new EinstellungenAllgemein(lookupSupport, this), &text::PageGeneral},
        {new EinstellungenAuskunftFarben(this), &text::PageLookupColours},
        {new EinstellungenAuskunftAllgemein(this), &text::PageLookupGeneral},
    };
    for (const auto& [page, caption] : pages) {
        m_pages.push_back(page);
        AddPage(page, *caption);
    }
    // Every tab stays readable where the screen has room for all of them (the sheet grows to
    // show them); on a narrower screen, as at 200 %, they scroll.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() - 64 : QWIDGETSIZE_MAX;
    Pages()->setUsesScrollButtons(Pages()->tabBar()->sizeHint().width() > room);
    SetCurrentPage(startPage);
    connect(this, &CPropertyDialog::Apply, this, &Einstellungen::StoreShownPages);
}

void Einstellungen::StoreShownPages()
{
    for (EinstellungenSeite* page : m_pages) {
        if (page->WasShown())
            page->Store();
    }
}

bool Einstellungen::Run(QWidget* parent, int startPage)
{
    Einstellungen sheet(text::OptionsTitle, parent, startPage);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    if (!ProgramSettings::Current().Save())
        ReportFileError(FileProblem::Other, Settings::FileName(Settings::Scope::User));
    return true;
}
