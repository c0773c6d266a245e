/*
 * Reshapes the shared file dialog into a folder chooser. The constructor relabels it and keeps the
 * name field filled with the folder shown; accept turns that field's text into an absolute path,
 * makes the folder if the user agrees, and stores it for GetFolderPath before closing.
 */
#include "foundation/filedialogs/LDirDialog.h"

#include "foundation/Messages.h"
#include "resources/texts/FileDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QTreeView>

LDirDialog::LDirDialog(bool showFiles, const QString& startFolder, const QStringList& nameFilters,
                       QWidget* parent)
    : LFileDialog(true, PreviewKind::None, startFolder, {}, {},
                  showFiles ? nameFilters : QStringList(), parent)
{
    setWindowTitle(text::ChooseFolder);
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly, !showFiles);
    setLabelText(QFileDialog::FileName, text::FolderLabel);
    setLabelText(QFileDialog::Accept, text::ChooseButton);

    // The type box has a use just when files are listed and there are filters to pick from.
    const bool typesShown = showFiles && !nameFilters.isEmpty();
    for (const char* name : {"fileTypeLabel", "fileTypeCombo"}) {
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name)))
            widget->setVisible(typesShown);
    }
    if (QLineEdit* field = FolderField()) {
        field->setText(QDir::toNativeSeparators(directory().absolutePath()));
        // After the open dialog's own emptying of the name on a change of folder.
        connect(this, &QFileDialog::directoryEntered, field, [field](const QString& folder) {
            field->setText(QDir::toNativeSeparators(folder));
        });
    }
    // A folder has no size: the folders alone leave that column out.
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView")))
        details->setColumnHidden(1, !showFiles);
}

QLineEdit* LDirDialog::FolderField() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// An empty field stands for the folder shown. Each early return leaves the dialog open and
// m_chosen as it was.
void LDirDialog::accept()
{
    QString path = FolderField() ? FolderField()->text().trimmed() : QString();
    if (path.isEmpty())
        path = directory().absolutePath();
    path = QDir::fromNativeSeparators(path);
    if (path.contains(QStringLiteral("//")) || path.contains(QStringLiteral("\\\\"))) {
        ShowMessageById(text::FolderLocationWrong, Buttons::Ok, Icon::Error);
        return;
    }
    // A relative entry is meant from the folder shown: "Neu" typed in /home/a becomes /home/a/Neu.
    if (QDir::isRelativePath(path))
        path = directory().absoluteFilePath(path);
    // Closing slashes go so that exactly one can be added below; a lone "/" stays, being the root.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (!QFileInfo(path).exists()) {
        const Answer answer =
            ShowMessageText(path + QStringLiteral("\n\n") + text::CreateMissingFolder.Str(),
                            Buttons::YesNo, Icon::Question, Answer::Yes);
        // A folder that is neither there nor made is no choice: the dialog stays open.
        if (answer != Answer::Yes)
            return;
        // mkpath makes missing parents too; the second test confirms that a folder is there now.
        if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
            ShowMessageText(text::FolderNotCreated.Str() + u'\n' + path, Buttons::Ok, Icon::Error);
            return;
        }
    }
    m_chosen = path == u"/" ? path : path + u'/';
    // Goes straight to QDialog, past LFileDialog::accept, whose pattern, overwrite and choice
    // checks are about files.
    QDialog::accept();
}
