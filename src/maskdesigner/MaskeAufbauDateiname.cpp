/*
 * Lets the user choose the path of the new file in a save dialog and holds it for the wizard. The
 * path goes from the dialog through SetPath into the label, and validatePage copies it from there
 * into the result, so until the page is left the label alone holds the choice.
 */
#include "maskdesigner/MaskeAufbauDateiname.h"

#include "addressfile/rebuild/ErsetzbareDatei.h"
#include "foundation/Messages.h"
#include "foundation/controls/FocusWithin.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/filedialogs/LActionFileDialog.h"
#include "maskdesigner/WizardPageLayout.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/NewFile.h"

MaskeAufbauDateiname::MaskeAufbauDateiname(QWidget* parent)
    : LPropertyPage(text::NewFilePageCaption, parent)
{
    WizardPageLayout::Build(this, text::NewFileWelcome,
                            text::NewFileIntroduction.Str() + QStringLiteral("\n\n") +
                                text::NewFileNamePrompt.Str(),
                            m_label, m_button, QStringLiteral("document-save-as"), text::CreateFile,
                            text::ChooseNewFile);
    // Must follow Build, before which m_button has no value.
    connect(m_button, &QToolButton::clicked, this, &MaskeAufbauDateiname::OnChooseFile);
}

void MaskeAufbauDateiname::SetPath(const QString& path)
{
    // The leading blank is for display only; validatePage trims it off again.
    m_label->SetText(u' ' + path);
}

void MaskeAufbauDateiname::OnChooseFile()
{
    LActionFileDialog dialog(this, false, PreviewKind::None, WizardPageLayout::StartFolder(),
                             text::CreateButton);
    dialog.setWindowTitle(text::NewFileDialogTitle);
    dialog.setNameFilters({text::TvnFiles.Str(), text::AllFiles.Str()});
    dialog.setDefaultSuffix(QStringLiteral("tvn"));
    // False keeps Qt's own question before an existing file is replaced.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // A file in whose place the new one cannot come is refused before Qt asks to replace it.
    dialog.SetChoiceCheck([](const QString& path) { return MayReplaceAddressFile(path); });
    if (dialog.exec() == QDialog::Accepted && !dialog.SelectedPath().isEmpty())
        SetPath(dialog.SelectedPath());
}

bool MaskeAufbauDateiname::validatePage()
{
    m_result = m_label->Text().trimmed();
    // Without a path the wizard stays here, and the focus moves to the button that supplies one.
    if (m_result.isEmpty()) {
        ShowMessageById(text::NoFileGiven);
        FocusVisibly(*m_button);
        return false;
    }
    return true;
}
