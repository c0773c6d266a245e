#include "foundation/dialogs/WizardLook.h"

#include "foundation/LApplication.h"
#include "resources/texts/Common.h"

#include <QTimer>
#include <QWizard>

void ApplyWizardLook(QWizard& wizard)
{
    wizard.setWizardStyle(QWizard::ClassicStyle);
    wizard.setOption(QWizard::NoBackButtonOnStartPage);
    wizard.setButtonText(QWizard::BackButton, text::WizardBack);
    wizard.setButtonText(QWizard::NextButton, text::WizardNext);
    wizard.setButtonText(QWizard::FinishButton, text::WizardFinish);
    // "&Abbrechen" keeps its A on every page that leaves the letter free, as ours all do; on one
    // whose label claims it, it goes without, and Escape cancels. The application gives it the
    // dialogs' icon as it shows.
    wizard.setButtonText(QWizard::CancelButton, text::ButtonCancel);
    // A page's heading is a title like the window's: it drops the "..." of the page's name.
    QObject::connect(&wizard, &QWizard::currentIdChanged, &wizard, [&wizard](int id) {
        QWizardPage* page = wizard.page(id);
        if (!page)
            return;
        page->setTitle(LApplication::WindowTitle(page->title()));
        // Once the page is filled: an assistant fills some of its pages as they are reached.
        const auto letter = [&wizard, id] {
            if (wizard.currentId() != id)
                return;
            const QString cancel = text::ButtonCancel;
            wizard.setButtonText(QWizard::CancelButton,
                                 LApplication::ClaimsKeyLetter(*wizard.currentPage(), u'a')
                                     ? QString(cancel).remove(u'&')
                                     : cancel);
        };
        letter();
        QTimer::singleShot(0, &wizard, letter);
    });
}
