/*
 * Runs the document dialog around the settings: when opening, DoModal reads the remembered folder
 * and type, shows the dialog and writes both back after OK. Saving neither reads nor writes them.
 */
#include "foundation/filedialogs/LDocumentFileDialog.h"

#include "platform/Settings.h"
#include "resources/texts/FileDialogs.h"

namespace {

constexpr char16_t FolderValue[] = u"LastFilesDirDocument";
constexpr char16_t TypeValue[] = u"LastFilesTypeDocument";

} // namespace

TypeList LDocumentFileDialog::Types()
{
    return filefilter::BuildTypeList(filetypes::Documents);
}

// The base is built before m_section, so the folder is read through the parameter. It becomes the
// start folder of the places bar; DoModal reads it again for the folder shown first.
LDocumentFileDialog::LDocumentFileDialog(bool openMode, int documentType,
                                         const QString& userSection, QWidget* parent)
    : LFileDialog(openMode, PreviewKind::PictureAndText,
                  openMode ? Settings().String(userSection, FolderValue) : QString(), {}, {}, {},
                  parent)
    , m_section(userSection)
    , m_type(documentType)
{
    if (openMode)
        setFileMode(QFileDialog::ExistingFiles);
}

bool LDocumentFileDialog::DoModal()
{
    Settings settings;
    const bool open = IsOpenMode();
    QString folder;
    if (open) {
        setWindowTitle(text::ChooseDocuments);
        folder = settings.String(m_section, FolderValue);
        if (m_type == -1)
            m_type = settings.Int(m_section, TypeValue, 1);
    }
    StartIn(folder);
    const TypeList types = Types();
    OfferTypes(types, m_type);
    if (exec() != QDialog::Accepted)
        return false;
    // Cancelling has returned before this, so it leaves the remembered values alone.
    if (open) {
        settings.SetValue(m_section, FolderValue, filefilter::FolderToRemember(SelectedPath()));
        // A filter text outside the list gives no type, and the earlier type then stays.
        if (const auto chosen = ChosenType(types)) {
            m_type = *chosen;
            settings.SetValue(m_section, TypeValue, m_type);
        }
    }
    return true;
}
