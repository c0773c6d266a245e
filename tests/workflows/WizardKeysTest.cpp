// Each page of an assistant: every access key leads to one control, the assistant's own buttons
// counted with the page's labels and buttons.
#include "maskdesigner/MaskeAufbau.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/Common.h"
#include "support/AccessKeys.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWizard>

#include <map>

using WizardKeys = AppFixture;

namespace {

QStringList SharedOnEachPage(QWizard& wizard)
{
    QStringList shared;
    for (int id : wizard.pageIds()) {
        QWizardPage* page = wizard.page(id);
        std::map<QChar, QStringList> claims;
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            texts << button->text();
        // The buttons the page shows: "< Zurück" after the first page, "Weiter >" where a page
        // follows, "Fertigstellen" on the last.
        if (id != wizard.startId())
            texts << wizard.buttonText(QWizard::BackButton);
        if (page->nextId() != -1)
            texts << wizard.buttonText(QWizard::NextButton);
        if (page->isFinalPage())
            texts << wizard.buttonText(QWizard::FinishButton);
        // Every page leaves "&Abbrechen" its A.
        texts << text::ButtonCancel.Str();
        for (const QString& words : texts) {
            const qsizetype at = words.indexOf(u'&');
            if (at >= 0 && at + 1 < words.size() && words.at(at + 1) != u'&')
                claims[words.at(at + 1).toLower()] << words;
        }
        for (const auto& [key, claimants] : claims)
            if (claimants.size() > 1)
                shared << page->title() + QStringLiteral(": ") + claimants.join(u", ");
    }
    return shared;
}

} // namespace

TEST_F(WizardKeys, EachPageHasUniqueKeys)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    for (const Command* opening :
         {&command::ImportRecords, &command::ExportRecords, &command::SerialLetter}) {
        QStringList shared{u"no wizard"_qs};
        WhenShown<QWizard>([&](QWizard& wizard) {
            shared = SharedOnEachPage(wizard);
            wizard.reject();
        });
        ASSERT_TRUE(Trigger(*opening)) << opening->MenuText().toStdString();
        EXPECT_TRUE(shared.isEmpty())
            << opening->MenuText().toStdString() << ": " << shared.join(u" | ").toStdString();
    }
    MaskeAufbau mask;
    EXPECT_TRUE(SharedOnEachPage(mask).isEmpty())
        << SharedOnEachPage(mask).join(u" | ").toStdString();
}
