#include "foundation/dialogs/WizardLook.h"

#include "foundation/LApplication.h"
#include "resources/texts/Common.h"

#include <QWizard>

void ApplyWizardLook(QWizard& wizard)
{
    wizard.setWizardStyle(QWizard::ClassicStyle);
    wizard.setOption(QWizard::NoBackButtonOnStartPage);
    wizard.setButtonText(QWizard::BackButton, text::WizardBack);
    wizard.setButtonText(QWizard::NextButton, text::WizardNext);
    wizard.setButtonText(QWizard::FinishButton, text::WizardFinish);
    // "Abbrechen" without an access key, whose letter the pages' labels claim ("&Anrede:"); the
    // application gives it the dialogs' icon as it shows.
    wizard.setButtonText(QWizard::CancelButton, QString(text::ButtonCancel).remove(u'&'));
    // A page's heading is a title like the window's: it drops the "..." of the page's name.
    QObject::connect(&wizard, &QWizard::currentIdChanged, &wizard, [&wizard](int id) {
        if (QWizardPage* page = wizard.page(id))
            page->setTitle(LApplication::WindowTitle(page->title()));
    });
}
