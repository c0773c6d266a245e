/*
 * Runs the open, insert and save dialogs for text documents on top of LFileDialog. DoModal settles
 * which type to preselect, offers the list that Types builds, runs the dialog and, after OK,
 * stores folder and type under separate settings keys for opening and for saving.
 * LeaveOutTemplates and Propose must be called before DoModal, which reads what they set.
 */
#include "foundation/filedialogs/LTextFileDialog.h"

#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/texts/FileDialogs.h"

#include <QFileInfo>

namespace {

constexpr char16_t Section[] = u"Textedit";
// Letter and e-mail templates: the type for letters only and after the all-files entry.
constexpr int LetterType = 5;
constexpr int WordType = 11;
constexpr int AllFilesType = -1;

QString RememberedFolder(bool open)
{
    const QString folder = filefilter::CheckRememberedFolder(
        Settings().String(Section, open ? u"OpenDir" : u"SaveDir"));
    return folder.isEmpty() ? ProgramFolder::Path() + u'/' : folder;
}

} // namespace

LTextFileDialog::LTextFileDialog(QWidget* parent, bool openMode, int documentType, bool insertMode,
                                 bool lettersOnly)
    : LFileDialog(openMode, PreviewKind::Text, RememberedFolder(openMode), {}, {}, {}, parent)
    , m_insert(insertMode)
    , m_lettersOnly(lettersOnly)
    , m_type(documentType)
{}

QString LTextFileDialog::OpenFolder()
{
    return RememberedFolder(true);
}

TypeList LTextFileDialog::Types() const
{
    std::span<const ::FileType> offered(filetypes::TextDocuments);
    // Both cuts rely on the letter templates being the first entry of the table: first(1) keeps
    // that entry alone, subspan(1) drops it and keeps the rest.
    if (m_lettersOnly)
        offered = offered.first(1);
    else if (m_withoutTemplates && !IsOpenMode())
        offered = offered.subspan(1);
    TypeList types = filefilter::BuildTypeList(offered);
    if (IsOpenMode())
        types.Add(filefilter::QtFilter(text::AllFiles, u"*.*"), AllFilesType, {});
    return types;
}

bool LTextFileDialog::DoModal()
{
    Settings settings;
    const bool open = IsOpenMode();
    setWindowTitle(open ? (m_insert ? text::InsertDocument : text::OpenDocument)
                        : text::SaveDocumentAs);
    if (m_lettersOnly)
        m_type = LetterType;
    else if (m_type == -1)
        m_type = settings.Int(Section, open ? u"OpenType" : u"SaveType", LetterType);
    const int fallback = m_withoutTemplates && !open ? WordType : LetterType;
    // Letters cannot be preselected where the list leaves them out: a remembered 5 becomes 11 in
    // such a save dialog and stays 5 elsewhere.
    if (m_type == LetterType)
        m_type = fallback;
    StartIn(RememberedFolder(open));
    const TypeList types = Types();
    OfferTypes(types, m_type);
    // Comes after StartIn, so that the proposal's folder replaces the remembered one.
    if (!open && !m_proposal.isEmpty()) {
        setDirectory(QFileInfo(m_proposal).absolutePath());
        selectFile(QFileInfo(m_proposal).fileName());
    }
    if (exec() != QDialog::Accepted)
        return false;
    settings.SetValue(Section, open ? u"OpenDir" : u"SaveDir",
                      filefilter::FolderToRemember(SelectedPath()));
    if (const auto chosen = ChosenType(types); chosen && *chosen != AllFilesType) {
        // A name typed with another offered type's extension is saved as that type: a ".brf"
        // written as a Word document would pass for a template that has lost its field links.
        m_type = open ? *chosen : types.TypeForName(SelectedPath(), *chosen);
        settings.SetValue(Section, open ? u"OpenType" : u"SaveType", m_type);
    } else {
        // All files is no format: the stored type stays as it was and the caller gets the
        // fallback.
        m_type = fallback;
    }
    return true;
}
