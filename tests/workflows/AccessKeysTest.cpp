// Each access key of a window leads to one control: in the dialogs of the program frame, of
// search and sorting, of the appointments and the hyperlink, and in the lookup window, where
// "Auskunft:" and "Auslandsvorwahlen..." shared the A.
#include "support/AccessKeys.h"

#include "app/options/Einstellungen.h"
#include "appointments/Termin.h"
#include "appointments/TerminDialog.h"
#include "communication/addressbook/KontaktDialog.h"
#include "designer/HintergrundDialog.h"
#include "designer/RahmenDialog.h"
#include "designer/RasterDialog.h"
#include "lookup/AuskunftFenster.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "sidewindows/hyperlink/HyperlinkDialog.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <memory>

using AccessKeys = AppFixture;

TEST_F(AccessKeys, EachKeyOfAWindowLeadsToOneControl)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const Command* dialogs[] = {&command::QuickSearch,
                                &command::FullTextSearch,
                                &command::Replace,
                                &command::SearchInternet,
                                &command::ExtendedFilter,
                                &command::SortCriteria,
                                &command::DefineDuplicates,
                                &command::ManageFavourites,
                                &command::Options,
                                &command::Users,
                                &command::Tips,
                                &command::TextModules,
                                &command::AddressBook};
    for (const Command* opening : dialogs) {
        QStringList shared{u"no dialog"_qs};
        WhenShown<QDialog>([&](QDialog& dialog) {
            shared.clear();
            // Every page of a sheet counts with its tabs and the buttons around it.
            shared = KeyLetterFaults(dialog, QString());
            dialog.reject();
        });
        ASSERT_TRUE(Trigger(*opening)) << opening->MenuText().toStdString();
        EXPECT_TRUE(shared.isEmpty())
            << opening->MenuText().toStdString() << ": " << shared.join(u" | ").toStdString();
    }

    ASSERT_TRUE(Trigger(command::Lookup));
    AuskunftFenster* lookup = AuskunftFenster::Current();
    ASSERT_TRUE(lookup);
    EXPECT_TRUE(SharedAccessKeys(*lookup).isEmpty())
        << SharedAccessKeys(*lookup).join(u" | ").toStdString();
    lookup->close();

    // "Beginn" and "Ganztägig", "Ende" and "Erinnern", "Termin mit" and "E-Mail" shared theirs.
    TerminDialog appointment{Termin{}};
    EXPECT_TRUE(SharedAccessKeys(appointment).isEmpty())
        << SharedAccessKeys(appointment).join(u" | ").toStdString();

    // The hyperlink's file page, with OK and Abbrechen beside it: "Datei-Name:" and "Datei..."
    // shared the D.
    HyperlinkDialog link(HyperlinkDialog::Mode::Full, nullptr);
    const auto* pages = link.findChild<QStackedWidget*>();
    const auto* buttons = link.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(pages && buttons);
    for (int page = 0; page < pages->count(); ++page) {
        const QStringList shared = SharedAccessKeys(*pages->widget(page), buttons);
        EXPECT_TRUE(shared.isEmpty())
            << "hyperlink page " << page << ": " << shared.join(u" | ").toStdString();
    }
}

// The dialogs that other dialogs open, each page with the tabs and buttons around it: the grid's
// "Horizontal:" and "Vertikal:" of "Fang", "Farbe:" of the background and the frame, the tabs of
// a new contact had no letter; the options sheet's filter page, opened from the filter's "Extras",
// gave its radio buttons the letters of the tabs "Allgemein", "Bearbeiten", "Auskunft-Farben" and
// "Auskunft-Allgemein".
TEST(NestedDialogKeys, EachControlOfADialogOpenedFromAnotherHasALetterOfItsOwn)
{
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
        {"Raster, mask",
         [] { return std::make_unique<RasterDialog>(nullptr, DesignerArt::Maske); }},
        {"Raster, format",
         [] { return std::make_unique<RasterDialog>(nullptr, DesignerArt::Format); }},
        {"Hintergrund",
         [] {
             return std::make_unique<HintergrundDialog>(nullptr, MaskenHintergrund{}, QString());
         }},
        {"Rahmen",
         [] {
             return std::make_unique<RahmenDialog>(nullptr, RahmenWerte{}, Qt::white, Qt::black,
                                                   RahmenModus::Maske);
         }},
        {"Neuer Kontakt",
         [] {
             return std::make_unique<KontaktDialog>(
                 KontaktDialog::Art::Neu, std::array<QString, vcard::kSlotCount>{}, nullptr);
         }},
        {"Hyperlink einfügen",
         [] { return std::make_unique<HyperlinkDialog>(HyperlinkDialog::Mode::Full, nullptr); }},
        {"Einstellungen, Filteraufbau",
         [] {
             return std::make_unique<Einstellungen>(QStringLiteral("Einstellungen"), nullptr,
                                                    Einstellungen::Filteraufbau);
         }},
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        EXPECT_EQ(KeyLetterFaults(*dialog, QString()), QStringList()) << name;
    }
}
