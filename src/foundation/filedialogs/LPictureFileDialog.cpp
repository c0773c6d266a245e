#include "foundation/filedialogs/LPictureFileDialog.h"

#include "foundation/picture/PictureFormats.h"
#include "platform/Settings.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <iterator>

namespace {

constexpr char16_t Section[] = u"Picture";
// The type box's first entry, "Alle Dateien", in the list of open types.
constexpr int AllFilesType = 0;
constexpr int kOpenRows = int(std::size(filetypes::PicturesToOpen));

// Opening remembers the place of the chosen entry in the type box, as the type of the table row
// at that place counting "Alle Dateien" as the first: "Alle Dateien" keeps the first row's type
// (so 2 opens with "Alle Dateien"), "Windows-Bitmap" the second row's, the last row 0. Stored
// values written that way by earlier installations open with the entry they chose.
int TableRow(int type)
{
    for (int row = 0; row < kOpenRows; ++row) {
        if (filetypes::PicturesToOpen[row].type == type)
            return row;
    }
    return type == 0 ? kOpenRows : -1; // the empty row after the last
}

int RememberedOpenType(int chosenType, bool allFiles)
{
    const int next = allFiles ? 0 : TableRow(chosenType) + 1;
    return next >= 0 && next < kOpenRows ? filetypes::PicturesToOpen[next].type : 0;
}

// The entry a remembered open type preselects; "Alle Dateien" where its row is not offered.
int OpenEntry(const TypeList& offered, int remembered)
{
    const int row = TableRow(remembered);
    if (row <= 0)
        return 0;
    const int entry = offered.Position(filetypes::PicturesToOpen[row - 1].type);
    return entry > 0 ? entry : 0;
}

QString RememberedFolder(bool open)
{
    return Settings().String(Section, open ? u"OpenDir" : u"SaveDir");
}

// A picture to insert is looked for in the folder last used, and before there is one in the
// user's pictures, else the user's documents: the program folder holds the program's own files.
QString InsertFolder()
{
    if (const QString remembered = RememberedFolder(true);
        !remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    for (const auto location :
         {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation})
        if (const QString folder = QStandardPaths::writableLocation(location);
            !folder.isEmpty() && QFileInfo(folder).isDir())
            return folder + u'/';
    return QDir::homePath() + u'/';
}

// The types offered for inserting: every picture the text takes in one entry, which is chosen,
// then each type, and "Alle Dateien" last.
TypeList InsertTypes()
{
    const TypeList rows =
        filefilter::BuildTypeList(filetypes::PicturesToOpen, pictureformat::CanRead);
    QStringList patterns;
    for (const FileType& row : filetypes::PicturesToOpen)
        if (pictureformat::CanRead(row.type))
            patterns << QString::fromUtf16(row.patterns);
    TypeList list;
    list.Add(filefilter::QtFilter(text::AllPictureFiles, patterns.join(u';')), AllFilesType, {});
    for (int i = 0; i < int(rows.filters.size()); ++i)
        list.Add(rows.filters[i], rows.types[i], rows.extensions[i]);
    list.Add(filefilter::QtFilter(text::AllFiles, u"*.*"), AllFilesType, {});
    return list;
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
                  openMode && insertMode
                      ? InsertFolder()
                      : filefilter::CheckRememberedFolder(RememberedFolder(openMode)),
                  {}, {}, {}, parent)
    , m_insert(insertMode)
    , m_type(pictureType)
{
    setOption(QFileDialog::DontConfirmOverwrite, false);
}

bool LPictureFileDialog::DoModal()
{
    Settings settings;
    const bool open = IsOpenMode();
    const int given = m_type;
    m_type = settings.Int(Section, open ? u"OpenType" : u"SaveType",
                          open ? filetypes::PicturesToOpen[0].type : pictureformat::Jpeg);
    // A picture is saved in its own format unless the user chooses another: a PNG is not turned
    // into a JPEG, losing its sharpness and transparency, because a JPEG was saved last.
    if (!open && given != 0 && pictureformat::CanWrite(given))
        m_type = given;
    setWindowTitle(open ? (m_insert ? text::InsertPicture : text::LoadPicture)
                        : text::SavePictureAs);
    const bool insert = open && m_insert;
    StartIn(insert ? InsertFolder() : RememberedFolder(open));
    if (insert) {
        // Inserting offers the pictures first, whatever type was loaded last.
        const TypeList types = InsertTypes();
        setNameFilters(types.filters);
        selectNameFilter(types.filters.front());
        if (exec() != QDialog::Accepted)
            return false;
        settings.SetValue(Section, u"OpenDir", filefilter::FolderToRemember(SelectedPath()));
        m_type = ChosenType(types).value_or(AllFilesType);
        return true;
    }
    const TypeList types = open ? OpenTypes() : SaveTypes();
    OfferTypes(types, open ? types.types[OpenEntry(types, m_type)] : m_type);
    if (exec() != QDialog::Accepted)
        return false;

    settings.SetValue(Section, open ? u"OpenDir" : u"SaveDir",
                      filefilter::FolderToRemember(SelectedPath()));
    if (const auto chosen = ChosenType(types)) {
        m_type = open ? RememberedOpenType(*chosen, types.PositionOf(selectedNameFilter()) == 0)
                      : *chosen;
        settings.SetValue(Section, open ? u"OpenType" : u"SaveType", m_type);
    }
    return true;
}
