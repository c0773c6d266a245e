#include "foundation/dialogs/WizardLook.h"

#include <QWizard>

void ApplyWizardLook(QWizard& wizard)
{
    wizard.setWizardStyle(QWizard::ClassicStyle);
    wizard.setOption(QWizard::NoBackButtonOnStartPage);
    wizard.setButtonText(QWizard::BackButton, QStringLiteral("< &Zurück"));
    wizard.setButtonText(QWizard::NextButton, QStringLiteral("&Weiter >"));
    wizard.setButtonText(QWizard::FinishButton, QStringLiteral("&Fertig stellen"));
    wizard.setButtonText(QWizard::CancelButton, QStringLiteral("Abbrechen"));
}
