/*
 * Offers an optional template and hands its path to the wizard only while the check box is ticked.
 * Choosing a file sets label and tick together; validatePage then decides between an empty result,
 * the chosen path and staying on the page.
 */
#include "maskdesigner/MaskeAufbauVorlage.h"

#include "foundation/Messages.h"
#include "foundation/controls/FocusWithin.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "maskdesigner/WizardPageLayout.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/NewFile.h"

#include <QCheckBox>
#include <QVBoxLayout>

MaskeAufbauVorlage::MaskeAufbauVorlage(QWidget* parent)
    : LPropertyPage(text::TemplatePageCaption, parent)
{
    QVBoxLayout* column = WizardPageLayout::Build(this, {}, text::TemplateIntroduction, m_label,
                                                  m_button, QStringLiteral("document-open"),
                                                  text::OpenFile, text::ChooseTemplate);
    m_use = new QCheckBox(text::UseTemplate, this);
    column->addWidget(m_use);
    connect(m_button, &QToolButton::clicked, this, &MaskeAufbauVorlage::OnChooseTemplate);
}

void MaskeAufbauVorlage::SetPath(const QString& path)
{
    m_label->SetText(u' ' + path);
    // Unticking the box later leaves the path in the label, so ticking it again brings the choice
    // back.
    m_use->setChecked(true);
}

void MaskeAufbauVorlage::OnChooseTemplate()
{
    LFileDialog dialog(true, PreviewKind::None, WizardPageLayout::StartFolder(),
                       QStringLiteral("msk"), {},
                       QStringList{text::MaskFiles.Str(), text::AllFiles.Str()}, this);
    dialog.setWindowTitle(text::TemplateDialogTitle);
    if (dialog.exec() == QDialog::Accepted && !dialog.SelectedPath().isEmpty())
        SetPath(dialog.SelectedPath());
}

bool MaskeAufbauVorlage::validatePage()
{
    // Cleared first because the page can be validated more than once: a path stored earlier must
    // not survive once the box is unticked.
    m_result.clear();
    if (!m_use->isChecked())
        return true;
    m_result = m_label->Text().trimmed();
    // A tick without a file is refused, since an empty result would read as no template.
    if (m_result.isEmpty()) {
        ShowMessageById(text::NoFileGiven);
        FocusVisibly(*m_button);
        return false;
    }
    return true;
}
