/*
 * Puts the new-file wizard together from its two pages and passes on the paths that each page
 * stores when it is validated.
 */
#include "maskdesigner/MaskeAufbau.h"

#include "foundation/dialogs/WizardLook.h"
#include "maskdesigner/MaskeAufbauDateiname.h"
#include "maskdesigner/MaskeAufbauVorlage.h"
#include "resources/texts/NewFile.h"

MaskeAufbau::MaskeAufbau(QWidget* parent)
    : QWizard(parent)
    , m_file(new MaskeAufbauDateiname(this))
    , m_template(new MaskeAufbauVorlage(this))
{
    setWindowTitle(text::NewFileWizardTitle);
    ApplyWizardLook(*this);
    // The order of these calls is the order of the pages.
    addPage(m_file);
    addPage(m_template);
    resize(560, 340);
}

QString MaskeAufbau::NewFile() const
{
    return m_file->Result();
}

QString MaskeAufbau::Template() const
{
    return m_template->Result();
}
