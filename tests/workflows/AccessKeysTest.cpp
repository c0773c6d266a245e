// Each access key of a window leads to one control: in the dialogs of the program frame, of
// search and sorting, of the appointments and the hyperlink, and in the lookup window, where
// "Auskunft:" and "Auslandsvorwahlen..." shared the A.
#include "support/AccessKeys.h"

#include "appointments/Termin.h"
#include "appointments/TerminDialog.h"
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
                                &command::Tips};
    for (const Command* opening : dialogs) {
        QStringList shared{u"no dialog"_qs};
        WhenShown<QDialog>([&](QDialog& dialog) {
            shared.clear();
            // Every page of a sheet or an assistant counts by itself. The options' page of the
            // filter is left out: its ten buttons "Bedingung UND" and "Bedingung ODER" have nine
            // letters.
            const auto* tabs = dialog.findChild<QTabWidget*>();
            const auto stacks = dialog.findChildren<QStackedWidget*>();
            for (const QStackedWidget* stack : stacks) {
                for (int page = 0; page < stack->count(); ++page) {
                    QWidget& shown = *stack->widget(page);
                    if (!tabs ||
                        tabs->tabText(tabs->indexOf(&shown)).remove(u'&') != u"Filteraufbau")
                        shared << SharedAccessKeys(shown);
                }
            }
            if (stacks.isEmpty())
                shared << SharedAccessKeys(dialog);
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
