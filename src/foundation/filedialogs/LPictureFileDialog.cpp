#include "foundation/filedialogs/LPictureFileDialog.h"

#include "foundation/picture/PictureFormats.h"
#include "platform/Settings.h"
#include "resources/texts/FileDialogs.h"

namespace {

constexpr char16_t Section[] = u"Picture";
// What opening remembers for the all-files entry.
constexpr int AllFilesType = 0;

QString RememberedFolder(bool open)
{
    return Settings().String(Section, open ? u"OpenDir" : u"SaveDir");
}

} // namespace

TypeList LPictureFileDialog::OpenTypes()
{
    TypeList list;
    list.Add(filefilter::QtFilter(text::AllFiles, u"*.*"), AllFilesType, {});
    const TypeList rows =
        filefilter::BuildTypeList(filetypes::PicturesToOpen, pictureformat::CanRead);
    for (int i = 0; i < int(rows.filters.size()); ++i)
        list.Add(rows.filters[i], rows.types[i], rows.extensions[i]);
    return list;
}

TypeList LPictureFileDialog::SaveTypes()
{
    return filefilter::BuildTypeList(filetypes::PicturesToSave, pictureformat::CanWrite);
}

LPictureFileDialog::LPictureFileDialog(QWidget* parent, bool openMode, int pictureType,
                                       bool insertMode)
    : LFileDialog(openMode, PreviewKind::Picture,
                  filefilter::CheckRememberedFolder(RememberedFolder(openMode)), {}, {}, {}, parent)
    , m_insert(insertMode)
    , m_type(pictureType)
{
    setOption(QFileDialog::DontConfirmOverwrite, false);
}

bool LPictureFileDialog::DoModal()
{
    Settings settings;
    const bool open = IsOpenMode();
    m_type = settings.Int(Section, open ? u"OpenType" : u"SaveType",
                          open ? AllFilesType : pictureformat::Jpeg);
    setWindowTitle(open ? (m_insert ? text::InsertPicture : text::LoadPicture)
                        : text::SavePictureAs);
    StartIn(RememberedFolder(open));
    TypeList types;
    if (!open || !m_insert) {
        types = open ? OpenTypes() : SaveTypes();
        OfferTypes(types, m_type);
    }
    if (exec() != QDialog::Accepted)
        return false;

    settings.SetValue(Section, open ? u"OpenDir" : u"SaveDir",
                      filefilter::FolderToRemember(SelectedPath()));
    if (const auto chosen = ChosenType(types)) {
        m_type = *chosen;
        settings.SetValue(Section, open ? u"OpenType" : u"SaveType", m_type);
    }
    return true;
}
