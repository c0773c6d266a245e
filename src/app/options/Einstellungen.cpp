#include "app/options/Einstellungen.h"

#include "addresswindow/FensterDoc.h"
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
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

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
    const bool leadingZeros = ProgramSettings::Current().leadingZeros;
    for (EinstellungenSeite* page : m_pages) {
        if (page->WasShown())
            page->Store();
    }
    // The records on screen show their address numbers in the new form at once.
    if (ProgramSettings::Current().leadingZeros != leadingZeros)
        for (Document* open : Documents::OfKind(DocumentKind::Address))
            static_cast<FensterDoc*>(open)->ShowAddressNumbersAnew();
}

void Einstellungen::showEvent(QShowEvent* event)
{
    CPropertyDialog::showEvent(event);
    const QScreen* shown = screen();
    if (!shown)
        return;
    // The sheet takes the room its tabs and its tallest page want, up to the whole screen: on a
    // screen of 800 × 500 pixels, as at 200 %, the pages then scroll only where they must.
    const QRect area = shown->availableGeometry();
    const QSize frame = (frameGeometry().size() - size()).expandedTo(QSize(8, 32));
    const QMargins margins = layout()->contentsMargins();
    const int besides =
        margins.left() + margins.right() + 2 * style()->pixelMetric(QStyle::PM_TabBarBaseOverlap);
    QTabBar* tabs = Pages()->tabBar();
    const QSize wanted = QSize(tabs->sizeHint().width() + besides, sizeHint().height())
                             .boundedTo(area.size() - frame)
                             .expandedTo(size());
    // The sheet is centred over its parent at this size as it shows, as every dialog is.
    if (wanted != size())
        resize(wanted);
    // Where even the screen's width is too narrow for the tabs with their usual room beside the
    // captions, they close up around them, so that every caption stays whole and none scrolls
    // out of sight.
    const int room = wanted.width() - besides;
    if (tabs->count() > 0 && tabs->sizeHint().width() > room)
        CloseUpTabs(room);
    // Dragged smaller, the sheet would cut its last tab behind scroll buttons and its pages
    // behind scroll bars: it keeps the room its tabs and contents need, as far as the screen has.
    tabs->ensurePolished();
    setMinimumSize(QSize(tabs->sizeHint().width() + besides, sizeHint().height())
                       .boundedTo(area.size() - frame));
}

void Einstellungen::CloseUpTabs(int room)
{
    QTabBar* tabs = Pages()->tabBar();
    const QFontMetrics metrics = tabs->fontMetrics();
    int captions = 0;
    for (int i = 0; i < tabs->count(); ++i)
        captions += metrics.size(Qt::TextShowMnemonic, tabs->tabText(i)).width();
    const int usual =
        tabs->tabRect(0).width() - metrics.size(Qt::TextShowMnemonic, tabs->tabText(0)).width();
    const int beside = std::clamp((room - captions) / (2 * tabs->count()), 3, qMax(3, usual / 2));
    const int above = qMax(2, (tabs->tabRect(0).height() - metrics.height()) / 2);
    tabs->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: %1px %2px; }").arg(above).arg(beside));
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
