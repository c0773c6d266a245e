/*
 * Gives a wizard its title, look and size, and starts the derived class's Finish from
 * validateCurrentPage, once the page's own check has passed and nextId() reports no further page.
 */
#include "exchange/AustauschAssistent.h"

#include "exchange/WizardSeiten.h"
#include "foundation/dialogs/WizardLook.h"

AustauschAssistent::AustauschAssistent(const QString& title, QWidget* parent)
    : QWizard(parent)
{
    setWindowTitle(title);
    ApplyWizardLook(*this);
    resize(640, 440);
}

bool AustauschAssistent::validateCurrentPage()
{
    if (!QWizard::validateCurrentPage())
        return false;
    return nextId() != -1 || Finish();
}

void AustauschAssistent::SetPicture(const QString& icon)
{
    for (int id : pageIds())
        WizardSeiten::SetPicture(page(id), icon);
}
