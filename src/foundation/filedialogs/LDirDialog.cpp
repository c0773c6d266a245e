#include "foundation/filedialogs/LDirDialog.h"

#include "foundation/Messages.h"
#include "foundation/filedialogs/FileDialogLook.h"
#include "resources/texts/FileDialogs.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

LDirDialog::LDirDialog(bool showFiles, const QString& startFolder, const QStringList& nameFilters,
                       QWidget* parent)
    : QFileDialog(parent)
{
    ApplyProgramLook(*this);
    setWindowTitle(text::ChooseFolder);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly, !showFiles);
    setLabelText(QFileDialog::FileName, text::FolderLabel);
    setLabelText(QFileDialog::Accept, text::ChooseButton);
    if (showFiles && !nameFilters.isEmpty())
        setNameFilters(nameFilters);
    if (!startFolder.isEmpty())
        setDirectory(startFolder);

    const bool typesShown = showFiles && !nameFilters.isEmpty();
    for (const char* name : {"fileTypeLabel", "fileTypeCombo"}) {
        if (QWidget* widget = findChild<QWidget*>(QString::fromLatin1(name)))
            widget->setVisible(typesShown);
    }
    if (QLineEdit* field = FolderField()) {
        field->setText(QDir::toNativeSeparators(directory().absolutePath()));
        connect(this, &QFileDialog::directoryEntered, field, [field](const QString& folder) {
            field->setText(QDir::toNativeSeparators(folder));
        });
    }
    resize(700, 420);
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // A folder has no size: the folders alone leave that column out.
        details->setColumnHidden(1, !showFiles);
        // Wide enough for every column beside the places, within the screen.
        int wanted = details->header()->length() + 2 * details->frameWidth() +
                     details->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, details) +
                     8 + fontMetrics().averageCharWidth() * 18;
        if (auto* split = findChild<QSplitter*>(QStringLiteral("splitter")))
            wanted += split->handleWidth();
        if (layout())
            wanted += layout()->contentsMargins().left() + layout()->contentsMargins().right();
        if (const QScreen* shown = screen())
            wanted = std::min(wanted, shown->availableGeometry().width() - 16);
        resize(std::max(width(), wanted), height());
    }
}

QLineEdit* LDirDialog::FolderField() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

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
    if (QDir::isRelativePath(path))
        path = directory().absoluteFilePath(path);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (!QFileInfo(path).exists()) {
        const Answer answer =
            ShowMessageText(path + QStringLiteral("\n\n") + text::CreateMissingFolder.Str(),
                            Buttons::YesNo, Icon::Question, Answer::Yes);
        // A folder that is neither there nor made is no choice: the dialog stays open.
        if (answer != Answer::Yes)
            return;
        if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
            ShowMessageText(text::FolderNotCreated.Str() + u'\n' + path, Buttons::Ok, Icon::Error);
            return;
        }
    }
    m_chosen = path == u"/" ? path : path + u'/';
    QDialog::accept();
}
